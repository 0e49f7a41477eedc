// The keyed routes through the hero's practice stages, found by playing the
// stages with the hero (tick numbers count from the stage's first update).
#include "tools/mkdata/practice_course.h"
#include "tools/mkdata/routes.h"

namespace mkdata {

using course::ColX;

std::vector<Route> CourseRoutes(const std::string& frame, int32_t exitTarget, int32_t hintId) {
  if (frame == "010202") {
    // Under the ceiling, a jump over the harmful ground that lands before
    // the wall, one over the wall, one over the deadly and one over the
    // sinking ground; up the step and down the drops into the pool; swimming
    // right and up the far side, a leap onto the bank; Up in each door.
    const std::vector<KeyHold> main = {
        {kKeyRight, 0, 655}, {kKeyA, 183, 198},  {kKeyA, 232, 247}, {kKeyA, 309, 324},
        {kKeyA, 379, 394},   {kKeyUp, 560, 620}, {kKeyA, 585, 600}, {kKeyUp, 642, 643},
        {kKeyUp, 672, 673},  {kKeyRight, 690, 760},
    };
    const int32_t groundY = course::kGroundY;
    return {
        Route{RouteKind::Main, frame, course::kStartX, course::kStartY, groundY, course::kExitX, main, exitTarget,
              course::kCoins, course::kGems, 800, true},
        Route{RouteKind::Hint, frame, course::kStartX, course::kStartY, groundY, course::kSignX,
              {{kKeyRight, 0, 80}, {kKeyA, 90, 100}}, hintId, 0, 0, 200, true},
        Route{RouteKind::Fall, frame, course::kStartX, course::kStartY, groundY,
              ColX(course::kDeadlyFirst), {{kKeyRight, 0, 400}, {kKeyA, 183, 198}, {kKeyA, 232, 247}}, 0, 0, 0,
              400, true},
    };
  }
  if (frame == "010203") {
    // On the skate, pushing all the way: down the slope, up the ramp, off the
    // cliff and on to the exit.
    const int32_t groundY = course::kGroundY;
    return {
        Route{RouteKind::Main, frame, course::kRunStartX, course::kRunStartY, groundY, course::kRunExitX,
              {{kKeyRight, 0, 300}}, exitTarget, course::kRunCoins, 0, 300, true},
        Route{RouteKind::Hint, frame, course::kRunStartX, course::kRunStartY, groundY, course::kRunSignX,
              {{kKeyRight, 0, 12}, {kKeyA, 20, 30}}, hintId, 0, 0, 100, true},
        Route{RouteKind::Fall, frame, course::kRunStartX, course::kRunStartY, groundY,
              (course::Col(course::kRunPitFirst) + course::Col(course::kRunPitLast + 1)) / 2, {{kKeyLeft, 0, 40}}, 0,
              0, 0, 200, true},
    };
  }
  return {};
}

}  // namespace mkdata
