// One tile layer of a view: a tile set and its map seen at a scroll position,
// drawn as a grid of 32x32 cells over the view's width and height in tiles.
#pragma once

#include <cstdint>

class CMap;
class CTile;
class TileStore;

struct TileLayer {
  CTile* tile = nullptr;
  CMap* map = nullptr;
  int scrollX = 0;  // the world pixel at the screen's top-left corner
  int scrollY = 0;

  // Tile number of grid cell (c, r), or -1 when the cell draws nothing (no
  // layer, outside the map, or no such tile in the set).
  int CellTile(int c, int r) const;
  TileStore* Store() const;
  bool Usable() const { return Store() != nullptr; }
};

// Every cell of rows 0..h and columns 0..w opaque, tile 0 included; the border
// cells clipped.
void DrawPlainLayer(const TileLayer& layer, int w, int h);
// The middle and front layers: cells of value 0 are empty, colour 0 is
// transparent; the last column and row only when the scroll leaves a part of
// them on screen.
void DrawKeyedLayer(const TileLayer& layer, int w, int h);
// The back layer: the keyed layer's grid, every cell opaque; inner cells that
// the middle or the front layer covers with fully opaque tiles are skipped.
void DrawBackLayer(const TileLayer& back, int w, int h, const TileLayer& middle, const TileLayer& front);

// True when drawing these layers writes by software (the back buffer must then
// stay locked); false when they are copied by the blitter (it must be unlocked).
bool LayersDrawBySoftware(const TileLayer& a, const TileLayer& b = {}, const TileLayer& c = {});

// Scroll limit of a layer: min(scroll, (map size - view size) * 32), then at least 0.
int ClampScroll(int64_t scroll, int mapCells, int viewCells);
