// Boxes of the real host wait for a click. While a NoDisplay lives, no X
// display can be reached, so a box is only written to stderr, where a test can
// read it.
#pragma once

#include <cstdlib>
#include <string>

class NoDisplay {
 public:
  NoDisplay() : display_(std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "") { unsetenv("DISPLAY"); }
  ~NoDisplay() {
    if (!display_.empty()) setenv("DISPLAY", display_.c_str(), 1);
  }
  NoDisplay(const NoDisplay&) = delete;
  NoDisplay& operator=(const NoDisplay&) = delete;

 private:
  std::string display_;
};
