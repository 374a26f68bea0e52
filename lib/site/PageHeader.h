#pragma once
// What the two page-header printers share.
#include <cstdint>
#include <string>

namespace zv::site {

// How the page counter goes on after a page header. Most reports count from 9999 back to
// 0; reports that keep their numbering from run to run (the preparation program, field
// books) count on instead, up to the top of the 16-bit counter.
enum class PageCounter { WrapsAfter9999, NeverWraps };

// 100 blanks, "Page" and the number right-aligned in 4 columns (108 columns). A counter
// that never wraps widens the line by a fifth digit rather than cutting it.
std::string pageNumberLine(int16_t pageNo, PageCounter counter = PageCounter::WrapsAfter9999);
// The page counter of the program: one up, from 9999 back to 0 (WrapsAfter9999), or on
// to 32767 (NeverWraps), past which it raises Overflow and stays.
void advancePage(PageCounter counter = PageCounter::WrapsAfter9999);

}  // namespace zv::site
