// The drawing side of CTile: filling the tile store.
#include "engine/res/tile.h"

void CTile::UploadTiles() {
  if (!store) store.reset(NewTileStore());
  if (!store) return;
  // A store that could not be made ready leaves the tiles undrawable; the rest
  // of the load stands.
  if (!store->CreateForTiles(count)) return;
  for (int i = 0; i < count; ++i) store->UploadTile(i, TilePixels(i));
}
