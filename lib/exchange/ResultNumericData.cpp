#include "exchange/ResultNumericData.h"

#include "calc/sub_Hr.h"
#include "calc/sub_Latlonplane.h"
#include "calc/sub_Marume.h"
#include "exchange/CsvPointFile.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <algorithm>
#include <cmath>

namespace zv::exchange {

std::vector<NumericPoint> readNumericPoints(const std::filesystem::path& file, int areaNo)
{
    std::vector<NumericPoint> points;
    const std::vector<std::string> lines = readCsvLines(file);
    const std::string fileName = file.filename().string();
    for (size_t at = 0; at < lines.size(); ++at) {
        const text::LineItems items(lines[at], fileName, at + 1);
        const auto& all = items.items();
        const auto a01 = std::find(all.begin(), all.end(), "A01");
        if (a01 == all.end())
            continue;
        // The point number, name, latitude, longitude, X, Y, coordinate system and height
        // follow the code on its line; the rest of the line is not used.
        const size_t k = static_cast<size_t>(a01 - all.begin()) + 1;
        if (all.size() < k + 8)
            throw items.error("（A01 の後の項目が 8 個のはずが " + std::to_string(all.size() - k) + " 個です）");
        NumericPoint p;
        p.name = items.name(k + 1);
        // Latitude and longitude are packed angles for the angle conversion, which holds
        // their degrees in a 16-bit integer: a damaged one is refused at its line.
        p.latitude = text::packedAngleItem(items.plainNumber(k + 2), items.raw(k + 2), fileName, at + 1, k + 2);
        p.longitude = text::packedAngleItem(items.plainNumber(k + 3), items.raw(k + 3), fileName, at + 1, k + 3);
        p.X = items.plainNumber(k + 4);
        p.Y = items.plainNumber(k + 5);
        p.system = items.integer(k + 6);
        // An unknown height is written empty.
        p.H = items.plainNumberOr(k + 7, 0);
        if (p.system == areaNo)
            points.push_back(std::move(p));
    }
    return points;
}

site::TrvRecord numericPointRecord(const NumericPoint& point, int areaNo)
{
    site::TrvRecord r;
    double X = point.X, Y = point.Y;
    if (std::abs(X) + std::abs(Y) < 0.0001 && point.latitude + point.longitude > 0.0001) {
        const auto plane = calc::sub_Latlonplane::Latlonplane(areaNo, calc::sub_Hr::Hr(point.latitude).degrees,
                                                              calc::sub_Hr::Hr(point.longitude).degrees);
        X = plane.X;
        Y = plane.Y;
    }
    r.Name = text::fun_Str_Format::Str_Format(point.name, 15, 0);
    r.X = calc::sub_Marume::Marume(X, 3);
    r.Y = calc::sub_Marume::Marume(Y, 3);
    r.H = calc::sub_Marume::Marume(point.H, 3);
    r.Code = 0;
    return r;
}

}  // namespace zv::exchange
