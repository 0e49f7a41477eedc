/*
 * Chooses the tile store for the running program: the registered software factory's store unless
 * the program is ProgramKind::DDraw, else a TileSurface.
 */
#include "engine/platform/tile_store.h"

#include <new>

#include "engine/platform/program.h"
#include "engine/platform/tile_surface.h"

namespace {
TileStoreFactory g_softwareFactory = nullptr;
}

void SetSoftwareTileStoreFactory(TileStoreFactory factory) { g_softwareFactory = factory; }

TileStore* NewTileStore() {
  if (TheProgram != ProgramKind::DDraw && g_softwareFactory) return g_softwareFactory();
  return new (std::nothrow) TileSurface;
}
