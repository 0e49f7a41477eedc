#include "game/screens/stage/number_draw.h"

#include <cstdio>

#include "engine/res/spr.h"

namespace {

// A set: the character code that is frame 0, and the pen's advance after a
// '1' and after any other character.
struct NumberSet {
  int firstCode;
  int advanceAfterOne;
  int advance;
};

constexpr NumberSet kNormal{'+', 20, 25};
constexpr NumberSet kSmall{'!', 17, 20};
constexpr NumberSet kLarge{30, 25, 35};

// The decimal text of a signed 32-bit value, minus sign included.
struct NumberText {
  explicit NumberText(int32_t value) { std::snprintf(chars, sizeof chars, "%d", static_cast<int>(value)); }
  char chars[16];
};

int Width(const NumberSet& set, int32_t value) {
  const NumberText text(value);
  int width = 0;
  for (const char* c = text.chars; *c; ++c) width += *c == '1' ? set.advanceAfterOne : set.advance;
  return width;
}

// Far-off pens stay far off instead of wrapping around.
int Clamp(int64_t v) { return static_cast<int>(v < -(1 << 28) ? -(1 << 28) : v > (1 << 28) ? (1 << 28) : v); }

void Draw(const NumberSet& set, int64_t x, int y, int32_t value, const CSpr* sprite) {
  if (!sprite) return;
  const NumberText text(value);
  for (const char* c = text.chars; *c; ++c) {
    sprite->set.Draw(*c - set.firstCode, Clamp(x), y);
    x += *c == '1' ? set.advanceAfterOne : set.advance;
  }
}

}  // namespace

void DrawNumber(int x, int y, int32_t value, const CSpr* sprite) { Draw(kNormal, x, y, value, sprite); }

int NumberWidth(int32_t value) { return Width(kNormal, value); }

void DrawSmallNumberCentred(int x, int y, int32_t value, const CSpr* sprite) {
  Draw(kSmall, int64_t{x} - SmallNumberWidth(value) / 2, y, value, sprite);
}

int SmallNumberWidth(int32_t value) { return Width(kSmall, value); }

void DrawLargeNumberRight(int x, int y, int32_t value, const CSpr* sprite) {
  Draw(kLarge, int64_t{x} - LargeNumberWidth(value), y, value, sprite);
}

int LargeNumberWidth(int32_t value) { return Width(kLarge, value); }

int NumberFrame(char c) { return c - kNormal.firstCode; }
int SmallNumberFrame(char c) { return c - kSmall.firstCode; }
int LargeNumberFrame(char c) { return c - kLarge.firstCode; }
