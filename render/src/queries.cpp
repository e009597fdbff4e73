// The render library's queries; malformed arguments are case faults named by query and argument,
// as the engine's own queries report them.
#include "velmora/render/queries.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "json_read.hpp"
#include "velmora/render/outline.hpp"
#include "velmora/render/surface.hpp"

namespace velmora {

namespace {

using detail::Reader;

// Large enough for any test or tool, small enough that a typo cannot exhaust memory.
constexpr long long kMaxWobblePoints = 1'000'000;

Polygon polygonArg(const Reader& args, const char* key) {
  Reader r = args.at(key);
  return polygonFromJson(r.json(), r.path());
}

Json qHomographyMatrix(const std::string& name, const Json& json) {
  Reader args(json, name);
  auto m = homographyMatrix(args.at("w").number(), args.at("h").number(), polygonArg(args, "points"));
  return Json(std::vector<double>(m.begin(), m.end()));
}

Json qWobble(const std::string& name, const Json& json) {
  Reader args(json, name);
  Polygon polygon = polygonArg(args, "polygon");
  // Seeds wrap to 32 bits as a JavaScript `seed >>> 0` would.
  auto seed = static_cast<std::uint32_t>(static_cast<std::uint64_t>(args.at("seed").integer()));
  Reader rs = args.opt("step");
  double step = rs.numberOr(6);
  if (!(step > 0) || !std::isfinite(step)) rs.fail("expected a positive number");
  double jitter = args.opt("jitter").numberOr(2.5);
  double pieces = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point& a = polygon[i];
    const Point& b = polygon[(i + 1) % polygon.size()];
    pieces += std::max(1.0, std::floor(std::hypot(b[0] - a[0], b[1] - a[1]) / step));
  }
  if (!(pieces <= static_cast<double>(kMaxWobblePoints))) rs.fail("too small: the outline would exceed a million points");
  return toJson(wobble(polygon, seed, step, jitter));
}

}  // namespace

const ExtraQueries& renderQueries() {
  static const ExtraQueries table = {
      {"homographyMatrix", qHomographyMatrix},
      {"wobble", qWobble},
  };
  return table;
}

}  // namespace velmora
