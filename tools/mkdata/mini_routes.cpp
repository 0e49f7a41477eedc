#include "tools/mkdata/mini_routes.h"

namespace mkdata {

namespace {

// The frame's states (MiniState and the games' own 1 and 2).
constexpr int32_t kHelp = -2, kClosing = -1, kPlay = 0, kEnd = 3;
// The soccer game's: the ball rolling, a goal.
constexpr int32_t kRolling = 1, kGoal = 2;
// The basketball game's: a basket, a miss.
constexpr int32_t kMade = 1, kMissed = 2;
// The star-coin game's: time up, the hero down.
constexpr int32_t kTimeUp = 1, kStarsDown = 2;
// The jump game's: the top reached, the game lost.
constexpr int32_t kTop = 1, kLost = 2;

// Every game's help box: the text stands from tick 18; A on tick 19 closes
// it, and play begins on tick 37.
constexpr KeyHold kCloseHelp{kKeyA, 19, 20};
constexpr int kKeyB = 0x12;

std::vector<MiniRoute> MakeMiniRoutes() {
  std::vector<MiniRoute> routes;
  // Soccer. The ball rolls 76 ticks to the barriers and 124 to the goal; the
  // barriers cross the lane for 71 ticks of every 111 (at 1.8 pixels a tick,
  // faster after each goal). Kicks (B) are allowed from the 51st tick of a
  // round; A starts the next round after a goal.
  routes.push_back({"mini1", "win", {kCloseHelp, {kKeyB, 138, 139}, {kKeyA, 280, 281}, {kKeyB, 399, 400},
                                     {kKeyA, 540, 541}, {kKeyB, 592, 593}},
                    false, 0, 2, 1,
                    {{18, kHelp}, {19, kClosing}, {37, kPlay}, {138, kRolling}, {262, kGoal}, {280, kPlay},
                     {399, kRolling}, {523, kGoal}, {540, kPlay}, {592, kRolling}, {668, kEnd}},
                    1069});
  routes.push_back({"mini1", "loss", {kCloseHelp, {kKeyB, 100, 101}}, false, 0, 0, 0,
                    {{18, kHelp}, {19, kClosing}, {37, kPlay}, {100, kRolling}, {176, kEnd}}, 577});
  // Basketball. From the start at x 112 the hero walks right, jumps over the
  // white line with A held for 7 ticks and throws (B) near the top of the
  // jump; the basket bobs, so the second throw waits for it. After two
  // baskets the hero stands until the 30 seconds are up (the clock steps
  // every 60 ticks from the frame's start: the 31st second on tick 1860).
  routes.push_back({"mini2", "win", {kCloseHelp, {kKeyRight, 40, 138}, {kKeyA, 78, 85}, {kKeyB, 92, 93},
                                     {kKeyA, 160, 161}, {kKeyRight, 223, 315}, {kKeyA, 255, 262}, {kKeyB, 269, 270}},
                    false, 0, 2, 1,
                    {{18, kHelp}, {19, kClosing}, {37, kPlay}, {148, kMade}, {160, kPlay}, {325, kMade}, {426, kPlay},
                     {1860, kEnd}},
                    2261});
  // Walking right with the ball the whole time: every throw is forced at
  // the white line and lands short; each miss is reported 100 ticks after
  // the ball comes down and the next throw follows 101 ticks later; the
  // fifth miss ends the game.
  routes.push_back({"mini2", "loss", {kCloseHelp, {kKeyRight, 40, 4000}}, false, 0, 0, 0,
                    {{18, kHelp}, {19, kClosing}, {37, kPlay}, {246, kMissed}, {347, kPlay}, {544, kMissed},
                     {645, kPlay}, {842, kMissed}, {943, kPlay}, {1140, kMissed}, {1241, kPlay}, {1438, kMissed},
                     {1539, kEnd}},
                    1940});
  // Star coins. Play runs from tick 37 to 517; a coin or a bomb falls for 43
  // ticks. The winning seed drops no bomb near the left wall: the hero walks
  // there before play, catches what lands beside it, and once the last coin
  // has landed sweeps the floor to the right wall; the coins hop on the spot
  // by then and every one is caught before the end screen stops the hero.
  routes.push_back({"mini3", "win", {{kKeyLeft, 2, 30}, kCloseHelp, {kKeyRight, 562, 762}}, true, 1788458060u, 254, 1,
                    {{18, kHelp}, {19, kClosing}, {37, kPlay}, {517, kTimeUp}, {618, kEnd}}, 1019});
  // Standing at the start, the hero is hit by the seed's third bomb: down 50
  // ticks after it lands, then the pause and nothing caught.
  routes.push_back({"mini3", "loss", {kCloseHelp}, true, 535203442u, 0, 0,
                    {{18, kHelp}, {19, kClosing}, {37, kPlay}, {153, kStarsDown}, {254, kEnd}}, 655});
  // The jump game. From the floor the hero jumps straight up the column of
  // ledges with A held for 7 ticks, pressing again as soon as it has landed
  // (presses 34 ticks apart); the 30th jump passes through the goal box.
  {
    std::vector<KeyHold> climb = {kCloseHelp, {kKeyA, 38, 45}};
    for (int32_t press = 79; press <= 1031; press += 34) climb.push_back({kKeyA, press, press + 7});
    routes.push_back({"mini4", "win", climb, false, 0, 146, 1,
                      {{18, kHelp}, {19, kClosing}, {37, kPlay}, {1099, kTop}, {1200, kEnd}}, 1601});
  }
  // Walking right on the floor into the nail there: the hero is knocked
  // down and the game is lost.
  routes.push_back({"mini4", "loss", {kCloseHelp, {kKeyRight, 40, 80}}, false, 0, 0, 0,
                    {{18, kHelp}, {19, kClosing}, {37, kPlay}, {150, kLost}, {251, kEnd}}, 652});
  return routes;
}

}  // namespace

const std::vector<MiniRoute>& MiniRoutes() {
  static const std::vector<MiniRoute> routes = MakeMiniRoutes();
  return routes;
}

const MiniRoute* FindMiniRoute(const std::string& frame, const std::string& name) {
  for (const MiniRoute& route : MiniRoutes())
    if (route.frame == frame && route.name == name) return &route;
  return nullptr;
}

}  // namespace mkdata
