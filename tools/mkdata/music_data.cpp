// The CD tracks: music/trackNN.wav, each a short tune with a bass line.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/mkdata/demo_data.h"
#include "tools/mkdata/synth.h"
#include "tools/mkdata/world_map_data.h"

namespace mkdata {

namespace {

// One CD track: melody and bass are note strings that Tune plays at the same bpm, and seconds is
// the length the mixed loop is repeated to.
struct Track {
  int number;
  const char* melody;
  const char* bass;
  double bpm;
  double seconds;
};

// Track numbers come from shared constants, and stage and map tracks are offsets from a base, so
// two entries with the same number would write the same file and the later one would replace the
// earlier.
const Track kTracks[] = {
    {kOpeningTrack, "C5 E5 G5 C6:2 B5 G5 E5:2 F5 A5 C6 F6:2 E6 C6 G5:2", "C3:4 F3:4 C3:4 G3:4", 132, 20},
    {kEndingTrack, "E5:2 D5 C5 D5:2 E5:2 G5:2 E5 D5 C5:4", "C3:4 G2:4 A2:4 F2:4", 96, 24},
    {kTitleMusicTrack, "G4 C5 E5 G5:2 E5 C5 D5:2 F5 A5 G5:2 R E5 D5 C5:2",
     "C3:2 G3:2 F3:2 G3:2 A2:2 E3:2 F3:2 G3:2", 140, 40},
    {kStaffTrack, "C5:2 G4 A4 E5:2 C5:2 F5:2 E5 D5 C5:4 G5:2 F5 E5 D5:4",
     "C3:4 A2:4 F2:4 G2:4", 110, 50},
    // The stages of worlds 1 to 5.
    {kStageTracks + 0, "E5 G5 A5 G5 E5 C5 D5:2 E5 G5 C6 A5 G5:4", "C3:2 G2:2 A2:2 E3:2", 150, 30},
    {kStageTracks + 1, "A4 C5 E5 D5 C5 A4 G4:2 A4 E5 D5 C5 A4:4", "A2:4 D3:4 E3:4 A2:4", 120, 30},
    {kStageTracks + 2, "D5:2 F5 A5:2 G5 F5 E5:2 D5 C5 D5:4", "D3:4 Bb2:4 C3:4 D3:4", 104, 30},
    {kStageTracks + 3, "B5 G5 E5 G5 B5 C6 B5:2 A5 F5 D5 F5 A5:4", "E3:4 C3:4 D3:4 G2:4", 128, 30},
    {kStageTracks + 4, "C5 Eb5 G5 Bb5:2 Ab5 G5 F5:2 Eb5 D5 C5:4", "C3:4 Ab2:4 Bb2:4 G2:4", 136, 30},
    {kGameOverTrack, "C5 B4 Bb4 A4:2 Ab4 G4:4", "C3:4 G2:4", 80, 6},
    // The five world maps.
    {kWorldMapTrack, "C5 D5 E5 G5:2 E5 D5 C5:2 D5 E5 D5 C5 A4 G4:2", "C3:2 G2:2 A2:2 F2:2", 120, 30},
    {kWorldMapTrack + 1, "A4 C5 E5 A5:2 G5 E5 F5:2 E5 D5 C5 B4:2 A4:2", "A2:4 F2:4 D2:4 E2:4", 100, 30},
    {kWorldMapTrack + 2, "E5:2 G5 B5 A5:2 G5 E5 D5:2 E5 G5 E5:4", "E3:4 C3:4 D3:4 B2:4", 92, 30},
    {kWorldMapTrack + 3, "G5 G5 E5 C5 D5:2 B4:2 C5 E5 G5 C6:2 B5 G5:2", "C3:4 G2:4 A2:4 G2:4", 126, 30},
    {kWorldMapTrack + 4, "D5 F5 A5 D6:2 C6 A5 Bb5:2 A5 G5 F5 E5:2 D5:2", "D3:4 Bb2:4 G2:4 A2:4", 138, 30},
};

}  // namespace

bool WriteMusic(const DemoContext& demo) {
  std::error_code ec;
  // Passing ec keeps create_directories from throwing when the folder cannot be made.
  std::filesystem::create_directories(demo.Path("music"), ec);
  for (const Track& t : kTracks) {
    // The melody on a square wave at volume 0.25 and the bass on a triangle wave at 0.35 are mixed
    // into one loop.
    Signal loop = Tune(Wave::Square, t.melody, t.bpm, 0.25);
    MixInto(&loop, Tune(Wave::Triangle, t.bass, t.bpm, 0.35));
    char name[32];
    // %02d pads to two digits, so track 3 becomes music/track03.wav; 32 bytes hold the path for
    // any int.
    std::snprintf(name, sizeof name, "music/track%02d.wav", t.number);
    // The first failed save returns false at once, and the tracks already written stay on disk.
    if (!SaveSound(demo.Path(name), Repeat(loop, t.seconds))) return false;
  }
  return true;
}

}  // namespace mkdata
