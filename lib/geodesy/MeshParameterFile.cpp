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
    if (in.lineCount() - 16 > maxEntries)
        return ReadStatus::Overflow;
    // Each node a line: the code in columns 1-8, then its values in fields of 10 columns,
    // all there (a line cut inside a field would read a shorter number).
    const std::size_t fields = kind == Columns::Height ? 1 : kind == Columns::SemiDynamic ? 3 : 2;
    calc::mesh::MeshParameterTable table;
    while (!in.atEnd()) {
        const std::string& line = in.wholeLine();
        const std::size_t number = in.line();
        if (offsetOfColumn(line, 8 + 10 * fields) >= line.size())
            throw in.error("（値の欄が " + std::to_string(fields) + " 個そろっていません）");
        auto field = [&](std::size_t k) {
            return text::plainNumberItem(columns(line, 9 + 10 * k, 10), in.fileName(), number, k + 1);
        };
        calc::mesh::NodeEntry e;
        e.code = columns(line, 1, 8);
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
