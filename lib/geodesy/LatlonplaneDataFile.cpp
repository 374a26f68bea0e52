#include "geodesy/LatlonplaneDataFile.h"

#include "site/ItemParsing.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::forms {

LatlonplaneData readLatlonplaneData(const std::filesystem::path& file)
{
    auto in = text::ItemReader::fromFile(file);
    LatlonplaneData data;
    if (in.eof())
        return data;
    // The direction is the leading number of the banner line ("1,  ※※ ..."): a banner
    // without one is no block of this file.
    const double direction = text::Val(in.item());
    if (direction != 1 && direction != 2)
        return data;
    data.direction = static_cast<int>(direction);
    in.lineInput();  // rest of the banner
    in.lineInput();  // work name (may hold commas)
    auto head = text::ItemReader::fromText(in.lineInput());
    head.item();  // "0"
    head.item();  // "AREA ="
    data.system = site::itemToInt(head.item());
    while (!in.eof()) {
        const std::string line = in.lineInput();
        if (text::trimmed(line).empty())
            continue;
        auto row = text::ItemReader::fromText(line);
        row.item();  // row number
        LatlonplaneDataPoint p;
        p.name = text::trimmed(row.item());
        p.first = site::itemToDouble(row.item());
        p.second = site::itemToDouble(row.item());
        data.points.push_back(std::move(p));
    }
    return data;
}

}  // namespace zv::forms
