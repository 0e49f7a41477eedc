// The demo monsters' look: a round body facing left, with the set's first
// letter and the action number on it, wobbling from frame to frame.
#pragma once

#include "tools/mkdata/canvas.h"
#include "tools/mkdata/demo_palette.h"
#include "tools/mkdata/unifont.h"

namespace mkdata {

Canvas MonsterPicture(const Unifont& font, char letter, Hue hue, int action, int frame, int width = 36,
                      int height = 40);

}  // namespace mkdata
