/*
 * Draws and saves the art of the five worlds and the collision masks that all stages share. For
 * each world, kLooks supplies the colours. The ground, spike, block and shaped-ground tiles are
 * drawn as 32x32 canvases in the order of the WorldTile numbers, and a 640x480 background is cut
 * into tiles with its own map. The shaped tiles and the mask file both take their shape from
 * MaskAt, so a slope's picture matches its collision shape.
 */
#include "tools/mkdata/stages/world_tiles.h"

#include <vector>

#include "tools/datakit/tile_writer.h"
#include "tools/mkdata/canvas.h"
#include "tools/mkdata/demo_palette.h"
#include "tools/mkdata/tile_sheet.h"

namespace mkdata {

namespace {

// The colours of a world: meadow, desert, sea shore, snow field, sky fortress.
struct WorldLook {
  Hue top;     // the walking surface
  Hue ground;  // the earth below it
  Hue skyLow;  // the background ramp
  Hue skyHigh;
  Hue hills;
  Hue block;
};

const WorldLook kLooks[kWorldCount] = {
    {kGreen, kBrown, kSky, kBlue, kLime, kOrange},
    {kYellow, kGold, kYellow, kSky, kOrange, kBrown},
    {kMint, kCyan, kCyan, kBlue, kBlue, kIndigo},
    {kSky, kBlue, kSky, kIndigo, kViolet, kCyan},
    {kViolet, kIndigo, kMagenta, kIndigo, kPink, kMagenta},
};

// A world outside 1..kWorldCount, such as 0 or 6, falls back to the first row's colours.
const WorldLook& Look(int world) { return kLooks[world >= 1 && world <= kWorldCount ? world - 1 : 0]; }

datakit::Bytes TileBytes(const Canvas& c) { return c.Pixels(); }

Canvas GroundTile(const WorldLook& look, bool top) {
  Canvas c(32, 32, Shade(look.ground, 6));
  // A fixed scatter of pebbles.
  for (int i = 0; i < 6; ++i) c.Rect((i * 13 + 5) % 28, (i * 11 + 9) % 26 + 4, 3, 2, Shade(look.ground, 3));
  // The top tile adds a surface band over rows 0..8, brighter in rows 0..2, with 2x3 tufts every 6
  // px from x 2 hanging into rows 9..11.
  if (top) {
    c.Rect(0, 0, 32, 9, Shade(look.top, 8));
    c.Rect(0, 0, 32, 3, Shade(look.top, 12));
    for (int x = 2; x < 32; x += 6) c.Rect(x, 9, 2, 3, Shade(look.top, 6));
  }
  return c;
}

Canvas SpikeTile(const WorldLook& look) {
  Canvas c(32, 32, Shade(look.ground, 2));
  // Four spikes 8 px apart, each made of 14 two-pixel rows: row 0 is 8 wide at y 2, and row 13 is
  // 2 wide from x s*8+3 at y 28.
  for (int s = 0; s < 4; ++s)
    for (int row = 0; row < 14; ++row) c.Rect(s * 8 + row / 4, 4 + row * 2 - 2, 8 - row / 2, 2, Grey(13 - row / 3));
  return c;
}

Canvas BlockTile(const WorldLook& look) {
  Canvas c(32, 32, Shade(look.block, 7));
  c.Frame(0, 0, 32, 32, 2, Shade(look.block, 3));
  // A mortar line runs across rows 15..16, then joints stand at x 15 in the upper course and at x
  // 7 in the lower, which offsets the bricks.
  c.Rect(0, 15, 32, 2, Shade(look.block, 3));
  c.Rect(15, 0, 2, 15, Shade(look.block, 3));
  c.Rect(7, 17, 2, 15, Shade(look.block, 3));
  c.Rect(2, 2, 12, 2, Shade(look.block, 11));
  return c;
}

// Whether a mask of "stage.ta" is solid at a pixel of its cell.
bool MaskAt(uint8_t mask, int x, int y) {
  // Rise is solid only in row 31 at x 0 and in the whole column at x 31, and Fall is its mirror.
  // The steps are solid from row 2, 12 or 20 down. Empty and any unknown value are never solid.
  switch (mask) {
    case kMaskSolid:
      return true;
    case kMaskRise:
      return y >= 31 - x;
    case kMaskFall:
      return y >= x;
    case kMaskStep2:
      return y >= 2;
    case kMaskStep12:
      return y >= 12;
    case kMaskStep20:
      return y >= 20;
    default:
      return false;
  }
}

datakit::Bytes MaskBytes(uint8_t mask) {
  datakit::Bytes bytes(datakit::kTileBytes, 0);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) bytes[static_cast<size_t>(y * 32 + x)] = MaskAt(mask, x, y) ? 1 : 0;
  return bytes;
}

// The ground tile cut to a mask's shape, with the grass on its surface.
Canvas ShapedGround(const WorldLook& look, uint8_t mask) {
  Canvas c = GroundTile(look, false);
  // In each column, top ends as the highest row of the unbroken solid run up from row 31, or 32
  // when row 31 is empty. Above top is filled with kBlack, followed by 2 bright and 4 darker
  // surface rows; for example, Rise at x 0 gives top 31.
  for (int x = 0; x < 32; ++x) {
    int top = 32;
    for (int y = 31; y >= 0 && MaskAt(mask, x, y); --y) top = y;
    for (int y = 0; y < 32; ++y) {
      if (y < top) c.Set(x, y, kBlack);
      else if (y < top + 6) c.Set(x, y, Shade(look.top, y < top + 2 ? 12 : 8));
    }
  }
  return c;
}

Canvas Background(int world, const WorldLook& look) {
  Canvas c(640, 480);
  c.VerticalRamp(0, 480, Shade(look.skyHigh, 5), Shade(look.skyLow, 12));
  switch (world) {
    case 1:  // rolling hills
      for (int i = 0; i < 5; ++i) c.Ellipse(70 + i * 140, 430, 120, 110 - (i % 2) * 30, Shade(look.hills, 6 + i % 2));
      break;
    case 2:  // dunes and a sun
      c.Disc(520, 90, 50, Shade(kYellow, 14));
      for (int i = 0; i < 4; ++i) c.Ellipse(i * 200, 470, 180, 90, Shade(look.hills, 9 + i % 2));
      break;
    case 3:  // the sea
      c.Rect(0, 300, 640, 180, Shade(look.hills, 6));
      for (int y = 310; y < 480; y += 24) c.Rect((y * 7) % 80, y, 400, 3, Shade(look.hills, 10));
      break;
    case 4:  // snowy peaks
      for (int i = 0; i < 4; ++i)
        for (int h = 0; h < 200; ++h) c.Rect(i * 170 + 90 - h / 2, 480 - 200 + h, h, 1, h < 60 ? kWhite : Shade(look.hills, 7));
      break;
    default:  // stars over a fortress
      for (int i = 0; i < 60; ++i) c.Rect((i * 97) % 640, (i * 53) % 300, 2, 2, kWhite);
      c.Rect(200, 260, 240, 220, Shade(look.hills, 4));
      for (int x = 200; x < 440; x += 40) c.Rect(x, 240, 20, 20, Shade(look.hills, 4));
      break;
  }
  return c;
}

}  // namespace

std::string WorldTileFile(int world) { return "world" + std::to_string(world) + ".til"; }
std::string WorldBackTileFile(int world) { return "world" + std::to_string(world) + "back.til"; }
std::string WorldBackMapFile(int world) { return "world" + std::to_string(world) + "back.map"; }

bool WriteWorldTiles(const DemoContext& demo) {
  for (int world = 1; world <= kWorldCount; ++world) {
    const WorldLook& look = Look(world);
    datakit::TileSetSpec tiles;
    // These indices must equal the WorldTile numbers: empty, ground top, ground, spikes and block,
    // then the shaped tiles 5..9 below.
    tiles.tiles = {datakit::Bytes(datakit::kTileBytes, 0), TileBytes(GroundTile(look, true)),
                   TileBytes(GroundTile(look, false)), TileBytes(SpikeTile(look)), TileBytes(BlockTile(look))};
    for (uint8_t mask : {kMaskRise, kMaskFall, kMaskStep2, kMaskStep12, kMaskStep20})
      tiles.tiles.push_back(TileBytes(ShapedGround(look, mask)));
    if (!datakit::SaveTileSet(demo.Path(WorldTileFile(world)), tiles)) return false;
    if (!SaveTileLayer(demo.dir, WorldBackTileFile(world), WorldBackMapFile(world),
                       CutIntoTiles(Background(world, look))))
      return false;
  }
  datakit::TileSetSpec masks;
  // Masks 0..6 go in number order, so each mask constant is its index in stage.ta. The file is
  // written once, after every world has saved.
  for (uint8_t mask = kMaskEmpty; mask <= kMaskStep20; ++mask) masks.tiles.push_back(MaskBytes(mask));
  return datakit::SaveTileAttr(demo.Path(kStageMaskFile), masks);
}

}  // namespace mkdata
