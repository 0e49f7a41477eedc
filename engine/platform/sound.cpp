#include "engine/platform/sound.h"

#include "engine/host/host.h"

int InitSound() { return host::AudioOpen() ? 1 : 0; }
void ReleaseSound() { host::AudioClose(); }
void StopCdAudio() {}
