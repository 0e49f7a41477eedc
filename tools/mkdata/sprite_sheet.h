// Builds a sprite file and its animation table together: every picture added
// becomes one sprite frame, and actions are lists of those pictures.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/datakit/anim_writer.h"
#include "tools/datakit/sprite_writer.h"
#include "tools/mkdata/canvas.h"

namespace mkdata {

class SpriteSheet {
 public:
  // Adds a picture; returns its sprite frame number.
  int AddPicture(const Canvas& picture);
  // Action `action` gets one more frame showing `picture` centred on the
  // drawing point (or with its top-left corner there when `centred` is false).
  void AddFrame(int action, int picture, bool centred = true);
  // The same with the picture's top-left corner at (x, y) from the drawing
  // point, and the frame's first block (its first two numbers are the point
  // where shots start and held things are carried) and second block (the
  // attack box).
  void AddFrameAt(int action, int picture, int x, int y, const std::array<int32_t, 4>& spawnBox = {},
                  const std::array<int32_t, 4>& hitBox = {});
  // A frame standing on the drawing point: the picture centred on it
  // horizontally with its bottom row on it (an actor's x is its centre, its y
  // its feet).
  void AddStandingFrame(int action, int picture, const std::array<int32_t, 4>& spawnBox = {},
                        const std::array<int32_t, 4>& hitBox = {});
  // Adds empty pictures until the sheet holds `count`, so that the next picture
  // gets a fixed frame number.
  void PadPicturesTo(int count);
  int PictureCount() const { return static_cast<int>(sprite_.frames.size()); }
  // Saves "<name>.spr" and "<name>.act" into dir.
  bool Save(const std::string& dir, const std::string& name) const;

 private:
  datakit::SpriteSpec sprite_;
  datakit::AnimSpec anim_;
};

}  // namespace mkdata
