/*
 * Turns the grid's text rows into corners, has Z_Area compute the area and formats it for display.
 */
#include "QuickArea.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/PlanePoint.h"
#include "calc/sub_Z_Area.h"
#include "text/LegacyText.h"

namespace zv::area {

double QuickArea(const std::vector<std::array<std::string, 3>>& rows)
{
    std::vector<calc::PlanePoint> corners;
    for (const auto& row : rows) {
        if (static_cast<int>(corners.size()) == QuickAreaRows)
            break;
        if (text::trimmed(row[0]).empty() && text::trimmed(row[1]).empty() && text::trimmed(row[2]).empty())
            break;
        corners.push_back({text::Val(row[1]), text::Val(row[2])});
    }
    return calc::sub_Z_Area::Z_Area(corners);
}

// An area of 6 gives eleven blanks, "6.0000000" and then the unit.
std::string QuickAreaText(double area) { return calc::fun_Dbl_Format::Dbl_Format(area, 20, 7) + " ㎡"; }

}  // namespace zv::area
