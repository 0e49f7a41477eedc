// The full contents of the three registries: a registration that the linker or
// an edit drops must fail loudly here, not as a missing actor in some stage.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <typeinfo>

#include "engine/2d/actor_2d.h"
#include "engine/2d/context_2d.h"
#include "engine/2d/dview_2d.h"
#include "engine/2d/frame_2d.h"
#include "engine/2d/tview_2d.h"
#include "engine/2d/view_2d.h"
#include "engine/2d/view_2d2.h"
#include "engine/core/context.h"
#include "engine/core/frame.h"
#include "engine/core/object.h"
#include "engine/core/view.h"
#include "engine/platform/avi_frame.h"
#include "engine/res/act.h"
#include "engine/res/macro_script.h"
#include "engine/res/map.h"
#include "engine/res/map_attr.h"
#include "engine/res/pal.h"
#include "engine/res/pic.h"
#include "engine/res/script.h"
#include "engine/res/spr.h"
#include "engine/res/tile.h"
#include "engine/res/tile_attr.h"
#include "engine/res/wave.h"
#include "game/actors/minigames/basket_actors.h"
#include "game/actors/furniture/blocks.h"
#include "game/actors/bosses/boss1.h"
#include "game/actors/bosses/boss2.h"
#include "game/actors/bosses/boss3.h"
#include "game/actors/bosses/boss4.h"
#include "game/actors/bosses/boss5.h"
#include "game/actors/bosses/boss6.h"
#include "game/actors/shots/bullet.h"
#include "game/actors/monsters/land/ambushers.h"
#include "game/actors/base/enemy.h"
#include "game/actors/monsters/hazards/falling_rocks.h"
#include "game/actors/monsters/land/giant.h"
#include "game/actors/monsters/land/metal_enemies.h"
#include "game/actors/base/game_actor.h"
#include "game/actors/base/game_context.h"
#include "game/actors/furniture/gift_box.h"
#include "game/actors/minigames/jump_actors.h"
#include "game/actors/minigames/mini2_player.h"
#include "game/actors/minigames/mini3_player.h"
#include "game/actors/minigames/mini4_player.h"
#include "game/actors/furniture/platforms.h"
#include "game/actors/monsters/land/bomb_enemies.h"
#include "game/actors/monsters/land/bird.h"
#include "game/actors/monsters/land/fly.h"
#include "game/actors/monsters/land/pirates.h"
#include "game/actors/monsters/land/roll.h"
#include "game/actors/monsters/land/shooters.h"
#include "game/actors/monsters/land/spark.h"
#include "game/actors/base/part.h"
#include "game/actors/furniture/pickups.h"
#include "game/actors/minigames/soccer_actors.h"
#include "game/actors/furniture/decorations.h"
#include "game/actors/minigames/star_coin_actors.h"
#include "game/actors/hero/player.h"
#include "game/actors/shots/player_bullet.h"
#include "game/actors/shots/throw_actor.h"
#include "game/screens/minigames/basket_frame.h"
#include "game/actors/monsters/sea/sea_creatures.h"
#include "game/actors/monsters/sea/sea_enemy.h"
#include "game/actors/monsters/land/penguin_and_namoo.h"
#include "game/actors/monsters/hazards/mummy_and_ironball.h"
#include "game/screens/stage/game_frame.h"
#include "game/screens/minigames/jump_frame.h"
#include "game/screens/title/logo_frame.h"
#include "game/screens/minigames/soccer_frame.h"
#include "game/screens/title/staff_frame.h"
#include "game/screens/title/staff_view.h"
#include "game/screens/minigames/star_coin_frame.h"
#include "game/screens/map/theme_context.h"
#include "game/screens/map/theme_frame.h"
#include "game/actors/map/theme_player.h"
#include "game/actors/map/theme_point.h"
#include "game/screens/title/title_frame.h"
#include "game/screens/title/title_view.h"

namespace {

// Test files register their own classes: in anonymous namespaces, and under
// names that start with "test".
bool IsTestClass(const std::string& typeName) { return typeName.find("_GLOBAL__N_") != std::string::npos; }
// A prefix check: rfind searching from position 0 can only match at the start, so "testActor" is a
// test name while "mytest" and "Test" are not.
bool IsTestName(const std::string& name) { return name.rfind("test", 0) == 0; }

// Copies a registry into an ordered map without the entries whose name starts with "test".
// EXPECT_EQ can then compare the whole contents at once, whatever order the registry yields them
// in, and gtest prints both maps when they differ.
std::map<std::string, std::string> GameEntries(const NameRegistry& registry) {
  std::map<std::string, std::string> entries;
  // Only the registered name is filtered, not the type string. A test registration under a name
  // without the "test" prefix stays in and makes the comparison fail. If the registry yielded one
  // name twice, the later pair would overwrite the earlier one here.
  for (const auto& [name, type] : registry)
    if (!IsTestName(name)) entries[name] = type;
  return entries;
}

}  // namespace

// Several keys share one class: "map", "backmap" and "frontmap" are all CMap, and "tile",
// "fronttile" and "backtile" are all CTile. The table therefore checks each key's mapping, not
// just which classes appear.
TEST(RegistryContents, ResourceKeys) {
  // Types are compared through typeid(...).name(). These strings are implementation-defined but
  // the same within one build, so expected and registered entries match exactly when they name the
  // same class.
  const std::map<std::string, std::string> expected = {
      {"act", typeid(CAct).name()},           {"map", typeid(CMap).name()},
      {"backmap", typeid(CMap).name()},       {"frontmap", typeid(CMap).name()},
      {"mapattr", typeid(CMapAttr).name()},   {"pic", typeid(CPic).name()},
      {"pal", typeid(CPal).name()},           {"charpal", typeid(CCharPal).name()},
      {"script", typeid(CScript).name()},     {"macro", typeid(CMacroScript).name()},
      {"spr", typeid(CSpr).name()},           {"tile", typeid(CTile).name()},
      {"fronttile", typeid(CTile).name()},    {"backtile", typeid(CTile).name()},
      {"tileattr", typeid(CTileAttr).name()}, {"wave", typeid(CWave).name()},
  };
  // Fails on a missing key, an extra key, or a key bound to another class. Sixteen keys are
  // expected.
  EXPECT_EQ(GameEntries(GetResourceKeyRegistry()), expected);
}

// Actor names need not follow the class names ("gate" is CDoor, "themeactor" is CThemePlayer,
// "pfish" is CPoisonfish). Each row must give the name exactly as registered.
TEST(RegistryContents, ActorNames) {
  // Kept in step with the Classes set below: every actor class listed here should also appear
  // there. The frames, views and contexts appear only in the class set.
  const std::map<std::string, std::string> expected = {
      {"gameActor", typeid(CGameActor).name()},
      {"part", typeid(CPart).name()},
      {"player", typeid(CPlayer).name()},
      {"pbullet", typeid(CPlayerBullet).name()},
      {"throw", typeid(CThrow).name()},
      {"enemy", typeid(CEnemy).name()},
      {"bullet", typeid(CBullet).name()},
      {"item", typeid(CItem).name()},
      {"fruit", typeid(CFruit).name()},
      {"power", typeid(CPower).name()},
      {"1up", typeid(C1up).name()},
      {"coin", typeid(CCoin).name()},
      {"gem", typeid(CGem).name()},
      {"skate", typeid(CSkate).name()},
      {"themeactor", typeid(CThemePlayer).name()},
      {"themepoint", typeid(CThemePoint).name()},
      {"box", typeid(CBox).name()},
      {"info", typeid(CInfo).name()},
      {"brick", typeid(CBrick).name()},
      {"bombbrick", typeid(CBombBrick).name()},
      {"switch", typeid(CSwitch).name()},
      {"spring", typeid(CSpring).name()},
      {"bossblock1", typeid(CBossBlock1).name()},
      {"bossblock2", typeid(CBossBlock2).name()},
      {"boss1", typeid(CBoss1).name()},
      {"boss1jako", typeid(CBoss1Jako).name()},
      {"boss2", typeid(CBoss2).name()},
      {"boss2tail", typeid(CBoss2Tail).name()},
      {"boss3", typeid(CBoss3).name()},
      {"boss3part", typeid(CBoss3Part).name()},
      {"boss3rock", typeid(CBoss3Rock).name()},
      {"gate", typeid(CDoor).name()},
      {"gate2", typeid(CDoor2).name()},
      {"stef", typeid(CStageEffect).name()},
      {"st2ef1", typeid(CSt2ef1).name()},
      {"st3ef1", typeid(CSt3ef1).name()},
      {"st3ef2", typeid(CSt3ef2).name()},
      {"st3ef3", typeid(CSt3ef3).name()},
      {"st3ef4", typeid(CSt3ef4).name()},
      {"st3ef5", typeid(CSt3ef5).name()},
      {"st3ef6", typeid(CSt3ef6).name()},
      {"st3ef7", typeid(CSt3ef7).name()},
      {"st5ef1", typeid(CSt5ef1).name()},
      {"st5ef2", typeid(CSt5ef2).name()},
      {"st5door", typeid(CSt5door).name()},
      {"movetile", typeid(CMovetile).name()},
      {"movetile2", typeid(CMovetile2).name()},
      {"movetile3", typeid(CMovetile3).name()},
      {"movetile4", typeid(CMovetile4).name()},
      {"movetile5", typeid(CMovetile5).name()},
      {"pirate1", typeid(CPirate1).name()},
      {"pirate2", typeid(CPirate2).name()},
      {"spark", typeid(CSpark).name()},
      {"fly", typeid(CFly).name()},
      {"roll", typeid(CRoll).name()},
      {"bird", typeid(CBird).name()},
      {"fire", typeid(CFire).name()},
      {"laser", typeid(CLaser).name()},
      {"bubble", typeid(CBubble).name()},
      {"gas", typeid(CGas).name()},
      {"boom", typeid(CBoom).name()},
      {"sboom", typeid(CSBoom).name()},
      {"ball", typeid(CBall).name()},
      {"keep", typeid(CKeep).name()},
      {"post", typeid(CPost).name()},
      {"board", typeid(CBoard).name()},
      {"ball2", typeid(CBall2).name()},
      {"basket", typeid(CBasket).name()},
      {"mini2player", typeid(CMini2Player).name()},
      {"minicoin", typeid(CMiniCoin).name()},
      {"minibomb", typeid(CMiniBomb).name()},
      {"mini3player", typeid(CMini3Player).name()},
      {"part2", typeid(CPart2).name()},
      {"minifly", typeid(CMiniFly).name()},
      {"mininail", typeid(CMiniNail).name()},
      {"mini4player", typeid(CMini4Player).name()},
      {"bound", typeid(CBound).name()},
      {"ninja", typeid(CNinja).name()},
      {"mummy", typeid(CMummy).name()},
      {"ironball", typeid(CIronball).name()},
      {"dsunin", typeid(CDSunin).name()},
      {"penguin", typeid(CPenguin).name()},
      {"namoo", typeid(CNamoo).name()},
      {"mpirate", typeid(CMPirate).name()},
      {"mzibbo", typeid(CMZibbo).name()},
      {"rock", typeid(CRock).name()},
      {"rock2", typeid(CRock2).name()},
      {"rock3", typeid(CRock3).name()},
      {"buldodger", typeid(CBuldodger).name()},
      {"seaenemy", typeid(CSeaEnemy).name()},
      {"pirate3", typeid(CPirate3).name()},
      {"ghema", typeid(CGHema).name()},
      {"shema", typeid(CSHema).name()},
      {"pfish", typeid(CPoisonfish).name()},
      {"malmijal", typeid(CMalmijal).name()},
      {"octo", typeid(COcto).name()},
      {"bam", typeid(CBam).name()},
      {"boss4", typeid(CBoss4).name()},
      {"boss5", typeid(CBoss5).name()},
      {"boss6", typeid(CBoss6).name()},
  };
  // As with the resource keys, a dropped, renamed or extra registration shows up as a difference
  // between the two printed maps.
  EXPECT_EQ(GameEntries(GetActorNameRegistry()), expected);
}

// The class registry is keyed by type name, with a prototype object for each. Test classes are
// told apart by type name rather than by registered name, because they live in anonymous
// namespaces.
TEST(RegistryContents, Classes) {
  // A set rather than a map: the class registry's key is the type name itself, so only membership
  // is compared. Engine, resource and game classes are all expected, the frames and views
  // included.
  const std::set<std::string> expected = {
      // engine
      typeid(CContext).name(), typeid(CFrame).name(), typeid(CView).name(), typeid(C2dFrame).name(),
      typeid(C2dActor).name(), typeid(C2dContext).name(), typeid(C2dView).name(), typeid(C2dView2).name(),
      typeid(C2dDView).name(), typeid(C2dTView).name(), typeid(CAviFrame).name(),
      // resources
      typeid(CAct).name(), typeid(CMap).name(), typeid(CMapAttr).name(), typeid(CPic).name(),
      typeid(CPal).name(), typeid(CCharPal).name(), typeid(CScript).name(), typeid(CMacroScript).name(),
      typeid(CSpr).name(), typeid(CTile).name(), typeid(CTileAttr).name(), typeid(CWave).name(),
      // game
      typeid(CGameActor).name(), typeid(CPart).name(),
      typeid(CPlayer).name(), typeid(CPlayerBullet).name(), typeid(CThrow).name(),
      typeid(CGameContext).name(), typeid(CGameFrame).name(),
      typeid(CLogoFrame).name(), typeid(CTitleFrame).name(),
      typeid(CTitleView).name(), typeid(CStaffFrame).name(), typeid(CStaffView).name(),
      typeid(CEnemy).name(), typeid(CBullet).name(), typeid(CItem).name(), typeid(CFruit).name(), typeid(CPower).name(),
      typeid(C1up).name(), typeid(CCoin).name(), typeid(CGem).name(), typeid(CSkate).name(),
      typeid(CThemeFrame).name(), typeid(CThemeContext).name(), typeid(CThemePlayer).name(),
      typeid(CThemePoint).name(),
      typeid(CBox).name(), typeid(CInfo).name(), typeid(CBrick).name(), typeid(CBombBrick).name(),
      typeid(CSwitch).name(), typeid(CSpring).name(), typeid(CBossBlock1).name(), typeid(CBossBlock2).name(),
      typeid(CBoss1).name(), typeid(CBoss1Jako).name(), typeid(CBoss2).name(), typeid(CBoss2Tail).name(),
      typeid(CBoss3).name(), typeid(CBoss3Part).name(), typeid(CBoss3Rock).name(),
      typeid(CDoor).name(), typeid(CDoor2).name(), typeid(CStageEffect).name(), typeid(CSt2ef1).name(),
      typeid(CSt3ef1).name(), typeid(CSt3ef2).name(), typeid(CSt3ef3).name(), typeid(CSt3ef4).name(),
      typeid(CSt3ef5).name(), typeid(CSt3ef6).name(), typeid(CSt3ef7).name(), typeid(CSt5ef1).name(),
      typeid(CSt5ef2).name(), typeid(CSt5door).name(), typeid(CMovetile).name(), typeid(CMovetile2).name(),
      typeid(CMovetile3).name(), typeid(CMovetile4).name(), typeid(CMovetile5).name(),
      typeid(CPirate1).name(), typeid(CPirate2).name(), typeid(CSpark).name(), typeid(CFly).name(),
      typeid(CRoll).name(), typeid(CBird).name(), typeid(CBoom).name(), typeid(CSBoom).name(),
      typeid(CFire).name(), typeid(CLaser).name(), typeid(CBubble).name(), typeid(CGas).name(),
      typeid(CMiniFrame1).name(), typeid(CBall).name(), typeid(CKeep).name(), typeid(CPost).name(),
      typeid(CBoard).name(), typeid(CMiniFrame2).name(), typeid(CBall2).name(), typeid(CBasket).name(),
      typeid(CMini2Player).name(),
      typeid(CMiniFrame3).name(), typeid(CMiniCoin).name(), typeid(CMiniBomb).name(), typeid(CMini3Player).name(),
      typeid(CPart2).name(), typeid(CMiniFrame4).name(), typeid(CMiniFly).name(), typeid(CMiniNail).name(),
      typeid(CMini4Player).name(),
      typeid(CBound).name(), typeid(CNinja).name(), typeid(CMummy).name(), typeid(CIronball).name(),
      typeid(CDSunin).name(), typeid(CPenguin).name(), typeid(CNamoo).name(), typeid(CMPirate).name(),
      typeid(CMZibbo).name(),
      typeid(CRock).name(), typeid(CRock2).name(), typeid(CRock3).name(), typeid(CBuldodger).name(),
      typeid(CSeaEnemy).name(), typeid(CPirate3).name(), typeid(CGHema).name(), typeid(CSHema).name(),
      typeid(CPoisonfish).name(), typeid(CMalmijal).name(), typeid(COcto).name(), typeid(CBam).name(),
      typeid(CBoss4).name(), typeid(CBoss5).name(), typeid(CBoss6).name(),
  };
  // Collected first and compared once after the loop, so the failure message lists every missing
  // or unexpected class together.
  std::set<std::string> actual;
  // Each entry pairs the type name with its registered prototype. The loop both gathers the names
  // and checks each prototype.
  for (const auto& [type, prototype] : GetClassRegistry().Entries()) {
    // "_GLOBAL__N_" appears in the type names of classes in anonymous namespaces under the Itanium
    // C++ ABI used by GCC and Clang. Classes from test files are skipped this way.
    if (IsTestClass(type)) continue;
    actual.insert(type);
    // typeid on this reference gives the prototype's own dynamic type when CObject is polymorphic,
    // not the static CObject.
    const CObject& object = *prototype;
    // Each prototype must report itself as a kind of its own type. A class whose IsKindOf rejected
    // its own type would fail here even while correctly registered.
    EXPECT_TRUE(prototype->IsKindOf(typeid(object)));
  }
  // The registry must hold exactly the expected classes, apart from test classes. A class the
  // linker dropped or an edit forgot is reported as missing; a new class not added to the set is
  // reported as extra.
  EXPECT_EQ(actual, expected);
}
