#include "exchange/CsvPointFile.h"

#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Marume.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

namespace zv::exchange {

using calc::fun_Dbl_Format2::Dbl_Format2;

std::string csvPointLine(const site::TrvRecord& record, bool withHeight, int decimals)
{
    std::string line = text::fun_Str_Format::Str_Format(record.Name, 15, 0) + "," +
                       Dbl_Format2(record.X, decimals + 9, decimals) + "," +
                       Dbl_Format2(record.Y, decimals + 9, decimals) + ",";
    if (withHeight)
        line += Dbl_Format2(record.H, 9, 3) + ",";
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
    // point names.
    return text::readTextLines(file);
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

std::vector<site::TrvRecord> csvRecords(const std::vector<std::string>& lines, int32_t first, int32_t capacity,
                                        bool withHeight, int decimals, std::string_view fileName)
{
    std::vector<site::TrvRecord> records;
    for (size_t i = 0; i < lines.size(); ++i) {
        const int64_t no = first + static_cast<int64_t>(i);
        if (no >= capacity)
            break;
        // The fields of the row as they stand between its commas (a name keeps its quotes):
        // the name, X and Y, and the height when the file has one. A row cut short of
        // them is refused rather than read as a point at 0.
        std::vector<std::string_view> fields;
        for (std::string_view rest = lines[i];;) {
            const size_t comma = rest.find(',');
            fields.push_back(rest.substr(0, comma));
            if (comma == std::string_view::npos)
                break;
            rest.remove_prefix(comma + 1);
        }
        const size_t needed = withHeight ? 4 : 3;
        if (fields.size() < needed || text::trimmed(fields[needed - 1]).empty())
            throw text::badLine(fileName, i + 1,
                                std::string(withHeight ? "（名前、Ｘ、Ｙ、標高" : "（名前、Ｘ、Ｙ") + "の項目がありません）");
        const CsvFields f{std::string(fields[0]), text::plainNumberItem(fields[1], fileName, i + 1, 1),
                          text::plainNumberItem(fields[2], fileName, i + 1, 2),
                          withHeight ? text::plainNumberItem(fields[3], fileName, i + 1, 3) : 0.0};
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
