// The base of every demo stage, laid from the stage's routes: flat ground from
// a wall at the left, past a pit and the start, to the exit area and a wall at
// the right; the coins and gems on the path, the assistant sign above it, and
// the ini file with the world's tiles, the track and the physics settings.
// A stage's own file starts from it and adds what its stage shows.
#pragma once

#include <cstdint>
#include <string>

#include "tools/mkdata/routes.h"
#include "tools/mkdata/stages/level_kit.h"

namespace mkdata {

// The world of a stage frame: the second character of its name.
int StageWorld(const std::string& frame);
// The CD track of a world's stages (4..8).
int StageTrack(int world);

// A stage wider than the common layout continues its ground past the exit
// up to its right wall.
Level BaseStage(const std::string& frame, int widthTiles = kStageWidthTiles);
// The ini of a stage: its world's tiles and track, its own map, masks and
// script, the view, the hero's start and the physics; a stage that wants other
// settings sets them again afterwards.
void AddStageIni(Level& level, int32_t startX, int32_t startY);

}  // namespace mkdata
