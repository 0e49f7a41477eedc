// The one seam between the game and the operating system. Everything the game
// needs from the platform (window, input, time, boxes, display, sound, music,
// movies) goes through here; two implementations exist: engine/host/sdl for the
// programs and engine/host/fake for the tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace host {

// --- Clock -----------------------------------------------------------------
// Monotonic milliseconds; differences of two readings wrap safely.
uint32_t NowMs();
// Waits of the game: sleep through all but the last millisecond, then poll it
// with short pauses. The SDL host lets the processor rest; the fake host moves
// its clock by exactly `ms` (SleepMs) or by one millisecond (BusyPause).
void SleepMs(uint32_t ms);
void BusyPause();

// --- Files -------------------------------------------------------------------
// Makes the written bytes of an open file durable; false when that failed.
bool SyncFile(std::FILE* file);
// Creates a file anew for reading and writing: a file or a symbolic link at
// the name is replaced (what a link points to is never touched); null when
// that fails, also when a directory stands there.
std::FILE* CreateFileAnew(const char* path);

// --- Window and events -----------------------------------------------------
enum class WindowMode {
  FullScreen,  // covers the desktop, no mouse cursor, topmost
  Windowed,    // centred, captioned, with a client area of the given size
};
bool CreateMainWindow(WindowMode mode, const char* caption, int clientWidth, int clientHeight);
void DestroyMainWindow();
// COM stand-ins: the game keeps its initialise/uninitialise pairs, the host
// only records them.
void ComInitialize();
void ComUninitialize();

// Called once when the window goes away (closed, SIGINT, SIGTERM).
using DestroyHandler = void (*)();
void SetDestroyHandler(DestroyHandler handler);

// Brings key state up to date and dispatches at most one window message.
// Returns true when a message was dispatched.
bool PumpOneMessage();

// Windows virtual-key numbers of the keys the game reads; the only place they
// are written. Either Ctrl and either Alt count.
constexpr int kVkReturn = 0x0D;
constexpr int kVkShift = 0x10;
constexpr int kVkControl = 0x11;
constexpr int kVkAlt = 0x12;
constexpr int kVkEscape = 0x1B;
constexpr int kVkSpace = 0x20;
constexpr int kVkLeft = 0x25;
constexpr int kVkUp = 0x26;
constexpr int kVkRight = 0x27;
constexpr int kVkDown = 0x28;
constexpr int kVkF1 = 0x70;  // F1..F12 follow in order
constexpr int kVkF3 = 0x72;
constexpr int kVkF12 = 0x7B;

// Key state by virtual-key number: true while the key is down.
bool KeyDown(int virtualKey);

struct JoystickState {
  uint32_t x = 32768;  // 0..65535, centre 32768
  uint32_t y = 32768;
  uint32_t buttons = 0;  // bit 0 button 1, bit 1 button 2, ...
};
// False when joystick `id` cannot be read.
bool ReadJoystick(int id, JoystickState* out);

// Modal OK box. Caption and text are EUC-KR bytes.
void ShowMessageBox(const char* caption, const char* text);

// --- Display -----------------------------------------------------------------
struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
};
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

bool DisplayOpen();
void DisplayClose();
// Shows a 640x480 8-bit picture through a 256-entry palette.
void PresentIndexed(const uint8_t* pixels, int pitch, const Rgb* palette256);
// Shows a 16-bit RGB565 picture (the movie mode), scaled to the window.
void PresentRgb565(const uint16_t* pixels, int pitchPixels, int width, int height);

// --- Sound effects -----------------------------------------------------------
struct PcmFormat {
  uint16_t formatTag = 1;  // 1 = PCM
  uint16_t channels = 1;
  uint32_t samplesPerSec = 22050;
  uint32_t avgBytesPerSec = 22050;
  uint16_t blockAlign = 1;
  uint16_t bitsPerSample = 8;
};
bool AudioOpen();
void AudioClose();
// Returns a sound id > 0, or 0 when the sound cannot be made.
int SoundCreate(const PcmFormat& format, const uint8_t* bytes, size_t size);
// Plays from the start; a sound that is still playing restarts.
void SoundPlay(int id);
// Stops the sound and rewinds it to its start.
void SoundStop(int id);
void SoundDestroy(int id);

// --- CD music stand-in ------------------------------------------------------
// The device has an open and a closed state, as a CD drive has: opening fails
// without an audio device, and a closed device plays nothing.
bool MusicOpen();
void MusicClose();
// Plays track N once from the first of `files` that loads; the game names the
// files (found as every data file is), the host tells their kind by ending.
bool MusicPlayTrack(int track, const std::vector<std::string>& files);
bool MusicIsPlaying();
void MusicStop();

// --- Movies ----------------------------------------------------------------
struct MovieInfo {
  int width = 0;
  int height = 0;
  uint32_t rate = 0;   // samples per `scale` seconds
  uint32_t scale = 1;
  int32_t samples = 0;
};
// Returns a movie id > 0, or 0 when the file cannot be opened or decoded.
int MovieOpen(const char* path, MovieInfo* info);
// Decodes sample n into dst (info.width x info.height pixels).
bool MovieDecodeRgb565(int id, int sample, uint16_t* dst, int pitchPixels);
bool MovieDecodeIndexed(int id, int sample, uint8_t* dst, int pitch, Rgb* palette256);
// The colours MovieDecodeIndexed hands over, known before any sample is shown
// (also for a movie of no samples); false when the movie is not open.
bool MoviePalette(int id, Rgb* palette256);
void MovieClose(int id);

}  // namespace host
