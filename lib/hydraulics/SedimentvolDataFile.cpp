#include "hydraulics/SedimentvolDataFile.h"

#include "calc/FittedNumber.h"
#include "calc/fun_Dbl_Format2.h"
#include "river/RivsectionKekkaFile.h"
#include "route/ProfileFiles.h"
#include "site/ItemParsing.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/fun_Str_Length.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <algorithm>

namespace zv::hydraulics {

namespace {

constexpr int kHeaderLines = 5;

// The shared refusal of a file that ends early, naming its last line (line 1 when empty).
text::RuntimeError endsAt(std::size_t lineCount, std::string_view why)
{
    return text::badLine(kSedimentvolDataFile, std::max<std::size_t>(lineCount, 1), why);
}

std::vector<std::string> readDataLines(const std::filesystem::path& siteFolder, size_t atLeast)
{
    // Every line checked as text: control bytes or a line of megabytes (a name pasted
    // from elsewhere) are refused naming the line.
    std::vector<std::string> lines = text::readTextLines(text::sitePath(siteFolder, kSedimentvolDataFile));
    if (lines.size() < atLeast)
        throw endsAt(lines.size(), "（見出しの途中でファイルが終わっています）");
    // The river name and the previous survey stand on lines 3 and 4 with their labels: a
    // line added or lost above them would read the wrong line as either.
    if (!lines[2].starts_with("河川名 ："))
        throw text::badLine(kSedimentvolDataFile, 3, "（河川名の行のはずです）");
    if (atLeast > 3 && !lines[3].starts_with("前回測量年月="))
        throw text::badLine(kSedimentvolDataFile, 4, "（前回測量年月の行のはずです）");
    return lines;
}

}  // namespace

std::vector<std::string> sedimentvolDataHeader(const std::string& workName, const std::string& riverName,
                                               double previousYearMonth)
{
    // A value wider than its five columns is written whole rather than losing its month.
    const std::string ym = text::trimmed(calc::fun_Dbl_Format2::Dbl_Format2(previousYearMonth, 30, 2));
    return {"         ※※  河川堆砂量計算データ作成  ※※     [ SedimentvolData.dat ]",
            "作業名 ： " + workName,
            "河川名 ： " + riverName,
            "前回測量年月=," + text::Space(5 - text::fun_Str_Length::Str_Length(ym)) + ym,
            "    0, 距離標名     基準標高  最低河床高 平均河床高    断面積"};
}

std::string formatSedimentvolRow(int number, const SedimentvolCells& cells)
{
    std::string row = text::padLeft(std::to_string(number), 5) + ", ";
    row += text::fun_Str_Format::Str_Format(text::trimmed(cells.name), 10, 0) + ",";
    // Read back by their commas: a cell its field would cut into another number is refused.
    const std::string who = "距離標「" + text::trimmed(cells.name) + "」（" + std::to_string(number) + " 番）";
    const std::pair<const std::string*, const char*> fields[] = {
        {&cells.reference, "基準標高"}, {&cells.lowestBed, "最低河床高"}, {&cells.meanBed, "平均河床高"}, {&cells.area, "断面積"}};
    for (const auto& [cell, field] : fields)
        row += text::padLeft(calc::fittedNumberText(*cell, 10, who, field), 10) + ",";
    return row;
}

void appendSedimentvolData(const std::filesystem::path& siteFolder, const std::string& workName,
                           const std::string& riverName, double previousYearMonth,
                           const std::vector<SedimentvolCells>& rows)
{
    // Every row is made before the file is touched: a row refused leaves it as it was.
    std::vector<std::string> lines = sedimentvolDataHeader(workName, riverName, previousYearMonth);
    int number = 0;
    for (const SedimentvolCells& r : rows) {
        if (text::trimmed(r.name).empty())
            break;
        lines.push_back(formatSedimentvolRow(++number, r));
    }
    text::TextWriter file(text::sitePath(siteFolder, kSedimentvolDataFile), text::TextWriter::Mode::Append);
    for (const std::string& l : lines)
        file.line(l);
    file.close();
}

SedimentvolDataReader::SedimentvolDataReader(const std::filesystem::path& siteFolder)
    : lines_(readDataLines(siteFolder, kHeaderLines))
{
    riverName_ = route::headerText(lines_[2]);
    const std::vector<std::string> items = river::commaItems(lines_[3]);
    try {
        previous_ = items.size() < 2 ? 0.0 : site::itemToDouble(items[1]);
    } catch (const text::RuntimeError&) {
        throw text::badLine(kSedimentvolDataFile, 4, "（前回測量年月が数値ではありません）");
    }
}

SedimentvolMarker SedimentvolDataReader::next(bool withPrevious)
{
    while (next_ < lines_.size() && text::trimmed(lines_[next_]).empty())
        ++next_;
    if (next_ >= lines_.size())
        throw endsAt(lines_.size(), "（距離標の行が測点の数より少なくなっています）");
    const int line = static_cast<int>(++next_);
    std::vector<std::string> items = river::commaItems(lines_[next_ - 1]);
    if (items.size() == 7 && text::trimmed(items[6]).empty())
        items.pop_back();
    if (items.size() != 6)
        throw text::badLine(kSedimentvolDataFile, static_cast<std::size_t>(line),
                            "（項目が 6 個のはずが " + std::to_string(items.size()) + " 個です）");
    SedimentvolMarker m;
    m.line = line;
    m.name = items[1];
    if (m.name.size() > text::LineItems::kMaxNameBytes)
        throw text::badLine(kSedimentvolDataFile, static_cast<std::size_t>(line), "（距離標名が長すぎます）");
    try {
        m.number = site::itemToInt(items[0]);
        m.reference = site::itemToDouble(items[2]);
        if (withPrevious) {
            m.lowestBed = site::itemToDouble(items[3]);
            m.meanBed = site::itemToDouble(items[4]);
            m.area = site::itemToDouble(items[5]);
        }
    } catch (const text::RuntimeError&) {
        throw text::badLine(kSedimentvolDataFile, static_cast<std::size_t>(line), "（数値のはずの項目が読めません）");
    }
    return m;
}

std::string readSedimentvolRiverName(const std::filesystem::path& siteFolder)
{
    return route::headerText(readDataLines(siteFolder, 3)[2]);
}

}  // namespace zv::hydraulics
