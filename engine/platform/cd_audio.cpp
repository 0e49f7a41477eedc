#include "engine/platform/cd_audio.h"

#include "engine/host/host.h"
#include "engine/platform/frame_clock.h"

int32_t CdTrack = 0;

void PlayCdTrack(int32_t track) {
  if (host::MusicOpen()) {
    CdTrack = track;
    host::MusicPlayTrack(track);
  }
  // Also when there is no music: a game without a drive must not stay at the
  // rate of 1 that StopCdAudio left behind.
  SetFrameRate(60);
}

void KeepCdPlaying() {
  if (!host::MusicIsPlaying()) host::MusicPlayTrack(CdTrack);
}

void StopCdAudio() {
  host::MusicStop();
  host::MusicClose();
  SetFrameRate(1);
}
