// The tiles of one tile set in an off-screen surface 640 pixels wide, 20 tiles
// to a row, copied to the back buffer by the blitter. Colour 0 is the surface's
// source colour key (transparent in the keyed copies).
#pragma once

#include <cstdint>
#include <memory>

#include "engine/platform/display_result.h"
#include "engine/platform/tile_store.h"

struct DisplaySurface;

class TileSurface : public TileStore {
 public:
  TileSurface();
  ~TileSurface() override;

  // Boxes "Error Creating tile surface" on failure; 1 or 0.
  int Create(int width, int height);
  // 640 wide, room for n tiles plus a spare row when n is a multiple of 20.
  int CreateForTiles(int n) override;
  void UploadTile(int i, const uint8_t* pixels) override;

  // 32x32 pixels from (srcLeft, srcTop) of the surface to (x, y) of the back
  // buffer; the back buffer must be unlocked.
  DisplayResult BltTile(int x, int y, int srcLeft, int srcTop);
  DisplayResult BltTileKeyed(int x, int y, int srcLeft, int srcTop);
  DisplayResult BltTileClipped(int x, int y, int srcLeft, int srcTop);
  DisplayResult BltTileKeyedClipped(int x, int y, int srcLeft, int srcTop);

  void DrawTile(int x, int y, int i) override;
  void DrawTileKeyed(int x, int y, int i) override;
  void DrawTileClipped(int x, int y, int i) override;
  void DrawTileKeyedClipped(int x, int y, int i) override;
  bool DrawsBySoftware() const override { return false; }

  std::unique_ptr<DisplaySurface> surface;
};
