#include "engine/platform/cd_audio.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/data_path.h"
#include "engine/host/host.h"
#include "engine/platform/frame_clock.h"

int32_t CdTrack = 0;

namespace {

// Track N is "music/trackNN" with the first ending that loads, found as every
// data file is, so a folder copied from a disc in capitals plays too.
std::vector<std::string> TrackFiles(int32_t track) {
  static const char* const kEndings[] = {"ogg", "flac", "wav", "mp3"};
  std::vector<std::string> files;
  if (track < 1 || track > 99) return files;
  for (const char* ending : kEndings) {
    char name[32];
    std::snprintf(name, sizeof name, "music/track%02d.%s", static_cast<int>(track), ending);
    files.push_back(ResolveDataPath(name));
  }
  return files;
}

}  // namespace

void PlayCdTrack(int32_t track) {
  if (host::MusicOpen()) {
    CdTrack = track;
    host::MusicPlayTrack(track, TrackFiles(track));
  }
  // Also when there is no music: a game without a drive must not stay at the
  // rate of 1 that StopCdAudio left behind.
  SetFrameRate(60);
}

void KeepCdPlaying() {
  if (!host::MusicIsPlaying()) host::MusicPlayTrack(CdTrack, TrackFiles(CdTrack));
}

void StopCdAudio() {
  host::MusicStop();
  host::MusicClose();
  SetFrameRate(1);
}
