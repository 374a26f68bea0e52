#pragma once
// The largest coordinate (metres, either sign) a point of the site's point file may
// take: the point windows and grids take no more, and a construction that lands beyond
// it offers no point.

namespace zv::site {

constexpr double TrvCoordinateLimit = 999999;

}  // namespace zv::site
