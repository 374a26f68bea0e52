#pragma once
// The number and date texts the river summary tables share (bas_K_JyudanSeirihyo,
// bas_RivsectionSeirihyo).
#include <string>

namespace zv::bedexchange {

// The survey month as the user types it: the era year before the point and the
// two-digit month after it ("19.01" is January of year 19). The longitudinal tables
// print the fiscal year: the year, less one before April.
struct SurveyMonth {
    long year = 0;
    long month = 0;
    long fiscalYear = 0;
};
SurveyMonth splitSurveyMonth(double value);

// The value rounded half to even as decimal text, a blank before it when not negative
// (" 12", "-3"). Overflow beyond a 32-bit integer.
std::string wholeText(double value);
// wholeText, or nothing for a value below 0.0001 in magnitude.
std::string wholeOrEmpty(double value);
// The plain number at `width` columns with `decimals` decimals, blanks trimmed, or
// nothing for a value below 0.0001 in magnitude.
std::string numberOrEmpty(double value, int width, int decimals);
// The plain number at `width` columns with `decimals` decimals, blanks trimmed, zero too.
std::string numberText(double value, int width, int decimals);

// The era name printed in the headings: the first item of S_Wareki.sav; a missing
// file raises its missing-setting fault.
std::string eraName();

}  // namespace zv::bedexchange
