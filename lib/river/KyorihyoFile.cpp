#include "river/KyorihyoFile.h"

#include "calc/FittedNumber.h"
#include "river/RivsectionKekkaFile.h"
#include "route/ProfileFiles.h"
#include "site/ItemParsing.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

namespace zv::river {

namespace {

// Widths of the twelve number fields, in row order.
constexpr std::array<int, kMarkerNumberCount> kWidths = {12, 12, 8, 8, 8, 12, 12, 10, 10, 9, 9, 10};
// Their names, as the column heading gives them.
constexpr std::array<const char*, kMarkerNumberCount> kFieldNames = {
    "流心追加距離", "左岸横断距離", "左岸杭高", "右岸杭高", "杭間距離", "左岸追加距離", "右岸追加距離",
    "計画築堤高", "計画高水位", "高水流量", "粗度係数", "計画河床高"};

}  // namespace

std::vector<std::string> markerTableHeader(const std::string& workName, const std::string& riverName)
{
    return {"         ※※  河川測量 距離標データ作成  ※※            [ K_KyorihyoData.dat ]",
            "作業名 ： " + text::trimmed(workName), "河川名 ： " + text::trimmed(riverName),
            "    0, 距離標名  ,流心追加距離,左岸横断距離,左岸杭高,右岸杭高,杭間距離,左岸追加距離,右岸追加距離,"
            "計画築堤高,計画高水位, 高水流量, 粗度係数,計画河床高,ﾌﾗｸﾞ,"};
}

std::string formatMarkerRow(int number, const MarkerCells& cells)
{
    std::string row = text::padLeft(std::to_string(number), 5) + ", ";
    // The rows are read by their commas: a comma inside a cell would split it in two.
    const std::string who = "距離標「" + text::trimmed(cells.name) + "」（" + std::to_string(number) + " 番）";
    for (const std::string* cell : {&cells.name, &cells.flag})
        if (cell->find(',') != std::string::npos)
            throw text::RuntimeError(text::err::InvalidCall, who + "の" + (cell == &cells.name ? "名前" : "フラグ") +
                                                                 "にカンマがあり、書けません。");
    row += text::fun_Str_Format::Str_Format(text::trimmed(cells.name), 10, 0) + ",";
    for (size_t i = 0; i < kWidths.size(); ++i) {
        // A number text longer than its field keeps its first characters only where they
        // read as the same number; a cut that would make another number is refused.
        const std::string cell = text::trimmed(cells.numbers[i]);
        if (cell.find(',') != std::string::npos)
            throw text::RuntimeError(text::err::InvalidCall,
                                     who + "の" + kFieldNames[i] + "「" + cell + "」にカンマがあり、書けません。");
        const std::string kept = calc::fittedNumberText(cell, kWidths[i], who, kFieldNames[i]);
        // The planned embankment height is fitted like a text.
        row += (i == 7 ? text::fun_Str_Format::Str_Format(kept, kWidths[i], 1) : text::padLeft(kept, kWidths[i])) + ",";
    }
    int16_t flag = 0;
    try {
        flag = text::CInt(text::Val(cells.flag));
    } catch (const text::RuntimeError&) {
        flag = 0;   // a cell too large for a flag is not a flag
    }
    row += text::padLeft(std::to_string(flag), 4) + ",";
    return row;
}

void writeMarkerTable(const std::filesystem::path& siteFolder, const std::string& workName,
                      const std::string& riverName, const std::vector<MarkerCells>& rows)
{
    std::vector<std::string> lines = markerTableHeader(workName, riverName);
    int number = 0;
    for (const MarkerCells& cells : rows)
        lines.push_back(formatMarkerRow(++number, cells));
    text::atomicWriteLines(text::sitePath(siteFolder, kMarkerTableFile), lines);
}

namespace {

// Every line checked as text: a name with control bytes, or a line of megabytes, is
// refused naming its line.
text::RowReader markerTableRows(const std::filesystem::path& siteFolder)
{
    return text::RowReader::fromFile(text::sitePath(siteFolder, kMarkerTableFile));
}

}  // namespace

std::string readMarkerRiverName(const std::filesystem::path& siteFolder)
{
    text::RowReader in = markerTableRows(siteFolder);
    in.wholeLine("見出し");
    in.wholeLine("見出し");
    return text::trimmed(route::characters(in.wholeLine("見出し"), 7, 1 << 20));
}

std::vector<MarkerRow> readMarkerTable(const std::filesystem::path& siteFolder)
{
    text::RowReader in = markerTableRows(siteFolder);
    for (int i = 0; i < 4; ++i)
        in.wholeLine("見出し");
    std::vector<MarkerRow> rows;
    while (!in.atEnd()) {
        const std::string& l = in.wholeLine();
        const int line = static_cast<int>(in.line());
        if (text::trimmed(l).empty())
            continue;
        // The row's items as the table writes them, its last comma closing the flag.
        const std::vector<std::string> items = commaItems(l);
        if (items.size() != 16)
            throw in.error("（項目が 16 個のはずが " + std::to_string(items.size()) + " 個です）");
        MarkerRow r;
        r.line = line;
        try {
            r.number = site::itemToInt(items[0]);
            r.name = text::trimmed(items[1]);
            double* fields[] = {&r.ThalwegTD, &r.LeftCrossDist, &r.LeftPileHeight, &r.RightPileHeight, &r.PileSpacing,
                                &r.LeftBankTD, &r.RightBankTD, &r.PlanLeveeHeight, &r.PlanHWL, &r.PlanDischarge,
                                &r.Roughness, &r.PlanBed};
            for (size_t i = 0; i < std::size(fields); ++i)
                *fields[i] = site::itemToDouble(items[2 + i]);
            r.flag = site::itemToInt(items[14]);
        } catch (const text::RuntimeError&) {
            throw in.error("（数値のはずの項目が読めません）");
        }
        if (r.name.size() > text::LineItems::kMaxNameBytes)
            throw in.error("（距離標名が長すぎます）");
        rows.push_back(std::move(r));
    }
    return rows;
}

}  // namespace zv::river
