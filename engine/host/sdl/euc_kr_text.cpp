/*
 * Turns EUC-KR text into UTF-8 one byte or one pair at a time: bytes below 0x80 pass through, and
 * a pair of bytes in 0xA1..0xFE goes through a single SDL iconv converter opened for the call. Any
 * byte it cannot convert is written as \xHH.
 */
#include "engine/host/sdl/euc_kr_text.h"

#include <SDL.h>

#include <cstdio>

namespace sdlhost {

namespace {

bool IsPairByte(unsigned char b) { return b >= 0xA1 && b <= 0xFE; }

void AppendValue(std::string* out, unsigned char b) {
  // "\x" and two hex digits take four characters; the fifth holds the terminating zero.
  char text[5];
  std::snprintf(text, sizeof text, "\\x%02X", b);
  *out += text;
}

// One two-byte character through the converter; false when it has none.
bool AppendPair(SDL_iconv_t converter, const unsigned char* pair, std::string* out) {
  if (converter == reinterpret_cast<SDL_iconv_t>(-1)) return false;
  const char* in = reinterpret_cast<const char*>(pair);
  size_t inLeft = 2;
  char utf8[8];
  char* at = utf8;
  size_t outLeft = sizeof utf8;
  const size_t result = SDL_iconv(converter, &in, &inLeft, &at, &outLeft);
  // Every SDL_iconv error code lies at or above SDL_ICONV_EINVAL. A pair it leaves partly unread
  // also counts as no character.
  if (result >= SDL_ICONV_EINVAL || inLeft != 0) {
    SDL_iconv(converter, nullptr, nullptr, nullptr, nullptr);  // back to the start state
    return false;
  }
  out->append(utf8, static_cast<size_t>(at - utf8));
  return true;
}

}  // namespace

std::string EucKrToUtf8(const char* text) {
  std::string out;
  if (!text) return out;
  // When opening fails, the converter is -1 and AppendPair refuses every pair, so each pair is
  // written as \xHH.
  SDL_iconv_t converter = SDL_iconv_open("UTF-8", "EUC-KR");
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p;) {
    if (*p < 0x80) {
      out += static_cast<char>(*p++);
    } else if (IsPairByte(p[0]) && IsPairByte(p[1])) {
      if (!AppendPair(converter, p, &out)) {
        AppendValue(&out, p[0]);
        AppendValue(&out, p[1]);
      }
      p += 2;
    } else {
      AppendValue(&out, *p++);
    }
  }
  if (converter != reinterpret_cast<SDL_iconv_t>(-1)) SDL_iconv_close(converter);
  return out;
}

}  // namespace sdlhost
