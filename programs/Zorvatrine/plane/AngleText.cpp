#include "AngleText.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/sub_HmsCut.h"
#include "text/Cp932.h"

namespace zv::zorvatrine::plane {

std::string dmsText(double degrees)
{
    const auto dms = zv::calc::sub_HmsCut::HmsCut(degrees, 3);
    // The sign goes on the degrees; an angle above -1 degree keeps it as "-0".
    std::string d = std::to_string(dms.D);
    if (degrees < 0 && dms.D == 0 && (dms.M != 0 || dms.S != 0))
        d = "-0";
    return " " + zv::text::padLeft(d, 3) + "°" + zv::text::padLeft(std::to_string(dms.M), 2) + "′" +
           zv::calc::fun_Dbl_Format::Dbl_Format(dms.S, 6, 3) + "″";
}

}  // namespace zv::zorvatrine::plane
