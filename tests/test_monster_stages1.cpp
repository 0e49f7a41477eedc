// The first group's own demo stage in its real stage frame with the real hero
// steered by a scripted pad: every placed monster is made, the stage runs
// 3000 ticks, and the hero stomps, grabs and throws its monsters.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/2d/tview_2d.h"
#include "engine/core/resource_table.h"
#include "engine/platform/controller.h"
#include "engine/platform/sound.h"
#include "engine/res/script.h"
#include "game/actors/game_context.h"
#include "game/actors/land_enemies1.h"
#include "game/actors/player.h"
#include "game/actors/player_state.h"
#include "game/actors/throw_actor.h"
#include "game/screens/game_frame.h"
#include "game/screens/progress.h"
#include "tests/demo_data_dir.h"
#include "tests/test_support.h"
#include "tools/mkdata/routes.h"

namespace {

class MonsterStage1 : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(DemoDataDir::Ready());
    ResetEngineGlobals();
    ResetProgress();
    ASSERT_EQ(InitSound(), 1);
    GetGlobalResourceTable().LoadGlobalIni("global.ini");
  }
  void TearDown() override {
    if (frame_) frame_->Exit();
    CurrentFrame = nullptr;
    ActivePad = nullptr;
    GetGlobalResourceTable().ClearResources();
    ReleaseSound();
    ResetProgress();
    ResetEngineGlobals();
  }

  // The stage frame starts as the frame manager starts it: the hero made by
  // its script name on the pad, the script run.
  void Enter(const std::string& stage) {
    frame_ = std::make_unique<CGameFrame>();
    frame_->name = stage;
    frame_->view = new C2dTView;
    frame_->context = context = new CGameContext;
    CurrentFrame = frame_.get();
    ActivePad = &pad_;
    frame_->Init();
    hero = frame_->player.Get();
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(fakehost::Boxes().empty());
  }
  // One tick with these buttons held (PadButton bits).
  void Tick(unsigned held) {
    for (int b = 0; b < kPadButtons; ++b) pad_.raw[b] = (held >> b) & 1u;
    pad_.UpdateButtons();
    frame_->Update();
  }
  int LinesOf(const std::string& name) const {
    const CScript* script = dynamic_cast<const CScript*>(frame_->GetResOfType("script"));
    int n = 0;
    if (script)
      for (const ScriptRecord& r : script->records) n += r.command == name ? 1 : 0;
    return n;
  }
  int MadeOf(const std::string& name) const {
    std::unique_ptr<CActor> probe(NewActorByName(name));
    if (!probe) return -1;
    int n = 0;
    for (CActor* a : context->Actors()) n += typeid(*a) == typeid(*probe) ? 1 : 0;
    return n;
  }
  template <class T>
  std::vector<T*> All() const {
    std::vector<T*> found;
    for (CActor* a : context->Actors())
      if (T* t = dynamic_cast<T*>(a)) found.push_back(t);
    return found;
  }

  // The hero falls onto the monster from just above its head.
  void DropHeroOnto(const C2dActor* monster) {
    hero->x = monster->x;
    hero->y = monster->y - monster->height - 2.0f;
    hero->vx = 0.0f;
    hero->vy = 1.0f;
    hero->airborne = true;
    hero->SetState(PS_FALL);
  }
  // The hero stands on the monster's ground, a little to its left.
  void StandBeside(const C2dActor* monster) {
    hero->x = monster->x - 16.0f;
    hero->y = monster->y;
    hero->vx = hero->vy = 0.0f;
    hero->airborne = false;
    hero->SetState(PS_STAND);
  }

  static constexpr unsigned kRight = 1u << PB_RIGHT;
  static constexpr unsigned kLeft = 1u << PB_LEFT;
  static constexpr unsigned kA = 1u << PB_A;
  static constexpr unsigned kB = 1u << PB_B;

  std::unique_ptr<CGameFrame> frame_;
  CGameContext* context = nullptr;
  CPlayer* hero = nullptr;
  CController pad_;
  DemoDataDir demo_;
};

TEST_F(MonsterStage1, Stage010301RunsWithTheHeroAmongItsMonsters) {
  Enter("010301");
  for (const char* name : {"pirate1", "pirate2", "fire", "roll", "fly", "bird"}) {
    SCOPED_TRACE(name);
    ASSERT_GT(LinesOf(name), 0);
    EXPECT_EQ(MadeOf(name), LinesOf(name));
  }
  for (int t = 0; t < 100; ++t) Tick(0);

  // The hero drops onto the first ledge's pirate: a stomp, then the pirate lies
  // stunned.
  CPirate1* pirate = All<CPirate1>().front();
  const int32_t pirateHp = pirate->hp;
  DropHeroOnto(pirate);
  int ticks = 0;
  while (pirate->state != ES_HURT && ticks++ < 60) Tick(0);
  ASSERT_EQ(pirate->state, ES_HURT) << "stomped";
  EXPECT_EQ(pirate->hp, pirateHp - 1);
  while (pirate->state != ES_STUNNED && ticks++ < 120) Tick(kLeft);
  ASSERT_EQ(pirate->state, ES_STUNNED);

  // Standing beside it, B grabs it; B again throws it as a pirate.
  StandBeside(pirate);
  Tick(kB);
  EXPECT_EQ(pirate->state, ES_HELD);
  EXPECT_EQ(hero->state, PS_GRAB);
  EXPECT_EQ(hero->heldKind, 15);
  for (int t = 0; t < 30 && hero->state != PS_HOLD_STAND; ++t) Tick(0);
  ASSERT_EQ(hero->state, PS_HOLD_STAND);
  // A press apart from the grab's (not a double press).
  for (int t = 0; t < 20; ++t) Tick(0);
  bool thrown = false;
  Tick(kB);
  for (int t = 0; t < 40 && !thrown; ++t) {
    for (CThrow* th : All<CThrow>()) thrown = thrown || th->kind == 15;
    Tick(0);
  }
  EXPECT_TRUE(thrown) << "a pirate flies";
  EXPECT_EQ(All<CPirate1>().size(), 1u) << "the thrown pirate has left the stage";

  // The fly only flinches under the hero's boots.
  CFly* fly = All<CFly>().front();
  DropHeroOnto(fly);
  ticks = 0;
  while (fly->state != ES_HURT && ticks++ < 60) Tick(0);
  EXPECT_EQ(fly->state, ES_HURT);
  EXPECT_EQ(fly->hp, 1);
  EXPECT_EQ(hero->state, PS_TAKEOFF) << "bounced off";

  // The rest of the 3000 ticks: back and forth between the start and the
  // exit, jumping now and then, B tapped often.
  bool right = true;
  for (int t = frame_->tickCount; t < 3000; ++t) {
    if (hero->x > mkdata::kExitX - 80) right = false;
    if (hero->x < mkdata::kStartX + 40) right = true;
    unsigned held = right ? kRight : kLeft;
    if (t % 45 < 8) held |= kA;
    if (t % 20 < 2) held |= kB;
    hero->hp = std::max(hero->hp, 3);  // the hero outlives the run
    Tick(held);
  }
  EXPECT_TRUE(fakehost::Boxes().empty());
  EXPECT_EQ(All<CFly>().size(), 1u) << "the fly never dies";
}

}  // namespace
