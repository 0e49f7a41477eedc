/*
 * Checks C2dContext's world queries on small ActorWorld maps: the collision type at a pixel, event
 * areas, hit, overlap and platform boxes, nearest-player offsets, script placement, and Init from
 * a frame's ini. Most cases are table rows run through parameterised tests, each row one edge of a
 * cell or box, with the geometry worked out in the comment above its table. The last test writes
 * map, tile, script and ini files with the datakit writers into a scratch directory. CFrame::Init
 * then loads them into the context, and Exit clears the actors and areas again.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "engine/2d/actor_2d.h"
#include "engine/2d/context_2d.h"
#include "engine/res/script.h"
#include "game/actors/base/game_actor.h"
#include "tests/fixtures/actor_world.h"
#include "tests/support/scratch_dir.h"
#include "tools/datakit/map_writer.h"
#include "tools/datakit/text_writer.h"
#include "tools/datakit/tile_writer.h"

namespace {

// A pixel and the collision type AttrAt should report there.
struct AttrRow {
  int32_t x, y;
  int expected;
};

// A 4x3 map: (0,0) type 1, (1,0) type 2, (2,0) left half of type 3, (3,2) type 7.
const AttrRow kAttrRows[] = {
    {0, 0, 1},       {31, 0, 1},     {32, 0, 2},  {63, 31, 2}, {64, 5, 3},
    {79, 5, 3},      {80, 5, 0},     {95, 31, 0}, {-1, 0, 0},  {0, -1, 0},
    {127, 95, 7},    {96, 64, 7},    {128, 95, 0}, {127, 96, 0}, {40, 40, 0},
    {INT32_MIN, 0, 0}, {0, INT32_MIN, 0}, {INT32_MAX, 0, 0}, {0, INT32_MAX, 0},
};

class AttrAtTest : public ::testing::TestWithParam<AttrRow> {};

}  // namespace

// Cells are 32 pixels. Pixel (64, 5) is in cell (2,0), whose left-half mask covers x 64..79, so 79
// reads 3 and 80 reads 0. (127, 95) is the last pixel of cell (3,2). Negative pixels and pixels
// past the map, down to INT32_MIN and up to INT32_MAX, read 0.
TEST_P(AttrAtTest, CellEdgesAndOutsideTheMap) {
  const AttrRow& row = GetParam();
  ActorWorld world(4, 3);
  world.SetCell(0, 0, MASK_FULL, 1);
  world.SetCell(1, 0, MASK_FULL, 2);
  world.SetCell(2, 0, MASK_LEFT_HALF, 3);
  world.SetCell(3, 2, MASK_FULL, 7);
  EXPECT_EQ(world.context->AttrAt(row.x, row.y), row.expected) << row.x << "," << row.y;
}

INSTANTIATE_TEST_SUITE_P(Table, AttrAtTest, ::testing::ValuesIn(kAttrRows));

// AttrAt needs both the tile mask table and the map. With either pointer null it reports 0 for a
// pixel inside the map.
TEST(Context2dTest, WithoutCollisionMapsNothingIsSolid) {
  ActorWorld world(2, 2);
  world.FillRows(0, 1, 2);
  world.context->tileAttr = nullptr;
  EXPECT_EQ(world.context->AttrAt(5, 5), 0);
  world.context->tileAttr = &world.tileAttr;
  world.context->mapAttr = nullptr;
  EXPECT_EQ(world.context->AttrAt(5, 5), 0);
}

// Mask 200 lies past the world's masks, so the cell reads empty and the fake host shows a message
// box. Ten more reads of that cell add no box, so the problem is reported only once.
TEST(Context2dTest, AMaskPastTheEndIsEmptyAndReportedOnce) {
  ActorWorld world(2, 2);
  world.SetCell(1, 1, 200, 2);
  EXPECT_EQ(world.context->AttrAt(40, 40), 0);
  const size_t boxes = fakehost::Boxes().size();
  EXPECT_GT(boxes, 0u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(world.context->AttrAt(40 + i, 40), 0);
  EXPECT_EQ(fakehost::Boxes().size(), boxes);
}

namespace {

// A query point and whether an area of this kind placed at (100, 200) should contain it.
struct AreaRow {
  int kind;
  int32_t x, y;
  bool matches;
};

// Areas at (100, 200), and kind 0 at (0, 0) for the rows around zero.
const AreaRow kAreaRows[] = {
    {0, 110, 215, true},  {0, 110, 199, false}, {0, 115, 200, false}, {0, 114, 200, true},
    {0, 85, 200, false},  {0, 86, 200, true},   {0, 100, 216, false}, {0, 100, 207, true},
    {2, 129, 215, true},  {2, 130, 200, false}, {2, 71, 185, true},   {2, 70, 200, false},
    {2, 100, 216, false}, {2, 100, 184, false}, {7, 114, 215, true},  {7, 129, 215, false},
};

class EventAreaTest : public ::testing::TestWithParam<AreaRow> {};

}  // namespace

TEST_P(EventAreaTest, AreaEdges) {
  const AreaRow& row = GetParam();
  ActorWorld world(1, 1);
  ScriptRecord record;
  record.command = "event";
  record.args[0] = 100;
  record.args[1] = 200;
  record.args[2] = row.kind;
  world.context->AddEventArea(100, 200, record);
  const ScriptRecord* found = world.context->FindEventArea(row.x, row.y);
  EXPECT_EQ(found != nullptr, row.matches) << row.x << "," << row.y;
  if (found) {
    EXPECT_EQ(found->args[2], row.kind);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, EventAreaTest, ::testing::ValuesIn(kAreaRows));

TEST(Context2dTest, EventRowsTruncateTowardZeroAroundTheOrigin) {
  ActorWorld world(1, 1);
  ScriptRecord first, second;
  first.args[3] = 1;
  second.args[3] = 2;
  world.context->AddEventArea(0, 0, first);
  world.context->AddEventArea(0, 0, second);
  // (y - 8) / 16 is 0 for y from -7 to 23: that row is 31 pixels tall.
  const int32_t ys[] = {-8, -7, 23, 24};
  const bool hits[] = {false, true, true, false};
  for (int i = 0; i < 4; ++i) {
    const ScriptRecord* r = world.context->FindEventArea(0, ys[i]);
    EXPECT_EQ(r != nullptr, hits[i]) << ys[i];
    if (r) {
      EXPECT_EQ(r->args[3], 1);  // the first area in list order
    }
  }
  // Areas at the ends of the int range do not overflow.
  world.context->AddEventArea(INT32_MAX, INT32_MIN, second);
  const ScriptRecord* corner = world.context->FindEventArea(INT32_MAX, INT32_MIN);
  ASSERT_NE(corner, nullptr);
  EXPECT_EQ(corner->args[3], 2);
  // Kind-0 rows show the area reaching 14 pixels to the left, so INT32_MAX - 15 is just outside.
  // The span is computed without wrapping.
  EXPECT_EQ(world.context->FindEventArea(INT32_MAX - 15, INT32_MIN), nullptr);
  // Clear drops every area along with the actors.
  world.context->Clear();
  EXPECT_EQ(world.context->FindEventArea(0, 0), nullptr);
}

// Box queries. Players are 10 wide and 20 high unless a row says otherwise.
namespace {

struct HitRow {
  int mirrored;
  float px, py;
  bool hit;
};

// Actor at (100, 200) with the hit box x 10..40, y -20..0: [110, 140] x [180, 200],
// mirrored [60, 90].
const HitRow kHitRows[] = {
    {1, 55, 200, true},  {1, 54, 200, false}, {1, 95, 200, true},  {1, 96, 200, false},
    {1, 120, 200, false}, {0, 105, 200, true}, {0, 104, 200, false}, {0, 145, 200, true},
    {0, 146, 200, false}, {0, 80, 200, false}, {0, 120, 180, true},  {0, 120, 179, false},
    {0, 120, 220, true},  {0, 120, 221, false}, {0, 104.9f, 200, false}, {0, 145.9f, 200, true},
};

class HitActorTest : public ::testing::TestWithParam<HitRow> {};

}  // namespace

TEST_P(HitActorTest, MirroredHitBoxEdges) {
  const HitRow& row = GetParam();
  ActorWorld world(1, 1);
  CAct act;
  const int32_t hit[4] = {10, -20, 40, 0};
  FillAct(&act, {1, 2}, hit);
  C2dActor* a = world.Add<C2dActor>(100, 200, 10, 10);
  a->act = &act;
  a->SetAction(1, 1, PM_LOOP, 1);
  a->mirrored = row.mirrored;
  C2dActor* p = world.Add<C2dActor>(row.px, row.py, 10, 20);
  world.context->players.push_back(a);  // the actor itself is skipped
  world.context->players.push_back(p);
  EXPECT_EQ(world.context->FindHitActor(a), row.hit ? p : nullptr);
}

INSTANTIATE_TEST_SUITE_P(Table, HitActorTest, ::testing::ValuesIn(kHitRows));

TEST(Context2dTest, NoHitWithoutABox) {
  ActorWorld world(1, 1);
  CAct act;
  const int32_t none[4] = {20, -20, 20, 0};  // x1 == x2
  FillAct(&act, {1}, none);
  C2dActor* a = world.Add<C2dActor>(100, 200, 10, 10);
  C2dActor* p = world.Add<C2dActor>(100, 200, 100, 100);
  world.context->players.push_back(p);
  EXPECT_EQ(world.context->FindHitActor(a), nullptr);  // no act
  a->act = &act;
  EXPECT_EQ(world.context->FindHitActor(a), nullptr);  // x1 == x2
  const int32_t box[4] = {-5, -5, 5, 0};
  // Refilling the same act with a real box makes the hit appear, which shows the two earlier
  // misses came from the missing act and the empty box.
  FillAct(&act, {1}, box);
  EXPECT_EQ(world.context->FindHitActor(a), p);
  a->SetAction(3, 1, PM_LOOP, 0);  // an action the table lacks
  EXPECT_EQ(world.context->FindHitActor(a), nullptr);
  a->SetAction(0, 1, PM_LOOP, 5);  // a frame the action lacks
  EXPECT_EQ(world.context->FindHitActor(a), nullptr);
}

namespace {

struct OverlapRow {
  float px, py, pw, ph;
  bool overlap;
  bool platform;
};

// The actor is at (100, 200), 20 wide and 20 high: [90, 110] x [180, 200].
const OverlapRow kOverlapRows[] = {
    {84, 200, 10, 20, true, false},   // ends one pixel left of the box
    {83, 200, 10, 20, false, false},
    {85, 200, 10, 20, true, true},    // shares the edge x 90
    {116, 200, 10, 20, true, false},
    {117, 200, 10, 20, false, false},
    {115, 200, 10, 20, true, true},
    {100, 179, 10, 20, false, false}, // vertical: no slack
    {100, 180, 10, 20, true, false},  // feet 20 above: not on the platform
    {100, 190, 10, 20, true, true},   // feet 10 above: still on the platform
    {100, 189, 10, 20, true, false},
    {100, 210, 10, 5, false, true},   // top 205: below the box, but within 10
    {100, 211, 10, 20, true, false},
    {100, 221, 10, 20, false, false},
    {84, 200, 11, 20, true, false},   // 11 / 2 = 5: same as width 10
    {84.9f, 200, 10, 20, true, false},
};

class OverlapTest : public ::testing::TestWithParam<OverlapRow> {};

}  // namespace

// a is listed first among the platforms and overlaps itself, so the rows expecting null show the
// asking actor is never returned as its own platform.
TEST_P(OverlapTest, BoxEdgesWithAndWithoutSlack) {
  const OverlapRow& row = GetParam();
  ActorWorld world(1, 1);
  C2dActor* a = world.Add<C2dActor>(100, 200, 20, 20);
  C2dActor* p = world.Add<C2dActor>(row.px, row.py, row.pw, row.ph);
  world.context->players.push_back(p);
  world.context->platforms.push_back(a);
  world.context->platforms.push_back(p);
  EXPECT_EQ(world.context->FindOverlapActor(a), row.overlap ? p : nullptr);
  EXPECT_EQ(world.context->FindPlatformUnder(a), row.platform ? p : nullptr);
}

INSTANTIATE_TEST_SUITE_P(Table, OverlapTest, ::testing::ValuesIn(kOverlapRows));

TEST(Context2dTest, NearestDistanceTiesEmptyListAndSelf) {
  ActorWorld world(1, 1);
  C2dActor* a = world.Add<C2dActor>(100, 200, 10, 10);
  // An empty player list leaves both offsets at INT32_MAX, and every box query returns null.
  EXPECT_EQ(world.context->NearestDx(a), INT32_MAX);
  EXPECT_EQ(world.context->NearestDy(a), INT32_MAX);
  EXPECT_EQ(world.context->FindOverlapActor(a), nullptr);
  EXPECT_EQ(world.context->FindHitActor(a), nullptr);
  EXPECT_EQ(world.context->FindPlatformUnder(a), nullptr);

  C2dActor* left = world.Add<C2dActor>(95, 190, 10, 10);
  C2dActor* right = world.Add<C2dActor>(105, 210, 10, 10);
  world.context->players = {left, right};
  // Offsets are actor minus player, and ties keep the earlier player. Left at 95 gives 100 - 95 =
  // 5 when it comes first; right at 105 gives -5 when it comes first.
  EXPECT_EQ(world.context->NearestDx(a), 5);
  EXPECT_EQ(world.context->NearestDy(a), 10);
  world.context->players = {right, left};
  EXPECT_EQ(world.context->NearestDx(a), -5);
  EXPECT_EQ(world.context->NearestDy(a), -10);

  C2dActor* close = world.Add<C2dActor>(100.9f, 200.9f, 10, 10);  // trunc(-0.9) = 0
  world.context->players = {right, close};
  EXPECT_EQ(world.context->NearestDx(a), 0);
  world.context->players = {right, a};  // itself counts
  EXPECT_EQ(world.context->NearestDx(a), 0);

  C2dActor* far = world.Add<C2dActor>(-1e30f, NAN, 10, 10);
  world.context->players = {far};
  EXPECT_EQ(world.context->NearestDx(a), INT32_MAX);  // saturated
  EXPECT_EQ(world.context->NearestDy(a), 0);          // NaN reads as 0
  a->x = -1e30f;
  far->x = 1e30f;  // saturates to INT32_MIN, which is no nearer than the start value
  EXPECT_EQ(world.context->NearestDx(a), INT32_MAX);
}

TEST(Context2dTest, ScriptPlacesActorsAndAreasAndSkipsUnknownNames) {
  ActorWorld world(1, 1);
  CScript script;
  script.Parse(
      "gameActor 10 20 1 4 5\n"
      "noSuchActor 1 2 3\n"
      "Event 7 8 0\n"
      "event 300 400 2 9\n"
      "GameActor 1 1\n"
      "gameActor -30 40\n");
  // Names match exactly. 'Event' and 'GameActor' are skipped like 'noSuchActor', leaving two
  // actors and one area, and RunScript still returns true. A third number sets facing, and a
  // missing one leaves it 0. An event's fourth number lands in args[3].
  EXPECT_TRUE(world.context->RunScript(&script));
  std::vector<const C2dActor*> placed;
  for (CActor* actor : world.context->Actors()) placed.push_back(dynamic_cast<const C2dActor*>(actor));
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_EQ(placed[0]->x, 10.0f);
  EXPECT_EQ(placed[0]->y, 20.0f);
  EXPECT_EQ(placed[0]->facing, 1);
  EXPECT_TRUE(dynamic_cast<const CGameActor*>(placed[0]));
  EXPECT_EQ(placed[1]->x, -30.0f);
  EXPECT_EQ(placed[1]->facing, 0);
  ASSERT_EQ(world.context->eventAreas.size(), 1u);
  EXPECT_EQ(world.context->eventAreas.front().x, 300);
  EXPECT_EQ(world.context->eventAreas.front().y, 400);
  const ScriptRecord* found = world.context->FindEventArea(300, 400);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->args[3], 9);
  EXPECT_TRUE(world.context->RunScript(nullptr));
}

TEST(Context2dTest, InitTakesMapsAndSettingsFromTheFrame) {
  ResetEngineGlobals();
  ScratchDir dir("context2d");
  datakit::MapAttrSpec map;
  map.width = 2;
  map.height = 1;
  map.masks = {0, 1};
  map.types = {0, 3};
  ASSERT_TRUE(datakit::SaveMapAttr("level.mat", map));
  datakit::TileSetSpec masks;
  // Each mask is 1024 bytes, 32 by 32 pixels. Mask 1 is all set, so type-3 cell 1 reads 3 from x
  // 32 on, while mask 0 leaves cell 0 empty.
  masks.tiles = {datakit::Bytes(1024, 0), datakit::Bytes(1024, 1)};
  ASSERT_TRUE(datakit::SaveTileAttr("level.tat", masks));
  datakit::ScriptSpec objects;
  objects.lines = {{"gameActor", {40, 50, 1, 0, 0}, "placed"},
                   {"bogus", {1, 2}, ""},
                   {"event", {64, 96, 2, 5}, "an area"},
                   {"gameActor", {70, 80}, ""}};
  objects.crlf = true;
  ASSERT_TRUE(datakit::SaveScript("level.obj", objects));
  datakit::IniSpec ini;
  ini.loads = {{"mapattr", "level.mat"}, {"tileattr", "level.tat"}, {"script", "level.obj"}};
  // Settings are parsed as floats, so '-1.5e0' becomes -1.5.
  ini.settings = {{"std_gravity", "0.5"}, {"max_gravity", "12"}, {"air_friction", "0.25"},
                  {"earth_friction", "-1.5e0"}};
  ASSERT_TRUE(datakit::SaveIni("stage.ini", ini));

  CFrame frame;
  frame.name = "stage";
  auto* context = new C2dContext;
  frame.context = context;
  CurrentFrame = &frame;
  frame.Init();
  EXPECT_NE(context->mapAttr, nullptr);
  EXPECT_NE(context->tileAttr, nullptr);
  EXPECT_EQ(context->stdGravity, 0.5f);
  EXPECT_EQ(context->maxGravity, 12.0f);
  EXPECT_EQ(context->airFriction, 0.25f);
  EXPECT_EQ(context->earthFriction, -1.5f);
  EXPECT_EQ(context->AttrAt(31, 0), 0);
  EXPECT_EQ(context->AttrAt(32, 0), 3);
  EXPECT_TRUE(fakehost::Boxes().empty());
  // The script resource comes from the frame's ini. Its bogus line is skipped, and its two
  // gameActor lines make the two actors.
  EXPECT_TRUE(context->RunScript(dynamic_cast<CScript*>(frame.GetResOfType("script"))));
  ASSERT_EQ(context->Actors().size(), 2u);
  const auto* second = dynamic_cast<const C2dActor*>(context->Actors().back());
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->x, 70.0f);
  EXPECT_EQ(second->y, 80.0f);
  // A kind-2 area reaches 29 pixels sideways and 15 down, as in the event-area table, so (93, 111)
  // is the far corner of the area at (64, 96).
  const ScriptRecord* area = context->FindEventArea(93, 111);
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->args[3], 5);
  frame.Exit();
  EXPECT_TRUE(context->Actors().empty());
  EXPECT_TRUE(context->eventAreas.empty());

  // A frame that loads neither: nothing is solid and every setting is 0.
  datakit::SaveIni("empty.ini", datakit::IniSpec{});
  // Init again under another name loads empty.ini. The earlier maps and settings are dropped, not
  // kept.
  frame.name = "empty";
  frame.Init();
  EXPECT_EQ(context->mapAttr, nullptr);
  EXPECT_EQ(context->stdGravity, 0.0f);
  EXPECT_EQ(context->AttrAt(32, 0), 0);
  frame.Exit();
  // CurrentFrame points at this local frame, so it is cleared before the frame goes out of scope.
  CurrentFrame = nullptr;
}
