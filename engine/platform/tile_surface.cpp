/*
 * Keeps one tile set in a one-byte-per-pixel DisplaySurface 640 wide, tile i at column i % 20 and
 * row i / 20, and copies 32x32 tiles from it into TileBlitTarget. DrawTile and its variants turn a
 * tile number into its corner and call the matching Blt method; the clipped ones first cut the
 * rectangle to 640x480. BltFast does the copy with a blitter's rectangle checks and Report turns
 * its failures into error boxes. The surface must be made by Create or CreateForTiles, and the
 * back buffer unlocked, before tiles are drawn.
 */
#include "engine/platform/tile_surface.h"

#include <cstdio>
#include <cstring>

#include "engine/platform/app_window.h"
#include "engine/platform/display.h"
#include "engine/platform/display_device.h"
#include "engine/platform/screen.h"

namespace {

constexpr int kTile = 32;

// The kind only picks the error text in Report.
enum class BltKind { Opaque, Keyed, Clipped, KeyedClipped };

struct Rect {
  int left, top, right, bottom;
};

// The copy itself; the same checks a blitter makes on its rectangles.
DisplayResult BltFast(DisplaySurface* src, int x, int y, const Rect& r, bool keyed) {
  DisplaySurface* dst = TileBlitTarget;
  // Without a display the tiles are dropped silently, like a lost surface.
  if (!dst || !src || dst->bytesPerPixel != 1) return kDdErrSurfaceLost;
  if (dst->locked) return kDdErrSurfaceBusy;
  const int w = r.right - r.left, h = r.bottom - r.top;
  // Any part outside either surface fails the whole copy, so an unclipped tile at x = -1 gives an
  // invalid rectangle.
  if (w <= 0 || h <= 0 || r.left < 0 || r.top < 0 || r.right > src->width || r.bottom > src->height || x < 0 ||
      y < 0 || x + w > dst->width || y + h > dst->height)
    return kDdErrInvalidRect;
  for (int row = 0; row < h; ++row) {
    const uint8_t* s = src->Row(r.top + row) + r.left;
    uint8_t* d = dst->Row(y + row) + x;
    if (keyed) {
      // The keyed copy skips colour 0, leaving the back buffer's pixel there.
      for (int i = 0; i < w; ++i)
        if (s[i] != 0) d[i] = s[i];
    } else {
      std::memcpy(d, s, static_cast<size_t>(w));
    }
  }
  return kDdOk;
}

const char* InvalidRectText(BltKind kind) {
  switch (kind) {
    case BltKind::Opaque: return "DDERR_INVALIDRECT_BLT";
    case BltKind::Keyed: return "DDERR_INVALIDRECT_TRANS";
    case BltKind::Clipped: return "DDERR_INVALIDRECT_CLIP";
    case BltKind::KeyedClipped: return "DDERR_INVALIDRECT_TRANSCLIP";
  }
  return "";
}

DisplayResult Report(DisplayResult result, BltKind kind, int x, int y, const Rect& r) {
  switch (result) {
    case kDdOk:
    // Success and a lost surface return without a box, so drawing with no display stays quiet.
    case kDdErrSurfaceLost:
      return result;
    case kDdErrInvalidRect:
      ErrorBox(InvalidRectText(kind));
      // Only the opaque kind adds the rectangle, e.g. a tile at (630, 10) from (0, 0) gives
      // "destx:630 desty:10 area l:0 r:32 t:0 b:32".
      if (kind == BltKind::Opaque) {
        char text[128];
        std::snprintf(text, sizeof text, "destx:%d desty:%d area l:%d r:%d t:%d b:%d", x, y, r.left, r.right, r.top,
                      r.bottom);
        ErrorBox(text);
      }
      return result;
    case kDdErrException:
    case kDdErrGeneric:
    case kDdErrInvalidObject:
    case kDdErrInvalidParams:
    case kDdErrNoBltHw:
    case kDdErrSurfaceBusy:
    case kDdErrUnsupported:
      ErrorBox(DisplayErrorName(result));
      return result;
    default:
      return result;
  }
}

// Cuts the tile's rectangle to the screen; false when nothing is left.
bool ClipToScreen(int& x, int& y, Rect& r) {
  // x + 32 < 1 means the tile ends left of column 0: x = -32 is dropped, x = -31 keeps one column.
  if (x + kTile < 1 || x >= 640 || y + kTile < 1 || y >= 480) return false;
  if (x < 0) {
    // With x = -10 the source starts 10 columns in and 22 columns are copied at x 0.
    r.left -= x;
    x = 0;
  }
  // With x = 620 the source is cut to 20 columns.
  if (x + (r.right - r.left) > 640) r.right = r.left + 640 - x;
  if (y < 0) {
    r.top -= y;
    y = 0;
  }
  if (y + (r.bottom - r.top) > 480) r.bottom = r.top + 480 - y;
  return true;
}

}  // namespace

TileSurface::TileSurface() = default;
TileSurface::~TileSurface() = default;

int TileSurface::Create(int width, int height) {
  // The old surface goes first, so a failed Create leaves none.
  surface.reset();
  // Without a display there is nothing to create and nothing to report again.
  if (!GetDirectDraw()) return 0;
  surface = NewDisplaySurface(width, height, 1);
  if (!surface) {
    ErrorBox("Error Creating tile surface");
    return 0;
  }
  return 1;
}

int TileSurface::CreateForTiles(int n) {
  if (n < 0) n = 0;
  // n / 20 + 1 rows: 40 tiles get 3 rows (96 pixels), and 0 tiles get one.
  return Create(640, (n / 20 + 1) * kTile);
}

void TileSurface::UploadTile(int i, const uint8_t* pixels) {
  if (!surface || !pixels || i < 0) return;
  const int left = (i % 20) * kTile, top = (i / 20) * kTile;
  // A tile past the surface's last row is ignored; pixels must hold 1,024 bytes.
  if (top + kTile > surface->height) return;
  for (int row = 0; row < kTile; ++row) {
    uint8_t* d = surface->Row(top + row) + left;
    for (int c = 0; c < kTile; ++c) d[c] = pixels[row * kTile + c];
  }
}

DisplayResult TileSurface::BltTile(int x, int y, int srcLeft, int srcTop) {
  Rect r{srcLeft, srcTop, srcLeft + kTile, srcTop + kTile};
  return Report(BltFast(surface.get(), x, y, r, false), BltKind::Opaque, x, y, r);
}

DisplayResult TileSurface::BltTileKeyed(int x, int y, int srcLeft, int srcTop) {
  Rect r{srcLeft, srcTop, srcLeft + kTile, srcTop + kTile};
  return Report(BltFast(surface.get(), x, y, r, true), BltKind::Keyed, x, y, r);
}

DisplayResult TileSurface::BltTileClipped(int x, int y, int srcLeft, int srcTop) {
  Rect r{srcLeft, srcTop, srcLeft + kTile, srcTop + kTile};
  // Nothing visible counts as success, with no box.
  if (!ClipToScreen(x, y, r)) return kDdOk;
  return Report(BltFast(surface.get(), x, y, r, false), BltKind::Clipped, x, y, r);
}

DisplayResult TileSurface::BltTileKeyedClipped(int x, int y, int srcLeft, int srcTop) {
  Rect r{srcLeft, srcTop, srcLeft + kTile, srcTop + kTile};
  if (!ClipToScreen(x, y, r)) return kDdOk;
  return Report(BltFast(surface.get(), x, y, r, true), BltKind::KeyedClipped, x, y, r);
}

namespace {
// A tile number that the surface does not hold draws nothing.
bool TileCorner(const DisplaySurface* s, int i, int& left, int& top) {
  // Tile 45 has its corner at (160, 64), which fits a surface of 96 rows since 64 + 32 <= 96.
  if (!s || i < 0) return false;
  left = (i % 20) * kTile;
  top = (i / 20) * kTile;
  return top + kTile <= s->height;
}
}  // namespace

void TileSurface::DrawTile(int x, int y, int i) {
  int l, t;
  // Out-of-range numbers never reach the blit, so they raise no invalid-rectangle box.
  if (TileCorner(surface.get(), i, l, t)) BltTile(x, y, l, t);
}
void TileSurface::DrawTileKeyed(int x, int y, int i) {
  int l, t;
  if (TileCorner(surface.get(), i, l, t)) BltTileKeyed(x, y, l, t);
}
void TileSurface::DrawTileClipped(int x, int y, int i) {
  int l, t;
  if (TileCorner(surface.get(), i, l, t)) BltTileClipped(x, y, l, t);
}
void TileSurface::DrawTileKeyedClipped(int x, int y, int i) {
  int l, t;
  if (TileCorner(surface.get(), i, l, t)) BltTileKeyedClipped(x, y, l, t);
}
