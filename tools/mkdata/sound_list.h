// A list of demo sounds, each a synthesised sweep, written into the demo
// folder and loaded by "global.ini".
#pragma once

#include <cstddef>

#include "tools/datakit/text_writer.h"
#include "tools/mkdata/demo_data.h"
#include "tools/mkdata/synth.h"

namespace mkdata {

struct DemoSound {
  const char* name;
  Wave wave;
  double f0, f1, seconds, volume;
};

// Writes each sound and adds its "load wave" line; false on the first failure.
bool WriteDemoSounds(const DemoContext& demo, const DemoSound* sounds, size_t count, datakit::IniSpec* global);

}  // namespace mkdata
