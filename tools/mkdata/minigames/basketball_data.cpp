// The basketball game's demo data ("mini2"): the court and the pictures of the
// score digits, the ball and the basket with its rim and net boxes.
//
// The court: a floor whose top row is y 416 (the hero's feet at 415) between
// walls at both ends, and the white line drawn at x 280. Gravity 0.5 with a
// throw's 5 pixels a tick upwards and 6 across: a ball thrown standing drops
// back to the floor well short of the basket, so that the player must jump
// and throw at the top of the jump.
#include "tools/mkdata/demo_palette.h"
#include "tools/mkdata/minigames/mini_common.h"
#include "tools/mkdata/sprite_sheet.h"

namespace mkdata {

namespace {

constexpr int kFloorRow = 13;
constexpr int kLineX = 280;

// The basket's boxes from its point (x, y): the first block is the rim's
// front tip, the second the net below the hoop.
constexpr std::array<int32_t, 4> kRimBox = {-34, -40, -26, -30};
constexpr std::array<int32_t, 4> kNetBox = {-24, -34, 0, -16};

Canvas BasketBall(int size, int turn) {
  Canvas c(size, size);
  const int r = size / 2 - 1, m = size / 2;
  c.Disc(m, m, r, Grey(2));
  c.Disc(m, m, r - 1, Shade(kOrange, 8));
  // Seams that turn with the ball.
  if (turn % 2 == 0) {
    c.Rect(m - r + 1, m, 2 * r - 1, 1, Grey(2));
    c.Rect(m, m - r + 1, 1, 2 * r - 1, Grey(2));
  } else {
    for (int i = -r + 2; i < r - 1; ++i) {
      c.Set(m + i, m + i, Grey(2));
      c.Set(m + i, m - i, Grey(2));
    }
  }
  return c;
}

// The picture's top-left is at (x - 40, y - 60) from the basket's point.
Canvas Basket() {
  Canvas c(56, 64);
  // Backboard right of the hoop.
  c.Rect(44, 0, 8, 52, kWhite);
  c.Frame(44, 0, 8, 52, 1, Grey(4));
  // Hoop (the rim) from x - 34 to x + 4 at y - 34.
  c.Rect(6, 26, 40, 3, Shade(kRed, 8));
  // The net hanging from the rim, narrowing down to y - 16.
  for (int row = 0; row < 18; ++row) {
    const int inset = row / 3;
    for (int x = 8 + inset; x < 44 - inset; x += 4) c.Set(x + row % 2 * 2, 29 + row, kWhite);
  }
  return c;
}

Canvas Court(const Unifont& font) {
  Canvas c(640, 480);
  c.VerticalRamp(0, 416, Shade(kBrown, 3), Shade(kBrown, 6));
  for (int y = 60; y < 416; y += 40) c.Rect(0, y, 640, 2, Shade(kBrown, 2));
  c.CentredText(font, 320, 110, "WORLD 2 ARENA", 2, Shade(kGold, 10), Shade(kBrown, 1));
  // The wooden floor and the white line on it.
  c.Rect(0, kFloorRow * 32, 640, 480 - kFloorRow * 32, Shade(kOrange, 6));
  for (int x = 0; x < 640; x += 48) c.Rect(x, kFloorRow * 32, 2, 480 - kFloorRow * 32, Shade(kOrange, 4));
  c.Rect(kLineX - 2, kFloorRow * 32, 5, 480 - kFloorRow * 32, kWhite);
  // The walls at both ends.
  c.Rect(0, 0, 32, 480, Grey(4));
  c.Rect(608, 0, 32, 480, Grey(4));
  return c;
}

bool WriteBasketballSprites(const DemoContext& demo) {
  SpriteSheet sheet;
  // Frames 0..9 the digits of the baskets made, 10 a ball of the shots left.
  for (char d = '0'; d <= '9'; ++d)
    sheet.AddPicture(MiniWord(demo.font, std::string(1, d), 3, Shade(kYellow, 13), Grey(1)));
  sheet.AddPicture(BasketBall(24, 0));
  // 1 the ball in the hand, 2 flying (once, turning), 3 the basket.
  sheet.AddStandingFrame(1, sheet.AddPicture(BasketBall(34, 0)));
  for (int f = 0; f < 16; ++f) sheet.AddStandingFrame(2, sheet.AddPicture(BasketBall(34, f)));
  sheet.AddFrameAt(3, sheet.AddPicture(Basket()), -40, -60, kRimBox, kNetBox);
  return sheet.Save(demo.dir, "mini2");
}

}  // namespace

bool WriteBasketball(const DemoContext& demo) {
  Level level = MiniField("mini2", 2, "0.3", "0.25", "0.5");
  level.Load("spr", "mini2.spr");
  level.Load("act", "mini2.act");
  level.Fill(0, kFloorRow, 20, 15 - kFloorRow, kSolidCell);
  level.Fill(0, 0, 1, kFloorRow, kSolidCell);
  level.Fill(19, 0, 1, kFloorRow, kSolidCell);
  return WriteBasketballSprites(demo) && SaveMiniBackground(demo, "mini2", Court(demo.font)) && level.Save(demo.dir);
}

}  // namespace mkdata
