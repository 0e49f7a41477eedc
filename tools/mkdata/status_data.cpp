// The shared pictures of the stage's status display and screens, loaded by
// "global.ini": the hit-point gauge ("sgauge"), the star-coin icon ("star"), the
// coin icon with the normal and small digits ("number"), the power icons
// ("attr"), the menu, banner and result pictures with the large digits
// ("goodies"), the hint box, result panels and game-over picture ("static"),
// and the result and opening sounds.
#include <algorithm>
#include <string>
#include <utility>

#include "tools/mkdata/demo_data.h"
#include "tools/mkdata/demo_palette.h"
#include "tools/mkdata/minigames/mini_common.h"
#include "tools/mkdata/sprite_sheet.h"
#include "tools/mkdata/synth.h"

namespace mkdata {

namespace {

// A word in the demo font on a transparent picture just large enough for it,
// or with `top` transparent rows above it.
Canvas Word(const Unifont& font, const std::string& text, int scale, uint8_t colour, uint8_t outline, int top = 0) {
  Canvas c(Canvas::TextWidth(font, text, scale) + 2 * scale, top + 16 * scale + 2 * scale);
  c.OutlinedText(font, scale, top + scale, text, scale, colour, outline);
  return c;
}

// The large number set's rows of the font: every digit's ink lies in rows
// 4..13 of its glyph, so all stand on one line.
constexpr int kLargeFirstRow = 4, kLargeRows = 10;

// A character of the large number set: only its glyph's inked columns, each
// font pixel `width` x 3, in white with a one-pixel dark outline. A digit is
// 26 x 32 and the '1', shown by its stem and flag only, 14 x 32. The result
// screen advances the pen 35 pixels after a digit and 25 after a '1', and
// stands the coin count and its bonus 40 pixels apart: so the digits of one
// number keep gaps of 9 or 11 pixels, two numbers on one line keep 24 or
// more (the closest: the gem count ending at x 400 and the gem bonus from x
// 415, up to 80000 for the at most 4 gems of a demo point), and rows keep 8
// clear lines between them.
Canvas LargeCharacter(const Unifont& font, char c, int width = 4) {
  constexpr int kHeight = 3;
  const UniGlyph* found = font.Find(static_cast<uint8_t>(c));
  UniGlyph glyph = found ? *found : UniGlyph{};
  // A footless '1' fits the 25-pixel advance with the gap of the other digits.
  if (c == '1') glyph.rows[kLargeFirstRow + kLargeRows - 1] = glyph.rows[kLargeFirstRow + kLargeRows - 2];
  int first = 8, last = -1;
  for (int y = kLargeFirstRow; y < kLargeFirstRow + kLargeRows; ++y)
    for (int x = 0; x < 8; ++x)
      if (glyph.Pixel(x, y)) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
  if (last < first) return Canvas(1, 1);
  Canvas picture((last - first + 1) * width + 2, kLargeRows * kHeight + 2);
  // The outline first, then the character over it.
  for (int pass = 0; pass < 2; ++pass)
    for (int y = 0; y < kLargeRows; ++y)
      for (int x = first; x <= last; ++x) {
        if (!glyph.Pixel(x, kLargeFirstRow + y)) continue;
        const int px = (x - first) * width + 1, py = y * kHeight + 1;
        if (pass == 0) {
          picture.Rect(px - 1, py - 1, width + 2, kHeight + 2, Grey(2));
        } else {
          picture.Rect(px, py, width, kHeight, kWhite);
        }
      }
  return picture;
}

Canvas Heart(bool full, int pulse) {
  Canvas c(24, 22);
  const uint8_t colour = full ? Shade(kRed, 7 + pulse) : Grey(4);
  c.Disc(7, 7, 6, colour);
  c.Disc(16, 7, 6, colour);
  for (int row = 0; row < 10; ++row) c.Rect(1 + row, 9 + row, 22 - 2 * row, 1, colour);
  return c;
}

Canvas Coin(int turn, Hue hue) {
  // Eleven steps of a coin turning round.
  const int widths[11] = {13, 12, 10, 7, 4, 2, 4, 7, 10, 12, 13};
  Canvas c(28, 28);
  c.Ellipse(14, 14, widths[turn % 11], 13, Shade(hue, 7));
  c.Ellipse(14, 14, widths[turn % 11] * 2 / 3, 9, Shade(hue, 12));
  return c;
}

// Sheets with fixed frame numbers: pictures are added in frame order.

// sgauge: action 5 - hp for 1..5 hit points (8 frames: the hearts pulse),
// action 5 for none. Drawn at (50, 85): the hearts stand above and right of it.
bool WriteGauge(const std::string& dir) {
  SpriteSheet sheet;
  for (int action = 0; action <= 5; ++action) {
    const int hp = 5 - action;
    const int frames = action == 5 ? 1 : 8;
    for (int f = 0; f < frames; ++f) {
      Canvas bar(5 * 26, 22);
      for (int i = 0; i < 5; ++i) {
        const Canvas heart = Heart(i < hp, f < 4 ? f : 7 - f);
        for (int y = 0; y < heart.Height(); ++y)
          for (int x = 0; x < heart.Width(); ++x)
            if (heart.At(x, y)) bar.Set(i * 26 + x, y, heart.At(x, y));
      }
      sheet.AddFrameAt(action, sheet.AddPicture(bar), -30, -70);
    }
  }
  return sheet.Save(dir, "sgauge");
}

// The icons' top above their action point: the status display draws an icon at
// y 69 (the map at 469) beside numbers whose pictures start 36 rows higher, so
// that a 28-row icon then stands level with the digits.
constexpr int kIconTop = -32;

// star: action 0, 11 frames of a turning star coin, left of the star count.
bool WriteStar(const std::string& dir) {
  SpriteSheet sheet;
  for (int f = 0; f < 11; ++f) sheet.AddFrameAt(0, sheet.AddPicture(Coin(f, kGold)), -14, kIconTop);
  return sheet.Save(dir, "star");
}

// number: frames 0..14 the normal set ('+' ',' '-' '.' '/' then '0'..'9'),
// 15..24 the small digits (the small set's '-' is frame 12, the normal '7',
// and never drawn: a score is never negative), then the coin icon's 11
// frames (action 0) and the lives icon's 6 (action 1).
bool WriteNumber(const Unifont& font, const std::string& dir) {
  SpriteSheet sheet;
  const char* normal[] = {"+", ",", "-", ".", "/"};
  for (const char* c : normal) sheet.AddPicture(Word(font, c, 2, kWhite, Grey(2)));
  for (char d = '0'; d <= '9'; ++d) sheet.AddPicture(Word(font, std::string(1, d), 2, kWhite, Grey(2)));
  for (char d = '0'; d <= '9'; ++d) sheet.AddPicture(Word(font, std::string(1, d), 2, Shade(kYellow, 13), Grey(2)));
  // The coin icon stands right of the hit-point gauge, which ends above it.
  for (int f = 0; f < 11; ++f) sheet.AddFrameAt(0, sheet.AddPicture(Coin(f, kYellow)), -10, kIconTop);
  for (int f = 0; f < 6; ++f) sheet.AddFrameAt(1, sheet.AddPicture(Heart(true, f % 3)), -12, kIconTop + 3);
  return sheet.Save(dir, "number");
}

// attr: the power icons, 40x40, by frame: 0 none, 1 the no-power flash, 2 fire,
// 3 boom, 4 laser, 5 penguin, 6 ninja, 7 turn, 8 unused, 9 gas.
bool WriteAttr(const Unifont& font, const std::string& dir) {
  SpriteSheet sheet;
  struct Icon {
    Hue hue;
    const char* letter;
  } icons[] = {{kBlue, ""},   {kRed, "X"},  {kOrange, "F"}, {kBrown, "B"}, {kCyan, "L"},
               {kSky, "P"},   {kIndigo, "N"}, {kViolet, "T"}, {kBlue, ""}, {kLime, "G"}};
  for (const Icon& icon : icons) {
    Canvas c(40, 40);
    c.Disc(20, 20, 19, Grey(2));
    c.Disc(20, 20, 16, Shade(icon.hue, 6));
    c.CentredText(font, 20, 4, icon.letter, 2, kWhite, Grey(1));
    sheet.AddPicture(c);
  }
  return sheet.Save(dir, "attr");
}

// goodies: 0 the banner's "STAGE", 1 its dash, 2..7 the numbers 1..6; 11 the
// menu's panel; 12 the result title; 13, 14, 16, 17 the result labels (coins,
// gems, life, bonus); 15 and 18..27 the large set's '-' and '0'..'9'; 28 the
// "/" between counts; 29 the rule over the total; 78 the perfect mark. The
// menu entries' pictures follow: action 2k entry k, action 2k + 1 chosen (6
// frames); then the mini games' end screen, actions 8, 9, 12 and 13.
bool WriteGoodies(const Unifont& font, const std::string& dir) {
  SpriteSheet sheet;
  const uint8_t big = Shade(kGold, 12), edge = Shade(kRed, 3);
  // The banner draws "STAGE" at y 185, the numbers at 180 and the dash at 240:
  // rows above the first two stand them on one line through the dash.
  sheet.AddPicture(Word(font, "STAGE", 3, big, edge, 55));
  sheet.AddPicture(Word(font, "-", 3, big, edge));
  for (char d = '1'; d <= '6'; ++d) sheet.AddPicture(Word(font, std::string(1, d), 3, big, edge, 60));
  sheet.PadPicturesTo(11);
  Canvas panel(228, 360);
  panel.Rect(0, 0, 228, 360, Shade(kIndigo, 2));
  panel.Frame(0, 0, 228, 360, 4, Shade(kGold, 10));
  panel.CentredText(font, 114, 16, "PAUSE", 3, big, edge);
  sheet.AddPicture(panel);
  sheet.AddPicture(Word(font, "STAGE CLEAR!", 3, big, edge));
  sheet.AddPicture(Word(font, "COINS", 2, kWhite, Grey(2)));
  sheet.AddPicture(Word(font, "GEMS", 2, kWhite, Grey(2)));
  sheet.AddPicture(LargeCharacter(font, '-'));
  sheet.AddPicture(Word(font, "LIFE", 2, kWhite, Grey(2)));
  sheet.AddPicture(Word(font, "BONUS", 2, Shade(kYellow, 13), Grey(2)));
  for (char d = '0'; d <= '9'; ++d) sheet.AddPicture(LargeCharacter(font, d));
  // The "/" between two counts, narrower (14 x 32), so that it stands apart
  // from the count right of it as well.
  sheet.AddPicture(LargeCharacter(font, '/', 2));
  Canvas rule(480, 6);
  rule.Rect(0, 0, 480, 6, Shade(kGold, 10));
  sheet.AddPicture(rule);
  sheet.PadPicturesTo(78);
  // Drawn at (230, 210), between the coin count (its ink ends at y 211) and
  // the gem row (from y 270), left of the coin bonus on its line: the ink
  // stands at x 232..355, y 229..252, clear of every count a demo stage makes.
  sheet.AddPicture(Word(font, "PERFECT!", 2, Shade(kPink, 13), Shade(kMagenta, 3), 11));
  const char* entries[] = {"RESUME", "TITLE", "QUIT GAME", "WORLD MAP"};
  for (int k = 0; k < 4; ++k) {
    sheet.AddFrame(2 * k, sheet.AddPicture(Word(font, entries[k], 2, Grey(11), Grey(3))));
    for (int f = 0; f < 6; ++f)
      sheet.AddFrame(2 * k + 1, sheet.AddPicture(Word(font, entries[k], 2, Shade(kYellow, 10 + f % 3 * 2), Shade(kRed, 4))));
  }
  AddMiniGoodies(font, &sheet);
  return sheet.Save(dir, "goodies");
}

// The hint box at its size s of 19 (full size at 18).
Canvas HintBox(int s) {
  const int w = 40 + 360 * s / 18, h = 20 + 140 * s / 18;
  Canvas c(w, h);
  c.Rect(0, 0, w, h, Shade(kIndigo, 1));  // dark, so that greens 87 and 88 read well on it
  c.Frame(0, 0, w, h, 3, Shade(kGold, 10));
  return c;
}

}  // namespace

// static: frames 84..89 the result panels (two title pieces and four quarter
// panels), 129 and 130 the game-over pieces; the hint box actions 26 (closing,
// 19 frames), 27 (opening, 19 frames) and 28 (standing), drawn at (320, 240)
// with the box's top-left at (130, 128). The set's other pictures follow.
void AddStageStatics(const Unifont& font, SpriteSheet* sheet) {
  sheet->PadPicturesTo(84);
  const uint8_t big = Shade(kGold, 12), edge = Shade(kRed, 3);
  sheet->AddPicture(Word(font, "WELL", 4, big, edge));
  sheet->AddPicture(Word(font, "DONE", 4, big, edge));
  const Hue quarters[4] = {kBlue, kIndigo, kIndigo, kBlue};
  for (Hue hue : quarters) {
    Canvas q(320, 240);
    q.VerticalRamp(0, 240, Shade(hue, 2), Shade(hue, 5));
    q.Frame(0, 0, 320, 240, 2, Shade(hue, 8));
    sheet->AddPicture(q);
  }
  sheet->PadPicturesTo(129);
  sheet->AddPicture(Word(font, "GAME", 5, Shade(kRed, 10), Grey(1)));
  sheet->AddPicture(Word(font, "OVER", 5, Shade(kRed, 10), Grey(1)));
  int boxes[19];
  for (int s = 0; s < 19; ++s) boxes[s] = sheet->AddPicture(HintBox(s));
  auto at = [&](int action, int s) {
    const Canvas box = HintBox(s);
    sheet->AddFrameAt(action, boxes[s], -box.Width() / 2 + 10, -box.Height() / 2 - 32);
  };
  for (int f = 0; f < 19; ++f) at(26, 18 - f);
  for (int f = 0; f < 19; ++f) at(27, f);
  at(28, 18);
}

bool WriteStatusData(const DemoContext& demo, datakit::IniSpec* global) {
  Signal finish = Tune(Wave::Square, "C5 E5 G5 C6:3", 300, 0.3);
  Signal bird1 = Sweep(Wave::Triangle, 2400, 3200, 0.08, 0.3);
  MixInto(&bird1, Repeat(Sweep(Wave::Triangle, 2800, 3600, 0.06, 0.3), 0.12));
  Signal bird2 = Tune(Wave::Triangle, "E7:0.25 C7:0.25 E7:0.25 G7:0.5", 240, 0.25);
  // "static" is written with the effects (AddStageStatics); "select.wav", which
  // the pause menu plays, is the title's.
  const std::pair<const char*, const char*> loads[] = {
      {"spr", "sgauge.spr"},   {"act", "sgauge.act"}, {"spr", "star.spr"},    {"act", "star.act"},
      {"spr", "number.spr"},   {"act", "number.act"}, {"spr", "attr.spr"},    {"spr", "goodies.spr"},
      {"act", "goodies.act"},  {"wave", "scor.wav"},  {"wave", "finscor.wav"}, {"wave", "bird1.wav"},
      {"wave", "bird2.wav"},   {"wave", "select.wav"}};
  for (const auto& [key, file] : loads) global->loads.push_back({key, file});
  return WriteGauge(demo.dir) && WriteStar(demo.dir) && WriteNumber(demo.font, demo.dir) &&
         WriteAttr(demo.font, demo.dir) && WriteGoodies(demo.font, demo.dir) &&
         SaveSound(demo.Path("scor.wav"), Sweep(Wave::Square, 1200, 1600, 0.1, 0.35)) &&
         SaveSound(demo.Path("finscor.wav"), finish) && SaveSound(demo.Path("bird1.wav"), bird1) &&
         SaveSound(demo.Path("bird2.wav"), bird2);
}

}  // namespace mkdata
