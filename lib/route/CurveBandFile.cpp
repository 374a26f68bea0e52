#include "route/CurveBandFile.h"

#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

namespace zv::route {

std::vector<CurveBandEntry> readCurveBand(const std::filesystem::path& siteFolder)
{
    // One entry a row, its items on its own line: the row's kind says how many (a
    // circular curve 8, a transition curve 11, a plain IP 5).
    auto in = text::RowReader::fromFile(text::sitePath(siteFolder, kCurveBandFile));
    std::vector<CurveBandEntry> entries;
    while (!in.atEnd()) {
        if (text::trimmed(in.peek()).empty()) {
            in.wholeLine();
            continue;
        }
        const text::LineItems row = in.row(5);
        CurveBandEntry e;
        e.kind = row.integer(0);
        if (e.kind != 1 && e.kind != 2 && e.kind != 6)
            throw row.error("（曲線の種類「" + row.text(0) + "」は 1、2、6 のどれかのはずです）");
        row.require(e.kind == 1 ? 8 : e.kind == 2 ? 11 : 5);
        (void)row.name(1);   // no control bytes; the texts are kept as they stand
        (void)row.name(3);
        e.name = row.raw(1);
        e.chainage = row.plainNumber(2);
        e.angleText = row.raw(3);
        e.R = row.plainNumber(4);
        if (e.kind == 1) {
            e.CL = row.plainNumber(5);
            e.TL = row.plainNumber(6);
            e.SL = row.plainNumber(7);
        } else if (e.kind == 2) {
            e.L1 = row.plainNumber(5);
            e.L2 = row.plainNumber(6);
            e.Lc = row.plainNumber(7);
            e.CL = row.plainNumber(8);
            e.A1 = row.plainNumber(9);
            e.A2 = row.plainNumber(10);
        }
        entries.push_back(std::move(e));
    }
    return entries;
}

}  // namespace zv::route
