#include "text/fun_Str_Length.h"

#include "text/Cp932.h"

#include <algorithm>

namespace zv::text::fun_Str_Length {

int Str_Length(std::string_view utf8)
{
    // Most fields are plain ASCII: their width is their length, without a conversion.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return static_cast<int>(utf8.size());
    return static_cast<int>(toCp932(utf8).size());
}

}  // namespace zv::text::fun_Str_Length
