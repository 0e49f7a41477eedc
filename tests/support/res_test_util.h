// Helpers for the resource loader tests: bytes written by hand, the files
// they are loaded from and the boxes a load showed.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/host/fake/fake_host.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/test_support.h"

using Bytes = std::vector<uint8_t>;
using Texts = std::vector<std::string>;

// One hand-written file of a loader's table: whether it loads and the boxes
// the load shows.
struct FileCase {
  const char* name;
  Bytes bytes;
  bool ok;
  Texts boxes;
};

// A loader test: the engine at its start, in a working directory of its own.
class LoaderTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetEngineGlobals(); }
  ScratchDir dir{"loader"};
};

// Writes the bytes as `file` and loads that into `res`; only this load's boxes
// are left to see.
template <class Res>
bool LoadBytes(Res& res, const char* file, const Bytes& bytes) {
  fakehost::Reset();
  ScratchDir::Write(file, bytes);
  return res.Load(file);
}

// "4D 50 00 01" -> the bytes; any non-hex character separates.
inline std::vector<uint8_t> Hex(const std::string& text) {
  std::vector<uint8_t> out;
  int nibbles = 0, value = 0;
  auto digit = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  for (char c : text) {
    int d = digit(c);
    if (d < 0) {
      if (nibbles) out.push_back(static_cast<uint8_t>(value));
      nibbles = value = 0;
      continue;
    }
    value = value * 16 + d;
    if (++nibbles == 2) {
      out.push_back(static_cast<uint8_t>(value));
      nibbles = value = 0;
    }
  }
  if (nibbles) out.push_back(static_cast<uint8_t>(value));
  return out;
}

inline std::vector<uint8_t> operator+(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The texts of the boxes shown so far.
inline std::vector<std::string> BoxTexts() {
  std::vector<std::string> texts;
  for (const auto& box : fakehost::Boxes()) texts.push_back(box.text);
  return texts;
}

inline const char* kVersionBox = "Unsupported Version. Content may be corrupted";
