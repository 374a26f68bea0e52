#include "river/RiverStructureFile.h"

#include "calc/fun_Dbl_Format2.h"
#include "river/RivsectionKekkaFile.h"
#include "route/ProfileFiles.h"
#include "site/ItemParsing.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <algorithm>

namespace zv::river {

namespace {

constexpr const char* kStructureHeadingCommon = ",ﾌﾗｸﾞ,構造物名        ,左岸距離標,～の距離,右岸距離標,～の距離,";
// A line longer than this is not a line of this file.
constexpr std::size_t kMaxStructureLineBytes = 4096;

// "    1": the number with the sign blank of a non-negative number, right-aligned in five.
std::string structureRowNumber(int rowNo)
{
    const std::string digits = rowNo < 0 ? std::to_string(rowNo) : " " + std::to_string(rowNo);
    return text::padLeft(digits, 5);
}

// A value in 8 columns with 3 decimals; a wider text stays whole. One of 2^31 or more
// would be written as asterisks and read back as no number: refused naming the structure.
std::string structureValue8(double value, const std::string& structure)
{
    const std::string whole = text::trimmed(calc::fun_Dbl_Format2::Dbl_Format2(value, 24, 3));
    if (whole.find('*') != std::string::npos)
        throw text::RuntimeError(text::err::Overflow, "構造物「" + text::trimmed(structure) + "」の値が大きすぎて書けません。");
    return whole.size() >= 8 ? whole : text::Space(8 - static_cast<int>(whole.size())) + whole;
}

// A number of piers: the whole number (halves to even) with its sign blank, in 8 columns.
std::string structurePierCount8(double value)
{
    const int32_t n = text::CLng(value);
    return text::padLeft(n < 0 ? std::to_string(n) : " " + std::to_string(n), 8);
}

// A marker field: fitted to 10 columns, then padded to 10 characters (a name of
// double-width characters so takes more than 10 columns).
std::string structureMarkerField(const std::string& typed)
{
    std::string field = text::fun_Str_Format::Str_Format(typed, 10, 0);
    int chars = 0;
    for (unsigned char c : field)
        if ((c & 0xC0) != 0x80)
            ++chars;
    if (chars < 10)
        field += text::Space(10 - chars);
    return field;
}

text::RuntimeError structureLineError(std::size_t line, const std::string& why)
{
    return text::badLine(kRiverStructureFile, line, "（" + why + "）");
}

// A number item of a data line: the entry window writes every one, so a blank (a line
// cut short) or anything but a plain number is refused naming the line and the item.
double structureNumber(const std::vector<std::string>& items, std::size_t index, std::size_t line)
{
    return text::plainNumberItem(items[index], kRiverStructureFile, line, index);
}

// A name item of a data line (the structure's name, a marker), trimmed: the entry window
// fits names to 16 and 10 columns, so one of more than 1000 bytes (a line may hold 4096)
// is damage, refused naming the line and the item.
std::string structureName(const std::vector<std::string>& items, std::size_t index, std::size_t line)
{
    std::string name = text::trimmed(items[index]);
    if (name.size() > text::LineItems::kMaxNameBytes)
        throw structureLineError(line, std::to_string(index + 1) + " 番目の項目が長すぎます");
    return name;
}

// The file's lines (CP932, or UTF-8 from another tool; any line end), each checked to be text.
std::vector<std::string> structureFileLines(const std::filesystem::path& siteFolder)
{
    try {
        return text::readTextLines(text::sitePath(siteFolder, kRiverStructureFile), kMaxStructureLineBytes);
    } catch (const text::RuntimeError& e) {
        if (e.number() != text::err::FileNotFound)
            throw;
        throw text::RuntimeError(text::err::FileNotFound, std::string("河川構造物属性データ ") + kRiverStructureFile + " がありません。");
    }
}

}  // namespace

int structureValueCount(int kind)
{
    switch (kind) {
    case Bridge: return 4;
    case Weir: return 6;
    case DropStructure: return 3;
    case SubmersibleBridge: return 7;
    default: return 0;
    }
}

int pierCountIndex(int kind)
{
    if (kind == Bridge)
        return 3;
    if (kind == SubmersibleBridge)
        return 6;
    return -1;
}

std::vector<std::string> riverStructureBanner(const std::string& workName, const std::string& riverName)
{
    return {"       ※※  JACIC_Format 河川構造物属性データ作成  ※※     [ J_KouzoubutuData.dat ]",
            "作業名 ： " + workName, "河川名 ： " + riverName, "    0,"};
}

std::string riverStructureHeading(int rowNo, int kind)
{
    std::string line = structureRowNumber(rowNo) + kStructureHeadingCommon;
    switch (kind) {
    case Bridge: line += "左岸敷高,右岸敷高,  橋脚幅,  橋脚数,"; break;
    case Weir: line += "堰天端高,堰天端幅,  堰  幅,上流勾配,下流勾配,  堰  高,"; break;
    case DropStructure: line += "  天端高,  天端幅,  落  差,"; break;
    case SubmersibleBridge: line += "  桁  厚,  桁  長,左岸敷高,右岸敷高,  橋脚幅,  橋脚高,  橋脚数,"; break;
    default: break;
    }
    return line;
}

std::string riverStructureDataLine(int rowNo, const RiverStructure& s)
{
    std::string line = structureRowNumber(rowNo) + ",  " + std::to_string(s.kind) + " ,";
    line += text::fun_Str_Format::Str_Format(text::trimmed(s.name), 16, 0) + ",";
    line += structureMarkerField(s.leftMarker) + "," + structureValue8(s.leftDistance, s.name) + ",";
    line += structureMarkerField(s.rightMarker) + "," + structureValue8(s.rightDistance, s.name) + ",";
    const int piers = pierCountIndex(s.kind);
    for (int i = 0; i < structureValueCount(s.kind); ++i) {
        const double v = s.values[static_cast<std::size_t>(i)];
        line += (i == piers ? structurePierCount8(v) : structureValue8(v, s.name)) + ",";
    }
    return line;
}

int appendRiverStructure(const std::filesystem::path& siteFolder, const std::vector<std::string>& banner, int rowNo,
                         const RiverStructure& s)
{
    std::vector<std::string> lines = banner;
    lines.push_back(riverStructureHeading(rowNo + 1, s.kind));
    lines.push_back(riverStructureDataLine(rowNo + 2, s));
    const std::string bytes = text::linesBytes(lines);
    // A banner starts the file anew: it replaces the structures of an earlier file whole.
    if (banner.empty())
        text::atomicAppend(text::sitePath(siteFolder, kRiverStructureFile), bytes);
    else
        text::atomicWrite(text::sitePath(siteFolder, kRiverStructureFile), bytes);
    return rowNo + 2;
}

std::string readRiverStructureRiverName(const std::filesystem::path& siteFolder)
{
    const std::vector<std::string> lines = structureFileLines(siteFolder);
    if (lines.size() < 3)
        return {};
    std::string name = text::trimmed(route::characters(lines[2], 7, 1 << 20));
    if (name.size() > text::LineItems::kMaxNameBytes)
        throw structureLineError(3, "河川名が長すぎます");
    return name;
}

std::vector<RiverStructure> readRiverStructures(const std::filesystem::path& siteFolder)
{
    std::vector<std::string> lines = structureFileLines(siteFolder);
    while (!lines.empty() && text::trimmed(lines.back()).empty())
        lines.pop_back();
    if (lines.size() < 4)
        throw structureLineError(std::max<std::size_t>(lines.size(), 1), "見出しの途中でファイルが終わっています");
    std::vector<RiverStructure> structures;
    for (std::size_t at = 4; at < lines.size(); at += 2) {
        const std::size_t line = at + 2;   // the data line, from 1
        if (at + 1 >= lines.size())
            throw structureLineError(at + 1, "構造物のデータ行の前でファイルが終わっています");
        if (static_cast<int>(structures.size()) >= kMaxRiverStructures)
            throw structureLineError(line, "構造物は " + std::to_string(kMaxRiverStructures) + " 件までです");
        const std::vector<std::string> items = commaItems(lines[at + 1]);
        RiverStructure s;
        s.line = static_cast<int>(line);
        auto shortOf = [&](std::size_t count) {
            if (items.size() < count)
                throw structureLineError(line, "項目が " + std::to_string(count) + " 個のはずが " +
                                                   std::to_string(items.size()) + " 個です");
        };
        shortOf(7);
        const double kind = structureNumber(items, 1, line);
        try {
            s.kind = text::CInt(kind);
        } catch (const text::RuntimeError&) {
            throw structureLineError(line, "2 番目の項目「" + text::trimmed(items[1]) + "」が整数の範囲を超えています");
        }
        const int count = structureValueCount(s.kind);
        shortOf(7 + static_cast<std::size_t>(count));
        s.name = structureName(items, 2, line);
        s.leftMarker = structureName(items, 3, line);
        s.leftDistance = structureNumber(items, 4, line);
        s.rightMarker = structureName(items, 5, line);
        s.rightDistance = structureNumber(items, 6, line);
        for (int i = 0; i < count; ++i)
            s.values[static_cast<std::size_t>(i)] = structureNumber(items, 7 + static_cast<std::size_t>(i), line);
        structures.push_back(std::move(s));
    }
    return structures;
}

}  // namespace zv::river
