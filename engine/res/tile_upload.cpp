// The drawing side of CTile: filling the tile store.
// Placeholder until the tile store lands; its owner replaces this body.
#include "engine/res/tile.h"

void CTile::UploadTiles() {}
