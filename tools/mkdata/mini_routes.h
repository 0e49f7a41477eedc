// The routes through the demo mini games, beside the stages' (routes.h): a
// won and a lost visit of each game, replayed by keys on the written files.
//
// Format. One MiniRoute per row:
//   frame     the mini game's frame, "mini1".."mini4".
//   name      "win" or "loss".
//   keys      KeyHold rows (routes.h): the virtual key is down for the frame's
//             update ticks [from, to), counted from 0 at its first update. The
//             keyboard reads a second press within 15 polls of the previous
//             one as no press, so presses stand at least 16 ticks apart.
//   seeded, seed
//             whether the game draws random numbers, and the generator's state
//             when the frame starts (a visit goes on with the sequence where the
//             last stage left it; the route sets it).
//   score     what the end screen counts: goals, baskets, coins caught, the
//             countdown left.
//   lives     the lives the visit wins.
//   states    the frame's state changes: the update tick (from 0) on which
//             the state becomes the value, in order, up to MS_END.
//   leaveTick the update tick on which the frame changes to the world map.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/mkdata/routes.h"

namespace mkdata {

struct StateChange {
  int32_t tick;
  int32_t state;
  bool operator==(const StateChange&) const = default;
};

struct MiniRoute {
  std::string frame;
  std::string name;
  std::vector<KeyHold> keys;
  bool seeded;
  uint32_t seed;
  int32_t score;
  int32_t lives;
  std::vector<StateChange> states;
  int32_t leaveTick;
};

const std::vector<MiniRoute>& MiniRoutes();
// The route of a frame by name, or null.
const MiniRoute* FindMiniRoute(const std::string& frame, const std::string& name);

}  // namespace mkdata
