// Stage "020101" of world 2: the nine kinds of moving platform in all five
// sizes over the path, which is the floor of every fall; the shaking one hangs
// over the pit left of the start. Low platforms (y 288) are a jump from the
// path, high ones (y 200 and 150) a jump from a low one. None comes within
// reach of the hero's feet on the path, and none passes over the sign below
// its top.
#include "tools/mkdata/routes.h"
#include "tools/mkdata/stages/stage_list.h"

namespace mkdata {

Level Stage020101() {
  Level level = BaseStage("020101");
  // (x, y, kind, range, speed); range and speed 0 take the defaults 100 and 2.
  level.Add("movetile2", {96, 320, 5, 0, 0}, "shakes, then falls into the pit");
  level.Add("movetile3", {300, 288, 1, 40, 2}, "up and down");
  level.Add("movetile5", {640, 288, 8, 20, 2}, "waits; down first");
  level.Add("movetile4", {840, 300, 4, 0, 1}, "sinks while ridden");
  level.Add("movetile2", {1060, 288, 7, 30, 2}, "waits; right first");
  level.Add("movetile", {760, 200, 0, 0, 0}, "left and right, default range and speed");
  level.Add("movetile3", {1000, 200, 3, 30, 2}, "waits; up first");
  level.Add("movetile5", {400, 150, 6, 40, 1}, "left and right until stomped, then falls");
  level.Add("movetile2", {1180, 200, 2, 15, 2}, "waits; left first");
  level.Add("st2ef1", {240, kGroundY});
  level.Add("st2ef1", {1100, kGroundY});
  return level;
}

}  // namespace mkdata
