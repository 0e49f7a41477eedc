/*
 * Wraps a C stdio stream for the loaders and the save file. Open resolves the data path and sets
 * the stream. The read, write, seek and size calls return a failure value on a closed file, and
 * ReadFileBytes opens, sizes and reads a whole file in one pass.
 */
#include "engine/core/disk_file.h"

#include <filesystem>
#include <system_error>

#include "engine/host/host.h"

namespace fs = std::filesystem;

bool DiskFile::Open(const std::string& path, int mode) {
  // Reopening first closes any earlier stream. A mode other than kRead or kCreate leaves the file
  // closed and returns false.
  Close();
  if (mode == kRead) {
    std::string resolved = ResolveDataPath(path);
    std::error_code ec;
    if (!fs::is_regular_file(resolved, ec)) return false;
    file_ = std::fopen(resolved.c_str(), "rb");
  } else if (mode == kCreate) {
    file_ = host::CreateFileAnew(ResolveDataPath(path).c_str());
  }
  return file_ != nullptr;
}

bool DiskFile::Read(void* buffer, uint32_t count) {
  if (!file_) return false;
  // A zero count succeeds without calling fread. A short read returns false, yet the position has
  // still moved past the bytes it did read.
  if (count == 0) return true;
  return std::fread(buffer, 1, count, file_) == count;
}

uint32_t DiskFile::ReadUpTo(void* buffer, uint32_t count) {
  if (!file_ || count == 0) return 0;
  return static_cast<uint32_t>(std::fread(buffer, 1, count, file_));
}

bool DiskFile::Write(const void* buffer, uint32_t count) {
  if (!file_) return false;
  if (count == 0) return true;
  return std::fwrite(buffer, 1, count, file_) == count;
}

bool DiskFile::Flush() {
  if (!file_) return false;
  if (std::fflush(file_) != 0) return false;
  return host::SyncFile(file_);
}

void DiskFile::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

int64_t DiskFile::Seek(int64_t offset, int origin) {
  if (!file_) return -1;
  // Any origin other than kBegin or kCurrent seeks from the end. The result is the new position,
  // or -1.
  int whence = origin == kBegin ? SEEK_SET : origin == kCurrent ? SEEK_CUR : SEEK_END;
  if (std::fseek(file_, static_cast<long>(offset), whence) != 0) return -1;
  return std::ftell(file_);
}

int64_t DiskFile::GetSize() {
  if (!file_) return 0;
  long here = std::ftell(file_);
  if (std::fseek(file_, 0, SEEK_END) != 0) return 0;
  long size = std::ftell(file_);
  // The earlier position is restored, so asking for the size does not disturb a read in progress.
  std::fseek(file_, here, SEEK_SET);
  return size < 0 ? 0 : size;
}

bool ReadWholeFile(const std::string& path, std::string* bytes) {
  std::vector<uint8_t> data;
  bytes->clear();
  if (ReadFileBytes(path, &data) != FileRead::kOk) return false;
  bytes->assign(data.begin(), data.end());
  return true;
}

FileRead ReadFileBytes(const std::string& path, std::vector<uint8_t>* bytes) {
  bytes->clear();
  DiskFile file;
  if (!file.Open(path, DiskFile::kRead)) return FileRead::kCannotOpen;
  int64_t size = file.GetSize();
  // Our data files are far below this; a larger one is not ours to read.
  constexpr int64_t kMaxFile = int64_t{1} << 30;
  if (size < 0 || size > kMaxFile) return FileRead::kReadFailed;
  bytes->resize(static_cast<size_t>(size));
  // An empty file succeeds with an empty vector. The 1 GiB cap keeps the size within Read's
  // uint32_t count.
  bool ok = size == 0 || file.Read(bytes->data(), static_cast<uint32_t>(size));
  file.Close();
  if (!ok) {
    bytes->clear();
    return FileRead::kReadFailed;
  }
  return FileRead::kOk;
}
