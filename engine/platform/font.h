// The two bitmap fonts.
#pragma once

#include <string>

bool LoadHangulFont(const std::string& path);
bool LoadLatinFont(const std::string& path);
