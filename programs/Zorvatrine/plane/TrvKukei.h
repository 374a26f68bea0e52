#pragma once
// The bounding rectangle of a polygon without its window: the rectangle around the
// polygon with sides along and across one polygon side (the smallest such rectangle over
// all sides, or the one of a side named by its two end points), the polygon's centroid
// and area, and the lines of the window's coordinate and result lists.
//
// Method: for each side direction T the extent of the corners along and across it (the
// feet by sub_Kouten_2 on the side's line and its normal), the rectangle's corners as the
// crossings of lines at T and T + 90 through the extreme corners; the area by sub_Z_Area
// (rounded to 7 decimals) and the centroid by sub_Jyuusin.
//
// Validity: any polygon; the smallest rectangle is the smallest over the polygon's own
// side directions (which holds it for a convex polygon).
//
// Accuracy: to rounding (crossings at right angles); the area and centroid as sub_Z_Area
// and sub_Jyuusin say.
#include "calc/PlanePoint.h"

#include <optional>
#include <string>
#include <vector>

namespace zv::zorvatrine::plane::TrvKukei {

constexpr int MaxPoints = 100;
const std::string Rule = "━━━━━━━━━━━━━━━";

struct Vertex {
    std::string name;   // the 10-column name field of its list line
    double X = 0, Y = 0;
};

// A coordinate-list line: the name in 10 display columns, "|", X and Y in 11 columns.
std::string listLine(const std::string& name, double X, double Y, int decimals);
// The vertex a list line stands for: its name field and the coordinates as listed.
Vertex vertexOf(const std::string& line);

// From a start point P0 along direction T (degrees): the largest distance of a foot of
// a vertex ahead of P0 and behind it, and of a vertex to the left and to the right of
// the line.
struct Extents {
    double ahead = 0, behind = 0, left = 0, right = 0;
    double area() const { return (ahead + behind) * (left + right); }
};
Extents MeasureExtents(const std::vector<Vertex>& polygon, zv::calc::PlanePoint P0, double T);

// The rectangle's corners: ahead-left, ahead-right, behind-right, behind-left.
std::vector<zv::calc::PlanePoint> ListCorners(zv::calc::PlanePoint P0, double T, const Extents& e);

struct Result {
    zv::calc::PlanePoint centroid;
    std::vector<zv::calc::PlanePoint> corners;
    double area = 0;   // rounded to 7 decimals
    int side = 0;      // the side chosen for the smallest rectangle (1 = vertex 1 to 2)
};

// The centroid of the polygon's area.
zv::calc::PlanePoint Centroid(const std::vector<Vertex>& polygon);

// The smallest rectangle over all sides (a later side only when strictly smaller).
// At least 3 vertices.
Result Smallest(const std::vector<Vertex>& polygon);

// The rectangle of the side from the first vertex named `startName` to the first named
// `endName` (names compared trimmed, exactly). A name that matches no vertex is returned
// in `missing` (as typed) and the result has no corners.
struct SideResult {
    Result result;
    std::optional<std::string> missing;
};
SideResult OfSide(const std::vector<Vertex>& polygon, const std::string& startName, const std::string& endName);

// "指定辺の [ name ]は入力データに有りません。"
std::string SideNotFoundText(const std::string& typed);

// The result list: centroid, rule, the four corners, rule, area.
std::string pointLine(zv::calc::PlanePoint p, int decimals);
std::string areaLine(double area);
std::vector<std::string> ResultLines(const Result& r, int decimals);

}  // namespace zv::zorvatrine::plane::TrvKukei
