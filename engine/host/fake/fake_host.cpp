/*
 * Implements the host services over one static FakeState that the fakehost test calls and the
 * game's host calls both read and write. Time moves only through SetTime, Advance, SleepMs and
 * BusyPause. Key state, the scheduled window close and the end of a music track are worked out
 * from now when they are asked for. Outgoing calls are logged or copied into records for the test
 * to inspect, and Reset replaces the whole state with a default one.
 */
#include "engine/host/fake/fake_host.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "engine/host/posix_file.h"

namespace {

// One change of a key's state at time ms; KeyAt keeps the list sorted by time.
struct KeyEvent {
  uint32_t ms;
  int vk;
  bool down;
};

struct FakeState {
  uint32_t now = 0;
  int wakeUps = 0;
  std::vector<KeyEvent> keys;
  bool closeScheduled = false;
  uint32_t closeAt = 0;
  std::function<void()> pumpHook;
  bool joystickPresent = false;
  host::JoystickState joystick;
  bool failWindow = false;
  bool failDisplay = false;
  bool failAudio = false;
  bool window = false;
  host::DestroyHandler destroyHandler = nullptr;
  std::vector<fakehost::Box> boxes;
  std::vector<std::string> calls;
  int presentCount = 0;
  fakehost::Picture last;
  bool keepAll = false;
  std::vector<fakehost::Picture> all;
  // Ids start at 1, so the 0 that SoundCreate returns on failure is never a live id; nextMovie
  // follows the same rule for MovieOpen.
  int nextSound = 1;
  std::map<int, std::vector<uint8_t>> sounds;
  std::map<int, host::PcmFormat> soundFormats;
  std::vector<int> played;
  std::vector<int> stopped;
  bool musicOpen = false;
  bool musicPlaying = false;
  uint32_t musicStartedAt = 0;
  uint32_t musicLength = 0;
  std::set<int> missingTracks;
  std::vector<std::string> musicCommands;
  std::map<std::string, fakehost::FakeMovie> movieFiles;
  std::map<int, fakehost::FakeMovie> openMovies;
  int nextMovie = 1;
  std::vector<int> movieReads;
};

FakeState& S() {
  static FakeState state;
  return state;
}

}  // namespace

namespace fakehost {

// Assigning a fresh FakeState also drops the pump hook, the destroy handler and every scheduled
// event.
void Reset() { S() = FakeState(); }
uint32_t Now() { return S().now; }
void SetTime(uint32_t ms) { S().now = ms; }
void Advance(uint32_t ms) { S().now += ms; }
int WaitWakeUps() { return S().wakeUps; }

void KeyAt(uint32_t ms, int vk, bool down) {
  auto& keys = S().keys;
  keys.push_back({ms, vk, down});
  // stable_sort keeps events of equal time in the order they were added, so at one time the
  // later-added event decides KeyDown.
  std::stable_sort(keys.begin(), keys.end(), [](const KeyEvent& a, const KeyEvent& b) { return a.ms < b.ms; });
}

// HoldKey(k, 100, 200) reads down from 100 through 199 and up from 200; with fromMs equal to toMs
// the up event wins and the key never reads down.
void HoldKey(int vk, uint32_t fromMs, uint32_t toMs) {
  KeyAt(fromMs, vk, true);
  KeyAt(toMs, vk, false);
}

void CloseWindowAt(uint32_t ms) {
  S().closeScheduled = true;
  S().closeAt = ms;
}

void SetPumpHook(std::function<void()> hook) { S().pumpHook = std::move(hook); }

void SetJoystick(bool present, host::JoystickState state) {
  S().joystickPresent = present;
  S().joystick = state;
}

void FailWindowCreation(bool fail) { S().failWindow = fail; }
void FailDisplay(bool fail) { S().failDisplay = fail; }
void FailAudio(bool fail) { S().failAudio = fail; }
bool WindowExists() { return S().window; }

const std::vector<Box>& Boxes() { return S().boxes; }
const std::vector<std::string>& Calls() { return S().calls; }
void Log(const std::string& call) { S().calls.push_back(call); }

int PresentCount() { return S().presentCount; }
const Picture& LastPicture() { return S().last; }
void KeepAllPictures(bool keep) { S().keepAll = keep; }
const std::vector<Picture>& AllPictures() { return S().all; }

const std::vector<int>& SoundsPlayed() { return S().played; }
const std::vector<int>& SoundsStopped() { return S().stopped; }
host::PcmFormat SoundFormat(int id) {
  auto it = S().soundFormats.find(id);
  return it == S().soundFormats.end() ? host::PcmFormat() : it->second;
}
int SoundsAlive() { return static_cast<int>(S().sounds.size()); }
const std::vector<uint8_t>& SoundBytes(int id) {
  static const std::vector<uint8_t> none;
  auto it = S().sounds.find(id);
  return it == S().sounds.end() ? none : it->second;
}

const std::vector<std::string>& MusicCommands() { return S().musicCommands; }
void SetMusicTrackMissing(int track, bool missing) {
  if (missing) S().missingTracks.insert(track);
  else S().missingTracks.erase(track);
}
void SetMusicTrackLength(uint32_t ms) { S().musicLength = ms; }

void AddMovie(const std::string& path, FakeMovie movie) { S().movieFiles[path] = std::move(movie); }
const std::vector<int>& MovieReads() { return S().movieReads; }
int MoviesOpen() { return static_cast<int>(S().openMovies.size()); }

}  // namespace fakehost

namespace host {

uint32_t NowMs() { return S().now; }
// A wait moves the clock by its full length in one wake-up, and BusyPause moves it by 1 ms.
void SleepMs(uint32_t ms) {
  S().now += ms;
  ++S().wakeUps;
}
void BusyPause() {
  S().now += 1;
  ++S().wakeUps;
}

bool SyncFile(std::FILE* file) { return file && std::fflush(file) == 0; }

std::FILE* CreateFileAnew(const char* path) { return posix::CreateFileAnew(path); }

bool CreateMainWindow(WindowMode mode, const char* caption, int w, int h) {
  // The call is logged before the failure check, so a refused creation still shows in Calls.
  fakehost::Log(mode == WindowMode::FullScreen ? "window.create fullscreen" : "window.create windowed");
  if (S().failWindow) return false;
  S().window = true;
  return true;
}

void DestroyMainWindow() {
  fakehost::Log("window.destroy");
  S().window = false;
}

void ComInitialize() { fakehost::Log("com.init"); }
void ComUninitialize() { fakehost::Log("com.uninit"); }

void SetDestroyHandler(DestroyHandler handler) { S().destroyHandler = handler; }

bool PumpOneMessage() {
  FakeState& s = S();
  // The hook runs first, so a test can move the clock or schedule the close and have it acted on
  // in this same pump. The close fires once: the schedule is cleared, the window is marked gone
  // and the destroy handler is called. True is returned only for this close.
  if (s.pumpHook) s.pumpHook();
  if (s.window && s.closeScheduled && s.now >= s.closeAt) {
    s.closeScheduled = false;
    s.window = false;
    fakehost::Log("window.destroyed");
    if (s.destroyHandler) s.destroyHandler();
    return true;
  }
  return false;
}

bool KeyDown(int vk) {
  bool down = false;
  for (const KeyEvent& e : S().keys) {
    // The timeline is sorted, so the walk stops at the first future event and keeps the state of
    // the last past event for vk. With events 100 down and 200 up, a read at now 150 gives down; a
    // key with no past event reads up.
    if (e.ms > S().now) break;
    if (e.vk == vk) down = e.down;
  }
  return down;
}

bool ReadJoystick(int id, JoystickState* out) {
  // Only joystick 0 can be present.
  if (!S().joystickPresent || id != 0) return false;
  *out = S().joystick;
  return true;
}

void ShowMessageBox(const char* caption, const char* text) {
  // Null caption or text is stored as an empty string.
  S().boxes.push_back({caption ? caption : "", text ? text : ""});
  fakehost::Log("box");
}

bool DisplayOpen() {
  fakehost::Log("display.open");
  return !S().failDisplay;
}
void DisplayClose() { fakehost::Log("display.close"); }

void PresentIndexed(const uint8_t* pixels, int pitch, const Rgb* palette) {
  FakeState& s = S();
  ++s.presentCount;
  fakehost::Picture& p = s.last;
  p.rgb565 = false;
  p.width = kScreenWidth;
  p.height = kScreenHeight;
  p.timeMs = s.now;
  p.pixels.resize(kScreenWidth * kScreenHeight);
  // Copies kScreenWidth pixels from each source row, with rows pitch bytes apart, so any row
  // padding is dropped and the record is tightly packed.
  for (int y = 0; y < kScreenHeight; ++y)
    std::copy_n(pixels + static_cast<size_t>(y) * pitch, kScreenWidth, p.pixels.begin() + y * kScreenWidth);
  std::copy_n(palette, 256, p.palette.begin());
  // Each kept picture is a full copy, pixels included.
  if (s.keepAll) s.all.push_back(p);
}

void PresentRgb565(const uint16_t* pixels, int pitchPixels, int width, int height) {
  FakeState& s = S();
  ++s.presentCount;
  fakehost::Picture& p = s.last;
  p.rgb565 = true;
  p.width = width;
  p.height = height;
  p.timeMs = s.now;
  p.pixels.resize(static_cast<size_t>(width) * height * 2);
  for (int y = 0; y < height; ++y) {
    const uint16_t* row = pixels + static_cast<size_t>(y) * pitchPixels;
    for (int x = 0; x < width; ++x) {
      // Each pixel is stored low byte first, so 0xF81F becomes 0x1F then 0xF8.
      p.pixels[(y * width + x) * 2] = static_cast<uint8_t>(row[x] & 0xFF);
      p.pixels[(y * width + x) * 2 + 1] = static_cast<uint8_t>(row[x] >> 8);
    }
  }
  if (s.keepAll) s.all.push_back(p);
}

bool AudioOpen() {
  fakehost::Log("audio.open");
  return !S().failAudio;
}
void AudioClose() { fakehost::Log("audio.close"); }

int SoundCreate(const PcmFormat& format, const uint8_t* bytes, size_t size) {
  // With audio failing, no sound is made and 0 is returned.
  if (S().failAudio) return 0;
  int id = S().nextSound++;
  S().sounds[id].assign(bytes, bytes + size);
  S().soundFormats[id] = format;
  return id;
}

void SoundPlay(int id) {
  // Only live ids are recorded; ids never made or already destroyed are ignored.
  if (S().sounds.count(id)) S().played.push_back(id);
}

void SoundStop(int id) {
  if (S().sounds.count(id)) S().stopped.push_back(id);
}

void SoundDestroy(int id) {
  // Erasing an absent id does nothing, and the played and stopped records keep the id.
  S().sounds.erase(id);
  S().soundFormats.erase(id);
}

bool MusicOpen() {
  S().musicCommands.push_back("open");
  // No audio device, no drive: the open fails.
  S().musicOpen = !S().failAudio;
  return S().musicOpen;
}

void MusicClose() {
  S().musicCommands.push_back("close");
  S().musicOpen = false;
  S().musicPlaying = false;
}

bool MusicPlayTrack(int track, const std::vector<std::string>& files) {
  FakeState& s = S();
  s.musicCommands.push_back("play " + std::to_string(track));
  // The command is logged before the checks, so a refused play still appears. Whether a track
  // plays depends only on the open state and the missing set.
  if (!s.musicOpen || s.missingTracks.count(track)) {
    s.musicPlaying = false;
    return false;
  }
  s.musicPlaying = true;
  s.musicStartedAt = s.now;
  return true;
}

bool MusicIsPlaying() {
  FakeState& s = S();
  // The end of a track is noticed here: once now minus the start reaches musicLength, playing
  // turns false and stays so. A 3000 ms track started at 1000 reports false at 4000. The unsigned
  // difference stays right across a clock wrap.
  if (s.musicPlaying && s.musicLength && s.now - s.musicStartedAt >= s.musicLength) s.musicPlaying = false;
  return s.musicPlaying;
}

void MusicStop() {
  S().musicCommands.push_back("stop");
  S().musicPlaying = false;
}

int MovieOpen(const char* path, MovieInfo* info) {
  FakeState& s = S();
  // A null path is looked up as an empty one. The registered movie is copied into openMovies, so
  // re-adding its path later leaves an open id unchanged. An unknown path returns 0 and leaves
  // info untouched.
  auto it = s.movieFiles.find(path ? path : "");
  if (it == s.movieFiles.end()) return 0;
  int id = s.nextMovie++;
  s.openMovies[id] = it->second;
  *info = it->second.info;
  return id;
}

namespace {

// Hands out recorded picture `sample` of an open movie row by row, and notes
// the read. A picture smaller than the movie's size is refused, not over-read.
template <class Pixel>
const fakehost::FakeMovie* CopyRecordedPicture(int id, int sample,
                                               std::vector<std::vector<Pixel>> fakehost::FakeMovie::*frames,
                                               Pixel* dst, int pitch) {
  FakeState& s = S();
  auto it = s.openMovies.find(id);
  if (it == s.openMovies.end()) return nullptr;
  const fakehost::FakeMovie& movie = it->second;
  const auto& pictures = movie.*frames;
  // An out-of-range sample or a picture with too few pixels for the movie's size returns null
  // before anything is written to dst.
  if (sample < 0 || sample >= static_cast<int>(pictures.size())) return nullptr;
  const auto& picture = pictures[sample];
  const MovieInfo& info = movie.info;
  if (info.width < 0 || info.height < 0 ||
      picture.size() < static_cast<size_t>(info.width) * static_cast<size_t>(info.height))
    return nullptr;
  // The read is recorded only after the checks pass, so MovieReads lists successful decodes only.
  s.movieReads.push_back(sample);
  for (int y = 0; y < info.height; ++y)
    std::copy_n(picture.begin() + static_cast<size_t>(y) * info.width, info.width,
                dst + static_cast<size_t>(y) * pitch);
  return &movie;
}

}  // namespace

bool MovieDecodeRgb565(int id, int sample, uint16_t* dst, int pitchPixels) {
  return CopyRecordedPicture(id, sample, &fakehost::FakeMovie::frames565, dst, pitchPixels) != nullptr;
}

bool MovieDecodeIndexed(int id, int sample, uint8_t* dst, int pitch, Rgb* palette) {
  const fakehost::FakeMovie* movie = CopyRecordedPicture(id, sample, &fakehost::FakeMovie::frames8, dst, pitch);
  if (!movie) return false;
  // An indexed decode also hands out the movie's 256-entry palette.
  std::copy_n(movie->palette.begin(), 256, palette);
  return true;
}

bool MoviePalette(int id, Rgb* palette) {
  auto it = S().openMovies.find(id);
  // An unknown id or a null palette returns false.
  if (it == S().openMovies.end() || !palette) return false;
  std::copy_n(it->second.palette.begin(), 256, palette);
  return true;
}

// Closing an unknown id does nothing.
void MovieClose(int id) { S().openMovies.erase(id); }

}  // namespace host
