// The star-coin game's demo data ("mini3"): a floor under open sky between two
// walls, the bomb's pictures and its blast sound.
//
// The floor's top row is y 416 (the hero's feet at 415); the walls fill the
// first and the last column, so coins and bombs (x 50..589, 34 wide) always
// come down on the floor. Gravity 1.0 (at most 10 a tick) brings a coin or a
// bomb from y 32 to the floor in 43 ticks and makes a coin's hop of 6 pixels
// a tick 18 pixels high, always within reach of the hero (50 high). Air
// friction 0.25 stops a coin's drift within 20 ticks, so that the coins of the
// last step stand still soon after play and one sweep along the floor
// catches them all.
#include "tools/mkdata/demo_palette.h"
#include "tools/mkdata/minigames/mini_common.h"
#include "tools/mkdata/sprite_sheet.h"
#include "tools/mkdata/synth.h"

namespace mkdata {

namespace {

constexpr int kFloorRow = 13;

// A black ball with a burning fuse, 34 x 34; the spark flickers.
Canvas Bomb(int frame) {
  Canvas c(34, 34);
  c.Disc(17, 20, 13, Grey(2));
  c.Disc(12, 15, 4, Grey(6));
  c.Rect(16, 3, 3, 5, Shade(kBrown, 6));
  c.Disc(17 + (frame % 2 ? 1 : -1), 3, 2 + frame % 2, frame % 2 ? Shade(kYellow, 13) : Shade(kOrange, 10));
  return c;
}

Canvas Sky(const Unifont& font) {
  Canvas c(640, 480);
  c.VerticalRamp(0, 416, Shade(kIndigo, 3), Shade(kSky, 10));
  // A few far stars in the upper sky.
  for (int i = 0; i < 24; ++i) c.Disc((i * 97 + 40) % 600 + 20, (i * 53) % 180 + 30, 1 + i % 2, kWhite);
  c.CentredText(font, 320, 200, "WORLD 3 STAR FALL", 2, Shade(kGold, 12), Shade(kIndigo, 1));
  c.Rect(0, kFloorRow * 32, 640, 480 - kFloorRow * 32, Shade(kMint, 5));
  c.Rect(0, kFloorRow * 32, 640, 3, Shade(kMint, 11));
  c.Rect(0, 0, 32, 480, Grey(5));
  c.Rect(608, 0, 32, 480, Grey(5));
  return c;
}

bool WriteStarCoinSprites(const DemoContext& demo) {
  SpriteSheet sheet;
  // 0 the falling bomb (looped).
  for (int f = 0; f < 4; ++f) sheet.AddStandingFrame(0, sheet.AddPicture(Bomb(f)));
  return sheet.Save(demo.dir, "mini3");
}

}  // namespace

bool WriteStarCoins(const DemoContext& demo) {
  Level level = MiniField("mini3", 3, "1.0", "0.25", "0.5");
  level.Set("max_gravity", "10");
  level.Load("spr", "mini3.spr");
  level.Load("act", "mini3.act");
  // A bomb on the hero; the other sounds of the game come with "global.ini".
  level.Load("wave", "kwang.wav");
  level.Fill(0, kFloorRow, 20, 15 - kFloorRow, kSolidCell);
  level.Fill(0, 0, 1, kFloorRow, kSolidCell);
  level.Fill(19, 0, 1, kFloorRow, kSolidCell);
  Signal kwang = Sweep(Wave::Noise, 0, 0, 0.4, 0.6);
  MixInto(&kwang, Sweep(Wave::Square, 220, 60, 0.4, 0.35));
  return WriteStarCoinSprites(demo) && SaveSound(demo.Path("kwang.wav"), kwang) &&
         SaveMiniBackground(demo, "mini3", Sky(demo.font)) && level.Save(demo.dir);
}

}  // namespace mkdata
