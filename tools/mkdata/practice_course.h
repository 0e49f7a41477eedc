// The hero's two practice stages, shared by their level writers and the
// route table: the course of "010202" (a low ceiling, a wall, harmful,
// deadly and sinking ground, two drops, a pool and two doors through a closed
// room) and the slide run of "010203" (skates, slopes that fall to the right
// and to the left, a 480-pixel cliff, low friction).
#pragma once

#include <cstdint>

namespace mkdata::course {

constexpr int32_t Col(int col) { return col * 32; }
constexpr int32_t ColX(int col) { return col * 32 + 16; }

// "010202": 102 x 17 cells; the path's ground is type 1 (no wall) at y 320.
constexpr int kWidth = 109;
constexpr int kHeight = 17;
constexpr int kGroundRow = 10;
constexpr int32_t kGroundY = kGroundRow * 32;  // 320
constexpr int32_t kStartX = 100;
constexpr int32_t kStartY = 300;  // 20 px above the ground: the hero settles first
// Nothing solid right of the left wall up to x 400 and above y 100 over the start.
constexpr int kCeilingFirst = 14, kCeilingLast = 22, kCeilingRow = 7;  // underside y 255
constexpr int kHarmFirst = 26, kHarmLast = 27;                        // type 3
constexpr int kWallCol = 33;                                           // rows 8..9: 64 px high
constexpr int kDeadlyFirst = 40, kDeadlyLast = 41;                     // type 5
constexpr int kSinkFirst = 47, kSinkLast = 48;                         // type 4, three rows deep
constexpr int kHighFirst = 52, kHighLast = 54;                         // surface at y 290
constexpr int kMidFirst = 55, kMidLast = 57;                           // y 300: a drop of 10
// y 320 again from column 58: a drop of 20.
constexpr int kPoolFirst = 61, kPoolLast = 68;  // floor at y 500: 200 px under the water line
constexpr int32_t kWaterLevel = 300;
constexpr int32_t kPoolFloorY = 500;
constexpr int32_t kDoorInX = ColX(72);  // door into the room
constexpr int kRoomWallLeft = 75, kRoomWallRight = 96, kRoomCeilingRow = 5;
constexpr int32_t kRoomArrivalX = ColX(77);  // and the door out, in the same place
constexpr int kZooWallCol = 81;              // rows 8..9: keeps the room's monsters in the back
constexpr int32_t kOutsideX = ColX(99);      // where the door out leads
constexpr int32_t kExitX = ColX(105);
constexpr int32_t kDoorY = kGroundY - 33;  // a door's target y: the hero's feet end at y 319
constexpr int32_t kSignX = Col(13) + 8;  // clear of the ceiling that starts at column 14
constexpr int32_t kSignY = kGroundY - 56;  // its underside over a standing hero's head
constexpr int32_t kExitTarget = 3;         // on to "010203"
constexpr int kCoins = 6;                  // under the ceiling
constexpr int kGems = 2;                   // on the step and on the far bank

// "010203": 60 x 26 cells, earth friction 0.1 and falls up to 20 px a tick.
constexpr int kRunWidth = 60;
constexpr int kRunHeight = 26;
constexpr int32_t kRunStartX = ColX(3);
constexpr int32_t kRunStartY = kGroundY - 1;
constexpr int kRunPitFirst = 1, kRunPitLast = 2;  // left of the start, a deadly bottom
constexpr int32_t kRunSignX = ColX(5);
constexpr int32_t kRunSkateX = ColX(7);
constexpr int kFallFirst = 10, kFallLast = 12;  // type 7, one cell down per cell: y 320 -> 416
constexpr int kFlatLast = 17;                   // y 416
constexpr int kRiseFirst = 18, kRiseLast = 20;  // type 6, back up to y 320
constexpr int kCliffCol = 28;                   // the ground drops 480 px to y 800
constexpr int kBottomRow = 25;
constexpr int32_t kBottomY = kBottomRow * 32;  // 800
constexpr int32_t kRunExitX = ColX(52);
constexpr int32_t kRunExitTarget = 4;  // on to "0102c"
constexpr int kRunCoins = 4;            // on the run below the cliff

}  // namespace mkdata::course
