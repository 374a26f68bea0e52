/*
 * Turns grid texts into the lines of one data block and appends finished blocks to a file. The
 * three block builders share the work-name line and the data line format but differ in where they
 * stop: the conversion block ends at the first blank name without an end line, while the geoid and
 * correction blocks let EndRowPairRule find the number of their closing line. No state is kept
 * between calls, and only AppendBlock touches the disk.
 */
#include "forms/CoordEntryFiles.h"

#include "calc/fun_Str_Format.h"
#include "text/LegacyText.h"

namespace zv::forms::coord_entry {

namespace {

using calc::fun_Str_Format::Str_Format;

std::string RightIn(std::string_view text, int width) { return Str_Format(text, width, 1); }

// Indexed by direction minus 1; LatlonplaneBlock puts the direction digit in front, which is why
// both start with a comma.
constexpr const char* kLatlonBannerTail[] = {
    ",         ※※  BL→XY変換 データ作成  ※※           [ Latlonplane.dat ]",
    ",         ※※  XY→BL変換 データ作成  ※※           [ Latlonplane.dat ]",
};
constexpr const char* kGeoidBanner = "         ※※  ジオイド高の計算 データ作成  ※※           [ Geoid_Data.dat ]";
constexpr const char* kGeoidLatLonColumns = "    0, 測点名    ,    緯   度    ,    経   度    ,";
constexpr const char* kGeoidPlaneColumns = ", 測点名    ,       Ｘ      ,       Ｙ      ,";
constexpr const char* kGeoidEndTail = ",           ,               , ** DATA END **,";
constexpr const char* kCrustdriftBanner =
    "         ※※  セミ・ダイナミック補正 データ作成  ※※           [ CrustdriftData.dat ]";
constexpr const char* kPatchBanner = "         ※※  成果改正座標補正 データ作成  ※※           [ PatchData.dat ]";
constexpr const char* kCorrectionLatLonColumns = "    0, 測点名    ,    緯   度    ,    経   度    ,      Ｈ   ,";
constexpr const char* kCorrectionPlaneColumns = ", 測点名    ,       Ｘ      ,       Ｙ      ,      Ｈ   ,";
constexpr const char* kCorrectionEndTail = ",,,,** DATA END **,";

// The column line of a geoid or correction block: the latitude/longitude line starts
// with 0; the X/Y line with the system text right-aligned in 5.
std::string ColumnLine(CoordKind kind, std::string_view areaText, const char* latLon, const char* planeTail)
{
    // The system text is ignored for latitude and longitude. For X/Y a system text of "9" gives "
    // 9" followed by the column names.
    if (kind == CoordKind::LatLon) return latLon;
    return RightIn(areaText, 5) + planeTail;
}

}  // namespace

std::string RowNumber(int r) { return RightIn(std::to_string(r), 5); }

std::string TrimmedName(std::string_view name)
{
    // Only the ASCII space counts as blank: a name made of one full-width space is kept and counts
    // as a filled row.
    const size_t first = name.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const size_t last = name.find_last_not_of(' ');
    return std::string(name.substr(first, last - first + 1));
}

std::string DataLine(int r, const PointRow& row, int heightWidth)
{
    std::string line = RowNumber(r) + ", " + Str_Format(TrimmedName(row.name), 10, 0) + ",";
    line += RightIn(row.c2, 15) + ",";
    line += RightIn(row.c3, 15) + ",";
    // With width 0 the line ends after c3 and c4 is left out, even when it holds text.
    if (heightWidth > 0) line += RightIn(row.c4, heightWidth) + ",";
    return line;
}

std::string WorkNameLine(std::string_view workName) { return "作業名 ： " + std::string(workName); }

std::vector<std::string> LatlonplaneBlock(Direction direction, std::string_view workName, int areaNo,
                                          const std::vector<PointRow>& rows)
{
    const int d = static_cast<int>(direction);
    std::vector<std::string> lines;
    lines.push_back(std::to_string(d) + kLatlonBannerTail[d == 2 ? 1 : 0]);
    lines.push_back(WorkNameLine(workName));
    lines.push_back("    0,AREA =," + RightIn(std::to_string(areaNo), 3));
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows below the first blank name are not written, unlike in the blocks that use
        // EndRowPairRule, which pass over a single blank row.
        if (TrimmedName(rows[i].name).empty()) break;
        lines.push_back(DataLine(static_cast<int>(i) + 1, rows[i]));
    }
    return lines;
}

int EndRowPairRule(const std::vector<PointRow>& rows)
{
    const int count = static_cast<int>(rows.size());
    // r counts from 1. The range test comes first, so the look-ahead to row count + 1 never
    // indexes past the vector.
    auto empty = [&](int r) { return r > count || TrimmedName(rows[r - 1].name).empty(); };
    // Names "A", "", "B" give 4, because no two neighbouring rows are blank; names "A", "", ""
    // give 2. An empty vector gives 1.
    for (int r = 1; r <= count; ++r)
        if (empty(r + 1) && empty(r)) return r;
    return count + 1;
}

std::vector<std::string> GeoidBlock(CoordKind kind, std::string_view workName, std::string_view areaText,
                                    const std::vector<PointRow>& rows)
{
    std::vector<std::string> lines{kGeoidBanner, WorkNameLine(workName),
                                   ColumnLine(kind, areaText, kGeoidLatLonColumns, kGeoidPlaneColumns)};
    const int n = EndRowPairRule(rows);
    // A lone blank row before n is still written under its own number, so line numbers match grid
    // rows. With n = 1 there are no data lines, just the end line numbered 1.
    for (int r = 1; r < n; ++r) lines.push_back(DataLine(r, rows[r - 1]));
    lines.push_back(RowNumber(n) + kGeoidEndTail);
    return lines;
}

std::vector<std::string> CorrectionBlock(CorrectionFile file, CoordKind kind, std::string_view workName,
                                         std::string_view areaText, const std::vector<PointRow>& rows)
{
    std::vector<std::string> lines{file == CorrectionFile::Patch ? kPatchBanner : kCrustdriftBanner,
                                   WorkNameLine(workName),
                                   ColumnLine(kind, areaText, kCorrectionLatLonColumns, kCorrectionPlaneColumns)};
    const int n = EndRowPairRule(rows);
    for (int r = 1; r < n; ++r) lines.push_back(DataLine(r, rows[r - 1], 11));
    lines.push_back(RowNumber(n) + kCorrectionEndTail);
    return lines;
}

void AppendBlock(const std::filesystem::path& file, const std::vector<std::string>& lines)
{
    // Append mode leaves earlier blocks in place, so each call adds its block behind them.
    text::TextWriter out(file, text::TextWriter::Mode::Append);
    for (const auto& l : lines) out.line(l);
    out.close();
}

}  // namespace zv::forms::coord_entry
