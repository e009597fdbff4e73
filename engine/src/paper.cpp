// The per-pixel work of painted paper.
//
// Sections
//   1. Reading records   required and optional fields of a surface or outline
//   2. Lattices          gaussian lattices and their bilinear reading
//   3. Texture           paperTexture
//   4. Edges             outlinePoints
//   5. Stamps            roughStamp
#include "velmora/engine/paper.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <numbers>
#include <string>

#include "velmora/engine/random.hpp"

namespace velmora {

namespace {

// ─── 1. Reading records ──────────────────────────────────────────────────────────────────────────

[[noreturn]] void fault(const std::string& message) { throw CaseFault(message); }

// Messages are joined piece by piece: GCC 12 warns falsely about `std::string + const char*` chains.
[[noreturn]] void fieldFault(const char* what, const char* middle, const char* field, const char* tail = "") {
  std::string message(what);
  message.append(middle).append(field).append(tail);
  fault(message);
}

double number(const Json& record, const char* field, const char* what) {
  const auto it = record.find(field);
  if (it == record.end() || !it->is_number()) fieldFault(what, " without ", field);
  return it->get<double>();
}

double numberOr(const Json& record, const char* field, double fallback, const char* what) {
  const auto it = record.find(field);
  if (it == record.end() || it->is_null()) return fallback;
  if (!it->is_number()) fieldFault(what, " field ", field, " is not a number");
  return it->get<double>();
}

bool flagOr(const Json& record, const char* field, bool fallback) {
  const auto it = record.find(field);
  return it != record.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

std::array<double, 3> triple(const Json& value, const std::string& what) {
  if (!value.is_array() || value.size() != 3) fault(what + " is not three numbers");
  std::array<double, 3> out{};
  for (std::size_t k = 0; k < 3; ++k) {
    if (!value[k].is_number()) fault(what + " is not three numbers");
    out[k] = value[k].get<double>();
  }
  return out;
}

std::uint32_t seedOf(const Json& record, const char* what) {
  const double seed = number(record, "seed", what);
  if (!std::isfinite(seed)) fieldFault(what, " without ", "seed");
  // Seeds are whole numbers in the case; a negative one wraps as JavaScript's `>>> 0` would.
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(seed));
}

// ─── 2. Lattices ─────────────────────────────────────────────────────────────────────────────────

struct Lattice {
  int w = 2, h = 2;
  std::vector<double> nodes;  // row order
};

Lattice gaussianLattice(SeededRandom& draw, int w, int h) {
  Lattice lattice{w, h, {}};
  lattice.nodes.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  for (double& node : lattice.nodes) node = gaussian(draw);
  return lattice;
}

// Where one pixel column (or row) falls between two lattice nodes.
struct Tap {
  int lo = 0, hi = 0;
  double t = 0;
};

std::vector<Tap> taps(int pixels, int nodes) {
  std::vector<Tap> out(static_cast<std::size_t>(pixels));
  const double last = nodes - 1;
  for (int p = 0; p < pixels; ++p) {
    const double x = std::clamp(static_cast<double>(p) / pixels * last, 0.0, last);
    const int lo = static_cast<int>(std::floor(x));
    out[static_cast<std::size_t>(p)] = {lo, std::min(nodes - 1, lo + 1), x - lo};
  }
  return out;
}

// A lattice interpolated along one pixel row: first between its two node rows, then per pixel
// between two columns; the same bilinear value, with two reads per pixel instead of four.
class LatticeReader {
 public:
  LatticeReader(const Lattice& lattice, int pixelWidth, int pixelHeight)
      : lattice_(lattice), cols_(taps(pixelWidth, lattice.w)), rows_(taps(pixelHeight, lattice.h)),
        row_(static_cast<std::size_t>(lattice.w)) {}

  void startRow(int py) {
    const Tap& r = rows_[static_cast<std::size_t>(py)];
    const auto w = static_cast<std::size_t>(lattice_.w);
    const double* top = &lattice_.nodes[static_cast<std::size_t>(r.lo) * w];
    const double* bottom = &lattice_.nodes[static_cast<std::size_t>(r.hi) * w];
    for (std::size_t x = 0; x < w; ++x) row_[x] = top[x] + (bottom[x] - top[x]) * r.t;
  }

  // Adds the row's value times k to every pixel of `out`: one pass, no per-pixel branches.
  void addRow(float* out, double k) const {
    const Tap* tap = cols_.data();
    const double* row = row_.data();
    for (std::size_t x = 0, n = cols_.size(); x < n; ++x) {
      const double a = row[tap[x].lo];
      out[x] += static_cast<float>((a + (row[tap[x].hi] - a) * tap[x].t) * k);
    }
  }

  double at(int px) const {
    const Tap& c = cols_[static_cast<std::size_t>(px)];
    const double a = row_[static_cast<std::size_t>(c.lo)];
    return a + (row_[static_cast<std::size_t>(c.hi)] - a) * c.t;
  }

 private:
  const Lattice& lattice_;
  std::vector<Tap> cols_, rows_;
  std::vector<double> row_;
};

// ─── 3. Texture ──────────────────────────────────────────────────────────────────────────────────

// A sheet of 8192 × 8192 document pixels has 34 million fine grain cells; nothing shown needs more.
constexpr double kMaxLatticeNodes = 1 << 25;

int pixelSide(double length, double scale) {
  const double side = std::round(length * scale);
  if (!std::isfinite(side) || side > kMaxPaperSide) fault("paper raster is too large");
  return std::max(1, static_cast<int>(side));
}

void checkSize(double w, double h, double scale) {
  if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h)) fault("bad paper size");
  if (!(scale > 0) || !std::isfinite(scale)) fault("bad paper scale");
}

// Everything of a surface that varies with the column only, or with the row only: the per-pixel
// loop then multiplies and adds precomputed factors, with one square root for the vignette.
struct Axis {
  std::vector<double> light;   // lighting term
  std::vector<double> fold;    // product of the folds that depend on this axis
  std::vector<double> sinS;    // sin of the sheen phase
  std::vector<double> cosS;    // cos of the sheen phase
  std::vector<double> heat;    // one factor of the Gaussian scorch
  std::vector<double> centred; // 2u − 1
};

struct Surface {
  std::array<double, 3> base{};
  double grain = 0, grainBlur = 1.2, crumple = 0, vignette = 0, sheen = 0;
  bool lighting = false;
  std::vector<std::array<double, 4>> folds;
  bool scorch = false;
  double sx = 0, sy = 0, rx = 1, ry = 1;
  std::array<double, 3> strength{};
};

Surface readSurface(const Json& surface) {
  if (!surface.is_object()) fault("paper surface is not a record");
  Surface s;
  const auto base = surface.find("base");
  if (base == surface.end()) fault("paper surface without base");
  s.base = triple(*base, "paper surface base");
  s.grain = number(surface, "grain", "paper surface");
  s.grainBlur = numberOr(surface, "grainBlur", 1.2, "paper surface");
  s.crumple = numberOr(surface, "crumple", 0, "paper surface");
  s.vignette = numberOr(surface, "vignette", 0, "paper surface");
  s.sheen = numberOr(surface, "sheen", 0, "paper surface");
  s.lighting = flagOr(surface, "lighting", false);
  if (const auto folds = surface.find("folds"); folds != surface.end() && folds->is_array()) {
    for (const Json& fold : *folds) {
      if (!fold.is_array() || fold.size() != 4) fault("paper fold is not four numbers");
      s.folds.push_back({fold[0].get<double>(), fold[1].get<double>(), fold[2].get<double>(), fold[3].get<double>()});
    }
  }
  if (const auto scorch = surface.find("scorch"); scorch != surface.end() && scorch->is_object()) {
    s.scorch = true;
    s.sx = number(*scorch, "x", "paper scorch");
    s.sy = number(*scorch, "y", "paper scorch");
    s.rx = number(*scorch, "rx", "paper scorch");
    s.ry = number(*scorch, "ry", "paper scorch");
    s.strength = triple(scorch->value("strength", Json()), "paper scorch strength");
  }
  return s;
}

bool isVertical(const std::array<double, 4>& fold) { return std::abs(fold[2] - fold[0]) < 0.01; }

// One axis of the sheet: `columns` says whether it is the horizontal one (u) or the vertical (v).
Axis axisTerms(const Surface& s, int pixels, double scale, double theta, bool columns) {
  Axis a;
  const auto n = static_cast<std::size_t>(pixels);
  a.light.resize(n);
  a.fold.resize(n);
  a.sinS.resize(n);
  a.cosS.resize(n);
  a.heat.resize(n);
  a.centred.resize(n);
  const double lightWeight = columns ? std::cos(theta) : std::sin(theta);
  const double sheenWeight = columns ? 5 : 2;
  for (std::size_t p = 0; p < n; ++p) {
    const double t = static_cast<double>(p) / pixels;
    a.light[p] = s.lighting ? (t - 0.5) * lightWeight : 0;
    double fold = 1;
    for (const auto& f : s.folds) {
      if (columns && isVertical(f) && t < f[0]) fold *= 0.985;
      if (!columns && !isVertical(f) && t >= f[1]) fold *= 0.985;
    }
    a.fold[p] = fold;
    a.sinS[p] = std::sin(sheenWeight * t);
    a.cosS[p] = std::cos(sheenWeight * t);
    if (s.scorch) {
      const double d = columns ? (static_cast<double>(p) / scale - s.sx) / s.rx : (static_cast<double>(p) / scale - s.sy) / s.ry;
      a.heat[p] = std::exp(-d * d);
    }
    a.centred[p] = 2 * t - 1;
  }
  return a;
}

// Rounded half up and clamped; the clamp comes first so that the conversion stays in range.
std::uint32_t channel(float value) {
  return static_cast<std::uint32_t>(std::clamp(value, 0.0f, 255.0f) + 0.5f);
}

// One opaque pixel as one 32-bit word, red in the lowest byte (the byte order is asserted below).
inline void store(std::uint8_t* pixel, float red, float green, float blue) {
  const std::uint32_t word = channel(red) | channel(green) << 8 | channel(blue) << 16 | 0xff000000u;
  std::memcpy(pixel, &word, 4);
}

}  // namespace

PaperImage paperTexture(const Json& surface, double w, double h, double scale) {
  checkSize(w, h, scale);
  const Surface s = readSurface(surface);
  SeededRandom draw = seededRandom(seedOf(surface, "paper surface"));
  PaperImage image{pixelSide(w, scale), pixelSide(h, scale), {}};
  const double cell = std::max(1.0, s.grainBlur * 1.4);
  const double fineW = std::max(2.0, std::round(w / cell)), fineH = std::max(2.0, std::round(h / cell));
  if (fineW * fineH > kMaxLatticeNodes) fault("paper raster is too large");
  const Lattice fine = gaussianLattice(draw, static_cast<int>(fineW), static_cast<int>(fineH));
  const Lattice medium = gaussianLattice(draw, static_cast<int>(w / 40) + 2, static_cast<int>(h / 40) + 2);
  const Lattice coarse = gaussianLattice(draw, static_cast<int>(w / 120) + 2, static_cast<int>(h / 120) + 2);
  const double theta = draw() * 2 * std::numbers::pi;

  image.rgba.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
  const Axis cols = axisTerms(s, image.width, scale, theta, true);
  const Axis rows = axisTerms(s, image.height, scale, theta, false);
  LatticeReader fineAt(fine, image.width, image.height);
  LatticeReader mediumAt(medium, image.width, image.height);
  LatticeReader coarseAt(coarse, image.width, image.height);
  const double mediumGrain = s.grain * 0.35, crumple = s.crumple * 0.45;

  static_assert(std::endian::native == std::endian::little, "pixels are stored as little-endian words");
  // Row by row: first the noise and the light of every pixel of the row, then the three channels,
  // each in a plain loop over floats; a pixel is stored as one 32-bit word.
  const auto width = static_cast<std::size_t>(image.width);
  std::vector<float> noise(width), light(width), sheen(width, 0.0f), heat(width, 0.0f), colFold(width), colLight(width);
  for (std::size_t x = 0; x < width; ++x) {
    colFold[x] = static_cast<float>(cols.fold[x]);
    colLight[x] = static_cast<float>(cols.light[x]);
  }
  const std::array<float, 3> base{static_cast<float>(s.base[0]), static_cast<float>(s.base[1]), static_cast<float>(s.base[2])};
  const std::array<float, 3> strength{static_cast<float>(s.strength[0]), static_cast<float>(s.strength[1]), static_cast<float>(s.strength[2])};
  for (int py = 0; py < image.height; ++py) {
    const auto y = static_cast<std::size_t>(py);
    std::fill(noise.begin(), noise.end(), 0.0f);
    fineAt.startRow(py);
    fineAt.addRow(noise.data(), s.grain);
    mediumAt.startRow(py);
    mediumAt.addRow(noise.data(), mediumGrain);
    const auto rowFold = static_cast<float>(rows.fold[y]);
    if (s.lighting) {
      const auto rowLight = static_cast<float>(rows.light[y]);
      for (std::size_t x = 0; x < width; ++x) light[x] = colFold[x] * rowFold * (1 + (colLight[x] + rowLight) * 0.07f);
    } else {
      for (std::size_t x = 0; x < width; ++x) light[x] = colFold[x] * rowFold;
    }
    if (s.crumple != 0) {
      // light × (1 + coarse × crumple), by way of a row of coarse values.
      std::fill(heat.begin(), heat.end(), 0.0f);
      coarseAt.startRow(py);
      coarseAt.addRow(heat.data(), crumple);
      for (std::size_t x = 0; x < width; ++x) light[x] *= 1 + heat[x];
    }
    if (s.vignette != 0) {
      const auto b = static_cast<float>(rows.centred[y]);
      const auto v = static_cast<float>(s.vignette);
      for (std::size_t x = 0; x < width; ++x) {
        const auto a = static_cast<float>(cols.centred[x]);
        light[x] *= 1 - v * std::clamp(std::sqrt(a * a + b * b) - 0.4f, 0.0f, 1.0f);
      }
    }
    // sin(5u + 2v), split into its column and row parts.
    if (s.sheen != 0)
      for (std::size_t x = 0; x < width; ++x)
        sheen[x] = static_cast<float>((cols.sinS[x] * rows.cosS[y] + cols.cosS[x] * rows.sinS[y]) * s.sheen);
    if (s.scorch)
      for (std::size_t x = 0; x < width; ++x) heat[x] = static_cast<float>(cols.heat[x] * rows.heat[y]);
    else if (s.crumple != 0)
      std::fill(heat.begin(), heat.end(), 0.0f);
    std::uint8_t* out = image.rgba.data() + y * width * 4;
    if (s.scorch || s.sheen != 0) {
      for (std::size_t x = 0; x < width; ++x) {
        const float paper = noise[x] + sheen[x];
        store(out + 4 * x, (base[0] + paper) * light[x] * (1 - heat[x] * strength[0]),
              (base[1] + paper) * light[x] * (1 - heat[x] * strength[1]), (base[2] + paper) * light[x] * (1 - heat[x] * strength[2]));
      }
    } else {
      // Most papers: no heat and no sheen, so the loop leaves out both.
      for (std::size_t x = 0; x < width; ++x) {
        store(out + 4 * x, (base[0] + noise[x]) * light[x], (base[1] + noise[x]) * light[x], (base[2] + noise[x]) * light[x]);
      }
    }
  }
  return image;
}

// ─── 4. Edges ────────────────────────────────────────────────────────────────────────────────────

namespace {

EdgeShape tornTop(double w, double h, const Json& outline) {
  EdgeShape edge;
  SeededRandom draw = seededRandom(seedOf(outline, "torn-top outline"));
  const auto steps = static_cast<long long>(std::floor(w / 6));
  for (long long k = 0; k <= steps; ++k) edge.points.push_back({6.0 * static_cast<double>(k), uniform(draw, 0, 10)});
  edge.points.push_back({w, h});
  edge.points.push_back({0, h});
  if (flagOr(outline, "holes", false)) {
    const auto holes = static_cast<long long>(std::ceil(w / 38));
    for (long long k = 0; k < holes; ++k) edge.holes.push_back({38.0 * static_cast<double>(k) + 17, 15, 7});
  }
  return edge;
}

EdgeShape jagged(double w, double h, const Json& outline) {
  EdgeShape edge;
  SeededRandom draw = seededRandom(seedOf(outline, "jagged outline"));
  const auto sides = outline.find("sides");
  if (sides == outline.end() || !sides->is_array() || sides->size() != 4) fault("jagged outline without sides");
  const std::array<Point, 4> corners{{{14, 14}, {w - 14, 14}, {w - 14, h - 14}, {14, h - 14}}};
  for (std::size_t n = 0; n < 4; ++n) {
    const Point a = corners[n], b = corners[(n + 1) % 4];
    const double dx = b[0] - a[0], dy = b[1] - a[1];
    const double length = std::hypot(dx, dy);
    const auto count = static_cast<long long>(std::floor(length / 7)) + 1;
    const bool rough = (*sides)[n].is_boolean() && (*sides)[n].get<bool>() && length > 0;
    for (long long f = 0; f < count; ++f) {
      const double t = static_cast<double>(f) / static_cast<double>(count);
      Point p{a[0] + dx * t, a[1] + dy * t};
      if (rough && f > 0) {
        const double off = uniform(draw, -9, 9);
        p[0] += dy / length * off;
        p[1] += -dx / length * off;
      }
      edge.points.push_back(p);
    }
  }
  return edge;
}

EdgeShape rounded(double w, double h, const Json& outline) {
  EdgeShape edge;
  const double inset = number(outline, "inset", "rounded outline");
  const double r = number(outline, "radius", "rounded outline");
  const std::array<Point, 4> centres{{{w - inset - r, inset + r}, {w - inset - r, h - inset - r}, {inset + r, h - inset - r}, {inset + r, inset + r}}};
  const std::array<double, 4> starts{-90, 0, 90, 180};
  for (std::size_t c = 0; c < 4; ++c) {
    for (int a = 0; a <= 8; ++a) {
      const double angle = (starts[c] + 11.25 * a) * std::numbers::pi / 180;
      edge.points.push_back({centres[c][0] + r * std::cos(angle), centres[c][1] + r * std::sin(angle)});
    }
  }
  return edge;
}

}  // namespace

EdgeShape outlinePoints(std::array<double, 2> size, const Json& outline) {
  const double w = size[0], h = size[1];
  if (!std::isfinite(w) || !std::isfinite(h) || w < 0 || h < 0) fault("bad paper size");
  if (outline.is_null()) return {{{0, 0}, {w, 0}, {w, h}, {0, h}}, {}};
  if (!outline.is_object()) fault("paper outline is not a record");
  const std::string type = outline.value("type", "");
  if (type == "torn-top") return tornTop(w, h, outline);
  if (type == "jagged") return jagged(w, h, outline);
  if (type == "rounded") return rounded(w, h, outline);
  if (type == "polygon") return {polygonFromJson(outline.value("points", Json::array()), "outline.points"), {}};
  fault("unknown paper outline " + type);
}

// ─── 5. Stamps ───────────────────────────────────────────────────────────────────────────────────

void roughStamp(std::span<std::uint8_t> rgba, double rough, std::uint32_t seed) {
  const double keep = std::isfinite(rough) ? std::clamp(rough, 0.0, 1.0) : 1.0;
  SeededRandom draw = seededRandom(seed);
  for (std::size_t i = 3; i < rgba.size(); i += 4) {
    const double alpha = rgba[i] * (keep + (1 - keep) * draw());
    // Round half to even, as a canvas's clamped byte array stores a fraction.
    rgba[i] = static_cast<std::uint8_t>(std::clamp(std::nearbyint(alpha), 0.0, 255.0));
  }
}

}  // namespace velmora
