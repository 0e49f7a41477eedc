// The drawing side of CSpr: encoding the raw frames into run-length frames.
// Placeholder until the RLE frame set lands; its owner replaces this body.
#include "engine/res/spr.h"

void CSpr::EncodeFrames() {}
