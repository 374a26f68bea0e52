#include "geodesy/ZoneswitchDataFile.h"

#include "text/LegacyText.h"
#include "text/TextChecks.h"

namespace zv::geodesy {

// The banner, the work name (which may hold commas), the systems row, the "0" row, then
// a point row a point (number, name, X, Y), a blank number reading 0; blank lines are
// passed over. The file has no end line: a file cut at a row's end reads as a shorter one.
ZoneswitchData readZoneswitchData(const std::filesystem::path& file)
{
    constexpr std::string_view kWhat = "見出し";
    auto in = text::RowReader::fromFile(file);
    if (in.empty())
        throw in.emptyFile();
    ZoneswitchData data;
    in.wholeLine(kWhat);  // banner
    in.wholeLine(kWhat);  // work name
    const text::LineItems head = in.row(5, kWhat);  // "0", "AREA =", source, the arrow, target
    data.source = static_cast<int16_t>(head.integer(2));
    data.target = static_cast<int16_t>(head.integer(4));
    in.wholeLine(kWhat);  // the "0" row
    while (!in.atEnd()) {
        if (text::trimmed(in.peek()).empty()) {
            in.wholeLine();
            continue;
        }
        const text::LineItems row = in.row(4);
        ZoneswitchDataPoint p;
        p.name = row.name(1);
        p.X = row.plainNumberOr(2, 0);
        p.Y = row.plainNumberOr(3, 0);
        data.points.push_back(std::move(p));
    }
    return data;
}

}  // namespace zv::geodesy
