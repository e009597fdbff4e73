// Live views laid into the photo (a television picture): the CSS transform that maps an element
// onto a quadrilateral of the scene.
#pragma once

#include <array>
#include <vector>

#include "velmora/engine/case.hpp"

namespace velmora {

// The CSS matrix3d (16 numbers, column by column) that maps a w × h element onto the quadrilateral
// top-left, top-right, bottom-right, bottom-left (pixels; a missing point counts as (0, 0)).
std::array<double, 16> homographyMatrix(double w, double h, const std::vector<Point>& points);

}  // namespace velmora
