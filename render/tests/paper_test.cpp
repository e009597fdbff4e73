// Painted paper: the same document gives the same pixels, edges have the promised shape, stamps
// lose ink unevenly, and bad records are refused with a message.
#include "velmora/render/paper.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "velmora/engine/random.hpp"

namespace velmora {
namespace {

// Tests the texture of a sheet, the shape of its edge and the uneven ink of a stamp. The broadest
// check paints a list of surfaces with both paperTexture and referenceTexture and asks for
// identical bytes; smaller tests pin pixels and points that can be worked out by hand. Random
// parts are checked by replaying seededRandom with the same seed, so the number and order of draws
// are part of what is tested. Bad records must throw CaseFault with an exact message. The record
// built here holds just the required seed, base and grain, and tests add features to their own
// copy.
Json plainSurface() { return Json{{"seed", 7}, {"base", {240, 236, 226}}, {"grain", 2}}; }

std::array<std::uint8_t, 4> pixel(const PaperImage& image, int x, int y) {
  // Four bytes per pixel, rows from the top: in an image 10 wide, (3, 5) is pixel 53 and starts at
  // byte 212. There is no range check, so x and y must lie inside the image.
  const auto at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
  return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2], image.rgba[at + 3]};
}

// Row y1 is not included, and y1 must be greater than y0, or the division is by zero.
double meanRed(const PaperImage& image, int y0, int y1) {
  double sum = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < image.width; ++x) sum += pixel(image, x, y)[0];
  return sum / (image.width * (y1 - y0));
}

// ─── Texture ─────────────────────────────────────────────────────────────────────────────────────

// The texture read straight from its rules, pixel by pixel in double precision: the lattices drawn
// node by node, each read bilinearly at (u, v), every factor applied in the order written.
struct ReferenceLattice {
  int w, h;
  std::vector<double> nodes;

  // Takes w × h gaussians from the caller's generator, row by row. The generator is shared by
  // reference, so the order in which lattices are built decides which numbers each one gets.
  ReferenceLattice(SeededRandom& draw, int width, int height) : w(width), h(height) {
    for (int i = 0; i < w * h; ++i) nodes.push_back(gaussian(draw));
  }

  double read(double u, double v) const {
    // The nodes span the whole sheet, the first at 0 and the last at 1. With w = 5, u = 0.3 gives
    // x = 1.2, so nodes 1 and 2 are mixed with fx = 0.2.
    const double x = std::clamp(u * (w - 1), 0.0, w - 1.0), y = std::clamp(v * (h - 1), 0.0, h - 1.0);
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    // On the last node there is no neighbour further on; the node then pairs with itself and the
    // index stays inside the lattice.
    const int x1 = std::min(w - 1, x0 + 1), y1 = std::min(h - 1, y0 + 1);
    const auto at = [&](int i, int j) { return nodes[static_cast<std::size_t>(j * w + i)]; };
    const double fx = x - x0, fy = y - y0;
    const double top = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * fx;
    const double bottom = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * fx;
    return top + (bottom - top) * fy;
  }
};

// The draw order is fixed: fine, medium and coarse lattice, then the light's angle. All four are
// drawn even when crumple or lighting is off, so switching a feature on does not shift the numbers
// of the others.
PaperImage referenceTexture(const Json& s, double w, double h, double scale) {
  SeededRandom draw = seededRandom(s["seed"].get<std::uint32_t>());
  // Spacing of the fine grain in sheet units, never below 1. The default blur gives 1.2 × 1.4 =
  // 1.68, while a blur of 0.6 gives 0.84 and is raised to 1.
  const double c = std::max(1.0, s.value("grainBlur", 1.2) * 1.4);
  const ReferenceLattice fine(draw, static_cast<int>(std::max(2.0, std::round(w / c))), static_cast<int>(std::max(2.0, std::round(h / c))));
  // Lattice sizes come from the sheet, not from the raster, so scale does not change the pattern.
  // A 120 × 80 sheet has 5 × 4 medium nodes and 3 × 2 coarse ones.
  const ReferenceLattice medium(draw, static_cast<int>(w / 40) + 2, static_cast<int>(h / 40) + 2);
  const ReferenceLattice coarse(draw, static_cast<int>(w / 120) + 2, static_cast<int>(h / 120) + 2);
  const double theta = draw() * 2 * 3.141592653589793;
  const double grain = s["grain"].get<double>(), vignette = s.value("vignette", 0.0), crumple = s.value("crumple", 0.0), sheen = s.value("sheen", 0.0);
  PaperImage image{std::max(1, static_cast<int>(std::round(w * scale))), std::max(1, static_cast<int>(std::round(h * scale))), {}};
  for (int py = 0; py < image.height; ++py) {
    for (int px = 0; px < image.width; ++px) {
      // Sampled at the pixel's top-left corner, so u and v start at 0 and stay below 1.
      const double u = static_cast<double>(px) / image.width, v = static_cast<double>(py) / image.height;
      // One noise value serves all three channels, so grain shifts brightness and not hue.
      const double noise = fine.read(u, v) * grain + medium.read(u, v) * grain * 0.35;
      double light = 1;
      // Distance from the centre is 0 in the middle and about 1.41 in a corner. Nothing darkens
      // within 0.4, and in the corner 1.01 is clamped to 1, so the full vignette strength applies
      // there.
      if (vignette != 0) light *= 1 - vignette * std::clamp(std::hypot(2 * u - 1, 2 * v - 1) - 0.4, 0.0, 1.0);
      if (crumple != 0) light *= 1 + coarse.read(u, v) * crumple * 0.45;
      // A linear ramp across the sheet in direction theta. It is neutral at the centre and changes
      // the light by less than 5 % at the corners.
      if (s.value("lighting", false)) light *= 1 + ((u - 0.5) * std::cos(theta) + (v - 0.5) * std::sin(theta)) * 0.07;
      for (const Json& f : s.value("folds", Json::array())) {
        // A fold is two end points as fractions of the sheet. If their x values nearly agree it is
        // upright and darkens what lies left of it; otherwise it darkens from the first end's y
        // downwards, so a slanted fold from 0.3 to 0.4 acts as a level one at 0.3. Folds multiply:
        // two that overlap leave 0.985² of the light.
        const bool vertical = std::abs(f[2].get<double>() - f[0].get<double>()) < 0.01;
        if ((vertical && u < f[0].get<double>()) || (!vertical && v >= f[1].get<double>())) light *= 0.985;
      }
      const double wave = std::sin(5 * u + 2 * v) * sheen;
      double heat = 0;
      if (s.contains("scorch")) {
        const Json& k = s["scorch"];
        // The scorch is given in sheet units, so pixel positions are divided by scale first. Heat
        // is 1 at its centre and falls to e^−1, about 0.37, one radius away along an axis.
        const double dx = (px / scale - k["x"].get<double>()) / k["rx"].get<double>(), dy = (py / scale - k["y"].get<double>()) / k["ry"].get<double>();
        heat = std::exp(-(dx * dx + dy * dy));
      }
      for (std::size_t ch = 0; ch < 3; ++ch) {
        const double strength = s.contains("scorch") ? s["scorch"]["strength"][ch].get<double>() : 0;
        // Noise and sheen are added to the base before light and scorch multiply the sum, so they
        // fade along with the colour in dark or burnt places.
        const double value = (s["base"][ch].get<double>() + noise + wave) * light * (1 - heat * strength);
        // Halves round up. The clamp must come before the cast, because converting a double
        // outside the byte's range is undefined.
        image.rgba.push_back(static_cast<std::uint8_t>(std::clamp(std::floor(value + 0.5), 0.0, 255.0)));
      }
      image.rgba.push_back(255);
    }
  }
  return image;
}

// The painted texture computes in single precision and settles doubtful roundings exactly; on
// every surface feature, size and scale it must give the reference's bytes.
TEST(PaperTexture, EqualsTheRulesReadPixelByPixel) {
  Json every = plainSurface();
  every["grain"] = 9;
  every["grainBlur"] = 0.6;
  every["lighting"] = true;
  every["crumple"] = 0.3;
  every["vignette"] = 0.4;
  every["sheen"] = 14;
  // One level, one upright and one slanted fold, to reach both branches of the fold rule.
  every["folds"] = Json::array({Json::array({0, 0.5, 1, 0.5}), Json::array({0.5, 0, 0.5, 1}), Json::array({0, 0.3, 1, 0.4})});
  every["scorch"] = {{"x", 60}, {"y", 30}, {"rx", 40}, {"ry", 25}, {"strength", {0.05, 0.5, 0.9}}};
  // A base next to 255 with heavy grain pushes many values over the top, which exercises the
  // clamp.
  Json bright{{"seed", 0}, {"base", {254, 255, 250}}, {"grain", 30}, {"grainBlur", 3}, {"crumple", 0.05}};
  Json flat{{"seed", 5}, {"base", {201, 101, 57}}, {"grain", 0}, {"folds", Json::array({Json::array({0, 0.5, 1, 0.5})})}, {"lighting", true}};
  struct Case {
    const char* name;
    Json surface;
    double w, h, scale;
  };
  const std::vector<Case> cases{
      {"every feature", every, 120, 80, 1},
      {"every feature, scale 2", every, 120, 80, 2},
      {"every feature, scale 0.75", every, 150, 90, 0.75},
      {"every feature, a sliver", every, 7, 130, 1.5},
      {"bright, heavy grain, seed 0", bright, 260, 140, 0.5},
      {"no grain", flat, 64, 48, 1},
      {"a note's paper", Json{{"seed", 105}, {"base", {246, 245, 240}}, {"grain", 2.2}, {"lighting", true}, {"crumple", 0.03}}, 250, 414, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PaperImage fast = paperTexture(c.surface, c.w, c.h, c.scale);
    const PaperImage reference = referenceTexture(c.surface, c.w, c.h, c.scale);
    ASSERT_EQ(fast.width, reference.width);
    ASSERT_EQ(fast.height, reference.height);
    std::size_t differing = 0;
    // Counting the differences gives one failure with a number instead of one message per byte.
    for (std::size_t i = 0; i < fast.rgba.size(); ++i) differing += fast.rgba[i] != reference.rgba[i];
    EXPECT_EQ(differing, 0u);
    // Bands painted apart (of uneven heights, the last one running past the end) join into it.
    std::vector<std::uint8_t> joined;
    // Each band starts where the last one ended, because first advances before count grows. A
    // raster of 80 rows is asked for in bands of 1, 4, 13, 40 and 121, and the last is cut to the
    // 22 rows left.
    for (int first = 0, count = 1; first < fast.height; first += count, count = count * 3 + 1) {
      const PaperImage band = paperTextureRows(c.surface, c.w, c.h, c.scale, first, count);
      EXPECT_EQ(band.width, fast.width);
      EXPECT_EQ(band.height, std::min(count, fast.height - first));
      joined.insert(joined.end(), band.rgba.begin(), band.rgba.end());
    }
    EXPECT_EQ(joined, fast.rgba);
  }
}

TEST(PaperTexture, BandsBeyondTheRasterAreClampedToIt) {
  const Json surface = plainSurface();
  const PaperImage whole = paperTexture(surface, 30, 20, 1);
  const std::size_t row = 30 * 4;
  struct Case {
    const char* name;
    int first, count;
    int height;
    std::size_t from;  // the first row of whole that the band shows
  };
  // A negative start moves to row 0 and keeps its count, so −5 with 3 rows shows rows 0 to 2. A
  // start past the end gives an empty band that still reports the full width.
  const std::vector<Case> cases{
      {"starts above the raster", -5, 3, 3, 0},
      {"runs past the end", 18, 100, 2, 18},
      {"starts past the end", 25, 4, 0, 20},
      {"no rows", 4, 0, 0, 4},
      {"a negative count", 4, -2, 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PaperImage band = paperTextureRows(surface, 30, 20, 1, c.first, c.count);
    EXPECT_EQ(band.width, 30);
    ASSERT_EQ(band.height, c.height);
    const auto start = whole.rgba.begin() + static_cast<std::ptrdiff_t>(c.from * row);
    // With both ends given, std::equal also compares lengths, so a band with too few or too many
    // bytes for its height fails too.
    EXPECT_TRUE(std::equal(band.rgba.begin(), band.rgba.end(), start, start + static_cast<std::ptrdiff_t>(band.rgba.size())));
  }
}

TEST(PaperTexture, SameSurfaceSizeAndScaleGiveTheSameBytes) {
  Json surface = plainSurface();
  surface["lighting"] = true;
  surface["crumple"] = 0.05;
  surface["vignette"] = 0.1;
  surface["sheen"] = 6;
  surface["folds"] = Json::array({Json::array({0, 0.5, 1, 0.5})});
  const PaperImage a = paperTexture(surface, 120, 80, 0.5);
  const PaperImage b = paperTexture(surface, 120, 80, 0.5);
  EXPECT_EQ(a.rgba, b.rgba);
  // Grain is not zero here, so a change of seed alone must show in the pixels.
  Json other = surface;
  other["seed"] = 8;
  EXPECT_NE(paperTexture(other, 120, 80, 0.5).rgba, a.rgba);
}

TEST(PaperTexture, PixelSizeIsTheRoundedScaledSizeAndAtLeastOne) {
  struct Case {
    const char* name;
    double w, h, scale;
    int width, height;
  };
  const std::vector<Case> cases{
      {"scale 1", 30, 20, 1, 30, 20},
      {"scale 2", 30, 20, 2, 60, 40},
      {"rounds half up", 5, 3, 0.5, 3, 2},
      {"tiny sheet", 3, 3, 0.125, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PaperImage image = paperTexture(plainSurface(), c.w, c.h, c.scale);
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
    EXPECT_EQ(image.rgba.size(), static_cast<std::size_t>(c.width * c.height * 4));
    EXPECT_EQ(pixel(image, 0, 0)[3], 255);
  }
}

TEST(PaperTexture, WithoutGrainTheBaseColourShowsUnchanged) {
  Json surface{{"seed", 1}, {"base", {200, 100, 50}}, {"grain", 0}};
  const PaperImage image = paperTexture(surface, 10, 10, 1);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) EXPECT_EQ(pixel(image, x, y), (std::array<std::uint8_t, 4>{200, 100, 50, 255}));
}

TEST(PaperTexture, HorizontalMiddleFoldDarkensOnlyTheLowerHalf) {
  Json flat{{"seed", 1}, {"base", {200, 200, 200}}, {"grain", 0}};
  Json folded = flat;
  folded["folds"] = Json::array({Json::array({0, 0.5, 1, 0.5})});
  const PaperImage image = paperTexture(folded, 10, 10, 1);
  EXPECT_EQ(pixel(image, 3, 4)[0], 200);
  EXPECT_EQ(pixel(image, 3, 5)[0], 197);  // 200 × 0.985
  EXPECT_EQ(pixel(image, 3, 9)[0], 197);
}

TEST(PaperTexture, ScorchRemovesItsStrengthAtTheCentre) {
  Json surface{{"seed", 1}, {"base", {200, 200, 200}}, {"grain", 0}};
  surface["scorch"] = {{"x", 5}, {"y", 5}, {"rx", 2}, {"ry", 2}, {"strength", {0.5, 0.25, 0}}};
  const PaperImage image = paperTexture(surface, 10, 10, 1);
  // Pixel (5, 5) is the scorch's centre, where heat is 1, so each channel keeps 1 minus its
  // strength: 200 × 0.5, 200 × 0.75 and 200 × 1.
  EXPECT_EQ(pixel(image, 5, 5), (std::array<std::uint8_t, 4>{100, 150, 200, 255}));
  EXPECT_EQ(pixel(image, 0, 0)[0], 200);  // e^−12.5 of heat rounds away
}

TEST(PaperTexture, VignetteDarkensTheCornersMoreThanTheMiddle) {
  Json surface{{"seed", 1}, {"base", {200, 200, 200}}, {"grain", 0}, {"vignette", 0.5}};
  const PaperImage image = paperTexture(surface, 40, 40, 1);
  // The middle lies inside the untouched radius. The corner gets the full strength of 0.5, which
  // makes 200 into 100, well under the limit of 150.
  EXPECT_EQ(pixel(image, 20, 20)[0], 200);
  EXPECT_LT(pixel(image, 0, 0)[0], 150);
}

TEST(PaperTexture, GrainVariesThePaperAroundItsBase) {
  Json surface{{"seed", 3}, {"base", {128, 128, 128}}, {"grain", 6}};
  const PaperImage image = paperTexture(surface, 100, 100, 1);
  const double mean = meanRed(image, 0, 100);
  // The seed is fixed, so the mean is the same on each run. It need not be exactly 128, since the
  // medium lattice has just 4 × 4 nodes here and they do not average out to zero.
  EXPECT_NEAR(mean, 128, 4);
  EXPECT_NE(pixel(image, 10, 10)[0], pixel(image, 60, 70)[0]);
}

TEST(PaperTexture, BadRecordsAndSizesAreFaults) {
  struct Case {
    const char* name;
    Json surface;
    double w, h, scale;
    std::string message;
  };
  const std::vector<Case> cases{
      {"no seed", Json{{"base", {1, 2, 3}}, {"grain", 1}}, 10, 10, 1, "paper surface without seed"},
      {"no base", Json{{"seed", 1}, {"grain", 1}}, 10, 10, 1, "paper surface without base"},
      {"short base", Json{{"seed", 1}, {"base", {1, 2}}, {"grain", 1}}, 10, 10, 1, "paper surface base is not three numbers"},
      {"no grain", Json{{"seed", 1}, {"base", {1, 2, 3}}}, 10, 10, 1, "paper surface without grain"},
      {"not a record", Json::array(), 10, 10, 1, "paper surface is not a record"},
      {"zero width", plainSurface(), 0, 10, 1, "bad paper size"},
      {"not finite", plainSurface(), 10, NAN, 1, "bad paper size"},
      {"negative scale", plainSurface(), 10, 10, -1, "bad paper scale"},
      {"huge", plainSurface(), 1e9, 10, 1, "paper raster is too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      paperTexture(c.surface, c.w, c.h, c.scale);
      // Reached only if nothing was thrown. An exception of another type is not caught here and
      // fails the test through the framework.
      ADD_FAILURE() << "no fault";
    } catch (const CaseFault& fault) {
      EXPECT_EQ(std::string(fault.what()), c.message);
    }
  }
}

// ─── Edges ───────────────────────────────────────────────────────────────────────────────────────

TEST(OutlinePoints, PlainRectangleWithoutRecord) {
  // A null record means no outline at all: the sheet's four corners, clockwise from the top left.
  const EdgeShape edge = outlinePoints({50, 30}, Json());
  EXPECT_EQ(edge.points, (Polygon{{0, 0}, {50, 0}, {50, 30}, {0, 30}}));
  EXPECT_TRUE(edge.holes.empty());
}

TEST(OutlinePoints, TornTopThousandWideHas167EdgePointsAnd27Holes) {
  const EdgeShape edge = outlinePoints({1000, 500}, Json{{"type", "torn-top"}, {"seed", 101}, {"holes", true}});
  // Points stand 6 apart from x = 0 to 996, which makes 1000 / 6 rounded down, plus one, or 167.
  // The two bottom corners close the shape.
  ASSERT_EQ(edge.points.size(), 167u + 2u);
  SeededRandom draw = seededRandom(101);
  for (std::size_t k = 0; k < 167; ++k) {
    EXPECT_EQ(edge.points[k][0], 6.0 * static_cast<double>(k));
    // Each edge point takes one number from the sequence, from left to right, for its depth
    // between 0 and 10.
    EXPECT_EQ(edge.points[k][1], uniform(draw, 0, 10));
  }
  EXPECT_EQ(edge.points[167], (Point{1000, 500}));
  EXPECT_EQ(edge.points[168], (Point{0, 500}));
  ASSERT_EQ(edge.holes.size(), 27u);
  EXPECT_EQ(edge.holes.front().x, 17);
  EXPECT_EQ(edge.holes[1].x, 55);
  // Holes are 38 apart: 17 + 26 × 38 = 1005. The last centre lies beyond the sheet's width of 1000
  // and is still listed.
  EXPECT_EQ(edge.holes.back().x, 1005);
  EXPECT_EQ(edge.holes.back().y, 15);
  EXPECT_EQ(edge.holes.back().r, 7);
  EXPECT_TRUE(outlinePoints({1000, 500}, Json{{"type", "torn-top"}, {"seed", 101}}).holes.empty());
}

TEST(OutlinePoints, JaggedMovesOnlyInnerPointsOfMarkedSides) {
  // The sides are top, right, bottom and left, so the top and bottom are jagged here. The outline
  // sits 14 inside the sheet.
  const Json outline{{"type", "jagged"}, {"seed", 5}, {"sides", {true, false, true, false}}};
  const EdgeShape edge = outlinePoints({620, 700}, outline);
  // Sides of 592 and 672: floor(length / 7) + 1 points each.
  ASSERT_EQ(edge.points.size(), 85u + 97u + 85u + 97u);
  EXPECT_EQ(edge.points[0], (Point{14, 14}));       // corners stay put
  EXPECT_EQ(edge.points[85], (Point{606, 14}));
  EXPECT_EQ(edge.points[85 + 97], (Point{606, 686}));
  bool moved = false;
  // Index 0 is the corner and index 85 already belongs to the right side, so the loop sees just
  // the inner points of the top.
  for (std::size_t i = 1; i < 85; ++i) {
    EXPECT_LE(std::abs(edge.points[i][1] - 14), 9);  // the top side moves only up and down
    moved = moved || edge.points[i][1] != 14;
  }
  EXPECT_TRUE(moved);
  for (std::size_t i = 86; i < 85 + 97; ++i) EXPECT_EQ(edge.points[i][0], 606);  // the right side is straight
  EXPECT_EQ(outlinePoints({620, 700}, outline).points, edge.points);
}

TEST(OutlinePoints, RoundedHas36PointsOnItsCorners) {
  const EdgeShape edge = outlinePoints({900, 420}, Json{{"type", "rounded"}, {"inset", 10}, {"radius", 26}});
  // Four corners of nine points each, both ends of the quarter turn included, so neighbours are
  // 11.25 degrees apart. The top-right centre is at 900 − 10 − 26 = 864 and 10 + 26 = 36, which
  // puts point 0 at (864, 10) and point 8 at (890, 36).
  ASSERT_EQ(edge.points.size(), 36u);
  EXPECT_NEAR(edge.points[0][0], 864, 1e-9);  // top-right corner starts straight above its centre
  EXPECT_NEAR(edge.points[0][1], 10, 1e-9);
  EXPECT_NEAR(edge.points[8][0], 890, 1e-9);
  EXPECT_NEAR(edge.points[8][1], 36, 1e-9);
  EXPECT_NEAR(edge.points[35][0], 36, 1e-9);  // and the last one ends the top-left corner
  EXPECT_NEAR(edge.points[35][1], 10, 1e-9);
}

TEST(OutlinePoints, PolygonIsUsedUnchanged) {
  const Polygon points{{1.5, 2}, {30, 4}, {12, 25}};
  // Compared exactly, so the points must survive the way through JSON without any rounding or
  // snapping to the sheet.
  EXPECT_EQ(outlinePoints({40, 40}, Json{{"type", "polygon"}, {"points", toJson(points)}}).points, points);
}

TEST(OutlinePoints, BadRecordsAreFaults) {
  struct Case {
    const char* name;
    Json outline;
    std::string message;
  };
  // Each record lacks one thing only, so the message can be tied to it; the jagged one carries a
  // seed so that its missing sides are what gets reported.
  const std::vector<Case> cases{
      {"unknown type", Json{{"type", "wavy"}}, "unknown paper outline wavy"},
      {"torn without seed", Json{{"type", "torn-top"}}, "torn-top outline without seed"},
      {"jagged without sides", Json{{"type", "jagged"}, {"seed", 1}}, "jagged outline without sides"},
      {"rounded without radius", Json{{"type", "rounded"}, {"inset", 3}}, "rounded outline without radius"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      outlinePoints({100, 100}, c.outline);
      ADD_FAILURE() << "no fault";
    } catch (const CaseFault& fault) {
      EXPECT_EQ(std::string(fault.what()), c.message);
    }
  }
}

// ─── Stamps ──────────────────────────────────────────────────────────────────────────────────────

TEST(RoughStamp, MultipliesEachAlphaByTheSeededFactorInRowOrder) {
  // Three whole pixels with alphas 200, 100 and 0, then two stray bytes that do not make a pixel.
  std::vector<std::uint8_t> rgba{10, 20, 30, 200, 10, 20, 30, 100, 10, 20, 30, 0, 1, 2};
  roughStamp(rgba, 0.45, 21);
  SeededRandom draw = seededRandom(21);
  // The factor runs from rough up to 1 as the draw goes from 0 to 1, so a stamp can lose ink but
  // not gain it. The declarations are evaluated left to right, so f0 takes the first draw.
  const double f0 = 0.45 + 0.55 * draw(), f1 = 0.45 + 0.55 * draw();
  EXPECT_EQ(rgba[3], static_cast<std::uint8_t>(std::nearbyint(200 * f0)));
  EXPECT_EQ(rgba[7], static_cast<std::uint8_t>(std::nearbyint(100 * f1)));
  EXPECT_EQ(rgba[11], 0);
  EXPECT_EQ((std::vector<std::uint8_t>{rgba[0], rgba[1], rgba[2]}), (std::vector<std::uint8_t>{10, 20, 30}));
  EXPECT_EQ(rgba[12], 1);  // the partial pixel at the end is not touched
  EXPECT_EQ(rgba[13], 2);
}

TEST(RoughStamp, RoughnessIsClampedToTheUnitRange) {
  struct Case {
    const char* name;
    double rough;
    bool unchanged;
  };
  // At 1 the random share is 1 − 1 = 0 and each factor is exactly 1. Larger values and NaN must
  // behave like 1; negative ones act as 0, where the factor is the draw itself.
  const std::vector<Case> cases{{"one keeps all ink", 1, true}, {"above one", 3, true}, {"not a number", NAN, true}, {"zero", 0, false}, {"below zero", -2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::uint8_t> rgba(4 * 16, 255);
    roughStamp(rgba, c.rough, 9);
    bool same = true;
    // Looks at the alpha bytes alone, which stand at 3, 7, 11 and so on.
    for (std::size_t i = 3; i < rgba.size(); i += 4) same = same && rgba[i] == 255;
    EXPECT_EQ(same, c.unchanged);
  }
}

}  // namespace
}  // namespace velmora
