// The routes through the demo stages, shared by the level writer (which lays
// each stage's path, exit, pickups, sign and pit from them) and the tests
// (which prove them on the written files and replay them by keys).
//
// Format. One Route per row; every stage frame has three:
//   kind      RouteKind::Main: from the start to the exit area;
//             RouteKind::Hint: from the start to under the assistant sign, then
//             a jump into it (button A), which opens hint `target`;
//             RouteKind::Fall: from the start to the left into the pit, whose
//             bottom cells are of collision type 5 (the hero dies there).
//   frame     the stage frame's name.
//   startX, startY
//             the hero's start, the stage's "playerx"/"playery": x is the
//             centre, y the feet, one pixel above the path's ground (groundY).
//   groundY   the y of the path's ground surface: the first solid pixel row.
//   endX      where the route ends: the exit area's x (Main), the sign's x
//             (Hint), the pit's middle (Fall).
//   keys      KeyHold rows: the virtual key (0x25 Left, 0x27 Right, 0x26 Up, 0x28 Down, 0x11 A) is
//             down for the stage's update ticks [from, to), counted from 0 at
//             the first update of the stage.
//   target    Main: the exit area's target, a stage index (the next sub-stage)
//             or 0xFFFA + world - 1 (the stage is cleared to its world map);
//             Hint: the hint id; Fall: 0.
//   coins, gems
//             the "coin" and "gem" lines the route passes through (lying in the
//             hero's 40-pixel band over the path between startX and endX).
//   tickLimit the update tick by which the route has done what it does (the
//             exit reached, the hint shown, the hero fallen into the pit).
//   course    true for the hero's practice stages "010202" and "010203", which
//             lay their own routes (course_routes.cpp): their path is no flat
//             ground (ceiling, wall, hazards, drops, a pool, doors, slopes, a
//             cliff), the start may hang over the ground, the fall route ends
//             on deadly ground wherever it lies, and the pickups are counted
//             along the whole way; only the replay by keys proves the path.
// The path between the pit and the exit is flat ground at groundY with nothing
// solid in the 40 pixels above it; the sign's underside is above that band.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mkdata {

enum class RouteKind { Main, Hint, Fall };

struct KeyHold {
  int key;       // Windows virtual-key number
  int32_t from;  // first tick down
  int32_t to;    // first tick up again
};

struct Route {
  RouteKind kind;
  std::string frame;
  int32_t startX;
  int32_t startY;
  int32_t groundY;
  int32_t endX;
  std::vector<KeyHold> keys;
  int32_t target;
  int32_t coins;
  int32_t gems;
  int32_t tickLimit;
  bool course = false;
};

constexpr int kKeyLeft = 0x25;
constexpr int kKeyRight = 0x27;
constexpr int kKeyA = 0x11;
constexpr int kKeyUp = 0x26;
constexpr int kKeyDown = 0x28;

// The three routes of a practice stage (empty for any other frame), with the
// exit target of its table row and its hint.
std::vector<Route> CourseRoutes(const std::string& frame, int32_t exitTarget, int32_t hintId);

// The hint id that the sign of a stage frame shows (stage_hints.cpp).
int32_t StageHintId(const std::string& frame);

// Every route, stage frames in the frame table's order, Main, Hint, Fall each.
const std::vector<Route>& Routes();
// The route of a frame and kind, or null.
const Route* FindRoute(const std::string& frame, RouteKind kind);

// The common layout of the base stages (world pixels and tiles).
constexpr int kStageWidthTiles = 40;
constexpr int kStageHeightTiles = 15;
constexpr int kGroundRow = 12;                    // the path's ground: rows 12..14
constexpr int32_t kGroundY = kGroundRow * 32;     // 384
constexpr int32_t kStartX = 6 * 32 + 16;          // 208
constexpr int32_t kExitX = 36 * 32 + 16;          // 1168
constexpr int32_t kSignX = 15 * 32 + 16;          // 496
constexpr int32_t kSignY = kGroundY - 56;         // the sign's feet: its underside
constexpr int kPitFirstColumn = 1;                // columns 1..3 hold the pit
constexpr int kPitColumns = 3;
constexpr int32_t kPitX = (kPitFirstColumn * 32 + (kPitFirstColumn + kPitColumns) * 32) / 2;  // 80
constexpr int32_t kFirstCoinX = 9 * 32 + 16;      // coins every 32 px from here
constexpr int32_t kFirstGemX = 30 * 32 + 16;      // gems every 64 px from here

}  // namespace mkdata
