/*
 * Checks the parts that SpawnPart places around an owner actor: where they land, what each kind
 * sets, how long each mode lives, how they move and what sounds they play. The fixture writes
 * every animation, sprite, wave, map and tile file into a scratch directory and lists them in
 * "parts.ini". It then starts the frame, so each test spawns parts against real loaded resources
 * and a context that holds them. Parts are driven either one Update at a time or through the
 * context's UpdateActors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/platform/sound.h"
#include "engine/res/act.h"
#include "engine/res/spr.h"
#include "game/actors/base/game_actor.h"
#include "game/actors/base/part.h"
#include "tests/fixtures/actor_world.h"
#include "tests/support/scratch_dir.h"
#include "tools/datakit/anim_writer.h"
#include "tools/datakit/map_writer.h"
#include "tools/datakit/sprite_writer.h"
#include "tools/datakit/text_writer.h"
#include "tools/datakit/tile_writer.h"
#include "tools/datakit/wave_writer.h"

namespace {

// Every file the part kinds name, written into a scratch directory, and a
// frame "parts" with a 20x10 map whose ground starts at y 256.
class PartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Engine globals are reset first so that no test sees resources or state left by the one
    // before.
    ResetEngineGlobals();
    ASSERT_EQ(InitSound(), 1);
    datakit::IniSpec ini;
    // Frames per action: effect 3 each, boom 3 (arrival), 4 (hover), 2 (departure).
    SaveAct("effect.act", std::vector<int>(32, 3), &ini);
    // 24 actions of 2 frames each, so static.act has actions up to 23, which kind 28 plays.
    SaveAct("static.act", std::vector<int>(24, 2), &ini);
    // Actions 7, 8 and 9 have 2, 3 and 4 frames; the bomb ship test reads its phases from these
    // actions.
    SaveAct("boom.act", {1, 1, 1, 1, 1, 1, 1, 2, 3, 4}, &ini);
    SaveAct("waterhit.act", {5}, &ini);
    for (const char* spr : {"effect.spr", "static.spr", "boom.spr", "waterhit.spr"}) {
      datakit::SpriteSpec sprite;
      sprite.frames.push_back({1, 1, {7}});
      ASSERT_TRUE(datakit::SaveSprite(spr, sprite));
      ini.loads.push_back({"spr", spr});
    }
    for (const char* wav : {"bmship1.wav", "bmship2.wav"}) {
      datakit::WaveSpec wave;
      wave.samples.assign(64, wav[6] == '1' ? 10 : 20);
      ASSERT_TRUE(datakit::SaveWave(wav, wave));
      ini.loads.push_back({"wave", wav});
    }
    datakit::MapAttrSpec map;
    map.width = 20;
    map.height = 10;
    map.masks.assign(200, 0);
    map.types.assign(200, 0);
    // Rows 8 and 9 (cells 160..199) use full mask tile 1; with 32-pixel cells the ground surface
    // is at y 8 * 32 = 256.
    for (int i = 8 * 20; i < 200; ++i) map.masks[i] = map.types[i] = 1;
    ASSERT_TRUE(datakit::SaveMapAttr("parts.mat", map));
    datakit::TileSetSpec masks;
    // Tile 0 is all empty and tile 1 all solid, 32 x 32 bytes each.
    masks.tiles = {datakit::Bytes(1024, 0), datakit::Bytes(1024, 1)};
    ASSERT_TRUE(datakit::SaveTileAttr("parts.tat", masks));
    ini.loads.push_back({"mapattr", "parts.mat"});
    ini.loads.push_back({"tileattr", "parts.tat"});
    // The gravity of 0.5 shows in the flying part's vy, and the water level of 100 sets where
    // bubbles end.
    ini.settings = {{"std_gravity", "0.5"}, {"max_gravity", "8"}, {"air_friction", "0.125"},
                    {"earth_friction", "0.25"}, {"waterlevel", "100"}};
    ASSERT_TRUE(datakit::SaveIni("parts.ini", ini));
    frame.name = "parts";
    frame.context = context = new C2dContext;
    CurrentFrame = &frame;
    frame.Init();
    // The loader shows a message box on a bad file, so no boxes means every file loaded.
    ASSERT_TRUE(fakehost::Boxes().empty());
    // Fractional coordinates show that placement truncates rather than rounds.
    owner.x = 100.7f;
    owner.y = 200.2f;
    owner.facing = 1;
  }
  void TearDown() override {
    frame.Exit();
    CurrentFrame = nullptr;
    ReleaseSound();
    // Tests that seed with 0 would otherwise leave that seed for later code.
    SeedRandom(1);
  }
  static void SaveAct(const char* name, const std::vector<int>& counts, datakit::IniSpec* ini) {
    datakit::AnimSpec spec;
    // Each action gets n default frames; only the frame counts matter to parts.
    for (int n : counts) spec.actions.push_back(std::vector<datakit::AnimFrame>(static_cast<size_t>(n)));
    ASSERT_TRUE(datakit::SaveAnim(name, spec));
    ini->loads.push_back({"act", name});
  }
  // Updates until the part asks to be removed; the number of that update.
  static int UpdatesUntilRemoved(CPart* part, int limit) {
    for (int i = 1; i <= limit; ++i)
      if (!part->Update()) return i;
    // 0 means the part was still alive after `limit` updates.
    return 0;
  }

  ScratchDir dir{"parts"};
  CFrame frame;
  C2dContext* context = nullptr;
  // The owner only lends its position and facing; it is never added to the context.
  C2dActor owner;
};

}  // namespace

// The offset is added before truncation: -10.5 + 3 = -7.5 gives -7, and 5.5 - 10 = -4.5 gives -4,
// where truncating 5.5 first would give -5.
TEST_F(PartTest, PlacementTruncatesTowardZero) {
  struct Row {
    float ox, oy;
    int32_t dx, dy;
    float x, y;
  } rows[] = {
      {100.7f, 200.2f, 0, -50, 100, 150},
      {-10.5f, 5.5f, 3, -10, -7, -4},
      {0.9f, -0.9f, 0, 0, 0, 0},
      {1e30f, -1e30f, 0, 0, 2147483647.0f, -2147483648.0f},
  };
  for (const Row& row : rows) {
    owner.x = row.ox;
    owner.y = row.oy;
    CPart* part = SpawnPart(&owner, 0, PART_ONCE, row.dx, row.dy);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->x, row.x);
    EXPECT_EQ(part->y, row.y);
    EXPECT_EQ(part->facing, 1);
    // Each new part is appended to the end of the context's actor list.
    EXPECT_EQ(context->Actors().back(), part);
  }
}

// Each row pairs a kind with the mode it is spawned in and the translucency, depth, animation
// file, action, timing, start frame and mirroring it must get.
TEST_F(PartTest, PropertiesByKind) {
  struct Row {
    int kind, mode;
    int translucent;
    float depth;
    const char* act;
    int action, ticksPerFrame, frame, mirrored;
  } rows[] = {
      {0, PART_ONCE, 1, 100000, "effect.act", 0, 3, 0, 1},
      {3, PART_ONCE, 1, 5, "effect.act", 8, 3, 0, 1},
      {4, PART_ONCE, 1, -1, "effect.act", 9, 2, 0, 1},
      {8, PART_ONCE, 1, 100000, "effect.act", 16, 2, 0, 1},
      {9, PART_BOMB_SHIP, 0, 100000, "boom.act", 8, 1, 0, 0},
      {10, PART_ONCE, 1, 100000, "effect.act", 22, 3, 0, 1},
      {11, PART_ONCE, 0, 100000, "effect.act", 20, 3, 0, 1},
      {17, PART_SCORE, 0, 10000, "static.act", 13, 0, 3, 0},
      {22, PART_SCORE, 0, 10000, "static.act", 14, 0, 0, 0},
      {26, PART_ONCE, 0, 100000, "waterhit.act", 0, 3, 0, 1},
      {28, PART_LOOP_100, 1, 100000, "static.act", 23, 3, 0, 1},
      {29, PART_ONCE, 0, 100000, "effect.act", 31, 2, 0, 1},
  };
  for (const Row& row : rows) {
    CPart* part = SpawnPart(&owner, row.kind, row.mode, 0, 0);
    ASSERT_NE(part, nullptr) << row.kind;
    EXPECT_EQ(part->translucent, row.translucent) << row.kind;
    EXPECT_EQ(part->depth, row.depth) << row.kind;
    EXPECT_EQ(part->act, frame.GetRes(row.act)) << row.kind;
    EXPECT_NE(part->act, nullptr);
    EXPECT_NE(part->spr, nullptr);
    EXPECT_EQ(part->action, row.action) << row.kind;
    EXPECT_EQ(part->frame, row.frame) << row.kind;
    EXPECT_EQ(part->mirrored, row.mirrored) << row.kind;
    EXPECT_EQ(part->mode, row.mode);
    EXPECT_EQ(part->width, 10.0f);
    EXPECT_TRUE(part->airborne);
    // Score parts are checked without their ticks per frame, since their still frame never steps.
    if (row.mode != PART_SCORE) {
      EXPECT_EQ(part->ticksPerFrame, row.ticksPerFrame) << row.kind;
    }
  }
  const size_t count = context->Actors().size();
  // Kinds outside [0, kPartKindCount) and a null owner give null and add no actor.
  EXPECT_EQ(SpawnPart(&owner, -1, PART_ONCE, 0, 0), nullptr);
  EXPECT_EQ(SpawnPart(&owner, kPartKindCount, PART_ONCE, 0, 0), nullptr);
  EXPECT_EQ(SpawnPart(nullptr, 0, PART_ONCE, 0, 0), nullptr);
  EXPECT_EQ(context->Actors().size(), count);
}

TEST_F(PartTest, LifetimesByMode) {
  struct Row {
    const char* name;
    int kind, mode;
    int removedAt;  // 0: still there after 2000 updates
  } rows[] = {
      {"OnceEndsWithItsAnimation", 0, PART_ONCE, 9},     // 3 frames of 3 ticks
      {"ModeOneLikewise", 4, PART_ONCE_B, 6},            // 3 frames of 2 ticks
      {"DriftLikewise", 10, PART_DRIFT, 9},
      {"BounceLikewise", 5, PART_BOUNCE, 6},
      {"HundredTicks", 6, PART_LOOP_100, 101},
      {"TwoHundredTicks", 6, PART_LOOP_200, 201},
      {"ScoreSeventy", 14, PART_SCORE, 71},
      {"BubbleHundredFifty", 23, PART_BUBBLE, 151},
      {"FlyStaysForTheStage", 1, PART_FLY, 0},
      {"UnknownModeStays", 1, 11, 0},
      {"BombShip", 9, PART_BOMB_SHIP, 3 + 151 + 2},
  };
  for (const Row& row : rows) {
    owner.y = 200.0f;
    owner.x = 300.0f;
    // The bubble starts at y 300, so rising a pixel a tick it reaches 149, above the line at 150,
    // on update 151.
    CPart* part = SpawnPart(&owner, row.kind, row.mode, 0, row.mode == PART_BUBBLE ? 100 : 0);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(UpdatesUntilRemoved(part, 2000), row.removedAt) << row.name;
  }
}

TEST_F(PartTest, ScoreRisesAPixelATickAndBubblesEndNearTheSurface) {
  CPart* score = SpawnPart(&owner, 16, PART_SCORE, 0, 0);
  EXPECT_EQ(UpdatesUntilRemoved(score, 100), 71);
  // The owner's y of 200.2 truncates to 200, and 71 one-pixel steps leave 129.
  EXPECT_EQ(score->y, 200.0f - 71.0f);
  EXPECT_EQ(score->frame, 2);  // the still frame never steps
  // Water at 100: a bubble dies once above 150.
  CPart* high = SpawnPart(&owner, 24, PART_BUBBLE, 0, -50);  // y 150, 149 after one step
  EXPECT_EQ(UpdatesUntilRemoved(high, 10), 1);
  CPart* low = SpawnPart(&owner, 24, PART_BUBBLE, 0, -40);  // y 160
  EXPECT_EQ(UpdatesUntilRemoved(low, 200), 11);
  EXPECT_EQ(low->y, 149.0f);
}

TEST_F(PartTest, DebrisIsRemovedOnTheUpdateThatLandsIt) {
  owner.y = 200.0f;
  SeedRandom(0);
  // Seed 0 fixes the debris' random launch speed, so the fall always takes the same path.
  CPart* part = SpawnPart(&owner, 11, PART_DEBRIS, 0, 0);
  int updates = 0;
  while (part->Update()) {
    ASSERT_TRUE(part->airborne);
    ASSERT_LT(++updates, 1000);
  }
  EXPECT_FALSE(part->airborne);
  EXPECT_GT(part->y, 255.0f);  // feet on the pixel row above the ground at 256
  EXPECT_LT(part->y, 256.0f);
}

TEST_F(PartTest, BombShipPlaysItsTwoSoundsAndPhases) {
  const size_t before = fakehost::SoundsPlayed().size();
  CPart* part = SpawnPart(&owner, 9, PART_BOMB_SHIP, 0, 0);
  // Spawning plays the first sound at once.
  EXPECT_EQ(fakehost::SoundsPlayed().size(), before + 1);
  EXPECT_EQ(part->phase, 0);
  // Arrival is action 8: 3 frames at 1 tick each, then the hover starts looping.
  for (int i = 0; i < 3; ++i) part->Update();
  EXPECT_EQ(part->phase, 1);
  EXPECT_EQ(part->action, 9);
  EXPECT_EQ(part->playMode, PM_LOOP);
  // The hover lasts 151 updates; the 151st moves it to the departure.
  for (int i = 0; i < 150; ++i) part->Update();
  EXPECT_EQ(part->phase, 1);
  part->Update();
  EXPECT_EQ(part->phase, 2);
  EXPECT_EQ(part->action, 7);
  EXPECT_EQ(fakehost::SoundsPlayed().size(), before + 2);
  EXPECT_NE(fakehost::SoundsPlayed()[before], fakehost::SoundsPlayed()[before + 1]);
  // x stays at the truncated 100 of the owner's 100.7.
  EXPECT_EQ(part->x, 100.0f);  // it never moves
}

TEST_F(PartTest, RandomSpeedsFromSeedZero) {
  SeedRandom(0);
  // Draws from seed 0: 38, 7719, 21238, 2437, 8855, 11797, 8365, 32285.
  CPart* debris = SpawnPart(&owner, 11, PART_DEBRIS, 0, 0);
  EXPECT_EQ(debris->vx, 4.5f);     // (38 % 41 - 20) / 4
  EXPECT_EQ(debris->vy, -3.25f);   // -(7719 % 30 + 4) / 4
  CPart* bounce = SpawnPart(&owner, 12, PART_BOUNCE, 0, 0);
  EXPECT_EQ(bounce->vx, -2.5f);    // (21238 % 41 - 20) / 8
  EXPECT_EQ(bounce->vy, -1.375f);  // -(2437 % 30 + 4) / 8
  // Snapshot of the generator's state, to show that the modes below leave it untouched.
  const uint32_t state = RandomState();
  for (int mode : {PART_ONCE, PART_ONCE_B, PART_DRIFT, PART_LOOP_100, PART_LOOP_200, PART_SCORE, PART_BUBBLE,
                   PART_BOMB_SHIP}) {
    CPart* still = SpawnPart(&owner, 1, mode, 0, 0);
    EXPECT_EQ(still->vx, 0.0f);
    EXPECT_EQ(still->vy, 0.0f);
  }
  EXPECT_EQ(RandomState(), state);  // those modes draw nothing
  CPart* fly = SpawnPart(&owner, 1, PART_FLY, 0, 0);
  EXPECT_EQ(fly->vx, 2.5f);    // (8855 % 41 - 20) / 8
  EXPECT_EQ(fly->vy, -2.75f);  // -(11797 % 30 + 4) / 4
  CPart* again = SpawnPart(&owner, 11, PART_DEBRIS, 0, 0);
  EXPECT_EQ(again->vx, -4.75f);  // (8365 % 41 - 20) / 4
  EXPECT_EQ(again->vy, -2.25f);  // -(32285 % 30 + 4) / 4
  // A flying part keeps its speed apart from gravity and meets no ground.
  fly->Update();
  EXPECT_EQ(fly->x, 102.5f);
  EXPECT_EQ(fly->y, 200.0f - 2.75f);
  // The move uses the old vy (200 - 2.75) and then gravity adds 0.5: -2.75 + 0.5 = -2.25.
  EXPECT_EQ(fly->vy, -2.25f);
}

TEST_F(PartTest, PartsIgnoreEveryEvent) {
  CPart* part = SpawnPart(&owner, 0, PART_ONCE, 0, 0);
  // Any state set before the events must still be there after all 30 event codes.
  part->SetState(3);
  for (int code = 0; code < 30; ++code) part->OnEvent(&owner, code, 100, 0, 0);
  EXPECT_EQ(part->state, 3);
  // A part is a plain actor, not a game actor, so game-actor code does not reach it.
  EXPECT_EQ(dynamic_cast<CGameActor*>(static_cast<CActor*>(part)), nullptr);
  // The "part" class name is registered for creation by name; the caller owns and deletes the
  // result.
  CActor* byName = NewActorByName("part");
  EXPECT_NE(dynamic_cast<CPart*>(byName), nullptr);
  delete byName;
}

TEST_F(PartTest, ThroughTheContextPartsComeAndGo) {
  // Part i is kind i in mode i % 11, offset by (i, -i).
  for (int i = 0; i < 30; ++i) SpawnPart(&owner, i, i % 11, i, -i);
  EXPECT_EQ(context->Actors().size(), 30u);
  // 300 ticks is more than the longest timed mode, the 201 updates of PART_LOOP_200.
  for (int tick = 0; tick < 300; ++tick) context->UpdateActors();
  // Left: mode 5 (kinds 5, 16, 27) stays for the stage, and so do the score
  // kinds 14 and 22 played as animations: their 0 ticks per frame never step.
  EXPECT_EQ(context->Actors().size(), 5u);
}

// Builds its own frame instead of the fixture, with one effect.act whose header is damaged.
TEST(PartBrokenDataTest, PartsOfABrokenAnimationFileStillEnd) {
  ResetEngineGlobals();
  ScratchDir dir("parts_broken");
  datakit::AnimSpec broken;
  broken.actions.push_back(std::vector<datakit::AnimFrame>(3));
  broken.damage.badMagic = true;
  ASSERT_TRUE(datakit::SaveAnim("effect.act", broken));
  datakit::IniSpec ini;
  ini.loads = {{"act", "effect.act"}};
  ASSERT_TRUE(datakit::SaveIni("broken.ini", ini));
  CFrame frame;
  frame.name = "broken";
  frame.context = new C2dContext;
  CurrentFrame = &frame;
  frame.Init();
  EXPECT_FALSE(fakehost::Boxes().empty());  // the loader said so
  C2dActor owner;
  CPart* once = SpawnPart(&owner, 0, PART_ONCE, 0, 0);
  // Even a rejected file yields a resource pointer for the part.
  ASSERT_NE(once->act, nullptr);
  // Counting starts at 1 because the update that returns false is counted too.
  int updates = 1;
  while (once->Update() && updates < 100) ++updates;
  EXPECT_EQ(updates, 3);  // at its first frame step: an empty table has nothing to play
  EXPECT_EQ(once->frame, 0);
  frame.Exit();
  CurrentFrame = nullptr;
}
