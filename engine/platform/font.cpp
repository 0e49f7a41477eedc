#include "engine/platform/font.h"

bool LoadHangulFont(const std::string&) { return false; }
bool LoadLatinFont(const std::string&) { return false; }
