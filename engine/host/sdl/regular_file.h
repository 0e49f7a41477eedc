// Opening a file named by data only when it is a plain file: a named pipe
// would block the game until someone writes to it, a device may do anything,
// and a directory is no sound or movie.
#pragma once

#include <cstdio>
#include <string>

namespace sdlhost {

// The file opened for reading, or null when it is missing or not a regular file.
std::FILE* OpenRegularFile(const std::string& path);

}  // namespace sdlhost
