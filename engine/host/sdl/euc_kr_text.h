// The game's texts are EUC-KR bytes; the desktop shows UTF-8.
#pragma once

#include <string>

namespace sdlhost {

// UTF-8 of an EUC-KR text. A byte that is no EUC-KR text (0x80..0xA0, 0xFF, a
// lead byte without its second byte, a pair outside the character set) is
// shown as \xHH, so that it stays visible and a file named in a box can be found.
std::string EucKrToUtf8(const char* text);

}  // namespace sdlhost
