#include "section/StakecoordsFile.h"

#include "exchange/SimaFile.h"
#include "text/Files.h"
#include "text/LegacyText.h"

namespace zv::section {

std::vector<StakePoint> readStakePoints(const std::filesystem::path& siteFolder) {
    std::vector<StakePoint> points;
    for (const auto& line : text::readLines(text::sitePath(siteFolder, kStakecoordsFile))) {
        auto in = text::ItemReader::fromText(line);
        if (in.eof() || in.item() != "A01") continue;
        StakePoint p;
        p.number = in.item();
        p.name = in.item();
        p.X = in.number();
        p.Y = in.number();
        p.H = in.number();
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
