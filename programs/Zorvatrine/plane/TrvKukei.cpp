#include "TrvKukei.h"

#include "calc/fun_Dbl_Format2.h"
#include "calc/Numeric.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_Jyuusin.h"
#include "calc/sub_Kouten_2.h"
#include "calc/sub_Marume.h"
#include "calc/sub_Z_Area.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"

#include <cmath>

namespace zv::zorvatrine::plane::TrvKukei {

using zv::calc::PlanePoint;
using zv::calc::fun_Dbl_Format2::Dbl_Format2;

namespace {

double direction(PlanePoint from, PlanePoint to) { return zv::calc::sub_Gyaku::Gyaku(to.X - from.X, to.Y - from.Y).T; }

PlanePoint at(const Vertex& v) { return {v.X, v.Y}; }

double turned(double t, double T)
{
    const double a = t - T;
    return a < 0 ? a + 360 : a;
}

std::vector<PlanePoint> corners(const std::vector<Vertex>& polygon)
{
    std::vector<PlanePoint> out;
    for (const auto& v : polygon)
        out.push_back(at(v));
    return out;
}

Result finish(const std::vector<Vertex>& polygon, PlanePoint P0, double T, const Extents& e)
{
    Result r;
    auto closed = corners(polygon);
    r.area = zv::calc::sub_Marume::Marume(zv::calc::sub_Z_Area::Z_Area(closed), 7);
    r.centroid = Centroid(polygon);
    r.corners = ListCorners(P0, T, e);
    return r;
}

const Vertex* named(const std::vector<Vertex>& polygon, const std::string& name)
{
    const std::string wanted = zv::text::trimmed(name);
    for (const auto& v : polygon)
        if (zv::text::trimmed(v.name) == wanted)
            return &v;
    return nullptr;
}

}  // namespace

PlanePoint Centroid(const std::vector<Vertex>& polygon)
{
    auto closed = corners(polygon);
    closed.push_back(closed.front());
    return zv::calc::sub_Jyuusin::Jyuusin(closed);
}

std::string listLine(const std::string& name, double X, double Y, int decimals)
{
    return zv::text::fun_Str_Format::Str_Format(name, 10, 0) + "|" + Dbl_Format2(X, 11, decimals) + " |" +
           Dbl_Format2(Y, 11, decimals);
}

Vertex vertexOf(const std::string& line)
{
    Vertex v;
    v.name = zv::text::cutToWidth(line, 10);
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t bar = line.find('|', start);
        fields.push_back(line.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    if (fields.size() > 1)
        v.X = zv::text::Val(fields[1]);
    if (fields.size() > 2)
        v.Y = zv::text::Val(fields[2]);
    return v;
}

Extents MeasureExtents(const std::vector<Vertex>& polygon, PlanePoint P0, double T)
{
    Extents e;
    for (const auto& v : polygon) {
        const PlanePoint F = zv::calc::sub_Kouten_2::Kouten_2(P0.X, P0.Y, T, v.X, v.Y, T + 90);
        const auto along = zv::calc::sub_Gyaku::Gyaku(F.X - P0.X, F.Y - P0.Y);
        const double a = turned(along.T, T);
        if (a < 90 || a > 270)
            e.ahead = std::max(e.ahead, along.S);
        else if (a > 90 && a < 270)
            e.behind = std::max(e.behind, along.S);
        const auto across = zv::calc::sub_Gyaku::Gyaku(v.X - F.X, v.Y - F.Y);
        const double b = turned(across.T, T);
        if (b > 180)
            e.left = std::max(e.left, across.S);
        else if (b < 180)
            e.right = std::max(e.right, across.S);
    }
    return e;
}

std::vector<PlanePoint> ListCorners(PlanePoint P0, double T, const Extents& e)
{
    const double t = T / zv::calc::Rho;
    const double n = (T + 90) / zv::calc::Rho;
    const PlanePoint A{P0.X + e.ahead * std::cos(t), P0.Y + e.ahead * std::sin(t)};
    const PlanePoint B{P0.X - e.behind * std::cos(t), P0.Y - e.behind * std::sin(t)};
    const PlanePoint C{P0.X - e.left * std::cos(n), P0.Y - e.left * std::sin(n)};
    const PlanePoint D{P0.X + e.right * std::cos(n), P0.Y + e.right * std::sin(n)};
    using zv::calc::sub_Kouten_2::Kouten_2;
    return {Kouten_2(A.X, A.Y, T + 90, C.X, C.Y, T), Kouten_2(A.X, A.Y, T + 90, D.X, D.Y, T),
            Kouten_2(B.X, B.Y, T + 90, D.X, D.Y, T), Kouten_2(B.X, B.Y, T + 90, C.X, C.Y, T)};
}

Result Smallest(const std::vector<Vertex>& polygon)
{
    const size_t n = polygon.size();
    size_t best = 0;
    double bestArea = 0;
    for (size_t d = 0; d < n; ++d) {
        const PlanePoint P0 = at(polygon[d]);
        const double T = direction(P0, at(polygon[(d + 1) % n]));
        const double area = MeasureExtents(polygon, P0, T).area();
        if (d == 0 || area < bestArea) {
            best = d;
            bestArea = area;
        }
    }
    const PlanePoint P0 = at(polygon[best]);
    const double T = direction(P0, at(polygon[(best + 1) % n]));
    Result r = finish(polygon, P0, T, MeasureExtents(polygon, P0, T));
    r.side = static_cast<int>(best) + 1;
    return r;
}

SideResult OfSide(const std::vector<Vertex>& polygon, const std::string& startName, const std::string& endName)
{
    SideResult out;
    const Vertex* start = named(polygon, startName);
    if (!start) {
        out.missing = startName;
        return out;
    }
    const Vertex* end = named(polygon, endName);
    if (!end) {
        out.missing = endName;
        return out;
    }
    const double T = direction(at(*start), at(*end));
    out.result = finish(polygon, at(*start), T, MeasureExtents(polygon, at(*start), T));
    return out;
}

std::string SideNotFoundText(const std::string& typed) { return "指定辺の [ " + typed + " ]は入力データに有りません。"; }

std::string pointLine(PlanePoint p, int decimals) { return Dbl_Format2(p.X, 11, decimals) + " |" + Dbl_Format2(p.Y, 11, decimals); }

std::string areaLine(double area) { return " " + zv::text::plainNumber(area) + " ㎡"; }

std::vector<std::string> ResultLines(const Result& r, int decimals)
{
    std::vector<std::string> out{pointLine(r.centroid, decimals), Rule};
    for (const auto& c : r.corners)
        out.push_back(pointLine(c, decimals));
    out.push_back(Rule);
    out.push_back(areaLine(r.area));
    return out;
}

}  // namespace zv::zorvatrine::plane::TrvKukei
