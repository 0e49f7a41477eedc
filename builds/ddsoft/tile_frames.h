// The tile store of the software-tile programs: one run-length frame per
// 32x32 tile, drawn by software into the current draw target. Colour 0 is
// never written, so every tile is transparent where it is 0, whatever the
// layer asks for.
#pragma once

#include <cstdint>

#include "engine/platform/rle_frame.h"
#include "engine/platform/tile_store.h"

class TileFrames : public TileStore {
 public:
  TileFrames() = default;
  ~TileFrames() override;
  TileFrames(const TileFrames&) = delete;
  TileFrames& operator=(const TileFrames&) = delete;

  // n empty frames; 1 when ready. On failure (n not positive or out of
  // memory) the store stays empty and draws nothing.
  int CreateForTiles(int n) override;
  // Encodes tile i's 1,024 pixels; a number outside the store is ignored.
  void UploadTile(int i, const uint8_t* pixels) override;

  // Opaque and keyed draws are the same blit. The unclipped ones are for
  // tiles wholly on screen (the blit clips anything else rather than
  // writing outside the target).
  void DrawTile(int x, int y, int i) override;
  void DrawTileKeyed(int x, int y, int i) override { DrawTile(x, y, i); }
  void DrawTileClipped(int x, int y, int i) override;
  void DrawTileKeyedClipped(int x, int y, int i) override { DrawTileClipped(x, y, i); }
  bool DrawsBySoftware() const override { return true; }

  // Tile i's frame, or null for a number outside the store.
  const RleFrame* Frame(int i) const { return i >= 0 && i < count ? &frames[i] : nullptr; }

  RleFrame* frames = nullptr;  // tile i at index i, owned
  int32_t count = 0;
};

// Makes CTile keep its tiles as TileFrames in the software-tile programs.
void InstallSoftwareTiles();
// Back to the tile surface (for tests that switch programs).
void RemoveSoftwareTiles();
