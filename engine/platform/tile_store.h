// Where a tile set keeps its 32x32 tiles for drawing. The full-screen program
// caches them in an off-screen surface copied by the blitter (TileSurface);
// the software-tile programs plug in a store of run-length frames.
#pragma once

#include <cstdint>

class TileStore {
 public:
  virtual ~TileStore() = default;
  // Room for n tiles; 1 when the store is ready.
  virtual int CreateForTiles(int n) = 0;
  // Tile i from its 1,024 pixels (32 rows of 32, 0 transparent).
  virtual void UploadTile(int i, const uint8_t* pixels) = 0;
  // Tile i with its top-left corner at (x, y) of the screen: opaque or with
  // colour 0 transparent ("keyed"), unclipped (the tile lies inside the
  // screen) or clipped to 640x480. A number outside the store draws nothing.
  virtual void DrawTile(int x, int y, int i) = 0;
  virtual void DrawTileKeyed(int x, int y, int i) = 0;
  virtual void DrawTileClipped(int x, int y, int i) = 0;
  virtual void DrawTileKeyedClipped(int x, int y, int i) = 0;
  // True when the store writes by software into the locked back buffer; false
  // when it copies with the blitter, which needs the back buffer unlocked.
  virtual bool DrawsBySoftware() const = 0;
};

// Makes the store of the running program: the software one when a factory
// is set and the program is not the full-screen blitter one, else a
// TileSurface. Null only when memory is out.
TileStore* NewTileStore();
using TileStoreFactory = TileStore* (*)();
void SetSoftwareTileStoreFactory(TileStoreFactory factory);
