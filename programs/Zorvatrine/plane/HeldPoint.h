#pragma once
// A point of the point file as a calculator holds it after a pick.
#include "site/TrvFile.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zv::zorvatrine::plane {

struct HeldPoint {
    int32_t No = 0;
    std::string Name15;   // the record's name as stored (15 columns, blank-padded)
    std::string Name10;   // its first 10 characters, padded with blanks to 10 characters
    double X = 0;
    double Y = 0;
};

// The first `count` characters of a text (a full-width character is one character),
// padded with blanks to `count` characters.
std::string firstCharacters(std::string_view utf8, int count);

HeldPoint holdPoint(const zv::site::TrvRecord& record);

}  // namespace zv::zorvatrine::plane
