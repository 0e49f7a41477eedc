// The three depth bands of the layered views, by truncated actor depth. The
// bounds belong to both neighbouring bands: an actor at exactly 0 is drawn
// behind and in front of the middle layer, one at 65535 around the front layer.
#pragma once

#include <cstdint>

constexpr int64_t kBackBandLow = INT64_MIN;
constexpr int64_t kBackBandHigh = 0;
constexpr int64_t kMiddleBandLow = 0;
constexpr int64_t kMiddleBandHigh = 65535;
constexpr int64_t kFrontBandLow = 65535;
constexpr int64_t kFrontBandHigh = INT64_MAX;
