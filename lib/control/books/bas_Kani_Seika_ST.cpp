/*
 * Prints the direction angles, distance and scale factor for each pair of neighbouring points
 * along the routes as S・T pages. WriteSimpleStPage walks one flat list of lines, in which routeEnd
 * entries part the routes. The lambdas closePage and openPage share the flag footed, so that heads
 * and feet alternate.
 */
#include "control/books/bas_Kani_Seika_ST.h"

#include "calc/sub_Hr.h"
#include "control/books/bas_Kani_Seika_Keisen.h"
#include "control/books/bas_T_Seika.h"
#include "control/books/bas_XYmou_Seika_34.h"
#include "site/Globals.h"
#include "text/LegacyText.h"

namespace zv::control::bas_Kani_Seika_ST {

void WriteSimpleStPage(const std::filesystem::path& siteFolder)
{
    using namespace bas_T_Seika;
    auto& g = site::gs();
    g.PageNo = 1;
    // Read before the writer exists, so bad input throws with the page file not yet opened.
    const auto results = bas_Kani_Seika_Keisen::readSimpleResults(siteFolder);
    const auto h = calc::sub_Hr::Hr(text::Val(g.CalcDate));
    text::TextWriter f(siteFolder / kStPageFile);
    f.line();
    Page page(f);
    // A full page gets its foot at once; the next page head waits for a row to print, so
    // that a last pair filling its page leaves no head without rows and foot.
    bool footed = false;
    auto closePage = [&] {
        PrintStFoot(page);
        footed = true;
    };
    auto openPage = [&] {
        if (!footed)
            return;
        f.line("\f");
        PrintStHead(page, h.D, h.M, h.Sr);
        footed = false;
    };
    PrintStHead(page, h.D, h.M, h.Sr);
    const auto& lines = results.lines;
    size_t k = 0;
    while (k < lines.size()) {
        const auto* first = &lines[k++];
        // An end line where a route's first point is expected stops the whole listing, not just
        // that route.
        if (first->routeEnd)
            break;
        if (!footed && page.lineCount > 58)
            closePage();
        while (k < lines.size() && !lines[k].routeEnd) {
            const auto& second = lines[k++];
            openPage();
            const auto pair = stPairValues(results.areaNo, first->X, first->Y, second.X, second.Y);
            PrintStPair(page, first->name, first->X, first->Y, pair.T1, pair.S, second.name, second.X, second.Y,
                        pair.T2, pair.s);
            // Points A, B, C give the pairs A-B and B-C; a route of one point prints nothing.
            first = &second;
            if (page.lineCount <= 58)
                PrintStRule(page);
            else
                closePage();
        }
        if (k < lines.size())
            ++k;   // the line that closes the route
    }
    // A page still open is padded with empty rows until it passes 58 lines, even when no pair was
    // printed.
    if (!footed) {
        for (;;) {
            if (page.lineCount > 58) {
                PrintStFoot(page);
                break;
            }
            PrintStEmptyRow(page);
            if (page.lineCount > 58) {
                PrintStFoot(page);
                break;
            }
            PrintStRule(page);
        }
    }
    f.close();
}

}  // namespace zv::control::bas_Kani_Seika_ST
