#include "engine/2d/tile_layer.h"

#include "engine/res/map.h"
#include "engine/res/tile.h"

namespace {

// Grid origin and offset of a scroll; a negative scroll (set by game code)
// still gives an offset of 0..31, so inner cells never leave the screen.
int FirstCell(int scroll) { return scroll >= 0 ? scroll / 32 : static_cast<int>(-((31 - int64_t(scroll)) / 32)); }
int Offset(int scroll) { return static_cast<int>(int64_t(scroll) - int64_t(FirstCell(scroll)) * 32); }

// The grid never reaches past the screen, whatever the view's fields say.
int GridWidth(int w) { return w < 0 ? 0 : w > 20 ? 20 : w; }
int GridHeight(int h) { return h < 0 ? 0 : h > 15 ? 15 : h; }

}  // namespace

int TileLayer::CellTile(int c, int r) const {
  if (!tile || !map || !tile->store) return -1;
  const int64_t col = int64_t(FirstCell(scrollX)) + c, row = int64_t(FirstCell(scrollY)) + r;
  if (col < 0 || row < 0 || col >= map->width || row >= map->height) return -1;
  const int t = map->Cell(static_cast<int>(col), static_cast<int>(row));
  return t < tile->count ? t : -1;
}

TileStore* TileLayer::Store() const { return tile && map ? tile->store.get() : nullptr; }

void DrawPlainLayer(const TileLayer& layer, int w, int h) {
  TileStore* store = layer.Store();
  if (!store) return;
  w = GridWidth(w);
  h = GridHeight(h);
  const int ox = Offset(layer.scrollX), oy = Offset(layer.scrollY);
  for (int r = 0; r <= h; ++r) {
    for (int c = 0; c <= w; ++c) {
      const int t = layer.CellTile(c, r);
      if (t < 0) continue;
      const int x = c * 32 - ox, y = r * 32 - oy;
      if (r == 0 || r == h || c == 0 || c == w)
        store->DrawTileClipped(x, y, t);
      else
        store->DrawTile(x, y, t);
    }
  }
}

namespace {

// Whether a layer hides back cell (c, r) completely: every cell of it that
// overlaps the back cell holds a tile without a transparent pixel. An empty
// cell (value 0) never hides anything, since the layer does not draw it.
bool Covers(const TileLayer& layer, int c, int r, int bx, int by) {
  if (!layer.Usable()) return false;
  const int ox = Offset(layer.scrollX), oy = Offset(layer.scrollY);
  const int c0 = ox < bx ? c - 1 : c, c1 = ox > bx ? c + 1 : c;
  const int r0 = oy < by ? r - 1 : r, r1 = oy > by ? r + 1 : r;
  for (int rr = r0; rr <= r1; ++rr)
    for (int cc = c0; cc <= c1; ++cc) {
      const int t = layer.CellTile(cc, rr);
      if (t <= 0 || !layer.tile->IsOpaque(t)) return false;
    }
  return true;
}

// The edge rules shared by the keyed and the back layer; `draw(c, r, clipped)`.
template <class DrawCell>
void WalkKeyedGrid(const TileLayer& layer, int w, int h, DrawCell draw) {
  w = GridWidth(w);
  h = GridHeight(h);
  const int ox = Offset(layer.scrollX), oy = Offset(layer.scrollY);
  for (int c = 0; c <= w; ++c) draw(c, 0, true);
  for (int r = 1; r < h; ++r) {
    draw(0, r, true);
    for (int c = 1; c < w; ++c) draw(c, r, false);
    if (ox != 0) draw(w, r, true);
  }
  if (oy != 0) {
    for (int c = 0; c < w; ++c) draw(c, h, true);
    if (ox != 0) draw(w, h, true);
  }
}

}  // namespace

void DrawKeyedLayer(const TileLayer& layer, int w, int h) {
  TileStore* store = layer.Store();
  if (!store) return;
  const int ox = Offset(layer.scrollX), oy = Offset(layer.scrollY);
  WalkKeyedGrid(layer, w, h, [&](int c, int r, bool clipped) {
    const int t = layer.CellTile(c, r);
    if (t <= 0) return;
    const int x = c * 32 - ox, y = r * 32 - oy;
    clipped ? store->DrawTileKeyedClipped(x, y, t) : store->DrawTileKeyed(x, y, t);
  });
}

void DrawBackLayer(const TileLayer& back, int w, int h, const TileLayer& middle, const TileLayer& front) {
  TileStore* store = back.Store();
  if (!store) return;
  const int bx = Offset(back.scrollX), by = Offset(back.scrollY);
  WalkKeyedGrid(back, w, h, [&](int c, int r, bool clipped) {
    const int t = back.CellTile(c, r);
    if (t < 0) return;
    const int x = c * 32 - bx, y = r * 32 - by;
    if (clipped) {
      store->DrawTileClipped(x, y, t);
      return;
    }
    if (Covers(middle, c, r, bx, by) || Covers(front, c, r, bx, by)) return;
    store->DrawTile(x, y, t);
  });
}

bool LayersDrawBySoftware(const TileLayer& a, const TileLayer& b, const TileLayer& c) {
  for (const TileLayer* l : {&a, &b, &c})
    if (TileStore* s = l->Store()) return s->DrawsBySoftware();
  return false;
}

int ClampScroll(int64_t scroll, int mapCells, int viewCells) {
  const int64_t limit = (int64_t(mapCells) - viewCells) * 32;
  if (scroll > limit) scroll = limit;
  if (scroll < 0) scroll = 0;
  return static_cast<int>(scroll);
}
