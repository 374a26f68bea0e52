#include "control/files/KnownPointFiles.h"

#include <cmath>

#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "calc/fun_Str_Format.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::control {

namespace {

std::string rightField(std::string_view cell, int width) {
    const std::string t = text::trimmed(cell);
    return text::padLeft(t.size() > static_cast<size_t>(width) ? t.substr(0, width) : t, width);
}

std::string number5(int n) { return text::padLeft(std::to_string(n), 5); }

KnownPointRow readEntryRow(text::ItemReader& in) {
    KnownPointRow row;
    row.number = in.item();
    row.name = text::trimmed(in.item());
    row.X = in.number();
    row.Y = in.number();
    row.H = in.number();
    row.geoidHeight = in.number();
    in.lineInput();  // whatever follows the sixth item
    return row;
}

text::ItemReader openEntries(const std::filesystem::path& siteFolder) {
    auto in = text::ItemReader::fromFile(text::sitePath(siteFolder, kKnownPointEntryFile));
    for (int i = 0; i < kKnownPointEntryHeaderLines; ++i) in.lineInput();
    return in;
}

}  // namespace

std::vector<std::string> knownPointEntryHeader(std::string_view workName, int areaNo) {
    return {"         ※※  基準点測量 既知点データ作成  ※※       [ T_Kititen.dat ]",
            "作業名 ： " + std::string(workName),
            "    0,",
            "    0, Area =," + text::padLeft(std::to_string(areaNo), 3),
            "    0,",
            "    0, 測点名             Ｘ            Ｙ         Ｈ     ｼﾞｵｲﾄﾞ高"};
}

std::string knownPointEntryRow(int number, std::string_view name, std::string_view x, std::string_view y,
                               std::string_view h, std::string_view geoid) {
    return number5(number) + ", " + calc::fun_Str_Format::Str_Format(text::trimmed(name), 10, 0) + "," +
           rightField(x, 13) + "," + rightField(y, 13) + "," + rightField(h, 10) + "," + rightField(geoid, 9) + ",";
}

std::vector<KnownPointRow> readKnownPointEntries(const std::filesystem::path& siteFolder) {
    auto in = openEntries(siteFolder);
    std::vector<KnownPointRow> rows;
    while (!in.eof()) rows.push_back(readEntryRow(in));
    return rows;
}

std::vector<KnownPointRow> loadKnownPointList(const std::filesystem::path& siteFolder) {
    auto in = openEntries(siteFolder);
    std::vector<KnownPointRow> rows;
    while (!in.eof()) {
        if (rows.size() == static_cast<size_t>(kMaxKnownPoints)) throw RuntimeError::of(err::Subscript);
        rows.push_back(readEntryRow(in));
    }
    return rows;
}

bool knownPointEntriesOverflow(const std::filesystem::path& siteFolder) {
    auto in = openEntries(siteFolder);
    for (int count = 0; !in.eof(); ++count) {
        if (count == kMaxKnownPoints) return true;
        readEntryRow(in);
    }
    return false;
}

std::string meanScaleFactorText(double m) { return calc::fun_Dbl_Format::Dbl_Format(m, 10, 6); }

void writeMeanScaleFactor(const std::filesystem::path& siteFolder, double m) {
    text::atomicWriteLines(siteFolder / kMeanScaleFactorFile, {meanScaleFactorText(m)});
}

double readMeanScaleFactor(const std::filesystem::path& siteFolder) {
    return text::ItemReader::fromFile(text::sitePath(siteFolder, kMeanScaleFactorFile)).number();
}

double ReadKnownPointGeoid(const std::filesystem::path& file) { return text::ItemReader::fromFile(file).number(); }

std::vector<PointGeoid> readPointGeoids(const std::filesystem::path& siteFolder) {
    std::vector<PointGeoid> pairs;
    const auto file = text::findFile(siteFolder, kPointGeoidFile);
    if (!file) return pairs;
    auto in = text::ItemReader::fromFile(*file);
    while (!in.eof()) {
        if (pairs.size() == static_cast<size_t>(kMaxKnownPoints)) throw RuntimeError::of(err::Subscript);
        PointGeoid p;
        p.name = text::trimmed(in.item());
        p.N = in.number();
        pairs.push_back(std::move(p));
    }
    return pairs;
}

std::string knownPointDataRow(int number, const KnownPointRow& row) {
    using calc::fun_Dbl_Format2::Dbl_Format2;
    const std::string geoid = std::abs(row.geoidHeight) < 0.0001 ? std::string(9, ' ') : Dbl_Format2(row.geoidHeight, 9, 3);
    return number5(number) + ", " + calc::fun_Str_Format::Str_Format(row.name, 10, 0) + "," + Dbl_Format2(row.X, 13, 3) +
           "," + Dbl_Format2(row.Y, 13, 3) + "," + Dbl_Format2(row.H, 10, 3) + "," + geoid + ",";
}

KnownPointBuild buildKnownPointDataFile(const std::filesystem::path& siteFolder, int areaNo) {
    if (areaNo != 0) {
        if (!text::findFile(siteFolder, kKnownPointEntryFile)) return KnownPointBuild::NoEntryFile;
        if (!text::findFile(siteFolder, kMeanScaleFactorFile)) return KnownPointBuild::NoScaleFactor;
        if (!text::findFile(siteFolder, kMeanGeoidFile)) return KnownPointBuild::NoGeoid;
    } else {
        writeMeanScaleFactor(siteFolder, 1.0);
        text::atomicWriteLines(siteFolder / kMeanGeoidFile, {"  0.000,1"});
    }
    auto in = text::ItemReader::fromFile(text::sitePath(siteFolder, kKnownPointEntryFile));
    const double m = readMeanScaleFactor(siteFolder);
    {
        // Read to prove it sound; its values are taken by the geoid steps themselves.
        auto geoid = text::ItemReader::fromFile(text::sitePath(siteFolder, kMeanGeoidFile));
        geoid.number();
        text::CInt(geoid.number());
    }
    const std::vector<PointGeoid> geoids = readPointGeoids(siteFolder);

    std::vector<std::string> out;
    out.push_back("         ※※  基準点測量 既知点データファイル作成  ※※       [ T_KititenData.dat ]");
    in.lineInput();
    out.push_back(in.lineInput());
    in.lineInput();
    out.push_back("    0,");
    in.item();
    out.push_back("    0," + in.lineInput());
    in.lineInput();
    in.lineInput();
    out.push_back("    0,    m =," + meanScaleFactorText(m));
    out.push_back("    0,");
    out.push_back("    0, 測点名             Ｘ            Ｙ         Ｈ     ｼﾞｵｲﾄﾞ高");

    const auto dataFile = siteFolder / kKnownPointDataFile;
    for (int k = 1; !in.eof(); ++k) {
        if (k > kMaxKnownPoints) {
            text::removeFile(dataFile);
            return KnownPointBuild::Overflow;
        }
        KnownPointRow row = readEntryRow(in);
        row.geoidHeight = 0;  // the typed height reaches this file only through the geoid step
        for (const auto& g : geoids) {
            if (g.name == row.name) {
                row.geoidHeight = g.N;
                break;
            }
        }
        out.push_back(knownPointDataRow(k, row));
    }
    text::atomicWriteLines(dataFile, out);
    return KnownPointBuild::Done;
}

const KnownPointRow* findKnownPoint(const std::vector<KnownPointRow>& table, std::string_view name) {
    const std::string wanted = text::trimmed(name);
    for (const auto& row : table)
        if (text::trimmed(row.name) == wanted) return &row;
    return nullptr;
}

}  // namespace zv::control
