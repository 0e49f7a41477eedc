/*
 * Draws one demo monster frame: a body ellipse and a paler belly that sink a pixel on odd frames
 * (the body also widening and flattening), one eye left of centre, two feet, and the set's letter
 * with the action number.
 */
#include "tools/mkdata/monster_picture.h"

#include <string>

namespace mkdata {

Canvas MonsterPicture(const Unifont& font, char letter, Hue hue, int action, int frame, int width, int height) {
  Canvas c(width, height);
  const int squash = frame % 2;
  const int cx = width / 2;
  c.Ellipse(cx, height * 3 / 5 + squash, width * 4 / 9 + squash, height * 3 / 8 - squash, Shade(hue, 7));
  c.Ellipse(cx, height * 7 / 10 + squash, width * 5 / 18, height / 5, Shade(hue, 11));
  c.Disc(cx - 8, height * 2 / 5 + squash, 4, kWhite);
  c.Disc(cx - 9, height * 2 / 5 + squash, 2, Grey(1));
  // The feet spread with frame % 4: frame 3 puts the left one at cx - 9 and the right at cx + 7.
  c.Rect(cx - 6 - frame % 4, height - 3, 5, 3, Shade(hue, 3));
  c.Rect(cx + 4 + frame % 4, height - 3, 5, 3, Shade(hue, 3));
  const std::string label = std::string(1, letter) + std::to_string(action);
  c.CentredText(font, cx + 2, height / 2 + squash, label, 1, Grey(2), 0);
  return c;
}

}  // namespace mkdata
