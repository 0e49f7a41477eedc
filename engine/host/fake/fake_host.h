// Control and records of the fake host that the tests link: a virtual clock that
// only moves when the game waits or a test moves it, a scripted timeline of key,
// joystick and window events, and recorders for what the game sends out.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/host/host.h"

namespace fakehost {

// Back to time 0 with no events, no records, a working window and devices.
void Reset();

uint32_t Now();
void SetTime(uint32_t ms);
void Advance(uint32_t ms);
// How often a wait of the game woke up (SleepMs and BusyPause calls).
int WaitWakeUps();

// Key timeline: from `ms` on the key reads as `down` (until a later event).
void KeyAt(uint32_t ms, int virtualKey, bool down);
// The key is down for times in [fromMs, toMs).
void HoldKey(int virtualKey, uint32_t fromMs, uint32_t toMs);
// The window is destroyed at the first pump at or after `ms`.
void CloseWindowAt(uint32_t ms);
// Called at every PumpOneMessage, before the window check: lets a test act per tick.
void SetPumpHook(std::function<void()> hook);

// Joystick: absent by default.
void SetJoystick(bool present, host::JoystickState state = {});

void FailWindowCreation(bool fail);
void FailDisplay(bool fail);
void FailAudio(bool fail);
bool WindowExists();

struct Box {
  std::string caption;
  std::string text;
};
const std::vector<Box>& Boxes();

// Every host service the game called, in order ("window.create", "com.init", ...).
const std::vector<std::string>& Calls();
void Log(const std::string& call);

struct Picture {
  std::vector<uint8_t> pixels;  // 640x480, row step 640 (or width*height*2 bytes for RGB565)
  std::array<host::Rgb, 256> palette{};
  bool rgb565 = false;
  int width = 0;
  int height = 0;
  uint32_t timeMs = 0;
};
// How many pictures were presented, and the last one.
int PresentCount();
const Picture& LastPicture();
// Keep every presented picture (off by default, to save memory in long runs).
void KeepAllPictures(bool keep);
const std::vector<Picture>& AllPictures();

// Sounds: ids played in order, ids stopped in order, and the bytes and
// format each id was made from.
const std::vector<int>& SoundsPlayed();
const std::vector<int>& SoundsStopped();
const std::vector<uint8_t>& SoundBytes(int id);
host::PcmFormat SoundFormat(int id);
// How many sounds exist now (made and not yet destroyed).
int SoundsAlive();

// Music commands in order ("open", "play 3", "stop", "close"), and whether a
// track "has a file" (all do unless marked missing).
const std::vector<std::string>& MusicCommands();
void SetMusicTrackMissing(int track, bool missing);
// Tracks end after this many milliseconds of the virtual clock (0: never).
void SetMusicTrackLength(uint32_t ms);

// Movies: a movie the test registers under a path.
struct FakeMovie {
  host::MovieInfo info;
  std::vector<std::vector<uint16_t>> frames565;  // one per sample
  std::vector<std::vector<uint8_t>> frames8;
  std::array<host::Rgb, 256> palette{};
};
void AddMovie(const std::string& path, FakeMovie movie);
// Every sample index decoded, in order.
const std::vector<int>& MovieReads();
// How many movies are open now.
int MoviesOpen();

}  // namespace fakehost
