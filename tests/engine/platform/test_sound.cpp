/*
 * Tests the sound layer against the fake host: a failed device start, how PlayWave looks names up,
 * stopping and releasing a buffer, and the music commands together with the frame clock period
 * each one leaves. The fixture resets the engine globals before each test and afterwards clears
 * CurrentFrame, then the global resource table, then releases the sound device. The fake host
 * records message boxes, sounds played, stopped and alive, and music commands, and each test
 * compares those records after every step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/sound.h"
#include "engine/res/wave.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/test_support.h"
#include "tools/datakit/wave_writer.h"

namespace {

using Commands = std::vector<std::string>;

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetEngineGlobals(); }
  void TearDown() override {
    CurrentFrame = nullptr;
    GetGlobalResourceTable().ClearResources();
    ReleaseSound();
  }
};

datakit::WaveSpec Tone(uint32_t frames) {
  datakit::WaveSpec spec;
  spec.samples = datakit::SquareWave(spec, frames, 8);
  return spec;
}

}  // namespace

TEST_F(SoundTest, DeviceFailureShowsItsBoxAndLeavesTheGameSilent) {
  // With the device failing, InitSound must return 0 and leave SoundDevice false, showing exactly
  // one error box; a later buffer then fails to create and its play records nothing, without a
  // second box.
  fakehost::FailAudio(true);
  EXPECT_EQ(InitSound(), 0);
  EXPECT_FALSE(SoundDevice);
  ASSERT_EQ(fakehost::Boxes().size(), 1u);
  EXPECT_EQ(fakehost::Boxes()[0].caption, "ERROR");
  EXPECT_EQ(fakehost::Boxes()[0].text, "Direct Sound Init Failed (88780078)\n");
  SoundBuffer buffer;
  std::vector<uint8_t> bytes(16, 0x80);
  host::PcmFormat format;
  EXPECT_EQ(buffer.Create(16, bytes.data(), &format), 0);
  buffer.PlayFromStart();
  EXPECT_TRUE(fakehost::SoundsPlayed().empty());
  EXPECT_EQ(fakehost::Boxes().size(), 1u);
}

TEST_F(SoundTest, PlayWaveFindsTheFramesWaveThenTheGlobalOneAndNothingElse) {
  ScratchDir dir("playwave");
  ASSERT_EQ(InitSound(), 1);
  ASSERT_TRUE(datakit::SaveWave("boom.wav", Tone(10)));
  ASSERT_TRUE(datakit::SaveWave("coin.wav", Tone(20)));
  // The silent wave is written without its data chunk; its load raises a box, counted at the
  // snapshot of boxes so that the steps below must add none.
  ASSERT_TRUE(datakit::SaveWave("silent.wav", [] {
    datakit::WaveSpec s = Tone(4);
    s.omitData = true;
    return s;
  }()));
  // The stage file loads boom and silent and the global file loads coin, yet frame.GetRes must
  // find coin too, so the lookup reaches the global table after the frame's own.
  ScratchDir::Write("stage.ini", "load wave boom.wav\nload wave silent.wav\n");
  ScratchDir::Write("global.ini", "load wave coin.wav\n");
  GetGlobalResourceTable().LoadGlobalIni("global.ini");
  CFrame frame;
  frame.name = "stage";
  frame.resources.LoadIni("stage");
  CurrentFrame = &frame;
  size_t boxes = fakehost::Boxes().size();  // the silent wave's own box

  auto idOf = [&](const std::string& name) {
    CWave* wave = dynamic_cast<CWave*>(frame.GetRes(name));
    // The device id lives in buffer.buffer; -1 marks a name that is not a loaded wave.
    return wave ? wave->buffer.buffer : -1;
  };
  const int boom = idOf("boom.wav"), coin = idOf("coin.wav");
  ASSERT_GT(boom, 0);
  ASSERT_GT(coin, 0);
  // Playing boom a second time appends its id again; the unknown name, the wave with no data, the
  // upper-case name and the empty name append nothing.
  struct Step {
    const char* name;
    int played;  // id appended to the record, 0: nothing
  } steps[] = {
      {"boom.wav", boom}, {"coin.wav", coin}, {"boom.wav", boom},  // a replay restarts
      {"nothere.wav", 0}, {"silent.wav", 0},  {"BOOM.WAV", 0},     // names match exactly here
      {"", 0},
  };
  std::vector<int> expected;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    PlayWave(s.name);
    if (s.played) expected.push_back(s.played);
    EXPECT_EQ(fakehost::SoundsPlayed(), expected);
  }
  EXPECT_EQ(fakehost::Boxes().size(), boxes);

  // With no current frame even a loaded name plays nothing.
  CurrentFrame = nullptr;  // before the manager starts nothing plays
  PlayWave("boom.wav");
  EXPECT_EQ(fakehost::SoundsPlayed(), expected);
}

TEST_F(SoundTest, StopAndRewindAndReleaseReachTheDevice) {
  ASSERT_EQ(InitSound(), 1);
  CWave wave;
  // The wave is built in memory; its stop is recorded under its id, after Free no sound is alive,
  // and a play of the freed buffer records nothing.
  ASSERT_TRUE(wave.LoadBytes(datakit::WriteWave(Tone(8))));
  int id = wave.buffer.buffer;
  wave.buffer.StopAndRewind();
  EXPECT_EQ(fakehost::SoundsStopped(), std::vector<int>{id});
  wave.Free();
  EXPECT_EQ(fakehost::SoundsAlive(), 0);
  wave.buffer.PlayFromStart();
  EXPECT_TRUE(fakehost::SoundsPlayed().empty());
}

// The music commands and the frame clock's period after each call.
TEST_F(SoundTest, MusicCommandsAndClockRates) {
  // Each step's commands are appended to a running list that must equal the host's whole record,
  // while period and playing are checked as absolute values after the step.
  struct Step {
    const char* what;
    void (*act)();
    Commands added;    // commands this step sends
    uint32_t period;   // the frame clock's period afterwards
    bool playing;
  };
  struct Case {
    const char* name;
    void (*setup)();
    std::vector<Step> steps;
  } cases[] = {
      {"play, keep, end, keep, stop, keep",
       [] { fakehost::SetMusicTrackLength(5000); },
       {
           {"play 5", [] { PlayCdTrack(5); }, {"open", "play 5"}, 16, true},
           {"keep while playing", [] { KeepCdPlaying(); }, {}, 16, true},
           {"track ends", [] { fakehost::Advance(5000); }, {}, 16, false},
           {"keep restarts it", [] { KeepCdPlaying(); }, {"play 5"}, 16, true},
           {"stop", [] { StopCdAudio(); }, {"stop", "close"}, 1000, false},
           {"keep after stop is silent", [] { KeepCdPlaying(); }, {"play 5"}, 1000, false},
           {"play 14", [] { PlayCdTrack(14); }, {"open", "play 14"}, 16, true},
       }},
      {"a track with no file",
       [] { fakehost::SetMusicTrackMissing(7, true); },
       {
           {"stop first", [] { StopCdAudio(); }, {"stop", "close"}, 1000, false},
           {"play 7", [] { PlayCdTrack(7); }, {"open", "play 7"}, 16, false},
           {"keep tries again", [] { KeepCdPlaying(); }, {"play 7"}, 16, false},
       }},
      {"no audio device",
       [] { fakehost::FailAudio(true); },
       {
           {"stop first", [] { StopCdAudio(); }, {"stop", "close"}, 1000, false},
           {"play 3", [] { PlayCdTrack(3); }, {"open"}, 16, false},
       }},
  };
  // The host, the frame clock and CdTrack are reset before each case's setup, so no case inherits
  // music state from the one before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fakehost::Reset();
    FrameClock = FrameClockState();
    CdTrack = 0;
    c.setup();
    Commands expected;
    for (const Step& s : c.steps) {
      SCOPED_TRACE(s.what);
      s.act();
      expected.insert(expected.end(), s.added.begin(), s.added.end());
      EXPECT_EQ(fakehost::MusicCommands(), expected);
      EXPECT_EQ(FrameClock.period, s.period);
      EXPECT_EQ(host::MusicIsPlaying(), s.playing);
    }
  }
}

// The clock's start is expected at the time PlayCdTrack runs, 1000 + 40 = 1040, with the period
// 16, the whole part of 1000 / 60, and the track recorded as 2.
TEST_F(SoundTest, PlayCdTrackStartsAFreshTick) {
  fakehost::SetTime(1000);
  SetFrameRate(60);
  fakehost::Advance(40);  // time spent opening the drive is not caught up
  PlayCdTrack(2);
  EXPECT_EQ(FrameClock.start, 1040u);
  EXPECT_EQ(FrameClock.period, 16u);
  EXPECT_EQ(CdTrack, 2);
}
