/*
 * Stores line routes of several kinds, each kind in its own file of the site folder. The kind
 * number picks the name and file from one table; the two name lookups answer null for an unknown
 * kind, while the functions that touch files throw InvalidCall. A route is formatted as a parcel
 * block and added at the end of its file, and the same files are read back with ParcelReader.
 */
#include "parcel/LineFiles.h"

#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::parcel {

namespace {

struct Kind {
    const char* name;
    const char* file;
};

// Indexed by kind minus FirstLineKind, so the order here and the range up to LastLineKind must
// stay in step; a moved entry would send routes to another kind's file.
constexpr Kind kKinds[] = {
    {"地区界", "L_TikukaiKessenData.dat"},
    {"中心線", "L_TyuusinKessenData.dat"},
    {"街区線", "L_GaikuKessenData.dat"},
    {"画地線", "L_KakutiKessenData.dat"},
};

const Kind* kindOf(int kind)
{
    if (kind < FirstLineKind || kind > LastLineKind) return nullptr;
    return &kKinds[kind - FirstLineKind];
}

const Kind& checkedKind(int kind)
{
    const Kind* k = kindOf(kind);
    if (!k) throw text::RuntimeError::of(text::err::InvalidCall);
    return *k;
}

}  // namespace

// Pads or cuts to 15 characters, not bytes or columns: 中心線 is 9 bytes in UTF-8 but counts as 3 and
// gets 12 blanks.
std::string lineNameField(std::string_view utf8)
{
    constexpr int count = 15;
    std::string out;
    size_t at = 0;
    int n = 0;
    while (at < utf8.size() && n < count) {
        const auto c = static_cast<unsigned char>(utf8[at]);
        // The lead byte gives the length of the character, so a cut never falls inside one.
        const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        out.append(utf8.substr(at, len));
        at += len;
        ++n;
    }
    out.append(static_cast<size_t>(count - n), ' ');
    return out;
}

std::vector<std::string> lineRouteBlock(int sequence, const std::vector<BoundaryPoint>& points)
{
    const std::string no = std::to_string(sequence);
    std::vector<std::string> lines;
    lines.reserve(points.size() + 2);
    lines.push_back(parcelStartLine(no, no, "2", ""));
    for (const auto& p : points)
        lines.push_back("B01," + text::fun_Str_Format::Str_Format(text::trimmed(p.number), 5, 1) + "," +
                        lineNameField(p.name) + ",");
    lines.push_back(ParcelEndLine);
    return lines;
}

const char* lineFileName(int kind)
{
    const Kind* k = kindOf(kind);
    return k ? k->file : nullptr;
}

const char* lineKindName(int kind)
{
    const Kind* k = kindOf(kind);
    return k ? k->name : nullptr;
}

std::optional<std::filesystem::path> findLineFile(const std::filesystem::path& folder, int kind)
{
    return text::findFile(folder, checkedKind(kind).file);
}

void appendLineRoute(const std::filesystem::path& folder, int kind, int sequence,
                     const std::vector<BoundaryPoint>& points)
{
    const Kind& k = checkedKind(kind);
    // A line needs two points; refusing here, before the append, leaves the file untouched.
    if (points.size() < 2) throw text::RuntimeError::of(text::err::InvalidCall);
    const std::string bytes = text::linesBytes(lineRouteBlock(sequence, points));
    // A project of thousands of routes is added to one route at a time: only the new
    // block is written, never the whole file again.
    text::appendInPlace(text::sitePath(folder, k.file), bytes);
}

ParcelReader openLineFile(const std::filesystem::path& folder, int kind)
{
    const std::filesystem::path file = text::sitePath(folder, checkedKind(kind).file);
    // No route is added while the file is read, and one a killed program left cut is
    // taken off first.
    const text::AppendedFileLock hold(file);
    return ParcelReader::fromFile(file);
}

}  // namespace zv::parcel
