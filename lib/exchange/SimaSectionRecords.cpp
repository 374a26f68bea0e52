#include "exchange/SimaSectionRecords.h"

#include "calc/fun_Dbl_Format2.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"

#include <cmath>

namespace zv::exchange {

namespace {

using calc::fun_Dbl_Format2::Dbl_Format2;

int nameWidth(SimaSectionLayout layout) { return static_cast<int>(layout); }
std::string name(SimaSectionLayout layout, std::string_view text) { return text::fun_Str_Format::Str_Format(text, nameWidth(layout), 0); }
std::string number(std::optional<double> value, int width)
{
    return value ? Dbl_Format2(*value, width, 3) : text::Space(width);
}

}  // namespace

std::string simaRiverProfileComment(std::string_view riverName)
{
    return "Z00,/ 河川縦断 " + std::string(riverName) + " /,";
}

std::string simaH00Line(std::string_view lineName) { return "H00,," + std::string(lineName) + ","; }
std::string simaI00Line(std::string_view lineName) { return "I00,," + std::string(lineName) + ","; }

std::string simaH01Line(SimaSectionLayout layout, std::string_view pointName, double added, std::optional<double> height,
                        std::optional<double> second, int kind)
{
    return "H01," + name(layout, pointName) + "," + number(added, 12) + "," + number(height, 10) + "," +
           number(second, 10) + "," + std::to_string(kind) + ",";
}

std::string simaI01Line(SimaSectionLayout layout, std::string_view station, double added, double ground, double pile)
{
    return "I01," + name(layout, station) + "," + number(added, 12) + "," + number(ground, 10) + "," +
           number(pile, 10) + ",";
}

std::string simaI02Line(SimaSectionLayout layout, std::string_view pointName, double offset, double height)
{
    return "I02," + name(layout, pointName) + "," + number(offset, 12) + "," + number(height, 10) + ",";
}

std::vector<std::string> simaPileLines(SimaSectionLayout layout, std::string_view pointName, double offset,
                                       double ground, std::string_view pileName, double pileHead,
                                       std::string_view returnName)
{
    return {simaI02Line(layout, pointName, offset, ground), simaI02Line(layout, pileName, offset, pileHead),
            simaI02Line(layout, returnName, offset, ground)};
}

const char* simaRoutePileName(double offset) { return std::fabs(offset) < 0.0001 ? SimaCentrePile : SimaDirectionPile; }

}  // namespace zv::exchange
