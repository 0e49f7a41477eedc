// Sound effects and the CD-music stand-in (filled in with SDL2_mixer).
#include "engine/host/host.h"

namespace host {
bool AudioOpen() { return false; }
void AudioClose() {}
int SoundCreate(const PcmFormat&, const uint8_t*, size_t) { return 0; }
void SoundPlay(int) {}
void SoundDestroy(int) {}
bool MusicOpen() { return false; }
void MusicClose() {}
bool MusicPlayTrack(int) { return false; }
bool MusicIsPlaying() { return false; }
void MusicStop() {}
}  // namespace host
