#pragma once
// The title line of a calculation book: the text centred on column 61 of the 122-column
// page, that is 61 − width/2 blanks before it, a half rounded to even.
#include "text/Cp932.h"
#include "text/fun_Str_Length.h"
#include "text/LegacyText.h"

#include <cmath>
#include <string>

namespace zv::control {

inline std::string centredTitle(const std::string& title)
{
    return text::Space(static_cast<int>(std::nearbyint(61 - text::fun_Str_Length::Str_Length(title) / 2.0))) + title;
}

}  // namespace zv::control
