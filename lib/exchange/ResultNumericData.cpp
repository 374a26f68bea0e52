#include "exchange/ResultNumericData.h"

#include "calc/sub_Hr.h"
#include "calc/sub_Latlonplane.h"
#include "calc/sub_Marume.h"
#include "exchange/CsvPointFile.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <cmath>

namespace zv::exchange {

std::vector<NumericPoint> readNumericPoints(const std::filesystem::path& file, int areaNo)
{
    std::vector<NumericPoint> points;
    const std::vector<std::string> lines = readCsvLines(file);
    const std::string fileName = file.filename().string();
    for (size_t at = 0; at < lines.size(); ++at) {
        auto items = text::ItemReader::fromText(lines[at]);
        // A coordinate spelled "NaN" or "1.#QNAN" would register the point at 0.
        const auto number = [&](const std::string& item) { return text::numberItem(item, fileName, at + 1); };
        while (!items.eof()) {
            if (items.item() != "A01")
                continue;
            std::vector<std::string> f;
            for (int i = 0; i < 8; ++i) {
                if (items.eof())
                    throw text::badLine(fileName, at + 1, "（A01 の後の項目が 8 個のはずが " + std::to_string(i) + " 個です）");
                f.push_back(items.item());
            }
            NumericPoint p;
            p.name = f[1];
            p.latitude = number(f[2]);
            p.longitude = number(f[3]);
            p.X = number(f[4]);
            p.Y = number(f[5]);
            try {
                p.system = text::CInt(number(f[6]));
            } catch (const text::RuntimeError& e) {
                if (e.number() != text::err::Overflow)
                    throw;
                throw text::badLine(fileName, at + 1, "（座標系「" + text::trimmed(f[6]) + "」が整数の範囲を超えています）");
            }
            p.H = number(f[7]);
            if (p.system == areaNo)
                points.push_back(std::move(p));
            break;   // the rest of the line is not used
        }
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
    r.Name = text::fitToWidth(point.name, 15, 0);
    r.X = calc::sub_Marume::Marume(X, 3);
    r.Y = calc::sub_Marume::Marume(Y, 3);
    r.H = calc::sub_Marume::Marume(point.H, 3);
    r.Code = 0;
    return r;
}

}  // namespace zv::exchange
