#include "bas_CoordCnge.h"

#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Marume.h"
#include "site/ItemParsing.h"
#include "site/TrvFile.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <algorithm>

namespace zv::zorvatrine::geodesy::bas_CoordCnge {

namespace {

using zv::calc::fun_Dbl_Format2::Dbl_Format2;

std::string right14(const std::string& text)
{
    return text.size() >= 14 ? text.substr(0, 14) : std::string(14 - text.size(), ' ') + text;
}

std::vector<std::string> tokens(const std::string& line)
{
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ')
            ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ')
            ++i;
        if (i > start)
            out.push_back(line.substr(start, i - start));
    }
    return out;
}

// The converter would give back only the part of the name after its last blank.
void refuseInnerBlank(const std::string& trimmedName, const std::string& point)
{
    if (trimmedName.find(' ') != std::string::npos)
        throw zv::text::RuntimeError(zv::text::err::TypeMismatch,
                                     point + "の名前に空白があります。変換データでは空白の後だけが点名と読まれます。");
}

std::string typedPoint(const std::string& nameField, int row)
{
    return std::to_string(row) + " 行目の点「" + zv::text::trimmed(nameField) + "」";
}

}  // namespace

Paths& paths()
{
    static Paths held;
    return held;
}

void resetPaths() { paths() = {}; }

std::string pointFileTitle(const std::string& writtenFileName)
{
    return "#旧日本測地系 → 世界測地系 座標変換データ作成  [ " + writtenFileName + " ]";
}

std::vector<std::string> headLines(const std::string& title, const std::string& workName, int areaNo,
                                   const std::string& columns)
{
    return {title, "#作業名 ： " + workName, "#座標系 ： " + zv::text::padLeft(std::to_string(areaNo), 2),
            "#実用成果  日本測地系，ベッセル楕円体", columns};
}

std::string pointFileLine(double X, double Y, const std::string& name, long number)
{
    const std::string trimmed = zv::text::trimmed(name);
    refuseInnerBlank(trimmed, "点「" + trimmed + "」（" + std::to_string(number) + " 番）");
    return Dbl_Format2(X, 12, 3) + Dbl_Format2(Y, 12, 3) + "    " + trimmed;
}

std::string typedPlaneLine(const std::string& xText, const std::string& yText, const std::string& name, int row)
{
    const std::string field = zv::text::fun_Str_Format::Str_Format(zv::text::trimmed(name), 10, 0);
    const std::string point = typedPoint(field, row);
    refuseInnerBlank(zv::text::trimmed(field), point);
    const std::string y = right14(yText);
    if (y.front() != ' ')
        throw zv::text::RuntimeError(zv::text::err::TypeMismatch,
                                     point + "のＹ座標は 13 桁までです（14 桁ではＸ座標と続いて読まれます）。");
    return right14(xText) + y + "    " + field;
}

std::string typedLatLonLine(double packedLatitude, double packedLongitude, const std::string& name, int row)
{
    const std::string field = zv::text::fun_Str_Format::Str_Format(zv::text::trimmed(name), 10, 0);
    refuseInnerBlank(zv::text::trimmed(field), typedPoint(field, row));
    return Dbl_Format2(packedLatitude * 10000, 14, 4) + Dbl_Format2(packedLongitude * 10000, 14, 4) + "    " + field;
}

zv::site::PointsInRange countRange(const std::filesystem::path& siteFolder, int32_t capacity, int32_t from,
                                   int32_t to)
{
    zv::site::TrvFile file(zv::site::trvFilePath(siteFolder), capacity, false);
    if (file.lastNo() == 0)
        return {};
    return zv::site::pointsInRange(file, from, to);
}

int32_t WriteFromPointFile(const std::filesystem::path& siteFolder, int32_t capacity,
                           const std::filesystem::path& output, const std::string& workName, int areaNo,
                           int32_t from, int32_t to)
{
    zv::site::TrvFile file(zv::site::trvFilePath(siteFolder), capacity, false);
    std::vector<std::string> lines =
        headLines(pointFileTitle(output.filename().string()), workName, areaNo, PointFileColumns);
    int32_t written = 0;
    for (int32_t no = std::max(from, 1); no <= to && no <= capacity - 1; ++no) {
        const zv::site::TrvRecord record = file.read(no);
        if (record.empty())
            continue;
        lines.push_back(pointFileLine(record.X, record.Y, record.Name, no));
        ++written;
    }
    zv::text::TextWriter out(output);
    for (const auto& l : lines)
        out.line(l);
    out.close();
    return written;
}

ResultLines readResultLines(const std::filesystem::path& file)
{
    std::vector<std::string> lines = zv::text::readLines(file);
    // The converter's points end with its last line; empty lines after it are no points.
    zv::text::dropEmptyLinesAtEnd(lines);
    size_t first = lines.size();
    for (size_t k = 0; k < 100 && 11 + k < lines.size(); ++k) {
        const std::string& line = lines[11 + k];
        if (line.empty() || line[0] != '#' || k == 99) {
            first = 11 + k;
            break;
        }
    }
    ResultLines result;
    result.fileName = file.filename().string();
    result.firstLine = first + 1;
    if (first < lines.size())
        result.lines.assign(lines.begin() + static_cast<std::ptrdiff_t>(first), lines.end());
    return result;
}

ConvertedPoint parseResultLine(const std::string& line, const std::string& prefix, int decimals,
                               std::string_view fileName, std::size_t lineNumber)
{
    const auto t = tokens(zv::text::trimmed(line));
    if (t.size() < 3)
        throw zv::text::badLine(fileName, lineNumber,
                                "（項目が 3 個のはずが " + std::to_string(t.size()) + " 個です）");
    // A coordinate that is no number, or one beyond the range of a number, never reaches
    // the point file.
    const auto coordinate = [&](const std::string& item, const char* axis) {
        try {
            return zv::site::itemToDouble(item);
        } catch (const zv::text::RuntimeError&) {
            throw zv::text::badLine(fileName, lineNumber,
                                    std::string("（") + axis + " の「" + item + "」が数値ではありません）");
        }
    };
    // The rounding holds the whole metres in 32 bits: a coordinate beyond them is no
    // plane coordinate, refused at its line rather than with the bare overflow.
    const auto rounded = [&](const std::string& item, const char* axis) {
        const double value = coordinate(item, axis);
        try {
            return zv::calc::sub_Marume::Marume(value, decimals);
        } catch (const zv::text::RuntimeError&) {
            throw zv::text::badLine(fileName, lineNumber,
                                    std::string("（") + axis + " の「" + item + "」が座標の範囲を超えています）");
        }
    };
    ConvertedPoint p;
    p.X = rounded(t[t.size() - 3], "X");
    p.Y = rounded(t[t.size() - 2], "Y");
    if (std::any_of(t.back().begin(), t.back().end(), [](char c) {
            const auto b = static_cast<unsigned char>(c);
            return (b < 0x20 && b != '\t') || b == 0x7F;
        }))
        throw zv::text::badLine(fileName, lineNumber, "（点名に制御文字があります）");
    p.name = zv::text::trimmed(zv::text::fun_Str_Format::Str_Format(prefix + t.back(), 10, 0));
    return p;
}

int32_t RegisterResult(const std::filesystem::path& siteFolder, int32_t capacity, const ResultLines& result,
                       int32_t first, const std::string& prefix, int decimals)
{
    const std::vector<std::string>& lines = result.lines;
    if (first < 1 || first > capacity - 1)
        throw zv::text::RuntimeError::of(zv::site::BadRecordNumber);
    std::vector<zv::site::TrvRecord> records;
    for (size_t k = 0; k < lines.size(); ++k) {
        const std::string& line = lines[k];
        if (first + static_cast<int32_t>(records.size()) > capacity - 1)
            break;
        if (zv::text::trimmed(line).empty())
            continue;
        const ConvertedPoint p = parseResultLine(line, prefix, decimals, result.fileName, result.firstLine + k);
        zv::site::TrvRecord r;
        r.Name = p.name;
        r.X = p.X;
        r.Y = p.Y;
        r.H = 0;
        r.Code = ConvertedPointCode;
        records.push_back(std::move(r));
    }
    if (records.empty())
        return first - 1;
    zv::site::TrvFile file(zv::site::trvFilePath(siteFolder), capacity);
    zv::site::registerPoints(file, first, records);
    file.flush();
    return first + static_cast<int32_t>(records.size()) - 1;
}

}  // namespace zv::zorvatrine::geodesy::bas_CoordCnge
