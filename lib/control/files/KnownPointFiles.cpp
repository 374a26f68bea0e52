#include "control/files/KnownPointFiles.h"

#include "calc/FittedNumber.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <cmath>

namespace zv::control {

namespace {

std::string rightField(std::string_view cell, int width) {
    const std::string t = text::trimmed(cell);
    return text::padLeft(t.size() > static_cast<size_t>(width) ? t.substr(0, width) : t, width);
}

std::string number5(int n) { return text::padLeft(std::to_string(n), 5); }

// A point row: its number, the name, X, Y, H and the geoid height, a blank cell reading
// 0; whatever follows the sixth item is passed over. A blank line is no row.
bool readEntryRow(text::RowReader& in, KnownPointRow& row) {
    while (!in.atEnd() && text::trimmed(in.peek()).empty()) in.wholeLine();
    if (in.atEnd()) return false;
    const text::LineItems items = in.row(6);
    row.number = items.text(0);
    row.name = items.name(1);
    row.X = items.plainNumberOr(2, 0);
    row.Y = items.plainNumberOr(3, 0);
    row.H = items.plainNumberOr(4, 0);
    row.geoidHeight = items.plainNumberOr(5, 0);
    return true;
}

// The column heading, the last of the six header lines.
constexpr std::string_view kColumnHeading = "    0, 測点名             Ｘ            Ｙ         Ｈ     ｼﾞｵｲﾄﾞ高";

// The six header lines of the entry file, as they stand. The header has no count and the
// file no end line, so the column heading closes it: a file that ends on a part of the
// heading was cut inside its header and is refused naming the line where it ends, never
// read as a file of no points (the entry window writes the heading whole, in a file of
// no points yet too).
std::vector<std::string> readEntryHeader(text::RowReader& in) {
    if (in.empty()) throw in.emptyFile();
    std::vector<std::string> head;
    for (int i = 0; i < kKnownPointEntryHeaderLines; ++i) head.push_back(in.wholeLine("見出し"));
    const std::string& heading = head.back();
    if (in.atEnd() && heading.size() < kColumnHeading.size() && kColumnHeading.starts_with(heading))
        throw in.endsInside("見出し");
    return head;
}

text::RowReader openEntries(const std::filesystem::path& siteFolder) {
    auto in = text::RowReader::fromFile(text::sitePath(siteFolder, kKnownPointEntryFile));
    readEntryHeader(in);
    return in;
}

// The one number of a file of one value.
double singleNumber(const std::filesystem::path& file) {
    auto in = text::RowReader::fromFile(file);
    return in.row(1, "数値").plainNumber(0);
}

}  // namespace

std::vector<std::string> knownPointEntryHeader(std::string_view workName, int areaNo) {
    return {"         ※※  基準点測量 既知点データ作成  ※※       [ T_Kititen.dat ]",
            "作業名 ： " + std::string(workName),
            "    0,",
            "    0, Area =," + text::padLeft(std::to_string(areaNo), 3),
            "    0,",
            std::string(kColumnHeading)};
}

std::string knownPointEntryRow(int number, std::string_view name, std::string_view x, std::string_view y,
                               std::string_view h, std::string_view geoid) {
    return number5(number) + ", " + text::fun_Str_Format::Str_Format(text::trimmed(name), 10, 0) + "," +
           rightField(x, 13) + "," + rightField(y, 13) + "," + rightField(h, 10) + "," + rightField(geoid, 9) + ",";
}

std::vector<KnownPointRow> readKnownPointEntries(const std::filesystem::path& siteFolder) {
    auto in = openEntries(siteFolder);
    std::vector<KnownPointRow> rows;
    for (KnownPointRow row; readEntryRow(in, row);) rows.push_back(row);
    return rows;
}

std::vector<KnownPointRow> loadKnownPointList(const std::filesystem::path& siteFolder) {
    auto in = openEntries(siteFolder);
    std::vector<KnownPointRow> rows;
    for (KnownPointRow row; readEntryRow(in, row);) {
        if (rows.size() == static_cast<size_t>(kMaxKnownPoints))
            throw text::limitReachedAt(in.fileName(), in.line(), "既知点は " + std::to_string(kMaxKnownPoints) + " 点まで");
        rows.push_back(row);
    }
    return rows;
}

bool knownPointEntriesOverflow(const std::filesystem::path& siteFolder) {
    auto in = openEntries(siteFolder);
    KnownPointRow row;
    for (int count = 0; readEntryRow(in, row); ++count)
        if (count == kMaxKnownPoints) return true;
    return false;
}

std::string meanScaleFactorText(double m) {
    return calc::fittedGroupedNumber(m, 10, 6, std::string(kMeanScaleFactorFile) + " ", "平均縮尺係数");
}

void writeMeanScaleFactor(const std::filesystem::path& siteFolder, double m) {
    text::atomicWriteLines(siteFolder / kMeanScaleFactorFile, {meanScaleFactorText(m)});
}

double readMeanScaleFactor(const std::filesystem::path& siteFolder) {
    return singleNumber(text::sitePath(siteFolder, kMeanScaleFactorFile));
}

double ReadKnownPointGeoid(const std::filesystem::path& file) { return singleNumber(file); }

std::vector<PointGeoid> readPointGeoids(const std::filesystem::path& siteFolder) {
    std::vector<PointGeoid> pairs;
    const auto file = text::findFile(siteFolder, kPointGeoidFile);
    if (!file) return pairs;
    auto in = text::RowReader::fromFile(*file);
    while (!in.atEnd()) {
        if (text::trimmed(in.peek()).empty()) {
            in.wholeLine();
            continue;
        }
        if (pairs.size() == static_cast<size_t>(kMaxKnownPoints))
            throw text::limitReachedAt(in.fileName(), in.line() + 1, "既知点は " + std::to_string(kMaxKnownPoints) + " 点まで");
        const text::LineItems items = in.row(2);
        pairs.push_back({items.name(0), items.plainNumber(1)});
    }
    return pairs;
}

std::string knownPointDataRow(int number, const KnownPointRow& row) {
    // A number wider than its column would be cut to other digits: refused, naming the point.
    const std::string point = "既知点「" + text::trimmed(row.name) + "」";
    const std::string geoid = std::abs(row.geoidHeight) < 0.0001 ? std::string(9, ' ')
                                                                 : calc::fittedNumber(row.geoidHeight, 9, 3, point, "ジオイド高");
    return number5(number) + ", " + text::fun_Str_Format::Str_Format(row.name, 10, 0) + "," +
           calc::fittedNumber(row.X, 13, 3, point, "Ｘ座標") + "," + calc::fittedNumber(row.Y, 13, 3, point, "Ｙ座標") + "," +
           calc::fittedNumber(row.H, 10, 3, point, "標高") + "," + geoid + ",";
}

KnownPointBuild buildKnownPointDataFile(const std::filesystem::path& siteFolder, int areaNo) {
    if (areaNo != 0) {
        if (!text::findFile(siteFolder, kKnownPointEntryFile)) return KnownPointBuild::NoEntryFile;
        if (!text::findFile(siteFolder, kMeanScaleFactorFile)) return KnownPointBuild::NoScaleFactor;
        if (!text::findFile(siteFolder, kMeanGeoidFile)) return KnownPointBuild::NoGeoid;
    }
    // In the local system the scale factor and the geoid height are the neutral ones; they
    // are written with the data file, once every input was read, so that a build that stops
    // leaves the files of the site as they were.
    std::vector<text::FileBytes> outputs;
    if (areaNo == 0) {
        outputs.push_back({siteFolder / kMeanScaleFactorFile, text::linesBytes({meanScaleFactorText(1.0)})});
        outputs.push_back({siteFolder / kMeanGeoidFile, text::linesBytes({"  0.000,1"})});
    }
    auto in = text::RowReader::fromFile(text::sitePath(siteFolder, kKnownPointEntryFile));
    const std::vector<std::string> head = readEntryHeader(in);
    const double m = areaNo == 0 ? 1.0 : readMeanScaleFactor(siteFolder);
    if (areaNo != 0) {
        // Read to prove it sound; its values are taken by the geoid steps themselves.
        auto geoid = text::RowReader::fromFile(text::sitePath(siteFolder, kMeanGeoidFile));
        const text::LineItems items = geoid.row(2, "数値");
        items.plainNumber(0);
        items.integer(1);
    }
    const std::vector<PointGeoid> geoids = readPointGeoids(siteFolder);

    std::vector<std::string> out;
    out.push_back("         ※※  基準点測量 既知点データファイル作成  ※※       [ T_KititenData.dat ]");
    out.push_back(head[1]);
    out.push_back("    0,");
    {
        // "    0, Area =,  9": what follows its first item stays as it stands.
        const std::string& area = head[3];
        const size_t comma = area.find(',');
        out.push_back("    0," + (comma == std::string::npos ? std::string() : area.substr(comma + 1)));
    }
    out.push_back("    0,    m =," + meanScaleFactorText(m));
    out.push_back("    0,");
    out.push_back(std::string(kColumnHeading));

    const auto dataFile = siteFolder / kKnownPointDataFile;
    KnownPointRow row;
    for (int k = 1; readEntryRow(in, row); ++k) {
        if (k > kMaxKnownPoints) {
            text::removeFile(dataFile);
            return KnownPointBuild::Overflow;
        }
        row.geoidHeight = 0;  // the typed height reaches this file only through the geoid step
        for (const auto& g : geoids) {
            if (g.name == row.name) {
                row.geoidHeight = g.N;
                break;
            }
        }
        out.push_back(knownPointDataRow(k, row));
    }
    outputs.push_back({dataFile, text::linesBytes(out)});
    text::atomicWriteAll(outputs);
    return KnownPointBuild::Done;
}

const KnownPointRow* findKnownPoint(const std::vector<KnownPointRow>& table, std::string_view name) {
    const std::string wanted = text::trimmed(name);
    for (const auto& row : table)
        if (text::trimmed(row.name) == wanted) return &row;
    return nullptr;
}

}  // namespace zv::control
