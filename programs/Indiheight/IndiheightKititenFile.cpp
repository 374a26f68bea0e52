#include "IndiheightKititenFile.h"

#include "IndiheightDataFile.h"
#include "site/ItemParsing.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cmath>

namespace zv::indiheight {

std::string kititenBannerLine()
{
    return "      ※※  間接水準測量 既知点データ作成  ※※    [ IndiheightKititenData.dat ]";
}

std::string kititenRecordLine(const KititenRecord& record)
{
    return text::padLeft(std::to_string(record.number), 5) + ", " +
           text::fun_Str_Format::Str_Format(text::trimmed(record.name), 10, 0) + ", " +
           text::padLeft(text::trimmed(record.heightText), 9) + ",";
}

std::vector<std::string> kititenFileLines(std::string_view workName, const std::vector<KititenRecord>& records)
{
    std::vector<std::string> lines{kititenBannerLine(), workNameLine(workName), "    0,"};
    for (const auto& r : records)
        lines.push_back(kititenRecordLine(r));
    return lines;
}

void writeKititenFile(const std::filesystem::path& file, std::string_view workName,
                      const std::vector<KititenRecord>& records)
{
    text::atomicWriteLines(file, kititenFileLines(workName, records));
}

std::vector<KnownPoint> readKititenFile(const std::filesystem::path& file)
{
    const std::vector<std::string> lines = text::readLines(file);
    // The three heading lines come before the first point.
    if (lines.size() < 3)
        throw text::badLine(file.filename().string(), std::max<std::size_t>(lines.size(), 1),
                            "（見出しの途中でファイルが終わっています）");
    std::vector<KnownPoint> points;
    for (size_t i = 3; i < lines.size(); ++i) {
        if (text::trimmed(lines[i]).empty())
            continue;
        const std::vector<std::string> items = text::lineItems(lines[i]);
        // Number, name, height and the empty item after the closing comma; a row cut
        // short is refused with the damaged-file message every reader gives.
        if (items.size() < 3)
            throw text::badLine(kKititenFile, i + 1,
                                "（項目が 3 個のはずが " + std::to_string(items.size()) + " 個です）");
        if (static_cast<int>(points.size()) == kMaxKnownPoints)
            throw text::RuntimeError(text::err::Subscript, text::RuntimeError::describe(text::err::Subscript) + "\n既知点は " +
                                                   std::to_string(kMaxKnownPoints) + " 点までです。");
        KnownPoint p;
        p.name = text::trimmed(items[1]);
        try {
            p.height = site::itemToDouble(text::trimmed(items[2]));
        } catch (const text::RuntimeError&) {
            throw text::badLine(kKititenFile, i + 1, "（標高「" + text::trimmed(items[2]) + "」が数値ではありません）");
        }
        // The height field holds 9 columns with its millimetres; a height beyond them is
        // no benchmark's but a damaged line, whose heights would go beyond the rounding
        // and the millimetre counts of the books.
        if (!(std::fabs(p.height) <= kMaxKnownHeight))
            throw text::badLine(kKititenFile, i + 1, "（標高「" + text::trimmed(items[2]) + "」が範囲を超えています）");
        points.push_back(p);
    }
    return points;
}

const KnownPoint* findKnownPoint(const std::vector<KnownPoint>& points, std::string_view name)
{
    const std::string key = field10(name);
    for (const auto& p : points)
        if (field10(p.name) == key)
            return &p;
    return nullptr;
}

}  // namespace zv::indiheight
