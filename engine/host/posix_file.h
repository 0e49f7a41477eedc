// File services that both hosts take from the operating system in the same
// way, so that the tests' fake host writes files exactly as the programs do.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace host::posix {

inline std::FILE* CreateFileAnew(const char* path) {
  // Whatever file or link stood at the name goes first (unlink never follows a
  // link); creating exclusively, without following links, then makes sure the
  // file written is the one made here. A directory there stays, and fails it.
  if (!path || (unlink(path) != 0 && errno != ENOENT)) return nullptr;
  const int fd = open(path, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  std::FILE* file = fdopen(fd, "w+b");
  if (!file) close(fd);
  return file;
}

}  // namespace host::posix
