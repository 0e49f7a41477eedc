#include "engine/host/sdl/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sdlhost {

std::FILE* OpenRegularFile(const std::string& path) {
  // Looked at before opening, so that no device is ever opened; and again
  // through the opened file, in case the name changed in between. Opening
  // without blocking lets a pipe that slipped in be refused at once.
  struct stat named;
  if (path.empty() || stat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) return nullptr;
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat opened;
  const int flags = fcntl(fd, F_GETFL);
  if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || flags < 0 ||
      fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    close(fd);
    return nullptr;
  }
  std::FILE* file = fdopen(fd, "rb");
  if (!file) close(fd);
  return file;
}

}  // namespace sdlhost
