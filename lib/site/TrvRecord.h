#pragma once
// One point of a site's point file, as the programs hold it (the file layout is in
// site/TrvFile.h).
#include <cstdint>
#include <string>

namespace zv::site {

constexpr int16_t TrvEmptyCode = 99;

struct TrvRecord {
    int32_t No = 0;
    std::string Name;          // UTF-8; stored as 15 CP932 bytes, cut without splitting a character
    double X = 0.0;
    double Y = 0.0;
    double H = 0.0;
    int16_t Code = TrvEmptyCode;

    bool empty() const { return Code == TrvEmptyCode; }
};

}  // namespace zv::site
