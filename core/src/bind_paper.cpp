// The embind binding of painted paper: the per-pixel work of the document painter.
//
// Sections
//   1. PaperPixels   a raster in the module's memory that the page reads as one byte view
//   2. Outlines      the edge polygon and holes of a sheet
//   3. Bindings      what embind exports
//
// A painted texture is megabytes of bytes: it stays in the module's memory and the page takes it
// through a typed-array view over that memory, copying it out in one piece, never pixel by pixel
// across the boundary. A view is only valid until the module's memory next grows, so game.post.js
// copies it at once. Faults come back as text starting with "!", as in binding.cpp.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cmath>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "velmora/render/paper.hpp"

namespace velmora {

namespace {

std::string faultText(const std::exception& error) { return std::string("!") + error.what(); }

// A seed from JavaScript's number: whole, wrapped to 32 bits as `>>> 0` would.
std::uint32_t seedFrom(double seed) {
  if (!std::isfinite(seed)) return 0;
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::trunc(seed)));
}

// ─── 1. PaperPixels ──────────────────────────────────────────────────────────────────────────────

// A row number from JavaScript's number: whole and within 0 to the largest raster side.
int rowIndex(double row) {
  if (!(row > 0)) return 0;
  return row >= kMaxPaperSide ? kMaxPaperSide : static_cast<int>(row);
}

class PaperPixels {
 public:
  // Paints the texture of a surface (JSON text); "" when done, else the fault.
  std::string paint(const std::string& surfaceJson, double w, double h, double scale) {
    return paintRows(surfaceJson, w, h, scale, 0, kMaxPaperSide);
  }

  // The same for a band of rows [first, first + count) of the texture, clamped to the raster.
  std::string paintRows(const std::string& surfaceJson, double w, double h, double scale, double first, double count) {
    try {
      PaperImage image = paperTextureRows(Json::parse(surfaceJson), w, h, scale, rowIndex(first), rowIndex(count));
      width_ = image.width;
      height_ = image.height;
      bytes_ = std::move(image.rgba);
      return "";
    } catch (const std::exception& error) {
      return faultText(error);
    }
  }

  // Room for `length` bytes that the page fills through view() (a stamp's pixels).
  void reserve(double length) {
    bytes_.assign(length > 0 && std::isfinite(length) ? static_cast<std::size_t>(length) : 0, 0);
    width_ = height_ = 0;
  }

  void roughen(double rough, double seed) { roughStamp(bytes_, rough, seedFrom(seed)); }

  int width() const { return width_; }
  int height() const { return height_; }

  emscripten::val view() { return emscripten::val(emscripten::typed_memory_view(bytes_.size(), bytes_.data())); }

 private:
  int width_ = 0, height_ = 0;
  std::vector<std::uint8_t> bytes_;
};

// ─── 2. Outlines ─────────────────────────────────────────────────────────────────────────────────

// {"points": [[x, y], …], "holes": [[x, y, r], …]} of a sheet; the outline as JSON text ("null"
// for the plain rectangle).
std::string paperOutline(double w, double h, const std::string& outlineJson) {
  try {
    const EdgeShape edge = outlinePoints({w, h}, Json::parse(outlineJson));
    Json holes = Json::array();
    for (const PaperHole& hole : edge.holes) holes.push_back({hole.x, hole.y, hole.r});
    return Json{{"points", toJson(edge.points)}, {"holes", std::move(holes)}}.dump();
  } catch (const std::exception& error) {
    return faultText(error);
  }
}

}  // namespace

// ─── 3. Bindings ─────────────────────────────────────────────────────────────────────────────────

EMSCRIPTEN_BINDINGS(velmora_paper) {
  emscripten::class_<PaperPixels>("PaperPixels")
      .constructor<>()
      .function("paint", &PaperPixels::paint)
      .function("paintRows", &PaperPixels::paintRows)
      .function("reserve", &PaperPixels::reserve)
      .function("roughen", &PaperPixels::roughen)
      .function("width", &PaperPixels::width)
      .function("height", &PaperPixels::height)
      .function("view", &PaperPixels::view);
  // game.post.js wraps it as paperOutline.
  emscripten::function("paperOutlineCore", &paperOutline);
}

}  // namespace velmora
