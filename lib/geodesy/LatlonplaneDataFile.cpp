#include "geodesy/LatlonplaneDataFile.h"

#include "site/ItemParsing.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

namespace zv::geodesy {

LatlonplaneData readLatlonplaneData(const std::filesystem::path& file)
{
    auto in = text::RowReader::fromFile(file);
    LatlonplaneData data;
    if (in.empty())
        return data;
    // The direction is the leading number of the banner line ("1,  ※※ ..."): a banner
    // without one is no block of this file.
    const double direction = text::Val(in.row().raw(0));
    if (direction != 1 && direction != 2)
        return data;
    data.direction = static_cast<int>(direction);
    in.wholeLine("見出し");  // work name (may hold commas)
    data.system = static_cast<std::int16_t>(in.row(3, "見出し").integer(2));  // "    0,AREA =,  9"
    while (!in.atEnd()) {
        if (text::trimmed(in.peek()).empty()) {
            in.wholeLine();
            continue;
        }
        const text::LineItems row = in.row(4);
        LatlonplaneDataPoint p;
        p.name = row.name(1);
        // A cell the window left empty is written blank and read as 0, as the conversion
        // takes a field without a number.
        p.first = row.plainNumberOr(2, 0);
        p.second = row.plainNumberOr(3, 0);
        // Latitude and longitude go through the angle conversion, which holds their
        // degrees in a 16-bit integer: a damaged value is refused at its line.
        if (data.direction == 1) {
            text::packedAngleItem(p.first, row.raw(2), row.fileName(), row.lineNumber(), 2);
            text::packedAngleItem(p.second, row.raw(3), row.fileName(), row.lineNumber(), 3);
        }
        data.points.push_back(std::move(p));
    }
    return data;
}

}  // namespace zv::geodesy
