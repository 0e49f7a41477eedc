// Probe data for frame tests: in a tagged set every sprite frame f is a 2x1
// picture of the set's tag colour and f + 1, and every action frame draws the
// action's and the frame's pictures side by side, so a test reads what was
// drawn where from the pixels; every probe sound has its own length, by which
// the played ones are named.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/host/fake/fake_host.h"
#include "tests/target_buffer.h"
#include "tools/datakit/anim_writer.h"
#include "tools/datakit/sprite_writer.h"
#include "tools/datakit/wave_writer.h"

namespace probeset {

// Writes `name`.spr and `name`.act; `edit`, when given, may change each
// action frame (a box, say) before it is saved.
inline void WriteTaggedSet(const std::string& name, uint8_t tag, int frames, int actions, int actionFrames,
                           const std::function<void(int action, datakit::AnimFrame*)>& edit = nullptr) {
  datakit::SpriteSpec spr;
  for (int f = 0; f < frames; ++f) spr.frames.push_back({2, 1, {tag, static_cast<uint8_t>(f + 1)}});
  datakit::SaveSprite(name + ".spr", spr);
  datakit::AnimSpec act;
  act.actions.resize(static_cast<size_t>(actions));
  for (int a = 0; a < actions; ++a) {
    for (int f = 0; f < actionFrames; ++f) {
      datakit::AnimFrame frame;
      frame.parts = {{0, 0, a}, {2, 0, f}};
      if (edit) edit(a, &frame);
      act.actions[static_cast<size_t>(a)].push_back(frame);
    }
  }
  datakit::SaveAnim(name + ".act", act);
}

// Writes each sound as silence of its own length; the ini lines that load them.
inline std::string WriteSounds(const std::map<std::string, size_t>& sounds) {
  std::string loads;
  for (const auto& [name, length] : sounds) {
    datakit::WaveSpec wave;
    wave.samples.assign(length, 0x80);
    datakit::SaveWave(name, wave);
    loads += "load wave " + name + "\n";
  }
  return loads;
}

// The names of the sounds played so far, in order ("?" for one of no length
// in `sounds`).
inline std::vector<std::string> SoundsPlayed(const std::map<std::string, size_t>& sounds) {
  std::vector<std::string> names;
  for (int id : fakehost::SoundsPlayed()) {
    std::string name = "?";
    for (const auto& [file, length] : sounds)
      if (fakehost::SoundBytes(id).size() == length) name = file;
    names.push_back(name);
  }
  return names;
}

struct Drawn {
  int tag;
  int first;   // the sprite frame, or the action
  int second;  // -1 for a sprite frame, else the action's frame
  bool operator==(const Drawn& o) const { return tag == o.tag && first == o.first && second == o.second; }
};

inline std::ostream& operator<<(std::ostream& out, const Drawn& d) {
  return out << "{" << d.tag << ", " << d.first << ", " << d.second << "}";
}

// What the probe pixels at (x, y) say was drawn there with its top-left corner
// (or action point) at (x, y); nothing unless the tag is in [lowTag, highTag].
inline std::optional<Drawn> DrawnAt(const TargetBuffer& buffer, int x, int y, int lowTag, int highTag) {
  const int tag = buffer.At(x, y);
  if (tag < lowTag || tag > highTag) return std::nullopt;
  const int first = buffer.At(x + 1, y) - 1;
  if (buffer.At(x + 2, y) == tag) return Drawn{tag, first, buffer.At(x + 3, y) - 1};
  return Drawn{tag, first, -1};
}

}  // namespace probeset
