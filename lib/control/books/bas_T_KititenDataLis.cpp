/*
 * Lists the known points of a site as numbered rows on report pages. WriteKnownPointList reads the
 * data file first and opens the listing only afterwards, then writes row by row. The header
 * helpers share a line counter with it, which decides when a new page begins.
 */
#include "control/books/bas_T_KititenDataLis.h"

#include "calc/fun_Dbl_Format.h"
#include "control/files/KnownPointData.h"
#include "site/Globals.h"
#include "site/sub_PageSokutiPrint.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"

namespace zv::control::bas_T_KititenDataLis {

namespace {

// Compared before each row, which may still be printed at 45. The first page starts at 5 after the
// zone and column headers and takes 41 rows; later pages start at 3 and take 43.
constexpr int kLinesPerPage = 45;

std::string number5(size_t n) { return text::padLeft(std::to_string(n), 5); }

void PrintPageHeader(text::TextWriter& list, const std::string& workNameLine, int& lineCount) {
    site::sub_PageSokutiPrint::PageSokutiPrint(list);
    list.line("                                              基準点測量 既知点データリスト");
    list.line();
    list.line(std::string(20, ' ') + workNameLine);
    // The title lines are not counted; counting restarts after them.
    lineCount = 0;
}

void PrintZone(text::TextWriter& list, int areaNo, int& lineCount) {
    list.line();
    list.line("                      座標系 = " + text::padLeft(std::to_string(areaNo), 2));
    lineCount += 2;
}

void PrintColumnHeader(text::TextWriter& list, int& lineCount) {
    list.line();
    list.line("                    recNo    既知点名          Ｘ座標            Ｙ座標       標  高     ｼﾞｵｲﾄﾞ高");
    list.line("                                                  m                 m            m           m");
    lineCount += 3;
}

}  // namespace

void WriteKnownPointList(const std::filesystem::path& siteFolder) {
    using calc::fun_Dbl_Format::Dbl_Format;
    const KnownPointDataFile data = readKnownPointDataFile(siteFolder);
    auto& g = site::gs();
    g.AreaNo = static_cast<int16_t>(data.areaNo);
    g.PageNo = 1;

    text::TextWriter list(siteFolder / kListFile);
    list.line();
    int lineCount = 1;
    PrintPageHeader(list, data.workNameLine, lineCount);
    // The coordinate system is stated on the first page only.
    PrintZone(list, data.areaNo, lineCount);
    PrintColumnHeader(list, lineCount);
    size_t i = 1;
    for (const KnownPointRow& row : data.rows) {
        if (lineCount > kLinesPerPage) {
            list.line("\f");
            PrintPageHeader(list, data.workNameLine, lineCount);
            PrintColumnHeader(list, lineCount);
        }
        list.line(std::string(19, ' ') + number5(i) + std::string(5, ' ') +
                  text::fun_Str_Format::Str_Format(text::trimmed(row.name), 10, 0) + Dbl_Format(row.X, 15, 3) +
                  std::string(3, ' ') + Dbl_Format(row.Y, 15, 3) + std::string(3, ' ') + Dbl_Format(row.H, 10, 3) +
                  std::string(2, ' ') + Dbl_Format(row.geoidHeight, 10, 3));
        ++lineCount;
        ++i;
    }
    // Carries the number after the last point: three points end with 4, and an empty file with 1.
    list.line(std::string(19, ' ') + number5(i) + "     *** DATA END ***");
    list.close();
}

}  // namespace zv::control::bas_T_KititenDataLis
