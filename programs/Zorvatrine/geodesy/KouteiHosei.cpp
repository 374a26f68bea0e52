/*
 * Reduces an observed vertical angle to the line of the distance measurement and formats the
 * results for display. correctSide does the calculation for one end of the line; the text
 * functions only lay out its values and typed numbers.
 */
#include "KouteiHosei.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "calc/Numeric.h"
#include "calc/sub_Hms.h"
#include "calc/sub_Hr.h"
#include "control/observations/bas_T_Koudo.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <cstdlib>

namespace zv::zorvatrine::geodesy::KouteiHosei {

Side correctSide(double ownEnd, double farEnd, double D, double i, double f, double packedV)
{
    namespace K = zv::control::bas_T_Koudo;
    const double V = zv::calc::sub_Hr::Hr(packedV).degrees;
    Side s;
    try {
        // The offset adds both ends: with i = 1.5, ownEnd = 1.3, farEnd = 1.6 and f = 1.5 it is
        // 0.2 + 0.1 = 0.3 m.
        s.x = K::AngleCorrection((i - ownEnd) + (farEnd - f), D, V);
    } catch (const zv::text::RuntimeError& e) {
        // The heights are divided by the distance under an arcsine: the box names the
        // distance that is 0, or too short for the heights.
        throw zv::text::RuntimeError(e.number(), e.description() + (D == 0 ? "\n「測定距離(D)」が 0 です。"
                                                                          : "\n「測定距離(D)」が高さの差より短い値です。"));
    }
    s.V = s.x + V;
    // Uses the corrected angle, so s.V must be set first; Rho turns its degrees into radians for
    // the sine.
    s.dh = zv::text::checked(D * std::sin(s.V / zv::calc::Rho) + ownEnd - farEnd + K::CurvatureAndRefraction(D));
    return s;
}

std::string angleText(double degrees)
{
    // The sign is written from the argument, not from the degrees, which lose it at 0: -0.5 gives
    // "-  0°30′ 0″".
    const auto h = zv::calc::sub_Hms::Hms(std::abs(degrees));
    using zv::text::padLeft;
    return std::string(degrees >= 0 ? "+ " : "- ") + padLeft(std::to_string(std::abs(h.Dr)), 2) + "°" +
           padLeft(std::to_string(h.Mr), 2) + "′" + padLeft(std::to_string(h.Sr), 2) + "″";
}

std::string heightText(double metres) { return zv::calc::fun_Dbl_Format::Dbl_Format(metres, 10, 3) + "  "; }

std::string boxText(double value, int decimals)
{
    return zv::text::trimmed(zv::calc::fun_Dbl_Format2::Dbl_Format2(value, 10, decimals));
}

}  // namespace zv::zorvatrine::geodesy::KouteiHosei
