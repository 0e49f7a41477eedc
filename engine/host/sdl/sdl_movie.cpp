// Movie decoding (filled in with FFmpeg).
#include "engine/host/host.h"

namespace host {
int MovieOpen(const char*, MovieInfo*) { return 0; }
bool MovieDecodeRgb565(int, int, uint16_t*, int) { return false; }
bool MovieDecodeIndexed(int, int, uint8_t*, int, Rgb*) { return false; }
void MovieClose(int) {}
}  // namespace host
