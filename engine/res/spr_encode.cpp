// The drawing side of CSpr: encoding the raw frames into run-length frames.
#include "engine/res/spr.h"

void CSpr::EncodeFrames() {
  set.Alloc(frameCount);
  for (int i = 0; i < set.count && i < static_cast<int>(frames.size()); ++i) {
    const SprFrame& f = frames[static_cast<size_t>(i)];
    set.EncodeFrame(i, f.width, f.height, f.pixels.data());
  }
}
