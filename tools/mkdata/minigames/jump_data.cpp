// The jump game's demo data ("mini4"): a tower 100 tiles high between two
// walls, its ledges, the flies and nails of its level script, and the nail's
// pictures.
//
// The hero starts at (304, 3167) on the floor (top row y 3168). Above it a
// column of ledges (x 224..383) climbs to the goal ledge, whose top row is
// y 256: standing there, or passing through y 181..269 on the way up, the hero
// is inside the goal box (x 251..349, y 181..269). The ledges are of type 1:
// they carry an actor from above but are no wall and no ceiling, so a jump
// from one ledge passes through the next and lands on it. Gravity 0.5 (at
// most 8 a tick): a jump of 5 + jumpPower pixels a tick rises 105 pixels with
// the full power of 5 and 68 with 3; the ledges stand 96 pixels apart (64 from
// the floor to the first), so every jump of power 3 or more reaches the next.
// Flies stand beside the column, where a jump drifting sideways can come down
// on them; nails stand farther out and on the floor right of the start.
#include <string>

#include "tools/mkdata/demo_palette.h"
#include "tools/mkdata/minigames/mini_common.h"
#include "tools/mkdata/sprite_sheet.h"
#include "tools/mkdata/stages/world_tiles.h"

namespace mkdata {

namespace {

constexpr int kTowerRows = 100;
constexpr int kFloorRow = 99;
constexpr int kGoalRow = 8;
constexpr int kLedgeStep = 3;
constexpr int kColumnLeft = 7;
constexpr int kColumnWidth = 5;
// Type 1: stands from above only.
constexpr uint8_t kCellLedge = 1;
constexpr LevelCell kLedgeCell{kTileGroundTop, kMaskSolid, kCellLedge};
constexpr LevelCell kGoalCell{kTileBlock, kMaskSolid, kCellLedge};
constexpr LevelCell kWallCell{kTileBlock, kMaskSolid, kCellGround};

// A star-shaped spiked body, 34 x 34, that turns.
Canvas Nail(int frame) {
  Canvas c(34, 34);
  const int cx = 17, cy = 17;
  for (int arm = 0; arm < 8; ++arm) {
    const int dx[8] = {0, 1, 1, 1, 0, -1, -1, -1}, dy[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
    const int length = (arm + frame) % 2 ? 16 : 11;
    for (int i = 0; i < length; ++i) c.Set(cx + dx[arm] * i, cy + dy[arm] * i, Shade(kRed, 12));
  }
  c.Disc(cx, cy, 8, Shade(kMagenta, 7));
  c.Disc(cx - 2, cy - 2, 3, Shade(kMagenta, 13));
  return c;
}

Canvas NightSky(const Unifont& font) {
  Canvas c(640, 480);
  c.VerticalRamp(0, 480, Shade(kBlue, 2), Shade(kViolet, 7));
  for (int i = 0; i < 40; ++i) c.Disc((i * 89 + 50) % 600 + 20, (i * 61) % 440 + 20, 1 + i % 2, kWhite);
  // Right of the tower, clear of the countdown that the frame draws top centre.
  c.CentredText(font, 496, 12, "WORLD 4 SKY TOWER", 1, Shade(kGold, 12), Shade(kBlue, 1));
  return c;
}

bool WriteJumpSprites(const DemoContext& demo) {
  SpriteSheet sheet;
  // 0 the nail (looped).
  for (int f = 0; f < 2; ++f) sheet.AddStandingFrame(0, sheet.AddPicture(Nail(f)));
  return sheet.Save(demo.dir, "mini4");
}

// The top row of ledge k counted from the goal ledge down.
int LedgeRow(int k) { return kGoalRow + kLedgeStep * k; }

}  // namespace

bool WriteJumpGame(const DemoContext& demo) {
  Level level = MiniField("mini4", 4, "0.5", "0.25", "0.5", kTowerRows);
  level.Load("spr", "mini4.spr");
  level.Load("act", "mini4.act");
  level.Load("script", level.ScriptFile());
  level.Fill(0, 0, 1, kTowerRows, kWallCell);
  level.Fill(19, 0, 1, kTowerRows, kWallCell);
  level.Fill(1, kFloorRow, 18, 1, kGroundTopCell);
  level.Fill(kColumnLeft, kFloorRow - 2, kColumnWidth, 1, kLedgeCell);
  for (int k = 1; LedgeRow(k) < kFloorRow - 2; ++k) {
    level.Fill(kColumnLeft, LedgeRow(k), kColumnWidth, 1, kLedgeCell);
    const int feet = LedgeRow(k) * 32 - 1;
    // Every fourth ledge a fly beside it, every third a nail farther out.
    if (k % 4 == 2) level.Add("minifly", {k % 8 == 2 ? 440 : 168, feet - 60});
    if (k % 3 == 1) level.Add("mininail", {k % 6 == 1 ? 80 : 560, feet - 40});
  }
  level.Fill(kColumnLeft, kGoalRow, kColumnWidth, 1, kGoalCell);
  level.Add("mininail", {480, kFloorRow * 32 - 1}, "on the floor right of the start");
  return WriteJumpSprites(demo) && SaveMiniBackground(demo, "mini4", NightSky(demo.font)) && level.Save(demo.dir);
}

}  // namespace mkdata
