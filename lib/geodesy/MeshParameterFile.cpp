#include "geodesy/MeshParameterFile.h"

#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <cstdlib>

namespace zv::geodesy::mesh_parameters {
namespace {

// The byte offset of character `column` (from 1) of a UTF-8 text, or its size.
std::size_t offsetOfColumn(const std::string& s, std::size_t column)
{
    std::size_t at = 0;
    for (std::size_t c = 1; c < column && at < s.size(); ++c) {
        ++at;
        while (at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80)
            ++at;
    }
    return at;
}

// Characters `first` to `first + count - 1` (from 1) of a UTF-8 text.
std::string columns(const std::string& s, std::size_t first, std::size_t count)
{
    const std::size_t from = offsetOfColumn(s, first);
    const std::size_t to = offsetOfColumn(s, first + count);
    return s.substr(from, to - from);
}

// A character a number of the value fields is written with, other than its sign.
bool numberCharacter(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// The node code of columns 1-8: a mesh code, eight digits. A blank at either end, or a
// sign or point of the value field after it, is a line moved by a column (a blank added
// before the code, or a digit lost), whose values would read shifted too.
void checkNodeCode(const text::RowReader& in, const std::string& code)
{
    bool digits = code.size() == 8;
    for (const char c : code)
        digits = digits && c >= '0' && c <= '9';
    if (!digits)
        throw in.error("（1～8 桁のメッシュコード「" + code + "」が 8 桁の数字ではありません）");
}

// The value fields stand side by side with no blank column between them, each number
// with blanks around it or filling its field. A number character in a field's last
// column followed by another in the next column is one number across the fields' edge:
// a blank added before it moved its last digit into the next field (or past the last
// one read), where the field keeps only the digits its columns happen to hold. Refused
// naming the field, even past the last field read, where the rest of the line is
// otherwise not looked at.
void checkFieldEdge(const text::RowReader& in, const std::string& line, std::size_t last, std::string_view name)
{
    const std::string edge = columns(line, last, 2);
    if (edge.size() == 2 && numberCharacter(edge[0]) && numberCharacter(edge[1]))
        throw in.error("（" + std::to_string(last - 9) + "～" + std::to_string(last) + " 桁の " + std::string(name) +
                       " の数字が " + std::to_string(last + 1) + " 桁目に続いています）");
}

}  // namespace

ReadStatus Read(const std::filesystem::path& file, Columns kind, std::size_t maxEntries, ParameterFile& out)
{
    auto in = text::RowReader::fromFile(file);
    if (in.empty())
        throw in.emptyFile();
    constexpr std::string_view head = "見出し";
    in.wholeLine(head);
    for (std::size_t j = 1; j <= 13; ++j) {
        const std::string& line = in.wholeLine(head);
        out.headerLines[j] = line;
        for (const std::string& part : {text::trimmed(columns(line, 1, 25)), text::trimmed(columns(line, 26, line.size()))})
            if (!part.empty())
                out.listItems.push_back(part);
    }
    in.wholeLine(head);
    if (in.wholeLine(head).compare(0, 8, "MeshCode") != 0)
        return ReadStatus::NotParameterFile;
    if (in.atEnd())
        throw in.endsInside("メッシュの値");
    // Each node a line: the code in columns 1-8, then its values in fields of 10 columns,
    // all there (a line cut inside a field would read a shorter number), each within its
    // columns.
    const std::size_t fields = kind == Columns::Height ? 1 : kind == Columns::SemiDynamic ? 3 : 2;
    static constexpr std::string_view names[] = {"dB", "dL", "dH"};
    const auto name = [&](std::size_t k) { return kind == Columns::Height ? names[2] : names[k]; };
    calc::mesh::MeshParameterTable table;
    while (!in.atEnd()) {
        // A node line after the last the table holds (the empty lines after the nodes
        // are the file's end, not nodes).
        if (table.count() == maxEntries)
            return ReadStatus::Overflow;
        const std::string& line = in.wholeLine();
        const std::size_t number = in.line();
        for (std::size_t k = 0; k < fields; ++k) {
            const std::size_t first = 9 + 10 * k;
            if (offsetOfColumn(line, first + 9) < line.size())
                continue;
            const bool begun = offsetOfColumn(line, first) < line.size();
            throw in.error("（" + std::to_string(first) + "～" + std::to_string(first + 9) + " 桁の " +
                           std::string(name(k)) + (begun ? " の欄の途中で行が終わっています）" : " の欄がありません）"));
        }
        calc::mesh::NodeEntry e;
        e.code = columns(line, 1, 8);
        checkNodeCode(in, e.code);
        for (std::size_t k = 0; k < fields; ++k)
            checkFieldEdge(in, line, 18 + 10 * k, name(k));
        auto field = [&](std::size_t k) {
            return text::plainNumberItem(columns(line, 9 + 10 * k, 10), in.fileName(), number, k + 1);
        };
        if (kind == Columns::Height) {
            e.dH = field(0);
        } else {
            e.dB = field(0);
            e.dL = field(1);
            if (kind == Columns::SemiDynamic)
                e.dH = field(2);
        }
        table.add(std::move(e));
    }
    out.table = std::move(table);
    return ReadStatus::Read;
}

}  // namespace zv::geodesy::mesh_parameters
