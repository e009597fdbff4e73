// The per-pixel work of painted paper.
//
// Sections
//   1. Reading records   required and optional fields of a surface or outline
//   2. Lattices          gaussian lattices and their bilinear reading
//   3. Texture           paperTexture
//   4. Edges             outlinePoints
//   5. Stamps            roughStamp
#include "velmora/render/paper.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <numbers>
#include <string>
#include <utility>

#include "velmora/engine/random.hpp"

namespace velmora {

static_assert(std::endian::native == std::endian::little, "pixels are stored as little-endian words");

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

// The generator's draws as they come, times 2^32: whole numbers below 2^32, stored exactly.
constexpr double kDrawScale = 4294967296.0;

// gaussian() of the generator on two stored draws: the same Box-Muller step, the same bits.
double boxMuller(std::uint32_t first, std::uint32_t second) {
  const double u1 = first == 0 ? std::ldexp(1.0, -52) : first / kDrawScale;
  return std::sqrt(-2 * std::log(u1)) * std::cos(2 * std::numbers::pi * (second / kDrawScale));
}

// ln(u) for u in (0, 1], to about 1e-13: exponent and mantissa, then the atanh series of the
// mantissa. Written without calls or branches so that it runs four or two at a time.
double fastLog(double u) {
  const auto bits = __builtin_bit_cast(std::uint64_t, u);
  const auto exponent = static_cast<std::int64_t>(bits >> 52) - 1023;
  double m = __builtin_bit_cast(double, (bits & 0x000fffffffffffffull) | 0x3ff0000000000000ull);
  const bool high = m > std::numbers::sqrt2;
  m = high ? m * 0.5 : m;
  const double e = static_cast<double>(exponent) + (high ? 1.0 : 0.0);
  const double s = (m - 1) / (m + 1), s2 = s * s;
  const double series = 1 + s2 * (1.0 / 3 + s2 * (1.0 / 5 + s2 * (1.0 / 7 + s2 * (1.0 / 9 + s2 * (1.0 / 11 + s2 * (1.0 / 13))))));
  return e * std::numbers::ln2 + 2 * s * series;
}

// cos(2πu) for u in [0, 1], to about 1e-12: folded onto [0, π/2], then its Taylor series.
double fastCos2Pi(double u) {
  double a = u > 0.5 ? 1 - u : u;  // cos(2πu) = cos(2π(1 − u))
  const bool flip = a > 0.25;      // cos(2πa) = −cos(2π(0.5 − a))
  a = flip ? 0.5 - a : a;
  const double x = 2 * std::numbers::pi * a, x2 = x * x;
  double c = 1.0 / 20922789888000;  // 1/16!
  for (const double k : {-1.0 / 87178291200, 1.0 / 479001600, -1.0 / 3628800, 1.0 / 40320, -1.0 / 720, 1.0 / 24, -0.5, 1.0}) c = c * x2 + k;
  return flip ? -c : c;
}

constexpr std::size_t kExactUpFront = 4096;

// A lattice keeps only its node rows [first, first + stored rows): those a band of pixel rows reads.
struct Lattice {
  int w = 2, h = 2;
  int first = 0;                     // the first node row kept
  std::vector<std::uint32_t> draws;  // two per kept node, row order
  std::vector<float> nodes;          // the gaussians of those draws, to single precision
  std::vector<double> exactNodes;    // a small lattice's exact gaussians, computed up front

  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y - first) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
  }
  // A node exactly as the rule draws it.
  double exact(int x, int y) const {
    const std::size_t i = index(x, y);
    return exactNodes.empty() ? boxMuller(draws[2 * i], draws[2 * i + 1]) : exactNodes[i];
  }
};

// A lattice of gaussian draws, filled in row order, of which node rows [rowFirst, rowEnd) are
// kept; the draws of the other rows are skipped, so `draw` ends after the whole lattice either way.
// The log and cosine of the library cost more than the whole rest of a texture, so the nodes the
// pixel loop reads are computed by fastLog and fastCos2Pi; the exact nodes are computed only for
// the few pixels that need them (see below).
Lattice gaussianLattice(SeededRandom& draw, int w, int h, int rowFirst, int rowEnd) {
  Lattice lattice{w, h, rowFirst, {}, {}, {}};
  const auto perRow = 2 * static_cast<std::uint64_t>(w);
  const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(rowEnd - rowFirst);
  draw.discard(perRow * static_cast<std::uint64_t>(rowFirst));
  lattice.draws.resize(2 * n);
  for (std::uint32_t& d : lattice.draws) d = static_cast<std::uint32_t>(draw() * kDrawScale);
  draw.discard(perRow * static_cast<std::uint64_t>(h - rowEnd));
  lattice.nodes.resize(n);
  const std::uint32_t* d = lattice.draws.data();
  float* node = lattice.nodes.data();
  const double tiny = std::ldexp(1.0, -52);
  for (std::size_t i = 0; i < n; ++i) {
    const double u1 = d[2 * i] == 0 ? tiny : d[2 * i] / kDrawScale;
    node[i] = static_cast<float>(std::sqrt(-2 * fastLog(u1)) * fastCos2Pi(d[2 * i + 1] / kDrawScale));
  }
  // The medium and coarse lattices are a few hundred nodes; every recomputed pixel reads them.
  if (static_cast<std::size_t>(w) * static_cast<std::size_t>(h) <= kExactUpFront)
    for (std::size_t i = 0; i < n; ++i) lattice.exactNodes.push_back(boxMuller(d[2 * i], d[2 * i + 1]));
  return lattice;
}

// Where pixel p of `pixels` falls between two of `nodes` lattice nodes: x = clamp(u (W − 1), 0, W − 1).
struct Tap {
  int lo = 0, hi = 0;
  double t = 0;
};

Tap tapAt(int p, int pixels, int nodes) {
  const double last = nodes - 1;
  const double x = std::clamp(static_cast<double>(p) / pixels * last, 0.0, last);
  const int lo = static_cast<int>(std::floor(x));
  return {lo, std::min(nodes - 1, lo + 1), x - lo};
}

// The bilinear reading of the rule, node by node: what every fast path must agree with.
double readLattice(const Lattice& l, const Tap& c, const Tap& r) {
  const double a = l.exact(c.lo, r.lo), b = l.exact(c.hi, r.lo), e = l.exact(c.lo, r.hi), f = l.exact(c.hi, r.hi);
  const double top = a + (b - a) * c.t;
  const double bottom = e + (f - e) * c.t;
  return top + (bottom - top) * r.t;
}

// A lattice read along pixel rows in single precision: each node row is interpolated across the
// pixel columns once (times k, plus an offset), and a pixel row is then one multiply-add per pixel
// between the two node rows around it, with no lookups left for the inner loop. Walking down the
// sheet, the lower node row becomes the upper one, so each node row is interpolated once.
class LatticeRows {
 public:
  LatticeRows(const Lattice& lattice, int pixelWidth, int pixelHeight, double k, double offset)
      : lattice_(lattice), k_(static_cast<float>(k)), offset_(static_cast<float>(offset)), pixelHeight_(pixelHeight),
        top_(static_cast<std::size_t>(pixelWidth)), bottom_(static_cast<std::size_t>(pixelWidth)) {
    for (int p = 0; p < pixelWidth; ++p) {
      const Tap c = tapAt(p, pixelWidth, lattice.w);
      lo_.push_back(c.lo);
      hi_.push_back(c.hi);
      t_.push_back(static_cast<float>(c.t));
    }
  }

  // Readies pixel row py; afterwards value(x) = top()[x] + (bottom()[x] − top()[x]) × weight().
  void startRow(int py) {
    const Tap r = tapAt(py, pixelHeight_, lattice_.h);
    weight_ = static_cast<float>(r.t);
    if (r.lo == rowLo_ && r.hi == rowHi_) return;
    if (r.lo == rowHi_) {
      top_.swap(bottom_);
    } else {
      across(r.lo, top_);
    }
    if (r.hi == r.lo) bottom_ = top_;
    else across(r.hi, bottom_);
    rowLo_ = r.lo;
    rowHi_ = r.hi;
  }

  const float* top() const { return top_.data(); }
  const float* bottom() const { return bottom_.data(); }
  float weight() const { return weight_; }

 private:
  void across(int row, std::vector<float>& out) const {
    const float* nodes = &lattice_.nodes[lattice_.index(0, row)];
    for (std::size_t x = 0; x < out.size(); ++x) {
      const float a = nodes[lo_[x]];
      out[x] = (a + (nodes[hi_[x]] - a) * t_[x]) * k_ + offset_;
    }
  }

  const Lattice& lattice_;
  float k_, offset_;
  int pixelHeight_;
  std::vector<int> lo_, hi_;
  std::vector<float> t_;
  std::vector<float> top_, bottom_;
  int rowLo_ = -1, rowHi_ = -1;
  float weight_ = 0;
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

// Everything one texture needs: the surface, its three lattices, the light angle and the raster.
struct Paper {
  Surface s;
  Lattice fine, medium, coarse;
  double theta = 0, cosTheta = 1, sinTheta = 0;
  int width = 1, height = 1;
  double scale = 1;
};

// The node rows of a lattice `nodes` high that pixel rows [first, end) of `pixels` read.
std::pair<int, int> nodeRows(int first, int end, int pixels, int nodes) {
  if (first >= end) return {0, 0};
  return {tapAt(first, pixels, nodes).lo, tapAt(end - 1, pixels, nodes).hi + 1};
}

Lattice latticeFor(SeededRandom& draw, int w, int h, int first, int end, int pixels) {
  const auto [rowFirst, rowEnd] = nodeRows(first, end, pixels, h);
  return gaussianLattice(draw, w, h, rowFirst, rowEnd);
}

// Checks the size, reads the surface and draws the lattices for pixel rows [*first, *end), which
// it clamps to the raster first.
Paper preparePaper(const Json& surface, double w, double h, double scale, int& first, int& end) {
  checkSize(w, h, scale);
  Paper p;
  p.s = readSurface(surface);
  SeededRandom draw = seededRandom(seedOf(surface, "paper surface"));
  p.width = pixelSide(w, scale);
  p.height = pixelSide(h, scale);
  p.scale = scale;
  first = std::clamp(first, 0, p.height);
  end = std::clamp(end, first, p.height);
  const double cell = std::max(1.0, p.s.grainBlur * 1.4);
  const double fineW = std::max(2.0, std::round(w / cell)), fineH = std::max(2.0, std::round(h / cell));
  if (fineW * fineH > kMaxLatticeNodes) fault("paper raster is too large");
  p.fine = latticeFor(draw, static_cast<int>(fineW), static_cast<int>(fineH), first, end, p.height);
  p.medium = latticeFor(draw, static_cast<int>(w / 40) + 2, static_cast<int>(h / 40) + 2, first, end, p.height);
  p.coarse = latticeFor(draw, static_cast<int>(w / 120) + 2, static_cast<int>(h / 120) + 2, first, end, p.height);
  p.theta = draw() * 2 * std::numbers::pi;
  p.cosTheta = std::cos(p.theta);
  p.sinTheta = std::sin(p.theta);
  return p;
}

// Rounded half up and clamped to a byte.
std::uint32_t byteOf(double value) { return static_cast<std::uint32_t>(std::floor(std::clamp(value, 0.0, 255.0) + 0.5)); }

// One pixel exactly as the rule reads, in double precision, as one word (red in the lowest byte).
std::uint32_t exactPixel(const Paper& p, int px, int py) {
  const Surface& s = p.s;
  const double u = static_cast<double>(px) / p.width, v = static_cast<double>(py) / p.height;
  const auto read = [&](const Lattice& l) { return readLattice(l, tapAt(px, p.width, l.w), tapAt(py, p.height, l.h)); };
  const double noise = read(p.fine) * s.grain + read(p.medium) * s.grain * 0.35;
  double light = 1;
  if (s.vignette != 0) light *= 1 - s.vignette * std::clamp(std::hypot(2 * u - 1, 2 * v - 1) - 0.4, 0.0, 1.0);
  if (s.crumple != 0) light *= 1 + read(p.coarse) * s.crumple * 0.45;
  if (s.lighting) light *= 1 + ((u - 0.5) * p.cosTheta + (v - 0.5) * p.sinTheta) * 0.07;
  for (const auto& f : s.folds)
    if (isVertical(f) ? u < f[0] : v >= f[1]) light *= 0.985;
  const double sheen = s.sheen != 0 ? std::sin(5 * u + 2 * v) * s.sheen : 0;
  double heat = 0;
  if (s.scorch) {
    const double dx = (px / p.scale - s.sx) / s.rx, dy = (py / p.scale - s.sy) / s.ry;
    heat = std::exp(-(dx * dx + dy * dy));
  }
  std::uint32_t word = 0xff000000u;
  for (std::size_t k = 0; k < 3; ++k) word |= byteOf((s.base[k] + noise + sheen) * light * (1 - heat * s.strength[k])) << (8 * k);
  return word;
}

// What varies with the column only, or with the row only, in single precision.
struct Axis {
  std::vector<float> fold;     // product of the folds that depend on this axis
  std::vector<float> light;    // lighting term × 0.07
  std::vector<float> sinS, cosS;  // sin and cos of this axis's part of the sheen phase
  std::vector<float> heat;     // this axis's factor of the Gaussian scorch
  std::vector<float> centred;  // 2u − 1
};

Axis axisTerms(const Paper& p, bool columns) {
  const Surface& s = p.s;
  const int pixels = columns ? p.width : p.height;
  const auto n = static_cast<std::size_t>(pixels);
  Axis a{std::vector<float>(n), std::vector<float>(n), std::vector<float>(n), std::vector<float>(n), std::vector<float>(n), std::vector<float>(n)};
  const double lightWeight = columns ? p.cosTheta : p.sinTheta;
  const double sheenWeight = columns ? 5 : 2;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / pixels;
    double fold = 1;
    for (const auto& f : s.folds)
      if (columns == isVertical(f) && (columns ? t < f[0] : t >= f[1])) fold *= 0.985;
    a.fold[i] = static_cast<float>(fold);
    a.light[i] = static_cast<float>(s.lighting ? (t - 0.5) * lightWeight * 0.07 : 0);
    a.sinS[i] = static_cast<float>(std::sin(sheenWeight * t));
    a.cosS[i] = static_cast<float>(std::cos(sheenWeight * t));
    const double d = columns ? (static_cast<double>(i) / p.scale - s.sx) / s.rx : (static_cast<double>(i) / p.scale - s.sy) / s.ry;
    a.heat[i] = static_cast<float>(s.scorch ? std::exp(-d * d) : 0);
    a.centred[i] = static_cast<float>(2 * t - 1);
  }
  return a;
}

// The single-precision rows stay within about 1e-4 colour units of the double-precision rule
// (at most 9e-5 on every paper of the case, at every raster scale); a channel that lands closer
// than this to a rounding step is recomputed exactly, so the bytes are the rule's. About one
// pixel in three hundred is.
constexpr float kRoundingGuard = 5e-4f;

// One row of pixels on its way to bytes, and the columns whose rounding is in doubt.
struct RowBuffers {
  std::vector<float> noise, light, paper, heat;
  std::vector<std::uint32_t> words;
  std::vector<std::uint32_t> doubt;  // not 0 where a channel's rounding is in doubt

  explicit RowBuffers(std::size_t width)
      : noise(width), light(width), paper(width), heat(width, 0.0f), words(width), doubt(width) {}
};

// A channel rounded half up and clamped to a byte; `doubt` gets 1 when it lies too near a step.
inline std::uint32_t roundChannel(float value, std::uint32_t& doubt) {
  const float t = std::min(std::max(value, 0.0f), 255.0f) + 0.5f;
  const auto whole = static_cast<std::uint32_t>(t);
  const float fraction = t - static_cast<float>(whole);
  doubt |= static_cast<std::uint32_t>((fraction < kRoundingGuard) | (fraction > 1 - kRoundingGuard));
  return whole;
}

// The three channels of a row in one pass: (base + paper) × light × (1 − heat × strength).
void roundRow(RowBuffers& row, const std::array<float, 3>& base, const std::array<float, 3>& strength) {
  const float *paper = row.paper.data(), *light = row.light.data(), *heat = row.heat.data();
  std::uint32_t *words = row.words.data(), *doubt = row.doubt.data();
  for (std::size_t x = 0, n = row.words.size(); x < n; ++x) {
    std::uint32_t unsure = 0;
    const std::uint32_t r = roundChannel((base[0] + paper[x]) * light[x] * (1 - heat[x] * strength[0]), unsure);
    const std::uint32_t g = roundChannel((base[1] + paper[x]) * light[x] * (1 - heat[x] * strength[1]), unsure);
    const std::uint32_t b = roundChannel((base[2] + paper[x]) * light[x] * (1 - heat[x] * strength[2]), unsure);
    words[x] = r | g << 8 | b << 16 | 0xff000000u;
    doubt[x] = unsure;
  }
}

// The pixels of a row whose rounding is in doubt, recomputed exactly: a few in a thousand.
void fixDoubts(const Paper& p, RowBuffers& row, int py) {
  const std::uint32_t* doubt = row.doubt.data();
  const std::size_t n = row.doubt.size();
  std::size_t x = 0;
  for (; x + 4 <= n; x += 4) {
    if ((doubt[x] | doubt[x + 1] | doubt[x + 2] | doubt[x + 3]) == 0) continue;
    for (std::size_t i = x; i < x + 4; ++i)
      if (doubt[i] != 0) row.words[i] = exactPixel(p, static_cast<int>(i), py);
  }
  for (; x < n; ++x)
    if (doubt[x] != 0) row.words[x] = exactPixel(p, static_cast<int>(x), py);
}

}  // namespace

PaperImage paperTexture(const Json& surface, double w, double h, double scale) {
  return paperTextureRows(surface, w, h, scale, 0, kMaxPaperSide);
}

PaperImage paperTextureRows(const Json& surface, double w, double h, double scale, int firstRow, int rowCount) {
  int first = std::clamp(firstRow, 0, kMaxPaperSide);
  int end = first + std::clamp(rowCount, 0, kMaxPaperSide);
  const Paper p = preparePaper(surface, w, h, scale, first, end);
  const Surface& s = p.s;
  PaperImage image{p.width, end - first, {}};
  const auto width = static_cast<std::size_t>(p.width);
  image.rgba.resize(width * static_cast<std::size_t>(image.height) * 4);
  const Axis cols = axisTerms(p, true), rows = axisTerms(p, false);
  // The medium grain rides on the fine one: both are added into the noise row.
  LatticeRows fine(p.fine, p.width, p.height, s.grain, 0);
  LatticeRows medium(p.medium, p.width, p.height, s.grain * 0.35, 0);
  LatticeRows coarse(p.coarse, p.width, p.height, s.crumple * 0.45, 1);
  RowBuffers row(width);
  const std::array<float, 3> base{static_cast<float>(s.base[0]), static_cast<float>(s.base[1]), static_cast<float>(s.base[2])};
  const std::array<float, 3> strength{static_cast<float>(s.strength[0]), static_cast<float>(s.strength[1]), static_cast<float>(s.strength[2])};
  const float vignette = static_cast<float>(s.vignette);

  for (int py = first; py < end; ++py) {
    const auto y = static_cast<std::size_t>(py);
    float* noise = row.noise.data();
    float* light = row.light.data();
    fine.startRow(py);
    medium.startRow(py);
    {
      const float *f0 = fine.top(), *f1 = fine.bottom(), *m0 = medium.top(), *m1 = medium.bottom();
      const float fw = fine.weight(), mw = medium.weight();
      for (std::size_t x = 0; x < width; ++x) noise[x] = (f0[x] + (f1[x] - f0[x]) * fw) + (m0[x] + (m1[x] - m0[x]) * mw);
    }
    {
      const float rowFold = rows.fold[y], rowLight = 1 + rows.light[y];
      const float *cf = cols.fold.data(), *cl = cols.light.data();
      for (std::size_t x = 0; x < width; ++x) light[x] = cf[x] * rowFold * (rowLight + cl[x]);
    }
    if (s.crumple != 0) {
      coarse.startRow(py);
      const float *c0 = coarse.top(), *c1 = coarse.bottom();
      const float cw = coarse.weight();
      for (std::size_t x = 0; x < width; ++x) light[x] *= c0[x] + (c1[x] - c0[x]) * cw;
    }
    if (s.vignette != 0) {
      const float b = rows.centred[y] * rows.centred[y];
      const float* a = cols.centred.data();
      for (std::size_t x = 0; x < width; ++x) light[x] *= 1 - vignette * std::min(std::max(std::sqrt(a[x] * a[x] + b) - 0.4f, 0.0f), 1.0f);
    }
    float* paper = row.paper.data();
    if (s.sheen != 0) {
      const float sinR = rows.sinS[y] * static_cast<float>(s.sheen), cosR = rows.cosS[y] * static_cast<float>(s.sheen);
      const float *sc = cols.sinS.data(), *cc = cols.cosS.data();
      for (std::size_t x = 0; x < width; ++x) paper[x] = noise[x] + (sc[x] * cosR + cc[x] * sinR);
    } else {
      std::copy(row.noise.begin(), row.noise.end(), row.paper.begin());
    }
    if (s.scorch) {
      const float rowHeat = rows.heat[y];
      const float* ch = cols.heat.data();
      float* heat = row.heat.data();
      for (std::size_t x = 0; x < width; ++x) heat[x] = ch[x] * rowHeat;
    }
    roundRow(row, base, strength);
    fixDoubts(p, row, py);
    std::memcpy(image.rgba.data() + (y - static_cast<std::size_t>(first)) * width * 4, row.words.data(), width * 4);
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
