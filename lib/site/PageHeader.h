#pragma once
// What the two page-header printers share.
#include <cstdint>
#include <string>

namespace zv::site {

// 100 blanks, "Page" and the number right-aligned in 4 columns (108 columns).
std::string pageNumberLine(int16_t pageNo);
// The page counter of the program: one up, from 9999 back to 0.
void advancePage();

}  // namespace zv::site
