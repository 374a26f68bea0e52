#pragma once
// The date rule of the river books and results: an observation date as the field books
// and hand entry give it ("2024/05/12", "24.5.12", "98/11/03") becomes the year in four
// digits, a point, the two-digit month, a point and the two-digit day ("2024.05.12").
// Two-digit years 0 to 89 are this century's, 90 to 99 the last one's.
#include <string>
#include <string_view>

namespace zv::river {

// The text is trimmed and right-aligned in 10 columns; the year is read from columns 1
// to 4, the month from 6 and 7, the day from 9 and 10.
std::string HizukeHenkan(std::string_view date);

// The number year * 10000 + month * 100 + day of a date in the form HizukeHenkan makes,
// by which the latest of several dates is chosen.
long DateKey(std::string_view normalised);

}  // namespace zv::river
