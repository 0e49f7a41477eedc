// Real decoding: AVIs made at test time by Debian's ffmpeg program with the
// codecs of the era, read back through the host's movie service.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/host/host.h"
#include "tests/support/scratch_dir.h"
#include "tests/sdl/returns_on_its_own.h"
#include "tools/datakit/avi_writer.h"

namespace {

constexpr int kW = 320, kH = 240, kSamples = 12;

const host::Rgb kColours[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}, {0, 0, 0}, {255, 255, 0}};

// Sample k: its left half in colour k % 6, its right half in colour (k + 1) % 6.
host::Rgb LeftOf(int k) { return kColours[k % 6]; }
host::Rgb RightOf(int k) { return kColours[(k + 1) % 6]; }

void WriteSource(const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  for (int k = 0; k < kSamples; ++k) {
    std::string row;
    for (int x = 0; x < kW; ++x) {
      host::Rgb c = x < kW / 2 ? LeftOf(k) : RightOf(k);
      row += static_cast<char>(c.r);
      row += static_cast<char>(c.g);
      row += static_cast<char>(c.b);
    }
    for (int y = 0; y < kH; ++y) out << row;
  }
}

bool HaveFfmpeg() { return std::system("ffmpeg -version > /dev/null 2>&1") == 0; }

bool Encode(const std::string& codecArgs, const std::string& out) {
  std::string command = "ffmpeg -v error -y -f rawvideo -pix_fmt rgb24 -s 320x240 -r 15 -i in.rgb " + codecArgs +
                        " " + out + " > /dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

bool Near(host::Rgb a, host::Rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

host::Rgb From565(uint16_t p) {
  int r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
  return {static_cast<uint8_t>(r << 3 | r >> 2), static_cast<uint8_t>(g << 2 | g >> 4),
          static_cast<uint8_t>(b << 3 | b >> 2)};
}

std::string Show(host::Rgb c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

struct Codec {
  const char* name;
  const char* args;
  int tolerance;  // lossy codecs may move a colour a little
};

const Codec kCodecs[] = {
    {"Microsoft Video 1", "-c:v msvideo1 -pix_fmt rgb555le", 8},
    {"Cinepak", "-c:v cinepak", 24},
    {"8-bit raw with a palette",
     "-vf 'split[a][b];[a]palettegen=max_colors=16:reserve_transparent=0[p];[b][p]paletteuse=dither=none' "
     "-c:v rawvideo -pix_fmt pal8",
     0},
};

// Samples asked for in this order: in sequence, skipping ahead, back, repeated.
const int kOrder[] = {0, 1, 2, 5, 11, 3, 3, 4, 0, 10};

}  // namespace

TEST(SdlMovie, EraCodecsDecodeToTheirColoursInAnyOrder) {
  if (!HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  ScratchDir dir("sdlmovie");
  WriteSource("in.rgb");
  for (const Codec& codec : kCodecs) {
    SCOPED_TRACE(codec.name);
    ASSERT_TRUE(Encode(codec.args, "movie.avi"));
    host::MovieInfo info;
    int id = host::MovieOpen("movie.avi", &info);
    ASSERT_GT(id, 0);
    EXPECT_EQ(info.width, kW);
    EXPECT_EQ(info.height, kH);
    EXPECT_EQ(info.rate, 15u);
    EXPECT_EQ(info.scale, 1u);
    EXPECT_EQ(info.samples, kSamples);

    // Rows at a pitch wider than the picture: the gap is never written.
    const int pitch = kW + 8;
    std::vector<uint16_t> picture(static_cast<size_t>(pitch) * kH, 0xBEEF);
    std::vector<uint8_t> indices(static_cast<size_t>(pitch) * kH, 0xEE);
    host::Rgb palette[256];
    for (int k : kOrder) {
      SCOPED_TRACE("sample " + std::to_string(k));
      ASSERT_TRUE(host::MovieDecodeRgb565(id, k, picture.data(), pitch));
      for (int y : {0, kH / 2, kH - 1}) {
        const uint16_t* row = picture.data() + static_cast<size_t>(y) * pitch;
        EXPECT_TRUE(Near(From565(row[kW / 4]), LeftOf(k), codec.tolerance + 8)) << Show(From565(row[kW / 4]));
        EXPECT_TRUE(Near(From565(row[3 * kW / 4]), RightOf(k), codec.tolerance + 8)) << Show(From565(row[3 * kW / 4]));
        EXPECT_EQ(row[kW], 0xBEEF);
      }
      ASSERT_TRUE(host::MovieDecodeIndexed(id, k, indices.data(), pitch, palette));
      for (int y : {0, kH / 2, kH - 1}) {
        const uint8_t* row = indices.data() + static_cast<size_t>(y) * pitch;
        // The 3-3-2 palette of the full-colour codecs is coarse.
        int tolerance = codec.tolerance == 0 ? 0 : 40;
        EXPECT_TRUE(Near(palette[row[kW / 4]], LeftOf(k), tolerance)) << Show(palette[row[kW / 4]]);
        EXPECT_TRUE(Near(palette[row[3 * kW / 4]], RightOf(k), tolerance)) << Show(palette[row[3 * kW / 4]]);
        EXPECT_EQ(row[kW], 0xEE);
      }
    }
    EXPECT_FALSE(host::MovieDecodeRgb565(id, -1, picture.data(), pitch));
    EXPECT_FALSE(host::MovieDecodeRgb565(id, 0, picture.data(), kW - 1));  // rows too short
    host::MovieClose(id);
    EXPECT_FALSE(host::MovieDecodeRgb565(id, 0, picture.data(), pitch));
  }
}

TEST(SdlMovie, BrokenFilesAreRefusedOrDecodeWithoutHarm) {
  if (!HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  ScratchDir dir("sdlmoviebad");
  WriteSource("in.rgb");
  ASSERT_TRUE(Encode("-c:v msvideo1 -pix_fmt rgb555le", "good.avi"));
  std::ifstream in("good.avi", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ScratchDir::Write("half.avi", bytes.substr(0, bytes.size() / 2));
  ScratchDir::Write("header.avi", bytes.substr(0, 300));
  ScratchDir::Write("noise.avi", std::string(5000, '\x5A'));
  ScratchDir::Write("empty.avi", std::string());
  host::MovieInfo info;
  EXPECT_EQ(host::MovieOpen("missing.avi", &info), 0);
  EXPECT_EQ(host::MovieOpen("noise.avi", &info), 0);
  EXPECT_EQ(host::MovieOpen("empty.avi", &info), 0);
  EXPECT_EQ(host::MovieOpen(nullptr, &info), 0);
  for (const char* name : {"half.avi", "header.avi"}) {
    SCOPED_TRACE(name);
    host::MovieInfo i;
    int id = host::MovieOpen(name, &i);
    if (!id) continue;  // refusing is fine; decoding must then be harmless
    std::vector<uint16_t> picture(static_cast<size_t>(i.width) * i.height);
    for (int k : kOrder) host::MovieDecodeRgb565(id, k, picture.data(), i.width);
    host::MovieClose(id);
  }
}

// Our own writer's movies (uncompressed 8-bit, RLE8, uncompressed 16-bit)
// decode to exactly the colours written, with and without an index.
TEST(SdlMovie, DatakitMoviesDecodeExactly) {
  ScratchDir dir("sdlmoviekit");
  datakit::AviSpec base;
  base.rate = 15;
  for (int i = 0; i < 6; ++i) base.palette[i + 1] = {kColours[i].r, kColours[i].g, kColours[i].b};
  for (int k = 0; k < kSamples; ++k) {
    std::vector<uint8_t> f8(static_cast<size_t>(kW) * kH);
    std::vector<uint16_t> f16(f8.size());
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        int colour = x < kW / 2 ? k % 6 : (k + 1) % 6;
        f8[static_cast<size_t>(y) * kW + x] = static_cast<uint8_t>(colour + 1);
        f16[static_cast<size_t>(y) * kW + x] = datakit::Rgb555(kColours[colour].r, kColours[colour].g, kColours[colour].b);
      }
    base.frames8.push_back(std::move(f8));
    base.frames16.push_back(std::move(f16));
  }
  struct Case {
    const char* name;
    datakit::AviCodec codec;
    bool index;
  } cases[] = {
      {"raw 8-bit", datakit::AviCodec::kRaw8, true},
      {"RLE8", datakit::AviCodec::kRle8, true},
      {"raw 16-bit", datakit::AviCodec::kRaw16, true},
      {"RLE8 without an index", datakit::AviCodec::kRle8, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    datakit::AviSpec spec = base;
    spec.codec = c.codec;
    spec.writeIndex = c.index;
    ASSERT_TRUE(datakit::SaveAvi("kit.avi", spec));
    host::MovieInfo info;
    int id = host::MovieOpen("kit.avi", &info);
    ASSERT_GT(id, 0);
    EXPECT_EQ(info.width, kW);
    EXPECT_EQ(info.height, kH);
    EXPECT_EQ(info.samples, kSamples);
    std::vector<uint16_t> picture(static_cast<size_t>(kW) * kH);
    std::vector<uint8_t> indices(picture.size());
    host::Rgb palette[256];
    for (int k : kOrder) {
      SCOPED_TRACE("sample " + std::to_string(k));
      ASSERT_TRUE(host::MovieDecodeRgb565(id, k, picture.data(), kW));
      ASSERT_TRUE(host::MovieDecodeIndexed(id, k, indices.data(), kW, palette));
      for (int y : {0, kH - 1}) {
        for (int x : {0, kW / 2 - 1, kW / 2, kW - 1}) {
          host::Rgb want = x < kW / 2 ? LeftOf(k) : RightOf(k);
          uint16_t p = picture[static_cast<size_t>(y) * kW + x];
          EXPECT_TRUE(Near(From565(p), want, 8)) << x << "," << y << ": " << Show(From565(p));
          host::Rgb q = palette[indices[static_cast<size_t>(y) * kW + x]];
          int tolerance = c.codec == datakit::AviCodec::kRaw16 ? 40 : 0;
          EXPECT_TRUE(Near(q, want, tolerance)) << x << "," << y << ": " << Show(q);
        }
      }
    }
    host::MovieClose(id);
  }
}

// The colours of a movie are known as soon as it is open, before any sample is
// decoded and also when it has no samples; they are the ones the samples bring.
TEST(SdlMovie, TheColoursAreKnownBeforeAnySample) {
  ScratchDir dir("sdlmoviepalette");
  datakit::AviSpec base;
  for (int i = 0; i < 256; ++i) base.palette[i] = {uint8_t(i), uint8_t(255 - i), uint8_t(i * 7)};
  struct Case {
    const char* name;
    datakit::AviCodec codec;
    int samples;
  } cases[] = {
      {"raw 8-bit", datakit::AviCodec::kRaw8, 2},
      {"RLE8", datakit::AviCodec::kRle8, 2},
      {"raw 8-bit without samples", datakit::AviCodec::kRaw8, 0},
      {"RLE8 without samples", datakit::AviCodec::kRle8, 0},
      {"raw 16-bit", datakit::AviCodec::kRaw16, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    datakit::AviSpec spec = base;
    spec.codec = c.codec;
    for (int k = 0; k < c.samples; ++k) {
      spec.frames8.emplace_back(static_cast<size_t>(kW) * kH, uint8_t(k + 3));
      spec.frames16.emplace_back(static_cast<size_t>(kW) * kH, datakit::Rgb555(255, 0, 0));
    }
    ASSERT_TRUE(datakit::SaveAvi("kit.avi", spec));
    host::MovieInfo info;
    const int id = host::MovieOpen("kit.avi", &info);
    ASSERT_GT(id, 0);
    ASSERT_EQ(info.samples, c.samples);
    host::Rgb before[256];
    ASSERT_TRUE(host::MoviePalette(id, before));
    if (c.codec != datakit::AviCodec::kRaw16) {
      for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(before[i].r, spec.palette[i].r) << i;
        EXPECT_EQ(before[i].g, spec.palette[i].g) << i;
        EXPECT_EQ(before[i].b, spec.palette[i].b) << i;
      }
    }
    if (c.samples > 0) {
      std::vector<uint8_t> indices(static_cast<size_t>(kW) * kH);
      host::Rgb shown[256];
      ASSERT_TRUE(host::MovieDecodeIndexed(id, 1, indices.data(), kW, shown));
      for (int i = 0; i < 256; ++i) EXPECT_TRUE(Near(before[i], shown[i], 0)) << i;
    }
    host::MovieClose(id);
    EXPECT_FALSE(host::MoviePalette(id, before));
  }
}

namespace {

// A small 8-bit movie of two samples.
bool SaveSmallMovie(const std::string& path) {
  datakit::AviSpec spec;
  spec.frames8.assign(2, std::vector<uint8_t>(static_cast<size_t>(kW) * kH, 3));
  return datakit::SaveAvi(path, spec);
}

// A listener on 127.0.0.1 that counts the connections made to it, answering
// each by closing it.
class Listener {
 public:
  Listener() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0 || listen(fd_, 8) != 0)
      return;
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] {
      while (!stop_) {
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, 20) <= 0) continue;
        int client = accept(fd_, nullptr, nullptr);
        if (client < 0) continue;
        ++connections_;
        close(client);  // no answer: a reader gives up at once
      }
    });
  }
  ~Listener() {
    Stop();
    if (fd_ >= 0) close(fd_);
  }
  int Port() const { return port_; }
  // Every connection made so far: the ones taken, and the ones still waiting
  // in the listening socket's queue, where the kernel puts each as it is made;
  // so no time has to be left for them to be taken.
  int Connections() {
    Stop();
    pollfd p{fd_, POLLIN, 0};
    while (fd_ >= 0 && poll(&p, 1, 0) > 0) {
      int client = accept(fd_, nullptr, nullptr);
      if (client < 0) break;
      ++connections_;
      close(client);
    }
    return connections_;
  }

 private:
  void Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }

  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  std::thread thread_;
};

}  // namespace

// A movie's name is a local file and nothing else: a URL never makes the game
// touch the network, and FFmpeg's other protocols (file:, concat:, subfile:)
// are not read as such, even when they would name a movie that is there.
TEST(SdlMovie, NamesNeverReachTheNetworkOrOtherProtocols) {
  ScratchDir dir("sdlmovienet");
  ASSERT_TRUE(SaveSmallMovie("kit.avi"));
  Listener listener;
  ASSERT_GT(listener.Port(), 0);
  const std::string server = "127.0.0.1:" + std::to_string(listener.Port());
  ScratchDir::Write("list.m3u8", "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nhttp://" + server +
                                     "/x.avi\n#EXT-X-ENDLIST\n");
  ScratchDir::Write("list.ffconcat", "ffconcat version 1.0\nfile kit.avi\nfile http://" + server + "/x.avi\n");
  host::MovieInfo info;
  ASSERT_GT(host::MovieOpen("kit.avi", &info), 0);
  for (const std::string& name : {"http://" + server + "/x.avi", "tcp://" + server, std::string("file:kit.avi"),
                                  std::string("concat:kit.avi|kit.avi"), std::string("subfile:,start,0,end,0,:kit.avi")}) {
    SCOPED_TRACE(name);
    const int id = host::MovieOpen(name.c_str(), &info);
    EXPECT_EQ(id, 0);
    host::MovieClose(id);
  }
  // Files that name other resources inside: nothing they name is opened.
  for (const char* name : {"list.m3u8", "list.ffconcat"}) {
    SCOPED_TRACE(name);
    const int id = host::MovieOpen(name, &info);
    std::vector<uint16_t> picture(static_cast<size_t>(kW) * kH);
    if (id && info.width == kW && info.height == kH) host::MovieDecodeRgb565(id, 1, picture.data(), kW);
    host::MovieClose(id);
  }
  EXPECT_EQ(listener.Connections(), 0);
}

// A named pipe or a directory by the movie's name is refused at once.
TEST(SdlMovie, APipeOrADirectoryIsNoMovie) {
  ScratchDir dir("sdlmoviepipe");
  ASSERT_EQ(mkfifo("pipe.avi", 0600), 0);
  std::filesystem::create_directories("folder.avi");
  for (const char* name : {"pipe.avi", "folder.avi"}) {
    SCOPED_TRACE(name);
    int id = -1;
    EXPECT_TRUE(ReturnsOnItsOwn(
        [&id, name] {
          host::MovieInfo info;
          id = host::MovieOpen(name, &info);
        },
        {"pipe.avi"}));
    EXPECT_EQ(id, 0);
    host::MovieClose(id);
  }
}
