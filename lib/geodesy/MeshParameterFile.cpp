#include "geodesy/MeshParameterFile.h"

#include <cstdlib>

#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::forms::mesh_parameters {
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

// A field that must hold a decimal number with optional sign and surrounding blanks.
double numberField(const std::string& field)
{
    const std::string t = text::trimmed(field);
    if (t.empty())
        throw RuntimeError::of(err::TypeMismatch);
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    if (end != t.c_str() + t.size() || t.find_first_of("xXnNiI") != std::string::npos)
        throw RuntimeError::of(err::TypeMismatch);
    return checked(v);
}

}  // namespace

ReadStatus Read(const std::filesystem::path& file, Columns kind, std::size_t maxEntries, ParameterFile& out)
{
    const std::vector<std::string> lines = text::readLines(file);
    auto lineAt = [&](std::size_t number) -> const std::string& {
        if (number > lines.size())
            throw RuntimeError::of(err::InputPastEnd);
        return lines[number - 1];
    };
    lineAt(1);
    for (std::size_t j = 1; j <= 13; ++j) {
        const std::string& line = lineAt(j + 1);
        out.headerLines[j] = line;
        for (const std::string& part : {text::trimmed(columns(line, 1, 25)), text::trimmed(columns(line, 26, line.size()))})
            if (!part.empty())
                out.listItems.push_back(part);
    }
    lineAt(15);
    if (lineAt(16).compare(0, 8, "MeshCode") != 0)
        return ReadStatus::NotParameterFile;
    if (lines.size() - 16 > maxEntries)
        return ReadStatus::Overflow;
    calc::mesh::MeshParameterTable table;
    for (std::size_t i = 17; i <= lines.size(); ++i) {
        const std::string& line = lines[i - 1];
        calc::mesh::NodeEntry e;
        e.code = columns(line, 1, 8);
        if (kind == Columns::Height) {
            e.dH = numberField(columns(line, 9, 10));
        } else {
            e.dB = numberField(columns(line, 9, 10));
            e.dL = numberField(columns(line, 19, 10));
            if (kind == Columns::SemiDynamic)
                e.dH = numberField(columns(line, 29, 10));
        }
        table.add(std::move(e));
    }
    out.table = std::move(table);
    return ReadStatus::Read;
}

}  // namespace zv::forms::mesh_parameters
