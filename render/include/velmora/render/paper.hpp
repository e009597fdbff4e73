// The per-pixel work of painted paper: the sheet's grain and shading, its edge polygon and the
// rough-stamp pass. The page draws marks, lines and text with the canvas itself and asks this code
// only for what must be computed pixel by pixel or drawn from the seeded generator.
//
// Sections
//   1. Images     PaperImage, an RGBA raster in row order
//   2. Texture    paperTexture
//   3. Edges      EdgeShape, outlinePoints
//   4. Stamps     roughStamp
//
// Surfaces and outlines are the documents' JSON records, read here field by field. A record that
// lacks a required field or gives a field of the wrong kind is a case fault with a message naming
// the field; sizes that are not finite or not positive are faults too, since no paper can be
// painted from them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "velmora/engine/case.hpp"
#include "velmora/engine/json.hpp"

namespace velmora {

// ─── 1. Images ───────────────────────────────────────────────────────────────────────────────────

// Four bytes per pixel (red, green, blue, alpha), rows from the top: what a 2-D canvas takes.
struct PaperImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// ─── 2. Texture ──────────────────────────────────────────────────────────────────────────────────

// The paper of `surface` for a sheet of w × h document pixels at `scale`: round(w × scale) ×
// round(h × scale) pixels, each side at least 1, every alpha 255. The same arguments always give
// the same bytes. Faults: a surface without `seed`, `base` or `grain`, or a bad size or scale.
PaperImage paperTexture(const Json& surface, double w, double h, double scale);

// Rows [firstRow, firstRow + rowCount) of that texture, clamped to the raster: byte for byte the
// same rows as the whole texture has, so that bands painted apart join into it. Each pixel row
// depends on its own row only, so the bands need no overlap.
PaperImage paperTextureRows(const Json& surface, double w, double h, double scale, int firstRow, int rowCount);

// The largest raster side paperTexture paints; a bigger request is a fault, not an endless loop.
inline constexpr int kMaxPaperSide = 8192;

// ─── 3. Edges ────────────────────────────────────────────────────────────────────────────────────

// A punched hole: centre and radius in document pixels.
struct PaperHole {
  double x = 0, y = 0, r = 0;
};

// The sheet's edge polygon (document pixels) and the holes punched through it.
struct EdgeShape {
  Polygon points;
  std::vector<PaperHole> holes;
};

// The edge of a sheet of `size` for an `outline` record ("torn-top", "jagged", "rounded",
// "polygon"); a null record gives the plain rectangle. Faults: an unknown type or a missing field.
EdgeShape outlinePoints(std::array<double, 2> size, const Json& outline);

// ─── 4. Stamps ───────────────────────────────────────────────────────────────────────────────────

// Makes a stamp uneven: every pixel's alpha, in row order, is multiplied by
// rough + (1 − rough) × draw, with the generator started from `seed`. `rgba` holds whole pixels
// (a trailing partial pixel is left alone); `rough` is clamped to 0–1.
void roughStamp(std::span<std::uint8_t> rgba, double rough, std::uint32_t seed);

}  // namespace velmora
