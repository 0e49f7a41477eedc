// Movies through FFmpeg: open an AVI (or anything libavformat reads), tell its
// size, rate and sample count, and decode sample n to RGB565 or to 8-bit
// indices with the movie's palette. Decoding runs forward from the nearest key
// frame, so jumping ahead to a late sample works for delta codecs too; the
// last picture is kept, so asking for the same sample again costs nothing.
// Built as the movie module (movie_module.h), which the SDL host loads at the
// first movie.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "engine/host/ffmpeg/movie_module.h"
#include "engine/host/host.h"
#include "engine/host/sdl/regular_file.h"

namespace {

constexpr int kMaxSide = 4096;
constexpr int kReadBlock = 64 * 1024;

struct Movie {
  AVFormatContext* format = nullptr;
  AVCodecContext* decoder = nullptr;
  AVStream* stream = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* work = nullptr;     // the frame being received
  AVFrame* shown = nullptr;    // the latest frame at or before the asked sample
  AVFrame* pending = nullptr;  // a frame received past the asked sample
  int64_t shownSample = -1;
  bool hasShown = false;
  bool hasPending = false;
  int64_t pendingSample = -1;
  bool drained = false;  // the file is read to its end and the decoder flushed
  AVRational sampleTime{1, 1};  // seconds per sample
  host::MovieInfo info;
  SwsContext* sws = nullptr;
  std::vector<uint8_t> rgb;  // RGB24 scratch for the indexed fallback
  std::FILE* file = nullptr;   // the movie, opened by us as a plain file
  AVIOContext* io = nullptr;   // FFmpeg reads the file only through this

  Movie() = default;
  Movie(const Movie&) = delete;
  Movie& operator=(const Movie&) = delete;
  ~Movie() {
    sws_freeContext(sws);
    av_frame_free(&work);
    av_frame_free(&shown);
    av_frame_free(&pending);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    avformat_close_input(&format);  // leaves our own reader to us
    if (io) av_freep(&io->buffer);
    avio_context_free(&io);
    if (file) std::fclose(file);
  }
};

int ReadMovieFile(void* opaque, uint8_t* buffer, int size) {
  const size_t n = std::fread(buffer, 1, static_cast<size_t>(size), static_cast<std::FILE*>(opaque));
  return n > 0 ? static_cast<int>(n) : AVERROR_EOF;
}

int64_t SeekMovieFile(void* opaque, int64_t offset, int whence) {
  std::FILE* file = static_cast<std::FILE*>(opaque);
  if (whence & AVSEEK_SIZE) {
    const off_t here = ftello(file);
    if (here < 0 || fseeko(file, 0, SEEK_END) != 0) return -1;
    const off_t size = ftello(file);
    return fseeko(file, here, SEEK_SET) == 0 ? size : -1;
  }
  if (fseeko(file, offset, whence & ~AVSEEK_FORCE) != 0) return -1;
  return ftello(file);
}

// Formats that name further files or streams inside (playlists, lists of
// files) get none of them opened.
int RefuseFurtherFiles(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) { return AVERROR(EPERM); }

// Opens the movie as a plain local file that FFmpeg reads through our own
// reader: the name is never handed to FFmpeg to open, so no name from data
// reaches the network or one of FFmpeg's other protocols.
bool OpenInput(Movie& m, const char* path) {
  m.file = sdlhost::OpenRegularFile(path);
  if (!m.file) return false;
  auto* block = static_cast<unsigned char*>(av_malloc(kReadBlock));
  if (!block) return false;
  m.io = avio_alloc_context(block, kReadBlock, 0, m.file, &ReadMovieFile, nullptr, &SeekMovieFile);
  if (!m.io) {
    av_free(block);
    return false;
  }
  m.format = avformat_alloc_context();
  if (!m.format) return false;
  m.format->pb = m.io;
  m.format->flags |= AVFMT_FLAG_CUSTOM_IO;
  m.format->io_open = &RefuseFurtherFiles;
  return avformat_open_input(&m.format, path, nullptr, nullptr) >= 0;
}

std::map<int, std::unique_ptr<Movie>> g_movies;
int g_nextMovie = 1;

int64_t SampleOf(const Movie& m, const AVFrame* frame, int64_t fallback) {
  int64_t ts = frame->best_effort_timestamp;
  if (ts == AV_NOPTS_VALUE) ts = frame->pts;
  if (ts == AV_NOPTS_VALUE) return fallback;
  if (m.stream->start_time != AV_NOPTS_VALUE) ts -= m.stream->start_time;
  return av_rescale_q_rnd(ts, m.stream->time_base, m.sampleTime,
                          static_cast<AVRounding>(AV_ROUND_NEAR_INF | AV_ROUND_PASS_MINMAX));
}

// The next decoded frame into m.work; false at the end of the movie.
bool ReceiveFrame(Movie& m) {
  for (;;) {
    int r = avcodec_receive_frame(m.decoder, m.work);
    if (r == 0) return true;
    if (r != AVERROR(EAGAIN) || m.drained) return false;
    r = av_read_frame(m.format, m.packet);
    if (r < 0) {
      m.drained = true;
      avcodec_send_packet(m.decoder, nullptr);
      continue;
    }
    // A packet the decoder refuses is dropped; the picture before it stays.
    if (m.packet->stream_index == m.stream->index) avcodec_send_packet(m.decoder, m.packet);
    av_packet_unref(m.packet);
  }
}

void SeekTo(Movie& m, int64_t sample) {
  int64_t ts = av_rescale_q(sample, m.sampleTime, m.stream->time_base);
  if (m.stream->start_time != AV_NOPTS_VALUE) ts += m.stream->start_time;
  av_seek_frame(m.format, m.stream->index, ts, AVSEEK_FLAG_BACKWARD);
  avcodec_flush_buffers(m.decoder);
  m.hasShown = m.hasPending = false;
  m.shownSample = m.pendingSample = -1;
  m.drained = false;
}

// The key frame at or before `sample`, as a sample number, or -1 when unknown.
int64_t KeyFrameBefore(Movie& m, int64_t sample) {
  int64_t ts = av_rescale_q(sample, m.sampleTime, m.stream->time_base);
  if (m.stream->start_time != AV_NOPTS_VALUE) ts += m.stream->start_time;
  const AVIndexEntry* e = avformat_index_get_entry_from_timestamp(m.stream, ts, AVSEEK_FLAG_BACKWARD);
  if (!e) return -1;
  int64_t t = e->timestamp;
  if (m.stream->start_time != AV_NOPTS_VALUE) t -= m.stream->start_time;
  return av_rescale_q(t, m.stream->time_base, m.sampleTime);
}

// Makes m.shown the picture of `sample`: the last frame at or before it.
bool Advance(Movie& m, int64_t sample) {
  if (m.hasShown && m.shownSample == sample) return true;
  bool seek = !m.hasShown || sample < m.shownSample;
  if (!seek) {
    // Jump to a key frame only when it lies past the next frame to decode.
    int64_t next = m.hasPending ? m.pendingSample : m.shownSample + 1;
    seek = KeyFrameBefore(m, sample) > next;
  }
  if (seek && (m.hasShown || m.hasPending || m.drained)) SeekTo(m, sample);
  int64_t counter = m.hasShown ? m.shownSample : -1;
  for (;;) {
    AVFrame* next = nullptr;
    int64_t nextSample = 0;
    if (m.hasPending) {
      next = m.pending;
      nextSample = m.pendingSample;
      m.hasPending = false;
    } else {
      if (!ReceiveFrame(m)) break;
      std::swap(m.work, m.pending);
      next = m.pending;
      nextSample = SampleOf(m, next, counter + 1);
    }
    counter = nextSample;
    if (nextSample <= sample || !m.hasShown) {
      std::swap(m.shown, m.pending);
      av_frame_unref(m.pending);
      m.hasShown = true;
      m.shownSample = nextSample;
      if (nextSample >= sample) break;
    } else {
      m.hasPending = true;
      m.pendingSample = nextSample;
      break;
    }
  }
  return m.hasShown;
}

bool IsPaletted(const AVFrame* f) { return f->format == AV_PIX_FMT_PAL8 && f->data[1]; }

// Colours stored as 0xAARRGGBB words, as FFmpeg keeps a palette.
void CopyArgbPalette(const uint32_t* words, int count, host::Rgb* palette256) {
  for (int i = 0; i < 256; ++i) {
    const uint32_t c = i < count ? words[i] : 0;
    palette256[i] = host::Rgb{static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c)};
  }
}

// The colours through which a movie of more than 256 colours is shown: 3 bits
// of red, 3 of green, 2 of blue.
void FixedPalette(host::Rgb* palette256) {
  for (int i = 0; i < 256; ++i) {
    palette256[i].r = static_cast<uint8_t>(((i >> 5) & 7) * 255 / 7);
    palette256[i].g = static_cast<uint8_t>(((i >> 2) & 7) * 255 / 7);
    palette256[i].b = static_cast<uint8_t>((i & 3) * 255 / 3);
  }
}

// A paletted AVI stream keeps its colour table (blue, green, red, 0 per entry)
// at the end of its format block, which the demuxer hands on as extradata,
// with a "BottomUp" mark after it in some files.
void FormatBlockPalette(const AVCodecParameters* par, host::Rgb* palette256) {
  const int bits = par->bits_per_coded_sample;
  const int size = par->extradata ? par->extradata_size : 0;
  int tableBytes = bits > 0 && bits <= 8 ? std::min(4 << bits, size) : 0;
  const uint8_t* table = par->extradata + size - tableBytes;
  static const char kBottomUp[] = "BottomUp";
  if (size - tableBytes >= 9 && std::memcmp(par->extradata + size - 9, kBottomUp, 9) == 0) table -= 9;
  uint32_t words[256] = {};
  for (int i = 0; i < tableBytes / 4; ++i)
    words[i] = uint32_t{table[4 * i]} | uint32_t{table[4 * i + 1]} << 8 | uint32_t{table[4 * i + 2]} << 16;
  CopyArgbPalette(words, tableBytes / 4, palette256);
}

Movie* Find(int id) {
  auto it = g_movies.find(id);
  return it == g_movies.end() ? nullptr : it->second.get();
}

int MovieOpen(const char* path, host::MovieInfo* info) {
  if (!path || !info) return 0;
  av_log_set_level(AV_LOG_FATAL);
  auto m = std::make_unique<Movie>();
  if (!OpenInput(*m, path)) return 0;
  if (avformat_find_stream_info(m->format, nullptr) < 0) return 0;
  const AVCodec* codec = nullptr;
  int index = av_find_best_stream(m->format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  if (index < 0 || !codec) return 0;
  m->stream = m->format->streams[index];
  m->decoder = avcodec_alloc_context3(codec);
  if (!m->decoder || avcodec_parameters_to_context(m->decoder, m->stream->codecpar) < 0) return 0;
  m->decoder->thread_count = 1;
  if (avcodec_open2(m->decoder, codec, nullptr) < 0) return 0;
  m->packet = av_packet_alloc();
  m->work = av_frame_alloc();
  m->shown = av_frame_alloc();
  m->pending = av_frame_alloc();
  if (!m->packet || !m->work || !m->shown || !m->pending) return 0;

  const AVCodecParameters* par = m->stream->codecpar;
  if (par->width <= 0 || par->height <= 0 || par->width > kMaxSide || par->height > kMaxSide) return 0;
  // Samples per second as rate / scale: the container's frame rate, else the
  // stream's time base (an AVI's dwRate / dwScale).
  AVRational fps = m->stream->avg_frame_rate;
  if (fps.num <= 0 || fps.den <= 0) fps = m->stream->r_frame_rate;
  if (fps.num <= 0 || fps.den <= 0) fps = av_inv_q(m->stream->time_base);
  if (fps.num <= 0 || fps.den <= 0) return 0;
  m->sampleTime = av_inv_q(fps);
  int64_t samples = m->stream->nb_frames;
  if (samples <= 0 && m->stream->duration > 0)
    samples = av_rescale_q(m->stream->duration, m->stream->time_base, m->sampleTime);
  if (samples <= 0 && m->format->duration > 0)
    samples = av_rescale_q(m->format->duration, AVRational{1, AV_TIME_BASE}, m->sampleTime);
  m->info.width = par->width;
  m->info.height = par->height;
  m->info.rate = static_cast<uint32_t>(fps.num);
  m->info.scale = static_cast<uint32_t>(fps.den);
  m->info.samples = static_cast<int32_t>(std::clamp<int64_t>(samples, 0, INT32_MAX));
  *info = m->info;
  int id = g_nextMovie++;
  g_movies[id] = std::move(m);
  return id;
}

bool MovieDecodeRgb565(int id, int sample, uint16_t* dst, int pitchPixels) {
  Movie* m = Find(id);
  if (!m || !dst || sample < 0 || pitchPixels < m->info.width || !Advance(*m, sample)) return false;
  const AVFrame* f = m->shown;
  if (f->width <= 0 || f->height <= 0) return false;
  // A picture of another size than the movie announced is scaled to it, so
  // the caller's buffer is never overrun.
  m->sws = sws_getCachedContext(m->sws, f->width, f->height, static_cast<AVPixelFormat>(f->format),
                                m->info.width, m->info.height, AV_PIX_FMT_RGB565, SWS_POINT, nullptr,
                                nullptr, nullptr);
  if (!m->sws) return false;
  uint8_t* planes[4] = {reinterpret_cast<uint8_t*>(dst), nullptr, nullptr, nullptr};
  int strides[4] = {pitchPixels * 2, 0, 0, 0};
  return sws_scale(m->sws, f->data, f->linesize, 0, f->height, planes, strides) > 0;
}

bool MovieDecodeIndexed(int id, int sample, uint8_t* dst, int pitch, host::Rgb* palette256) {
  Movie* m = Find(id);
  if (!m || !dst || !palette256 || sample < 0 || pitch < m->info.width || !Advance(*m, sample)) return false;
  const AVFrame* f = m->shown;
  const int w = m->info.width, h = m->info.height;
  if (IsPaletted(f) && f->width == w && f->height == h) {
    for (int y = 0; y < h; ++y)
      std::copy_n(f->data[0] + static_cast<size_t>(y) * f->linesize[0], w, dst + static_cast<size_t>(y) * pitch);
    CopyArgbPalette(reinterpret_cast<const uint32_t*>(f->data[1]), 256, palette256);
    return true;
  }
  // A movie of more colours is shown through a fixed 3-3-2 palette.
  m->sws = sws_getCachedContext(m->sws, f->width, f->height, static_cast<AVPixelFormat>(f->format), w, h,
                                AV_PIX_FMT_RGB24, SWS_POINT, nullptr, nullptr, nullptr);
  if (!m->sws) return false;
  m->rgb.resize(static_cast<size_t>(w) * h * 3);
  uint8_t* planes[4] = {m->rgb.data(), nullptr, nullptr, nullptr};
  int strides[4] = {w * 3, 0, 0, 0};
  if (sws_scale(m->sws, f->data, f->linesize, 0, f->height, planes, strides) <= 0) return false;
  for (int y = 0; y < h; ++y) {
    const uint8_t* src = m->rgb.data() + static_cast<size_t>(y) * w * 3;
    uint8_t* row = dst + static_cast<size_t>(y) * pitch;
    for (int x = 0; x < w; ++x) row[x] = (src[x * 3] & 0xE0) | ((src[x * 3 + 1] >> 3) & 0x1C) | (src[x * 3 + 2] >> 6);
  }
  FixedPalette(palette256);
  return true;
}

bool MoviePalette(int id, host::Rgb* palette256) {
  Movie* m = Find(id);
  if (!m || !palette256) return false;
  if (m->decoder->pix_fmt != AV_PIX_FMT_PAL8) {
    FixedPalette(palette256);
    return true;
  }
  // The first sample carries the colours the decoder hands with every sample;
  // a movie without one still has them in its format block.
  if (m->info.samples > 0 && Advance(*m, 0) && IsPaletted(m->shown)) {
    CopyArgbPalette(reinterpret_cast<const uint32_t*>(m->shown->data[1]), 256, palette256);
  } else {
    FormatBlockPalette(m->stream->codecpar, palette256);
  }
  return true;
}

void MovieClose(int id) { g_movies.erase(id); }

}  // namespace

extern "C" __attribute__((visibility("default"))) const MovieModuleCalls* QorMovieModuleCalls() {
  static const MovieModuleCalls calls{&MovieOpen, &MovieDecodeRgb565, &MovieDecodeIndexed, &MoviePalette, &MovieClose};
  return &calls;
}
