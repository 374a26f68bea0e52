#include "exchange/CsvPointFile.h"

#include "calc/FittedNumber.h"
#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Marume.h"
#include "exchange/PointLabel.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

namespace zv::exchange {

using calc::fun_Dbl_Format2::Dbl_Format2;
using calc::fittedNumber;

std::string csvPointLine(const site::TrvRecord& record, bool withHeight, int decimals)
{
    const std::string point = pointLabel(record.Name, record.No);
    std::string line = text::fun_Str_Format::Str_Format(record.Name, 15, 0) + "," +
                       fittedNumber(record.X, decimals + 9, decimals, point, "Ｘ座標") + "," +
                       fittedNumber(record.Y, decimals + 9, decimals, point, "Ｙ座標") + ",";
    if (withHeight)
        line += fittedNumber(record.H, 9, 3, point, "標高") + ",";
    return line;
}

CsvFields SplitCsvLine(std::string_view line)
{
    std::string fields[4];
    size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        const size_t comma = line.find(',', start);
        fields[i] = std::string(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return {fields[0], text::Val(fields[1]), text::Val(fields[2]), text::Val(fields[3])};
}

std::vector<std::string> csvLines(std::string_view utf8)
{
    std::vector<std::string> lines;
    size_t pos = 0;
    const size_t n = utf8.size();
    while (pos < n) {
        size_t end = pos;
        while (end < n && utf8[end] != '\r' && utf8[end] != '\n')
            ++end;
        lines.emplace_back(utf8.substr(pos, end - pos));
        if (end < n && utf8[end] == '\r')
            ++end;
        if (end < n && utf8[end] == '\n')
            ++end;
        pos = end;
    }
    return lines;
}

std::vector<std::string> readCsvLines(const std::filesystem::path& file)
{
    // CP932 or the UTF-8 of a spreadsheet (with or without its byte-order mark); a file
    // that is not text (a binary file picked by mistake) would register its bytes as
    // point names. The empty lines an editor leaves after the last point are no points.
    std::vector<std::string> lines = text::readTextLines(file);
    text::dropEmptyLinesAtEnd(lines);
    return lines;
}

int32_t exportCsv(const std::filesystem::path& target, site::TrvFile& points, int32_t first, int32_t last,
                  bool withHeight, int decimals, const std::function<void()>& progress)
{
    text::TextWriter out(target);
    int32_t written = 0;
    for (int32_t no = first; no <= last; ++no) {
        const auto record = points.read(no);
        if (progress)
            progress();
        if (record.empty())
            continue;
        // The name is written unquoted: one holding a comma or a line break would be read
        // back as another point, so the export stops naming it, the target left as it was.
        site::checkPointName(no, record.Name);
        out.line(csvPointLine(record, withHeight, decimals));
        ++written;
    }
    out.close();
    return written;
}

namespace {

// The fields of a row as they stand between its commas (a name keeps its quotes).
std::vector<std::string_view> csvFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (std::string_view rest = line;;) {
        const size_t comma = rest.find(',');
        fields.push_back(rest.substr(0, comma));
        if (comma == std::string_view::npos)
            return fields;
        rest.remove_prefix(comma + 1);
    }
}

// A number field: a spreadsheet quotes a cell it holds as text, and "1050.000" in quotes
// is the number 1050.000 all the same; anything else but the whole plain number is refused.
double csvNumber(std::string_view field, std::string_view fileName, size_t line, size_t index)
{
    std::string item = text::trimmed(field);
    if (item.size() >= 2 && item.front() == '"' && item.back() == '"')
        item = item.substr(1, item.size() - 2);
    return text::plainNumberItem(item, fileName, line, index);
}

}  // namespace

std::vector<site::TrvRecord> csvRecords(const std::vector<std::string>& lines, int32_t first, int32_t capacity,
                                        bool withHeight, int decimals, std::string_view fileName)
{
    std::vector<std::vector<std::string_view>> rows;
    rows.reserve(lines.size());
    // A file that holds a height field on some row has one on every row: a row that ends
    // before it was cut short. A file none of whose rows reaches it (a spreadsheet's
    // name, X and Y) holds no heights, and reads them as 0 like an empty height cell.
    bool heightsHeld = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        // A tab stands where a spreadsheet's text export lost a comma: the fields around
        // it would run together into the name.
        if (lines[i].find('\t') != std::string::npos)
            throw text::badLine(fileName, i + 1, "（カンマのはずの所にタブがあります）");
        rows.push_back(csvFields(lines[i]));
        heightsHeld = heightsHeld || rows.back().size() >= 4;
    }
    std::vector<site::TrvRecord> records;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int64_t no = first + static_cast<int64_t>(i);
        if (no >= capacity)
            break;
        const auto& fields = rows[i];
        // The name, X and Y: a row cut short of them is refused rather than read as a
        // point at 0.
        const bool cutBeforeHeight = withHeight && heightsHeld && fields.size() < 4;
        if (fields.size() < 3 || text::trimmed(fields[2]).empty() || cutBeforeHeight)
            throw text::badLine(fileName, i + 1,
                                std::string(withHeight ? "（名前、Ｘ、Ｙ、標高" : "（名前、Ｘ、Ｙ") + "の項目がありません）");
        const bool heightGiven = withHeight && fields.size() >= 4 && !text::trimmed(fields[3]).empty();
        const CsvFields f{std::string(fields[0]), csvNumber(fields[1], fileName, i + 1, 1),
                          csvNumber(fields[2], fileName, i + 1, 2),
                          heightGiven ? csvNumber(fields[3], fileName, i + 1, 3) : 0.0};
        if (f.name.size() > text::LineItems::kMaxNameBytes)
            throw text::badLine(fileName, i + 1, "（1 番目の項目が長すぎます）");
        site::TrvRecord r;
        r.No = static_cast<int32_t>(no);
        const std::string name = text::trimmed(f.name);
        r.Name = name.empty() ? std::to_string(no) : name;
        r.X = calc::sub_Marume::Marume(f.X, decimals);
        r.Y = calc::sub_Marume::Marume(f.Y, decimals);
        r.H = withHeight ? calc::sub_Marume::Marume(f.H, decimals) : 0.0;
        r.Code = 0;
        records.push_back(std::move(r));
    }
    return records;
}

}  // namespace zv::exchange
