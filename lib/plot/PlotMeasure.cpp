/*
 * Formats measurements of picked segments and polygons as text. No running total is stored here:
 * measureSegment reads it from the text it is given, so the caller must hand over the current
 * total each time.
 */
#include "plot/PlotMeasure.h"

#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_HmsCut.h"
#include "calc/sub_Marume.h"
#include "calc/sub_Z_Area.h"
#include "text/LegacyText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zv::plot {

std::string plainDecimal(double value) {
    if (value == 0 || !std::isfinite(value)) return "0";
    const int intDigits = static_cast<int>(std::floor(std::log10(std::abs(value)))) + 1;
    // Digits before the point reduce the decimals: 20.5 has 2 and gets 13, 0.125 has 0 and gets
    // 15. Smaller values stay at 15 decimals.
    const int decimals = std::clamp(15 - intDigits, 0, 15);
    // to_chars keeps the decimal point whatever the process locale says.
    char buf[400];
    const auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals).ptr;
    std::string s(buf, end);
    // Zeros are stripped only after a decimal point; a 16-digit whole number is written without
    // one and would lose real digits.
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    // A tiny negative value such as -1e-20 rounds to zero but keeps its sign.
    if (s == "-0") s = "0";
    return s;
}

std::string angleText(double degrees, int secondDecimals) {
    const auto a = calc::sub_HmsCut::HmsCut(degrees, secondDecimals);
    return std::to_string(a.D) + "°" + std::to_string(a.M) + "′" + plainDecimal(a.S) + "″";
}

DistanceTexts measureSegment(double dX, double dY, int decimals, const std::string& totalText) {
    const auto g = calc::sub_Gyaku::Gyaku(dX, dY);
    DistanceTexts t;
    t.totalValue = text::Val(totalText) + g.S;
    // 3 decimals of length give whole seconds, 6 give three decimals of seconds.
    t.angle = angleText(g.T, decimals - 3);
    t.distance = calc::fun_Dbl_Format2::Dbl_Format2(g.S, 11, decimals);
    t.total = calc::fun_Dbl_Format2::Dbl_Format2(t.totalValue, 11, decimals);
    return t;
}

std::string polygonAreaText(const std::vector<PlotCoord>& corners, int decimals) {
    std::vector<calc::PlanePoint> r;
    r.reserve(corners.size());
    for (const auto& c : corners)
        r.push_back({calc::sub_Marume::Marume(c.X, decimals), calc::sub_Marume::Marume(c.Y, decimals)});
    const double area = calc::sub_Marume::Marume(calc::sub_Z_Area::Z_Area(r), 7);
    return " " + plainDecimal(area) + "㎡";
}

}  // namespace zv::plot
