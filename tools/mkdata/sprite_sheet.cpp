/*
 * Collects pictures as sprite frames and builds actions whose frames each draw one picture at an
 * offset from the drawing point; Save writes both as a .spr and .act pair. Pictures must be added
 * before frames name them, since a frame with an out-of-range picture number is dropped without
 * notice.
 */
#include "tools/mkdata/sprite_sheet.h"

namespace mkdata {

int SpriteSheet::AddPicture(const Canvas& picture) {
  datakit::SpriteFrame frame;
  frame.width = static_cast<uint16_t>(picture.Width());
  frame.height = static_cast<uint16_t>(picture.Height());
  frame.pixels = picture.Pixels();
  sprite_.frames.push_back(std::move(frame));
  // Frame numbers are positions in the list, so the first picture added is 0.
  return static_cast<int>(sprite_.frames.size()) - 1;
}

void SpriteSheet::AddFrame(int action, int picture, bool centred) {
  if (picture < 0 || static_cast<size_t>(picture) >= sprite_.frames.size()) return;
  const datakit::SpriteFrame& pic = sprite_.frames[static_cast<size_t>(picture)];
  // Centring offsets by half the size with integer division: a 5 x 3 picture gets its top-left
  // corner at (-2, -1).
  AddFrameAt(action, picture, centred ? -pic.width / 2 : 0, centred ? -pic.height / 2 : 0);
}

void SpriteSheet::AddStandingFrame(int action, int picture, const std::array<int32_t, 4>& spawnBox,
                                   const std::array<int32_t, 4>& hitBox) {
  if (picture < 0 || static_cast<size_t>(picture) >= sprite_.frames.size()) return;
  const datakit::SpriteFrame& pic = sprite_.frames[static_cast<size_t>(picture)];
  // For a 20 x 30 picture the top-left corner goes to (-10, -30).
  AddFrameAt(action, picture, -pic.width / 2, -pic.height, spawnBox, hitBox);
}

void SpriteSheet::AddFrameAt(int action, int picture, int x, int y, const std::array<int32_t, 4>& spawnBox,
                             const std::array<int32_t, 4>& hitBox) {
  if (action < 0 || picture < 0 || static_cast<size_t>(picture) >= sprite_.frames.size()) return;
  // The action list grows to reach `action`, so any skipped action numbers become actions with no
  // frames.
  if (anim_.actions.size() <= static_cast<size_t>(action)) anim_.actions.resize(static_cast<size_t>(action) + 1);
  datakit::AnimFrame frame;
  frame.spawnBox = spawnBox;
  frame.hitBox = hitBox;
  datakit::AnimPart part;
  part.x = x;
  part.y = y;
  part.sprFrame = picture;
  frame.parts.push_back(part);
  anim_.actions[static_cast<size_t>(action)].push_back(frame);
}

void SpriteSheet::PadPicturesTo(int count) {
  while (PictureCount() < count) AddPicture(Canvas(1, 1));
}

bool SpriteSheet::Save(const std::string& dir, const std::string& name) const {
  return datakit::SaveSprite(dir + "/" + name + ".spr", sprite_) && datakit::SaveAnim(dir + "/" + name + ".act", anim_);
}

}  // namespace mkdata
