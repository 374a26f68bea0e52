#include "geodesy/CoordEntryFiles.h"

#include "site/EntryData.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"

namespace zv::geodesy::coord_entry {

namespace {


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

// The column line of a geoid or correction block.
std::string ColumnLine(CoordKind kind, std::string_view areaText, const char* latLon, const char* planeTail)
{
    if (kind == CoordKind::LatLon) return latLon;
    return text::fun_Str_Format::Str_Format(areaText, 5, 1) + planeTail;
}

// Row r (1-based) of the grid texts; an empty row past their end.
const PointRow& RowAt(const std::vector<PointRow>& rows, int r)
{
    static const PointRow empty;
    return r >= 1 && r <= static_cast<int>(rows.size()) && r <= kRows ? rows[static_cast<size_t>(r - 1)] : empty;
}

// The number n of the line that ends the data (two empty names in a row).
int EndOfData(const std::vector<PointRow>& rows)
{
    return site::entry::endOfData(kRows, [&](int r) { return RowAt(rows, r).name; });
}

// A data line; latitude and longitude cells are named so when one is refused.
std::string DataLine(int r, const PointRow& row, bool latLon)
{
    return latLon ? site::entry::dataLine(r, row.name, row.c2, row.c3, "緯度", "経度")
                  : site::entry::dataLine(r, row.name, row.c2, row.c3);
}

}  // namespace

std::vector<std::string> LatlonplaneBlock(Direction direction, std::string_view workName, int areaNo,
                                          const std::vector<PointRow>& rows)
{
    const int d = direction == Direction::PlaneToLatLon ? 2 : 1;
    std::vector<std::string> lines{std::to_string(d) + kLatlonBannerTail[d - 1], site::entry::workNameLine(workName),
                                   site::entry::systemLine(areaNo)};
    for (int r = 1; r <= kRows; ++r) {
        const PointRow& row = RowAt(rows, r);
        if (text::trimmed(row.name).empty()) break;
        lines.push_back(DataLine(r, row, d == 1));
    }
    return lines;
}

std::vector<std::string> GeoidBlock(CoordKind kind, std::string_view workName, std::string_view areaText,
                                    const std::vector<PointRow>& rows)
{
    std::vector<std::string> lines{kGeoidBanner, site::entry::workNameLine(workName),
                                   ColumnLine(kind, areaText, kGeoidLatLonColumns, kGeoidPlaneColumns)};
    const int n = EndOfData(rows);
    for (int r = 1; r < n; ++r) lines.push_back(DataLine(r, RowAt(rows, r), kind == CoordKind::LatLon));
    lines.push_back(site::entry::lineNumber(n) + kGeoidEndTail);
    return lines;
}

std::vector<std::string> CorrectionBlock(CorrectionFile file, CoordKind kind, std::string_view workName,
                                         std::string_view areaText, const std::vector<PointRow>& rows)
{
    std::vector<std::string> lines{file == CorrectionFile::Patch ? kPatchBanner : kCrustdriftBanner,
                                   site::entry::workNameLine(workName),
                                   ColumnLine(kind, areaText, kCorrectionLatLonColumns, kCorrectionPlaneColumns)};
    const int n = EndOfData(rows);
    for (int r = 1; r < n; ++r) {
        const PointRow& row = RowAt(rows, r);
        lines.push_back(DataLine(r, row, kind == CoordKind::LatLon) + site::entry::cellField(row.c4, 11, r, row.name, "標高") +
                        ",");
    }
    lines.push_back(site::entry::lineNumber(n) + kCorrectionEndTail);
    return lines;
}

}  // namespace zv::geodesy::coord_entry
