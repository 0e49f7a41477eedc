#include "engine/platform/font.h"

#include "engine/core/disk_file.h"

uint8_t HangulFont[kHangulFontBytes];
uint8_t LatinFont[kLatinFontBytes];

// Only the table's size is read, so a longer file is cut and a short one
// leaves the rest of the table as it was.
static int LoadTable(const std::string& path, uint8_t* table, uint32_t size) {
  DiskFile file;
  if (!file.Open(path, DiskFile::kRead)) return 0;
  file.ReadUpTo(table, size);
  file.Close();
  return 1;
}

int LoadHangulFont(const std::string& path) { return LoadTable(path, HangulFont, kHangulFontBytes); }
int LoadLatinFont(const std::string& path) { return LoadTable(path, LatinFont, kLatinFontBytes); }
