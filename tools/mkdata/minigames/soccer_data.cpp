// The soccer game's demo data ("mini1"): the lane, the goal below its end and
// the pictures of the ball, barriers, goal and board.
//
// The field: the ball rolls on a lane whose top row is y 160 (the ball's feet
// at 159) from x 0 to x 511, past the barriers that cross it at x 418..478,
// and drops off its end onto the floor (top row y 416) into the goal at
// (560, 415). Earth friction 0.2 against the kick's push of 0.3, 0.4 and 0.2
// lets the ball roll up to 6 pixels a tick; air friction 0.6 slows it in its
// fall, so that it drops into the goal box (x 526..594) instead of over it.
#include "tools/mkdata/demo_palette.h"
#include "tools/mkdata/minigames/mini_common.h"
#include "tools/mkdata/sprite_sheet.h"

namespace mkdata {

namespace {

constexpr int kLaneRow = 5;
constexpr int kLaneColumns = 16;
constexpr int kFloorRow = 13;

Canvas Ball(int turn) {
  Canvas c(28, 28);
  c.Disc(14, 14, 13, Grey(2));
  c.Disc(14, 14, 12, kWhite);
  // Patches that turn with the ball.
  const int dx[4] = {0, 5, 0, -5}, dy[4] = {-5, 0, 5, 0};
  c.Disc(14 + dx[turn % 4], 14 + dy[turn % 4], 4, Grey(2));
  c.Disc(14 - dx[turn % 4], 14 - dy[turn % 4], 3, Grey(4));
  return c;
}

Canvas Barrier() {
  Canvas c(60, 100);
  for (int band = 0; band < 10; ++band) c.Rect(0, band * 10, 60, 10, band % 2 ? kWhite : Shade(kRed, 8));
  c.Frame(0, 0, 60, 100, 2, Grey(2));
  return c;
}

Canvas Goal(int flash) {
  Canvas c(69, 64);
  const uint8_t net = flash % 2 ? Shade(kYellow, 13) : Grey(11);
  for (int x = 4; x < 69; x += 8) c.Rect(x, 4, 1, 60, net);
  for (int y = 8; y < 64; y += 8) c.Rect(4, y, 65, 1, net);
  c.Rect(0, 0, 69, 5, kWhite);
  c.Rect(0, 0, 5, 64, kWhite);
  return c;
}

Canvas Board(const Unifont& font, const std::string& text, Hue hue, int flash) {
  const Canvas word = MiniWord(font, text, 2, flash % 2 ? Shade(hue, 14) : kWhite, Grey(1));
  Canvas c(word.Width() + 12, word.Height() + 10);
  c.Rect(0, 0, c.Width(), c.Height(), Shade(hue, 4));
  c.Frame(0, 0, c.Width(), c.Height(), 2, Shade(hue, 11));
  for (int y = 0; y < word.Height(); ++y)
    for (int x = 0; x < word.Width(); ++x)
      if (word.At(x, y)) c.Set(x + 6, y + 5, word.At(x, y));
  return c;
}

Canvas Field() {
  Canvas c(640, 480);
  c.VerticalRamp(0, 416, Shade(kSky, 5), Shade(kSky, 13));
  // Stands behind the pitch.
  for (int row = 0; row < 6; ++row)
    for (int x = (row % 2) * 8; x < 640; x += 16) c.Disc(x, 250 + row * 14, 5, Shade(static_cast<Hue>(row % 5), 9));
  // The lane, with a white edge, and its pillar.
  c.Rect(0, kLaneRow * 32, kLaneColumns * 32, 32, Shade(kGreen, 7));
  c.Rect(0, kLaneRow * 32, kLaneColumns * 32, 3, kWhite);
  for (int x = 0; x < kLaneColumns * 32; x += 64) c.Rect(x, kLaneRow * 32 + 3, 32, 29, Shade(kGreen, 9));
  c.Rect(kLaneColumns * 32 - 40, kLaneRow * 32 + 32, 24, 416 - kLaneRow * 32 - 32, Grey(7));
  // The grass.
  c.Rect(0, kFloorRow * 32, 640, 480 - kFloorRow * 32, Shade(kGreen, 6));
  c.Rect(0, kFloorRow * 32, 640, 3, kWhite);
  return c;
}

bool WriteSoccerSprites(const DemoContext& demo) {
  SpriteSheet sheet;
  // 0 the ball at rest, 1 rolling (once, long enough for the way to the goal).
  sheet.AddStandingFrame(0, sheet.AddPicture(Ball(0)));
  for (int f = 0; f < 48; ++f) sheet.AddStandingFrame(1, sheet.AddPicture(Ball(f)));
  // 2 a barrier, 3 the goal, 4 the goal when scored.
  sheet.AddStandingFrame(2, sheet.AddPicture(Barrier()));
  sheet.AddStandingFrame(3, sheet.AddPicture(Goal(0)));
  for (int f = 0; f < 8; ++f) sheet.AddStandingFrame(4, sheet.AddPicture(Goal(f + 1)));
  // 5..8 the board: waiting, kick now, a goal, the ball blocked.
  sheet.AddStandingFrame(5, sheet.AddPicture(Board(demo.font, "READY", kBlue, 0)));
  sheet.AddStandingFrame(6, sheet.AddPicture(Board(demo.font, "KICK!", kGreen, 0)));
  for (int f = 0; f < 8; ++f) sheet.AddStandingFrame(7, sheet.AddPicture(Board(demo.font, "GOAL!", kGold, f)));
  for (int f = 0; f < 8; ++f) sheet.AddStandingFrame(8, sheet.AddPicture(Board(demo.font, "BLOCKED", kRed, f)));
  return sheet.Save(demo.dir, "mini1");
}

}  // namespace

bool WriteSoccer(const DemoContext& demo) {
  Level level = MiniField("mini1", 1, "0.5", "0.6", "0.2");
  level.Load("spr", "mini1.spr");
  level.Load("act", "mini1.act");
  level.Fill(0, kLaneRow, kLaneColumns, 1, kSolidCell);
  level.Fill(0, kFloorRow, 20, 15 - kFloorRow, kSolidCell);
  return WriteSoccerSprites(demo) && SaveMiniBackground(demo, "mini1", Field()) && level.Save(demo.dir);
}

}  // namespace mkdata
