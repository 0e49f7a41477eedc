// Sound effects from RIFF WAVE files (type key "wave"), each in its own sound
// buffer ready to play.
#pragma once

#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/host/host.h"
#include "engine/platform/sound.h"

class CWave : public CRes {
 public:
  CObject* CreateObject() const override { return new (std::nothrow) CWave; }
  // Boxes: "Wave :: Cannot find File : <path>", "Not Even RIFF", "Not a WAV".
  // A file that is read but holds no format or no samples loads as silent.
  bool Load(const std::string& path) override;
  // Parses a file image already in memory (what Load does after reading).
  bool LoadBytes(std::vector<uint8_t> bytes);
  void Free();

  uint32_t dataSize = 0;                   // bytes of samples that are really in the image
  std::optional<host::PcmFormat> format;   // the "fmt " chunk, decoded
  const uint8_t* data = nullptr;           // the samples, inside `image`
  std::vector<uint8_t> image;              // the whole file
  SoundBuffer buffer;
};
