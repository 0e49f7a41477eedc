// One palette entry as the data files and the display keep it.
#pragma once

#include <cstdint>

struct PalEntry {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  uint8_t flags = 0;
};
