// The assistant sign's hint texts: five lines each, an empty line drawing nothing.
#pragma once

#include <cstdint>

constexpr int kHintCount = 37;
constexpr int kHintLines = 5;

extern const char* const kHintTexts[kHintCount][kHintLines];

// Line 0..4 of hint id, or null for an id or line outside the table.
const char* HintLine(int32_t id, int line);
