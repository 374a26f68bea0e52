#include "geodesy/ZoneswitchDataFile.h"

#include "site/ItemParsing.h"
#include "text/LegacyText.h"

namespace zv::forms {

ZoneswitchData readZoneswitchData(const std::filesystem::path& file)
{
    auto in = text::ItemReader::fromFile(file);
    ZoneswitchData data;
    in.lineInput();  // banner
    in.lineInput();  // work name (may hold commas)
    auto head = text::ItemReader::fromText(in.lineInput());
    head.item();  // "0"
    head.item();  // "AREA ="
    data.source = site::itemToInt(head.item());
    head.item();  // the arrow
    data.target = site::itemToInt(head.item());
    in.lineInput();  // the "0" row
    while (!in.eof()) {
        const std::string line = in.lineInput();
        if (text::trimmed(line).empty())
            continue;
        auto row = text::ItemReader::fromText(line);
        row.item();  // row number
        ZoneswitchDataPoint p;
        p.name = text::trimmed(row.item());
        p.X = site::itemToDouble(row.item());
        p.Y = site::itemToDouble(row.item());
        data.points.push_back(std::move(p));
    }
    return data;
}

}  // namespace zv::forms
