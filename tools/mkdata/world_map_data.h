// The world maps' pictures, exposed so that tests can check the roads against
// the game's layouts.
#pragma once

#include <array>
#include <cstdint>

#include "tools/mkdata/canvas.h"

namespace mkdata {

// The CD track of world 1's map; worlds 2..5 play the next four.
constexpr int kWorldMapTrack = 9;

// The map frame draws the save question and its answers in colour 88 and the
// chosen answer's one-pixel shadow in colour 87. The maps' own palette
// ("theme.pal", the demo palette but for that entry) gives 87 the pale yellow
// of a chosen menu entry, so the chosen answer stands out from the green one;
// the map pictures leave colour 87 unused.
constexpr uint8_t kAnswerTextColour = 88;
constexpr uint8_t kAnswerShadowColour = 87;
std::array<uint8_t, 1024> WorldMapPalette();

// The colours of a road's surface and of its edges.
uint8_t RoadColour();
uint8_t RoadEdgeColour();
// The colour of the gates at the world exits.
uint8_t GateColour();

// World w's map (1..5), 640 x 480: the ground, the roads from cell centre to
// cell centre wherever the layout's path bits let the marker walk from the
// entry (and nowhere else), the entry flag and a gate at each exit.
Canvas WorldMapPicture(int world);

}  // namespace mkdata
