#include "route/StakecoordsFile.h"

#include "exchange/SimaFile.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/TextChecks.h"

namespace zv::section {

std::vector<StakePoint> readStakePoints(const std::filesystem::path& siteFolder) {
    std::vector<StakePoint> points;
    const std::vector<std::string> lines = text::readTextLines(text::sitePath(siteFolder, kStakecoordsFile));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const text::LineItems in(lines[i], kStakecoordsFile, i + 1);
        if (in.size() == 0 || in.text(0) != "A01")
            continue;
        in.require(6);
        StakePoint p;
        p.number = in.raw(1);
        p.name = in.raw(2);
        p.X = in.number(3);
        p.Y = in.number(4);
        p.H = in.number(5);
        points.push_back(std::move(p));
    }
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

}  // namespace zv::section
