#include "route/StakecoordsFile.h"

#include "exchange/SimaFile.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/TextChecks.h"

namespace zv::route {

std::vector<StakePoint> readStakePoints(const std::filesystem::path& siteFolder) {
    std::vector<StakePoint> points;
    text::RowReader rows = text::RowReader::fromFile(text::sitePath(siteFolder, kStakecoordsFile));
    // The calculation always writes its head and end lines: an empty file is no result.
    if (rows.empty())
        throw rows.emptyFile();
    bool ended = false;
    while (!rows.atEnd()) {
        const std::string line = rows.peek();
        const text::LineItems in = rows.row();
        if (in.size() == 0)
            continue;
        const std::string tag = in.text(0);
        if (tag == "A99") {
            ended = true;
            break;
        }
        if (tag != "A01")
            continue;
        if (text::inputItemCount(line) < 6)
            throw in.error("（項目が 6 個のはずが " + std::to_string(text::inputItemCount(line)) + " 個です）");
        StakePoint p;
        p.number = in.raw(1);
        p.name = in.raw(2);
        (void)in.name(2);   // no control bytes, no name of megabytes
        p.X = in.plainNumber(3);
        p.Y = in.plainNumber(4);
        p.H = in.plainNumber(5);   // the calculation writes every point with its height
        points.push_back(std::move(p));
    }
    // A file cut before its end line lost points.
    if (!ended)
        throw rows.endsInside("座標データ");
    return points;
}

std::vector<std::string> stakecoordsHeadLines(std::string_view workName)
{
    return {"G00,01," + text::trimmed(workName) + ",", "Z00,** 縦・横断点座標データ **,", "A00,"};
}

std::string stakecoordsPointLine(int number, std::string_view name, double X, double Y, double H)
{
    exchange::SimaPointWidths w;
    w.number = 5;
    w.name = 15;
    w.xy = 12;
    w.h = 9;
    w.nameLead = "";
    return exchange::simaPointLine(number, name, X, Y, H, w);
}

void writeStakecoordsFile(const std::filesystem::path& siteFolder, const std::vector<std::string>& lines)
{
    text::atomicWriteLines(text::sitePath(siteFolder, kStakecoordsFile), lines);
}

}  // namespace zv::route
