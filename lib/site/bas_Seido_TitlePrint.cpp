/*
 * Writes the boxed heading of an accuracy-control table. Seido_TitlePrint reads the site's
 * identity file and the era file, turns the period's western years into era years, and fits most
 * texts to the fixed width of their cells so that the borders line up. Both files are read and
 * both years checked before the first line is written, so a failure there leaves no half-drawn
 * heading.
 */
#include "site/bas_Seido_TitlePrint.h"

#include "site/GenbaKanriFile.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <cstddef>

namespace zv::site::bas_Seido_TitlePrint {

namespace {

std::string field(const std::string& s, int width) { return text::fun_Str_Format::Str_Format(s, width, 0); }

bool blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// The era year of a stored western year; a blank year gives two blanks. The year is the
// item on `line` of the site file: one no calendar comes near (a damaged file) is refused
// naming the file and the line.
std::string eraYear(const std::string& westernYear, int16_t offset, std::size_t line)
{
    // Two blanks hold the place of the year, so an open period keeps the line's width.
    if (blank(westernYear))
        return "  ";
    const double year = text::Val(westernYear);
    // Written as a negated "less than" so that a value that is not a number is refused too; the
    // limit also keeps the cast to long below in range.
    if (!(std::fabs(year) < 100000))
        throw text::badLine(GenbaKanriFileName, line, "（年「" + text::trimmed(westernYear) + "」が年の範囲を超えています）");
    // The cast drops any fraction before the offset is taken off: 2024 with an offset of 2018
    // gives 6.
    return eraYearText(static_cast<long>(year) - offset);
}

}  // namespace

void Seido_TitlePrint(text::TextWriter& file, const std::string& label, const std::string& routeName,
                      const std::string& workAmount)
{
    const GenbaInfo info = readGenbaInfo(gs().GenbaFolder);
    const auto era = requireEraFile();

    // The period items are stored right-aligned at their full width.
    const std::string fromMonth = text::fun_Str_Format::Str_Format(info.PeriodFromMonth, 2, 1);
    const std::string fromDay = text::fun_Str_Format::Str_Format(info.PeriodFromDay, 2, 1);
    const std::string toMonth = text::fun_Str_Format::Str_Format(info.PeriodToMonth, 2, 1);
    const std::string toDay = text::fun_Str_Format::Str_Format(info.PeriodToDay, 2, 1);
    // 13 and 16 are the lines of the two years in the site file and serve only the error message.
    const std::string period = "  " + era.Nengou + eraYear(info.PeriodFromYear, era.Nensa, 13) + "年" + fromMonth +
                               "月" + fromDay + "日 ～ " + era.Nengou + eraYear(info.PeriodToYear, era.Nensa, 16) +
                               "年" + toMonth + "月" + toDay + "日  ";
    // The label also chooses the content: exactly "路線名" prints routeName, any other label prints
    // the site's purpose.
    const std::string purposeField = label == "路線名" ? field(routeName, 34) : field(info.Purpose, 34);

    file.line("   ┏━━━┯━━━━━━━━━━━━━━━━━━━━━━━━━┯━━━┯━━━━━━━━━━━━┯━━━━━┯━━━━━━━━━━━━┯━━━━━┯━━━━━━━━━━━━┯━━━━┯━━━━━━━┓");
    file.line("   ┃作業名│" + field(info.WorkName, 50) + "│地区名│" + field(info.District, 24) + "│計画機関名│" +
              field(info.PlanningBody, 24) + "│作業機関名│" + field(info.WorkingBody, 24) + "│点 検 者│" +
              field(info.CrewChief, 14) + "┃");
    file.line("   ┠───┼─────────────────┬───┬───┴───┴────────────┼─────┼────────────┼─────┼────────────┼────┼───────┨");
    // label and workAmount go in unpadded, so the caller has to pass them at the width of their
    // cells; "路線名" fills its three full-width places.
    file.line("   ┃" + label + "│" + purposeField + "│期  間│" + period + "│ 作 業 量 │ " + workAmount +
              "   │主任技術者│" + field(info.ChiefEngineer, 24) + "│そ の 他│              ┃");
    file.line("   ┗━━━┷━━━━━━━━━━━━━━━━━┷━━━┷━━━━━━━━━━━━━━━━━━━━┷━━━━━┷━━━━━━━━━━━━┷━━━━━┷━━━━━━━━━━━━┷━━━━┷━━━━━━━┛");
}

}  // namespace zv::site::bas_Seido_TitlePrint
