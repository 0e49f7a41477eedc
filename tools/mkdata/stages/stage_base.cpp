/*
 * Builds the plain stage most stage functions start from. BaseStage sizes a level for the world
 * that StageWorld reads from the frame name. Only when the frame has both a main and a hint route
 * does it lay ground, end walls, a pit with a deadly bottom, pickups, the sign and the exit, then
 * call AddStageIni for files, track, start point and physics.
 */
#include "tools/mkdata/stages/stage_base.h"

#include "tools/mkdata/routes.h"
#include "tools/mkdata/stages/world_tiles.h"

namespace mkdata {

int StageWorld(const std::string& frame) {
  // "020101" gives '2' - '0' = 2; a name shorter than two characters gives world 1, as does any
  // number outside 1..kWorldCount.
  const int world = frame.size() >= 2 ? frame[1] - '0' : 1;
  return world >= 1 && world <= kWorldCount ? world : 1;
}

// Tracks run on per world from kStageTracks: world 1 gets kStageTracks, world 3 gets kStageTracks
// + 2.
int StageTrack(int world) { return kStageTracks + world - 1; }

Level BaseStage(const std::string& frame, int widthTiles) {
  const int world = StageWorld(frame);
  Level level(frame, world, widthTiles, kStageHeightTiles);
  const Route* main = FindRoute(frame, RouteKind::Main);
  const Route* hint = FindRoute(frame, RouteKind::Hint);
  // Without both routes the level keeps only its size and world: no cells, objects or settings.
  if (!main || !hint) return level;

  // Ground, the walls at both ends, and the pit left of the start.
  const int groundRows = kStageHeightTiles - kGroundRow;
  level.Fill(0, kGroundRow, widthTiles, 1, kGroundTopCell);
  level.Fill(0, kGroundRow + 1, widthTiles, groundRows - 1, kGroundCell);
  level.Fill(0, 0, 1, kStageHeightTiles, kBlockCell);
  level.Fill(widthTiles - 1, 0, 1, kStageHeightTiles, kBlockCell);
  // This comes after the ground fills so that it overwrites them: rows kGroundRow to the
  // next-to-last are emptied, and the last row then turns deadly.
  level.Fill(kPitFirstColumn, kGroundRow, kPitColumns, groundRows - 1, LevelCell{});
  level.Fill(kPitFirstColumn, kStageHeightTiles - 1, kPitColumns, 1, kDeadlyCell);

  // Pickups float a little above the ground, inside the hero's band.
  for (int i = 0; i < main->coins; ++i) level.Add("coin", {kFirstCoinX + 32 * i, kGroundY - 4});
  for (int i = 0; i < main->gems; ++i) level.Add("gem", {kFirstGemX + 64 * i, kGroundY - 4});
  level.Add("info", {kSignX, kSignY, hint->target}, "the sign's underside is above the hero's head");
  level.Add("event", {kExitX, kGroundY - 1, 1, main->target}, "exit");
  AddStageIni(level, main->startX, main->startY);
  return level;
}

// The world comes from the level itself, so the world given to the level's constructor picks every
// file and the track.
void AddStageIni(Level& level, int32_t startX, int32_t startY) {
  const int world = level.World();
  level.Load("pal", "demo.pal");
  level.Load("backtile", WorldBackTileFile(world));
  level.Load("backmap", WorldBackMapFile(world));
  level.Load("tile", WorldTileFile(world));
  level.Load("map", level.MapFile());
  level.Load("tileattr", kStageMaskFile);
  level.Load("mapattr", level.MapAttrFile());
  level.Load("script", level.ScriptFile());
  level.Set("view_width", 20);
  level.Set("view_height", 15);
  level.Set("back_ratiox", "0");
  level.Set("back_ratioy", "0");
  level.Set("track", StageTrack(world));
  level.Set("playerx", startX);
  level.Set("playery", startY);
  // Friction below 1 lets the walk reach its top speed of 4.
  level.Set("std_gravity", "0.5");
  level.Set("max_gravity", "8");
  level.Set("air_friction", "0.25");
  level.Set("earth_friction", "0.5");
  // Below the map: no water in the base stages.
  level.Set("waterlevel", kStageHeightTiles * kTileSize + 200);
}

}  // namespace mkdata
