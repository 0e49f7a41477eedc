#include "tools/mkdata/routes.h"

#include <algorithm>

namespace mkdata {

namespace {

// One row per stage frame: what the base stage lays on its path.
struct StageRow {
  const char* frame;
  int32_t exitTarget;  // a stage index, or 0xFFFA + world - 1
  int32_t coins;       // on the path
  int32_t gems;
};

constexpr int32_t kMap1 = 0xFFFA, kMap2 = 0xFFFB, kMap3 = 0xFFFC, kMap4 = 0xFFFD, kMap5 = 0xFFFE;

// Sub-stages chain as the stage table groups them; a point's last stage and
// the two frames that only data reaches go back to the world map.
const StageRow kRows[] = {
    {"010101", kMap1, 5, 1}, {"010201", 2, 8, 0},      {"010201s", kMap1, 3, 1}, {"010202", 3, 6, 2},
    {"010203", 4, 4, 0},     {"0102c", kMap1, 0, 1},   {"010301", 6, 7, 0},      {"010302", 7, 3, 1},
    {"010302s", kMap1, 4, 0}, {"010303", 8, 9, 2},     {"010304", 9, 5, 0},      {"0103c", kMap1, 6, 1},
    {"010401", 11, 10, 0},   {"010402", 12, 4, 1},     {"010403", kMap1, 7, 2},  {"010501", kMap1, 8, 0},
    {"010601", kMap1, 3, 0}, {"020101", 17, 6, 1},     {"020102", kMap2, 5, 0},  {"020201", 19, 7, 2},
    {"020202", kMap2, 4, 0}, {"020301", kMap2, 9, 1},  {"020401", kMap2, 6, 0},  {"020501", kMap2, 5, 2},
    {"020601", kMap2, 3, 0}, {"030101", kMap3, 8, 1},  {"030201", kMap3, 6, 0},  {"030301", kMap3, 7, 1},
    {"030401", kMap3, 4, 2}, {"030501", kMap3, 5, 0},  {"030601", kMap3, 3, 0},  {"040101", kMap4, 9, 1},
    {"040201", 34, 6, 0},    {"040202", kMap4, 5, 1},  {"040301", 43, 7, 0},     {"040302", kMap4, 4, 2},
    {"040401", kMap4, 3, 0}, {"040501", kMap4, 8, 1},  {"040601", kMap4, 3, 0},  {"050101", kMap5, 6, 1},
    {"050201", kMap5, 7, 0}, {"050301", kMap5, 3, 0},
};

// Walking starts at 2 px a tick and reaches 4 within a few ticks, so the
// exit, 960 px to the right, is reached in about 245 ticks.
constexpr int32_t kMainTicks = 400;
// Under the sign (288 px to the right) after about 73 ticks and a short slide;
// the sign opens and its hint box stands after the jump.
constexpr int32_t kHintWalkTicks = 70;
constexpr int32_t kHintJumpTick = 85;
constexpr int32_t kHintTicks = 200;
// Off the ledge at x 128 after about 20 ticks, then the fall onto the pit's bottom.
constexpr int32_t kFallWalkTicks = 40;
constexpr int32_t kFallTicks = 300;

// The hint route of "050201" jumps onto the pirate that waits on its path
// and, bounced off it, comes down under the sign.
const std::vector<KeyHold> kHint050201Keys = {{kKeyRight, 0, 80}, {kKeyA, 12, 27}, {kKeyA, 85, 95}};

// "030601" is under water: the hero swims 3 px a tick. The hint route swims
// under the sign and up into it; the fall route swims over the pit and down
// onto its bottom.
const std::vector<KeyHold> kHint030601Keys = {{kKeyRight, 0, 100}, {kKeyUp, 100, 120}};
const std::vector<KeyHold> kFall030601Keys = {{kKeyLeft, 0, 40}, {kKeyDown, 40, 100}};

// The path of "030201" lies under water: the hero swims right to the exit,
// up into the sign from under it, and down into the pit (Down only once it
// swims: standing, Down crouches).
constexpr int32_t kWaterDiveTick = 20;
constexpr int32_t kWaterMainTicks = 700;
constexpr int32_t kWaterHintSwimTicks = 135;
constexpr int32_t kWaterHintTicks = 300;
const std::vector<KeyHold> kHint030201Keys = {{kKeyRight, 0, kWaterHintSwimTicks},
                                              {kKeyUp, kWaterHintSwimTicks, kWaterHintTicks}};
const std::vector<KeyHold> kFall030201Keys = {{kKeyLeft, 0, kFallTicks}, {kKeyDown, kWaterDiveTick, kFallTicks}};

std::vector<Route> MakeRoutes() {
  std::vector<Route> routes;
  for (const StageRow& row : kRows) {
    const std::vector<Route> course = CourseRoutes(row.frame, row.exitTarget, StageHintId(row.frame));
    if (!course.empty()) {
      routes.insert(routes.end(), course.begin(), course.end());
      continue;
    }
    Route main{RouteKind::Main, row.frame, kStartX, kGroundY - 1, kGroundY, kExitX,
               {{kKeyRight, 0, kMainTicks}}, row.exitTarget, row.coins, row.gems, kMainTicks};
    // The coins up to the sign are taken on the way to it.
    const int32_t coinsToSign = std::min(row.coins, (kSignX - kFirstCoinX) / 32 + 1);
    Route hint{RouteKind::Hint, row.frame, kStartX, kGroundY - 1, kGroundY, kSignX,
               {{kKeyRight, 0, kHintWalkTicks}, {kKeyA, kHintJumpTick, kHintJumpTick + 10}},
               StageHintId(row.frame), coinsToSign, 0, kHintTicks};
    if (std::string(row.frame) == "050201") hint.keys = kHint050201Keys;
    if (std::string(row.frame) == "030601") hint.keys = kHint030601Keys;
    Route fall{RouteKind::Fall, row.frame, kStartX, kGroundY - 1, kGroundY, kPitX,
               {{kKeyLeft, 0, kFallWalkTicks}}, 0, 0, 0, kFallTicks};
    if (std::string(row.frame) == "030601") fall.keys = kFall030601Keys;
    if (std::string(row.frame) == "030201") {
      main.keys = {{kKeyRight, 0, kWaterMainTicks}};
      main.tickLimit = kWaterMainTicks;
      hint.keys = kHint030201Keys;
      hint.tickLimit = kWaterHintTicks;
      fall.keys = kFall030201Keys;
    }
    routes.push_back(main);
    routes.push_back(hint);
    routes.push_back(fall);
  }
  return routes;
}

}  // namespace

const std::vector<Route>& Routes() {
  static const std::vector<Route> routes = MakeRoutes();
  return routes;
}

const Route* FindRoute(const std::string& frame, RouteKind kind) {
  for (const Route& route : Routes())
    if (route.frame == frame && route.kind == kind) return &route;
  return nullptr;
}

}  // namespace mkdata
