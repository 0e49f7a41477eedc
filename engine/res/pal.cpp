/*
 * Loads 256-entry palettes stored as four bytes per entry, in red, green, blue, flags order. CPal
 * and CCharPal share the reading, and only CCharPal puts its entries on the display at load.
 */
#include "engine/res/pal.h"

#include <vector>

#include "engine/res/load_report.h"

static const RegisterResource<CPal> kRegPal("pal");
static const RegisterResource<CCharPal> kRegCharPal("charpal");

constexpr size_t kPalBytes = 256 * 4;

// Only the first 1,024 bytes count; a shorter file leaves the entries 0.
static bool ReadEntries(const uint8_t* data, size_t size, PalEntry* entries) {
  // Zeroed first, so a short or missing file leaves all entries 0 rather than stale values.
  for (int i = 0; i < 256; ++i) entries[i] = PalEntry();
  if (size < kPalBytes) return false;
  for (int i = 0; i < 256; ++i) {
    entries[i].red = data[4 * i];
    entries[i].green = data[4 * i + 1];
    entries[i].blue = data[4 * i + 2];
    entries[i].flags = data[4 * i + 3];
  }
  return true;
}

// Both palette files: the entries of the file, or all 0 when it is missing.
static bool LoadEntries(const std::string& path, PalEntry* entries) {
  std::vector<uint8_t> bytes;
  if (!ReadResourceFile(path, "Pal :: Cannot find File : ", &bytes)) {
    // Size 0 returns before any data is touched, so only the zeroing runs.
    ReadEntries(nullptr, 0, entries);
    return false;
  }
  return ReadEntries(bytes.data(), bytes.size(), entries);
}

bool CPal::LoadBytes(const uint8_t* data, size_t size) { return ReadEntries(data, size, entries); }

bool CPal::Load(const std::string& path) { return LoadEntries(path, entries); }

bool CCharPal::LoadBytes(const uint8_t* data, size_t size) { return ReadEntries(data, size, entries); }

bool CCharPal::Load(const std::string& path) {
  // A missing or short file returns before this, leaving the display's entries as they were.
  if (!LoadEntries(path, entries)) return false;
  ApplyCharColours();
  return true;
}
