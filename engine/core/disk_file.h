// The file object of every loader, the fonts and the save file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/data_path.h"

class DiskFile {
 public:
  enum Mode { kRead = 0, kCreate = 1 };
  enum Origin { kBegin = 0, kCurrent = 1, kEnd = 2 };

  DiskFile() = default;
  DiskFile(const DiskFile&) = delete;
  DiskFile& operator=(const DiskFile&) = delete;
  // Closes a file its user forgot to close, so no handle leaks.
  ~DiskFile() { Close(); }

  // Mode 0: read only, the file must exist and be a plain file (a directory or a
  // pipe would fail or block later). Mode 1: read and write, created anew: a
  // file or a symbolic link at the name is replaced, never written through.
  bool Open(const std::string& path, int mode);
  // True only when all `count` bytes were moved.
  bool Read(void* buffer, uint32_t count);
  // Reads at most `count` bytes; returns how many were moved.
  uint32_t ReadUpTo(void* buffer, uint32_t count);
  bool Write(const void* buffer, uint32_t count);
  // Flushes written bytes to the disk; false when that failed.
  bool Flush();
  void Close();
  int64_t Seek(int64_t offset, int origin);
  int64_t GetSize();
  bool IsOpen() const { return file_ != nullptr; }

 private:
  std::FILE* file_ = nullptr;
};


// Reads a whole file; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string* bytes);

// What the loaders need to tell apart: a missing file has its own message.
enum class FileRead { kOk, kCannotOpen, kReadFailed };
FileRead ReadFileBytes(const std::string& path, std::vector<uint8_t>* bytes);
