// The movie frame (frame type "visual"): plays an AVI full screen in the
// 320x240 16-bit mode with a music track under it, timed by the wall clock,
// then changes to the frame its setting "nextframe" names.
#pragma once

#include <cstdint>
#include <new>
#include <vector>

#include "engine/core/frame.h"
#include "engine/host/host.h"

class CAviFrame : public CFrame {
 public:
  CAviFrame() = default;
  ~CAviFrame() override;
  CObject* CreateObject() const override { return new (std::nothrow) CAviFrame; }

  // Movie mode, music ("track"), and the movie named by "aviname" ("avi8name"
  // in the windowed program).
  void Init() override;
  // Shows the sample due by the clock until the last one, Esc or quit; then
  // changes to "nextframe".
  void Run() override;
  // Closes the movie, frees the frame's resources and leaves the movie mode.
  void Exit() override;

  // The sample due `ms` milliseconds into the movie (late ones are skipped).
  static int32_t TimeToSample(const host::MovieInfo& info, uint32_t ms);
  // The first millisecond at which sample n is due (0 without a rate).
  static uint64_t SampleStart(const host::MovieInfo& info, int32_t n);

  int32_t sample = 0;       // the sample shown last
  int32_t sampleCount = 0;  // 0 when no movie could be opened
  int movie = 0;            // the host's movie, 0 when none is open
  host::MovieInfo streamInfo;
  std::vector<uint16_t> picture;  // one decoded sample, sized from the movie

 private:
  void OpenMovie();
  void CloseMovie();
  void ShowPicture();
};

// Where the samples of a movie go when the program does not use the 16-bit
// movie mode: the windowed program decodes its 8-bit movie into its own frame
// buffer, puts the movie's colours on the palette and shows it at double size.
struct MovieScreen {
  // Called as the movie starts, before any sample: puts the movie's colours on.
  void (*start)(int movie);
  // Decodes and shows sample n of the open movie.
  void (*show)(int movie, const host::MovieInfo& info, int sample);
};
// Null goes back to the 16-bit movie mode.
void SetMovieScreen(const MovieScreen* screen);

// The only size the movie frame plays.
constexpr int kMovieWidth = 320;
constexpr int kMovieHeight = 240;
