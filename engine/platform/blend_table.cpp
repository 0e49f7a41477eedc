/*
 * Fills a 256x256 table of palette indices for translucent drawing. BuildBlendTable asks
 * NearestBlendColour about every pair of destination and source pixels; each answer mixes the two
 * master palette colours and finds the closest entry. BlendSpan then only looks up each pixel
 * pair. The table reflects the master palette as it was when the table was built.
 */
#include "engine/platform/blend_table.h"

#include <climits>

#include "engine/platform/game_palette.h"

uint8_t TheBlendTable[256 * 256];

uint8_t NearestBlendColour(int src, int dst, float t) {
  // Outside 0..1 the mix would leave the colour cube; the callers all pass 0.7.
  if (!(t >= 0.0f)) t = 0.0f;
  if (t > 1.0f) t = 1.0f;
  const PalEntry* m = TheGamePalette.master;
  const PalEntry& s = m[src & 0xFF];
  const PalEntry& d = m[dst & 0xFF];
  // With t = 0.7, keep is 0.3, so a red of 200 drawn over a red of 100 gives 100 * 0.3 + 200 * 0.7
  // = 170.
  const double keep = 1.0 - static_cast<double>(t);
  const double take = static_cast<double>(t);
  // The components stay within 0..255 for t in 0..1; the cast truncates.
  const int r = static_cast<int>(d.red * keep + s.red * take);
  const int g = static_cast<int>(d.green * keep + s.green * take);
  const int b = static_cast<int>(d.blue * keep + s.blue * take);
  int best = 0;
  int bestDistance = INT_MAX;
  // Squared RGB distance over all 256 entries; the strict < keeps the lower index when two entries
  // are equally close.
  for (int k = 0; k < 256; ++k) {
    const int dr = r - m[k].red, dg = g - m[k].green, db = b - m[k].blue;
    const int distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = k;
    }
  }
  return static_cast<uint8_t>(best);
}

void BuildBlendTable(float t) {
  for (int dst = 0; dst < 256; ++dst)
    for (int src = 0; src < 256; ++src) TheBlendTable[dst * 256 + src] = NearestBlendColour(src, dst, t);
}

void BlendSpan(uint8_t* dst, const uint8_t* src, int n) {
  for (int i = 0; i < n; ++i) dst[i] = TheBlendTable[dst[i] * 256 + src[i]];
}
