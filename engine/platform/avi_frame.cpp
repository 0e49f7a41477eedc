#include "engine/platform/avi_frame.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/disk_file.h"
#include "engine/core/frame_manager.h"
#include "engine/platform/app_window.h"
#include "engine/platform/cd_audio.h"
#include "engine/platform/display.h"
#include "engine/platform/display_device.h"
#include "engine/platform/program.h"
#include "engine/platform/screen.h"

static const RegisterClass<CAviFrame> kRegAviFrame;

namespace {
const MovieScreen* g_movieScreen = nullptr;
// The longest rest between two looks at Esc and the window: one tick.
constexpr uint32_t kMaxRestMs = 16;
}  // namespace

void SetMovieScreen(const MovieScreen* screen) { g_movieScreen = screen; }

CAviFrame::~CAviFrame() { CloseMovie(); }

int32_t CAviFrame::TimeToSample(const host::MovieInfo& info, uint32_t ms) {
  if (info.rate == 0) return 0;
  const uint64_t scale = std::max<uint32_t>(info.scale, 1);
  const uint64_t due = uint64_t{ms} * info.rate / (scale * 1000);
  return static_cast<int32_t>(std::min<uint64_t>(due, INT32_MAX));
}

uint64_t CAviFrame::SampleStart(const host::MovieInfo& info, int32_t n) {
  if (info.rate == 0 || n <= 0) return 0;
  const uint64_t scale = std::max<uint32_t>(info.scale, 1);
  return (uint64_t(n) * scale * 1000 + info.rate - 1) / info.rate;
}

void CAviFrame::Init() {
  CFrame::Init();
  InitVisual();
  StopCdAudio();
  PlayCdTrack(GetSettingInt("track"));
  sample = 0;
  sampleCount = 0;
  OpenMovie();
}

// A movie that cannot be played is reported and skipped: the frame then runs
// no samples and goes straight on to "nextframe".
void CAviFrame::OpenMovie() {
  CloseMovie();
  // The windowed program plays the 8-bit edition of the movie.
  const std::string name = GetSetting(TheProgram == ProgramKind::Gdi ? "avi8name" : "aviname");
  host::MovieInfo info;
  int id = host::MovieOpen(ResolveDataPath(name).c_str(), &info);
  if (!id) {
    ErrorBox(("Avi :: Cannot open File : " + name).c_str());
    return;
  }
  if (info.width != kMovieWidth || info.height != kMovieHeight || info.rate == 0) {
    host::MovieClose(id);
    ErrorBox(("Avi :: Not a 320x240 movie : " + name).c_str());
    return;
  }
  movie = id;
  streamInfo = info;
  sampleCount = std::max<int32_t>(info.samples, 0);
  picture.assign(static_cast<size_t>(info.width) * info.height, 0);
}

void CAviFrame::CloseMovie() {
  if (movie) host::MovieClose(movie);
  movie = 0;
  sampleCount = 0;
  picture.clear();
  picture.shrink_to_fit();
}

void CAviFrame::Run() {
  if (g_movieScreen && movie) g_movieScreen->start(movie);
  const uint32_t start = host::NowMs();
  sample = 0;
  int32_t shown = -1;
  while (movie && sampleCount > 0) {
    PumpMessage();
    if (host::KeyDown(host::kVkEscape) || QuitRequested) break;
    sample = TimeToSample(streamInfo, host::NowMs() - start);
    if (sample >= sampleCount) break;
    if (sample == shown) {
      // The picture on screen is still the due one: rest until the next is
      // due, waking at least once a tick for Esc and the window.
      const uint64_t due = SampleStart(streamInfo, shown + 1);
      const uint32_t now = host::NowMs() - start;
      if (due > uint64_t{now} + 1)
        host::SleepMs(static_cast<uint32_t>(std::min<uint64_t>(due - now - 1, kMaxRestMs)));
      else
        host::BusyPause();
      continue;
    }
    shown = sample;
    if (g_movieScreen)
      g_movieScreen->show(movie, streamInfo, sample);
    else if (host::MovieDecodeRgb565(movie, sample, picture.data(), streamInfo.width))
      ShowPicture();
  }
  TheFrameManager.ChangeFrame(GetSetting("nextframe"));
}

// Copies the picture into the back buffer row by row at the buffer's own
// pitch, but only into a 16-bit buffer that can hold it (the movie mode may
// have failed to start).
void CAviFrame::ShowPicture() {
  TheScreen.LockBackBuffer();
  const DisplaySurface* back = TheScreen.back;
  if (TheScreen.pixels && back && back->bytesPerPixel == 2 && back->width >= streamInfo.width &&
      back->height >= streamInfo.height) {
    const size_t rowBytes = static_cast<size_t>(streamInfo.width) * 2;
    for (int y = 0; y < streamInfo.height; ++y)
      std::memcpy(TheScreen.pixels + static_cast<size_t>(y) * TheScreen.pitch,
                  picture.data() + static_cast<size_t>(y) * streamInfo.width, rowBytes);
  }
  TheScreen.UnlockBackBuffer();
  TheScreen.Flip();
}

void CAviFrame::Exit() {
  if (QuitRequested) return;
  CloseMovie();
  // Unlike the other frames the original left its resources loaded; they
  // are freed here on every visit.
  CFrame::Exit();
  ExitVisual();
}
