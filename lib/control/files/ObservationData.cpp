#include "control/files/ObservationData.h"

#include "control/files/PointNames.h"
#include "text/Cp932.h"
#include "text/FittedItem.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <cmath>
#include <string_view>

namespace zv::control {


namespace {

// A cell text right-aligned in `width` columns; a longer one keeps its leftmost part, so
// long as that part reads as the typed number to the layout's `decimals` (half a unit of
// the last: "1.23456789" kept as "1.234567" in 8 columns). A text cut to another number
// ("123.4567" read back as 123.45 in 6) is refused, naming the row and the field.
std::string field(const std::string& cell, int width, int decimals, const std::string& where, std::string_view name)
{
    std::string written = text::fun_Str_Format::Str_Format(cell, width, 1);
    if (!(std::fabs(text::Val(written) - text::Val(cell)) < 0.5 * std::pow(10.0, -decimals)))
        throw text::RuntimeError(text::err::Overflow, where + "の" + std::string(name) + "「" + text::trimmed(cell) + "」は " +
                                                          std::to_string(width) + " 桁の欄に入らず、別の数として読まれるので書けません。");
    return written;
}

std::vector<std::string> splitFields(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t comma = line.find(',', start);
        if (comma == std::string::npos) {
            fields.push_back(text::trimmed(std::string_view(line).substr(start)));
            return fields;
        }
        fields.push_back(text::trimmed(std::string_view(line).substr(start, comma - start)));
        start = comma + 1;
    }
}

bool isHeaderLine(const std::string& line, const std::vector<std::string>& fields)
{
    // The banner and work-name lines hold no comma-separated number; the column line
    // is numbered 0.
    return fields.size() < 8 || fields[0] == "0" || line.find("※※") != std::string::npos ||
           line.rfind("作業名", 0) == 0;
}

}  // namespace

std::string observationBanner(ObservationBanner kind)
{
    const std::string stars = "         ※※  ";
    switch (kind) {
    case ObservationBanner::Manual:
        return stars + "基準点測量 観測データ作成  ※※" + std::string(11, ' ') + "[ T_KansokuData.dat ]";
    case ObservationBanner::MainConversion:
        return stars + "基準点測量 観測データ作成  ※※" + std::string(12, ' ') + "[ T_KansokuData.dat ]";
    case ObservationBanner::CheckSurvey:
        return stars + "点検測量 観測データ作成  ※※" + std::string(15, ' ') + "[ T_TenkenData.dat ]";
    case ObservationBanner::KnownPointCheck:
        return stars + "既知点の点検観測データ作成  ※※" + std::string(12, ' ') + "[ KitiTrv_Data.dat ]";
    }
    return {};
}

std::vector<std::string> observationHeader(ObservationBanner kind, const std::string& workName)
{
    return {observationBanner(kind), "作業名 ： " + workName, kObservationColumnLine};
}

std::string observationDataFileName(int syuboMode)
{
    switch (syuboMode) {
    case 0:
        return kKnownPointCheckDataFile;
    case 2:
        return kCheckSurveyDataFile;
    default:
        return kObservationDataFile;
    }
}

std::string observationClosingRow(int number)
{
    return text::fun_Str_Format::Str_Format(std::to_string(number), 5, 1) + ",                  ,           ,          ,          ,        ,          ,";
}

std::string observationRow(int number, const std::string& station, const std::string& instrumentHeight,
                           const std::string& sight, const std::string& horizontal, const std::string& vertical,
                           const std::string& targetHeight, const std::string& distance)
{
    // The readers split the row at its commas: a name holding one (brought in from a field
    // book) would shift every field after it.
    const std::string where = "観測データ " + std::to_string(number) + " 番の行";
    std::string row = text::fun_Str_Format::Str_Format(std::to_string(number), 5, 1);
    if (text::trimmed(station).empty())
        row += ",                  , ";
    else
        row += ", " + Name10(text::fittedItem(text::trimmed(station), where, "器械点名")) + "," +
               field(instrumentHeight, 6, 3, where, "器械高") + ", ";
    row += Name10(text::fittedItem(text::trimmed(sight), where, "視準点名")) + "," + field(horizontal, 10, 4, where, "水平角") + "," +
           field(vertical, 10, 4, where, "高低角") + "," + field(targetHeight, 8, 3, where, "目標高") + "," +
           field(distance, 10, 3, where, "斜距離") + ",";
    return row;
}

std::vector<std::string> manualObservationRows(const std::vector<ManualObservationRow>& grid, int& counter)
{
    std::vector<std::string> rows;
    const int count = std::min<int>(static_cast<int>(grid.size()), kManualEntryRows);
    auto sightAt = [&](int r) { return r < count ? text::trimmed(grid[static_cast<size_t>(r)].sight) : std::string(); };
    bool open = false;   // a station has rows and no closing row yet
    for (int r = 0; r < kManualEntryRows; ++r) {
        const int number = counter++;
        const std::string sight = sightAt(r);
        if (sight.empty()) {
            rows.push_back(observationClosingRow(number));
            open = false;
            if (sightAt(r + 1).empty())
                return rows;
            continue;
        }
        const auto& g = grid[static_cast<size_t>(r)];
        rows.push_back(observationRow(number, g.station, g.instrumentHeight, g.sight, g.horizontal, g.vertical,
                                      g.targetHeight, g.distance));
        open = true;
    }
    // Every grid row held a sighting: the last station still gets its closing row.
    if (open)
        rows.push_back(observationClosingRow(counter++));
    return rows;
}

void appendObservationLines(const std::filesystem::path& siteFolder, const std::string& fileName,
                            const std::vector<std::string>& lines)
{
    text::TextWriter out(siteFolder / fileName, text::TextWriter::Mode::Append);
    for (const auto& line : lines)
        out.line(line);
    out.close();
}

std::vector<ObservationRow> readObservationData(const std::filesystem::path& file)
{
    std::vector<ObservationRow> rows;
    const std::vector<std::string> lines = text::readTextLines(file);
    const std::string fileName = file.filename().string();
    for (size_t at = 0; at < lines.size(); ++at) {
        const std::string& line = lines[at];
        // A blank column reads 0; anything else must be a plain finite number ("NaN" or
        // "1x2" would reach the book as 0 or 1).
        std::vector<std::string> f;
        const auto number = [&](size_t k) {
            return text::trimmed(f[k]).empty() ? 0.0 : text::plainNumberItem(f[k], fileName, at + 1, k);
        };
        if (text::trimmed(line).empty())
            continue;
        // The banner and the work name are free text; every other line is comma-separated,
        // and a tab in it stands where a comma was (the row would pass for a heading).
        if (line.find('\t') != std::string::npos && line.find("※※") == std::string::npos &&
            line.rfind("作業名", 0) != 0)
            throw text::badLine(fileName, at + 1, "（カンマのはずの所にタブがあります）");
        f = splitFields(line);
        if (isHeaderLine(line, f)) {
            if (f.size() >= 2 && f.size() < 8 && f[0] != "0" && line.find("※※") == std::string::npos &&
                line.rfind("作業名", 0) != 0)
                throw text::badLine(fileName, at + 1, "（観測データの行ではありません）");
            continue;
        }
        ObservationRow row;
        {
            const double n = number(0);
            if (!(n > -2147483648.5 && n < 2147483647.5))
                throw text::badLine(fileName, at + 1, "（1 番目の項目「" + text::trimmed(f[0]) + "」が整数の範囲を超えています）");
            row.number = static_cast<int>(text::CLng(n));
        }
        // A station row has nine fields (the last empty), the others eight with the
        // second blank: the station's name tells the two apart, so a station row cut
        // before its last number is refused as short, never read as a sighting row.
        const bool stationRow = !f[1].empty();
        size_t i = 1;
        if (stationRow) {
            row.station = f[1];
            row.instrumentHeight = number(2);
            i = 3;
        } else {
            i = 2;
        }
        if (f.size() < i + 6)
            throw text::badLine(fileName, at + 1, "（項目が " + std::to_string(i + 6) + " 個のはずが " +
                                                     std::to_string(f.size()) + " 個です）");
        row.sight = f[i];
        row.horizontal = text::packedAngleItem(number(i + 1), f[i + 1], fileName, at + 1, i + 1);
        row.vertical = text::packedAngleItem(number(i + 2), f[i + 2], fileName, at + 1, i + 2);
        row.targetHeight = number(i + 3);
        row.distance = number(i + 4);
        row.line = at + 1;
        row.kind = row.sight.empty() ? ObservationRow::Kind::Closing
                   : stationRow      ? ObservationRow::Kind::Station
                                     : ObservationRow::Kind::Sighting;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<ObservationRow> readObservationData(const std::filesystem::path& file, std::size_t headerLines)
{
    const std::size_t lines = text::readTextLines(file).size();
    if (lines < headerLines)
        throw text::badLine(file.filename().string(), lines == 0 ? 1 : lines, "（見出しの途中でファイルが終わっています）");
    return readObservationData(file);
}

}  // namespace zv::control
