/*
 * Synthesises each listed sweep, saves it in the demo folder and adds its wave load line to the
 * global ini.
 */
#include "tools/mkdata/sound_list.h"

namespace mkdata {

bool WriteDemoSounds(const DemoContext& demo, const DemoSound* sounds, size_t count, datakit::IniSpec* global) {
  for (size_t i = 0; i < count; ++i) {
    const DemoSound& s = sounds[i];
    // A failed save returns before its load line is added.
    if (!SaveSound(demo.Path(s.name), Sweep(s.wave, s.f0, s.f1, s.seconds, s.volume))) return false;
    global->loads.push_back({"wave", s.name});
  }
  return true;
}

}  // namespace mkdata
