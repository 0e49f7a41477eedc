/*
 * Implements the software tile store and hooks it into the tile-store factory. CreateForTiles
 * replaces the frame array, and UploadTile run-length encodes each 32x32 tile into its frame. The
 * draws look the frame up through Frame, which rejects bad numbers, then blit it into the current
 * draw target, unclipped or clipped.
 */
#include "builds/ddsoft/tile_frames.h"

#include <cstddef>
#include <new>

#include "engine/platform/draw_target.h"

namespace {
constexpr int kTileSize = 32;

TileStore* NewTileFrames() { return new (std::nothrow) TileFrames; }
}  // namespace

void InstallSoftwareTiles() { SetSoftwareTileStoreFactory(&NewTileFrames); }

void RemoveSoftwareTiles() { SetSoftwareTileStoreFactory(nullptr); }

TileFrames::~TileFrames() {
  delete[] frames;  // each frame frees its stream
  frames = nullptr;
  count = 0;
}

int TileFrames::CreateForTiles(int n) {
  // The old frames are freed first, so a failed or zero-sized call leaves an empty store rather
  // than the previous tiles.
  delete[] frames;
  frames = nullptr;
  count = 0;
  if (n <= 0) return 0;
  frames = new (std::nothrow) RleFrame[static_cast<size_t>(n)];
  if (!frames) return 0;
  count = n;
  return 1;
}

void TileFrames::UploadTile(int i, const uint8_t* pixels) {
  if (i < 0 || i >= count || !pixels) return;
  EncodeRleFrame(frames[i], pixels, kTileSize, kTileSize);
}

void TileFrames::DrawTile(int x, int y, int i) {
  if (const RleFrame* f = Frame(i)) BlitRleFrameUnclipped(*f, CurrentDrawTarget(), x, y);
}

void TileFrames::DrawTileClipped(int x, int y, int i) {
  if (const RleFrame* f = Frame(i)) BlitRleFrame(*f, CurrentDrawTarget(), x, y);
}
