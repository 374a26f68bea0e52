/*
 * Turns survey months and measured values into the text pieces of the summary tables, with
 * near-zero values left blank on request.
 */
#include "SummaryTableText.h"

#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Hr.h"
#include "site/InstallationSettings.h"
#include "text/LegacyText.h"

#include <cmath>

namespace zv::bedexchange {

namespace {
bool belowShown(double value) { return std::fabs(value) < 0.0001; }
}  // namespace

SurveyMonth splitSurveyMonth(double value)
{
    // Read like a packed angle: the whole part is the year, the first two decimals the
    // month (19.1 is October).
    const calc::sub_Hr::Result r = calc::sub_Hr::Hr(value);
    SurveyMonth m;
    m.year = r.D;
    m.month = r.M;
    // 19.03 gives month 3 and fiscal year 18; 19.04 gives month 4 and fiscal year 19.
    m.fiscalYear = m.month < 4 ? m.year - 1 : m.year;
    return m;
}

std::string wholeText(double value)
{
    // The sign is tested after rounding, so -0.4 becomes 0 and takes the leading blank.
    const int32_t whole = text::CLng(value);
    return whole < 0 ? std::to_string(whole) : " " + std::to_string(whole);
}

// The test is made before rounding, so 0.3 is not left empty but reads " 0".
std::string wholeOrEmpty(double value) { return belowShown(value) ? std::string() : wholeText(value); }

std::string numberText(double value, int width, int decimals)
{
    return text::trimmed(calc::fun_Dbl_Format2::Dbl_Format2(value, width, decimals));
}

std::string numberOrEmpty(double value, int width, int decimals)
{
    return belowShown(value) ? std::string() : numberText(value, width, decimals);
}

std::string eraName() { return text::trimmed(site::requireEraFile().Nengou); }

}  // namespace zv::bedexchange
