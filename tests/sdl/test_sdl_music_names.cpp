// Music tracks found as every data file is, through the real SDL2_mixer host:
// a folder copied from a disc in capitals plays, and names that differ only in
// letter case pick the same file every time and say so once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/host/host.h"
#include "engine/platform/cd_audio.h"
#include "engine/platform/sound.h"
#include "tests/support/scratch_dir.h"
#include "tests/sdl/mixer_held.h"
#include "tools/datakit/wave_writer.h"

namespace fs = std::filesystem;

namespace {

bool SaveTone(const std::string& path) {
  datakit::WaveSpec spec;
  spec.samplesPerSec = 22050;
  spec.bitsPerSample = 16;
  spec.samples = datakit::SquareWave(spec, 22050 * 2, 50);
  return datakit::SaveWave(path, spec);
}

class SdlMusicNames : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(InitSound(), 1);
  }
  void TearDown() override {
    StopCdAudio();
    ReleaseSound();
  }
};

}  // namespace

TEST_F(SdlMusicNames, ATrackCopiedInCapitalsPlays) {
  ScratchDir dir("capitals");
  fs::create_directories("MUSIC");
  ASSERT_TRUE(SaveTone("MUSIC/TRACK14.WAV"));
  MixerHeld held;  // the track is still playing when looked at
  ASSERT_TRUE(held.Held());
  PlayCdTrack(14);
  EXPECT_TRUE(host::MusicIsPlaying());
}

// Two spellings of the folder: the valid track sits in the one that sorts
// first ("MUSIC"), a broken file in the other, created in both orders.
TEST_F(SdlMusicNames, ClashingNamesPickTheSameFileEveryRunAndSaySoOnce) {
  for (bool capitalsFirst : {true, false}) {
    SCOPED_TRACE(capitalsFirst);
    ScratchDir dir(capitalsFirst ? "clash_a" : "clash_b");
    auto makeCapitals = [] {
      fs::create_directories("MUSIC");
      ASSERT_TRUE(SaveTone("MUSIC/TRACK14.WAV"));
    };
    auto makeMixed = [] {
      fs::create_directories("Music");
      ScratchDir::Write("Music/Track14.wav", std::string("RIFF broken"));
    };
    if (capitalsFirst) {
      makeCapitals();
      makeMixed();
    } else {
      makeMixed();
      makeCapitals();
    }
    ::testing::internal::CaptureStderr();
    for (int run = 0; run < 3; ++run) {
      {
        MixerHeld held;  // the track is still playing when looked at
        EXPECT_TRUE(held.Held());
        PlayCdTrack(14);
        EXPECT_TRUE(host::MusicIsPlaying()) << run;
      }
      StopCdAudio();
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    const std::string clash = "the names \"MUSIC\", \"Music\" differ only in letter case; \"MUSIC\" is used";
    ASSERT_NE(said.find(clash), std::string::npos) << said;
    EXPECT_EQ(said.find(clash), said.rfind(clash)) << said;
  }
}
