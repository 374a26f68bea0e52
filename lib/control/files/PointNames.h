#pragma once
// Point names as the control-point files and books hold them: ten columns, cut or padded
// with blanks on the right (a full-width character takes two columns).
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"

#include <string>
#include <string_view>

namespace zv::control {

inline std::string Name10(std::string_view name) { return text::fun_Str_Format::Str_Format(name, 10, 0); }

// The same without the blanks a grid cell or a file item carries around the name.
inline std::string TrimmedName10(std::string_view name) { return Name10(text::trimmed(name)); }

}  // namespace zv::control
