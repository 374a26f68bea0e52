/*
 * Averages the point scale factors of the picked known points and leaves the mean in a printed
 * table and in a result file. Each pick is first looked up in the caller's table; one pass over
 * the points then prints a row for each and adds its factor to the sum. The page head relies on
 * the shared page number, so that is reset before the first head. The distance reduction later
 * reads the stored mean back.
 */
#include "control/observations/bas_T_KititenM.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/sub_ST_Hosei.h"
#include "control/files/KnownPointFiles.h"
#include "site/Globals.h"
#include "site/sub_PageSokutiPrint.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::control::bas_T_KititenM {

namespace {

void PrintHeader(text::TextWriter& report, int areaNo) {
    site::sub_PageSokutiPrint::PageSokutiPrint(report);
    report.line("                                               平 均 縮 尺 係 数 の 計 算");
    report.line();
    report.line("                       座標系 ：" + text::padLeft(std::to_string(areaNo), 3));
    report.line();
    report.line("                       No        測点名            Ｘ座標         Ｙ座標          縮尺係数");
    report.line(std::string(52, ' ') + "　m" + std::string(14, ' ') + "m");
}

}  // namespace

double pointScaleFactor(int areaNo, double X, double Y) { return calc::sub_ST_Hosei::ST_Hosei(areaNo, X, Y, X, Y).s; }

double MeanScaleFactor(const std::filesystem::path& siteFolder, const std::vector<KnownPointRow>& table,
                       const std::vector<std::string>& picks, int areaNo) {
    using calc::fun_Dbl_Format::Dbl_Format;
    // Every pick is resolved before a file is touched, so a bad pick changes nothing.
    std::vector<const KnownPointRow*> points;
    for (const auto& pick : picks) {
        const KnownPointRow* p = findKnownPoint(table, pick);
        if (!p) throw text::RuntimeError::of(text::err::Subscript);
        points.push_back(p);
    }
    if (points.empty()) throw text::RuntimeError::of(text::err::DivisionByZero);

    site::gs().PageNo = 1;
    text::TextWriter report(siteFolder / kReportFile);
    report.line();
    PrintHeader(report, areaNo);
    double sum = 0;
    int lineCount = 1;
    for (size_t i = 0; i < points.size(); ++i) {
        // The count starts at 1 and is tested before a row is printed, so a page holds 40 points
        // and the 41st opens the next. The break comes only when another point follows, so no page
        // is left without rows.
        if (lineCount > 40) {
            report.line("\f");
            PrintHeader(report, areaNo);
            lineCount = 1;
        }
        const KnownPointRow& p = *points[i];
        const double m = pointScaleFactor(areaNo, p.X, p.Y);
        report.line(std::string(22, ' ') + text::padLeft(std::to_string(i + 1), 3) + std::string(8, ' ') +
                    text::fun_Str_Format::Str_Format(p.name, 10, 0) + Dbl_Format(p.X, 15, 3) + Dbl_Format(p.Y, 15, 3) +
                    std::string(7, ' ') + Dbl_Format(m, 10, 6));
        sum += m;
        ++lineCount;
    }
    // The factors are summed unrounded, so the mean can differ in its last decimal from one worked
    // out by hand from the printed column.
    const double mean = text::checkedDiv(sum, static_cast<double>(points.size()));
    report.line(std::string(73, ' ') + std::string(18, '-'));
    report.line(std::string(74, ' ') + "平均値" + Dbl_Format(mean, 10, 6));
    report.close();
    writeMeanScaleFactor(siteFolder, mean);
    return mean;
}

}  // namespace zv::control::bas_T_KititenM
