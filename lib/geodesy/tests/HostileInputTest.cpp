// The files of the coordinate conversions (grid parameter files, the revision data, the
// conversion data of a route) against damaged files: each reader reads what is there or
// raises RuntimeError, and never crashes, hangs or writes.
#include "calc/sub_Hr.h"
#include "geodesy/CorrectionRun.h"
#include "geodesy/LatlonplaneDataFile.h"
#include "geodesy/MeshParameterFile.h"
#include "geodesy/TenkanDataFile.h"
#include "HostileFiles.h"
#include "MeshParameterFiles.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::geodesy {
namespace {

using zv::testing_support::expectTextReadersSound;
using zv::testing_support::expectTextReaderSound;
using zv::testing_support::TempFolder;
using zv::testing_support::TextReaderRow;

TEST(GeodesyHostileInputTest, EveryTextReaderReadsOrRaisesOnDamagedFiles)
{
    TempFolder site;
    TempFolder output;
    const std::filesystem::path f = site.path();
    const std::vector<TextReaderRow> readers = {
        {"grid.par", testing_support::parFileBytes({{"53394610", {1, 2, 3}}, {"53394620", {-1, 0.5, 0}}}),
         [&] {
             mesh_parameters::ParameterFile p;
             const auto status = mesh_parameters::Read(f / "grid.par", mesh_parameters::Columns::SemiDynamic, 300000, p);
             std::string s = std::to_string(static_cast<int>(status)) + ":";
             for (const auto& e : p.table.entries())
                 s += e.code + text::writeNumber(e.dB) + text::writeNumber(e.dL) + text::writeNumber(e.dH) + ";";
             return s;
         },
         true, true, {},
         // A line more in the head moves "MeshCode" off line 16: the window refuses such a
         // file as no parameter file (the status read), naming what it found.
         {"one extra line after the first"}},
        {"PatchData.dat",
         text::toCp932("** 成果改正 **\r\n作業名 ： 作業\r\n    0,測点名,\r\n    1,P1,  35.404000000, 139.454000000,"
                       "     12.000,\r\n    2,,,,** DATA END **,\r\n"),
         [&] {
             mesh_parameters::ParameterFile none;
             correction_run::RunResult r;
             std::filesystem::remove(output.path() / "Gridshift.txt");
             correction_run::CorrectRevision(f / "PatchData.dat", output.path() / "Gridshift.txt", none, nullptr, {}, r);
             std::string s = std::to_string(r.system) + ":";
             for (const auto& l : r.resultList)
                 s += l + ";";
             return s;
         },
         true, true, "    2,"},
        {"TenkanData.dat",
         text::toCp932("** 杭 **\r\n作業名 ： 作業\r\n路線名 ： 第一\r\n    平均標高 =,  12.345,\r\n"
                       "平均ｼﾞｵｲﾄﾞ高 =,  36.500,\r\n  1, A1,  10.000,\r\n"),
         [&] {
             const auto h = tenkan_data::ReadHeader(f / "TenkanData.dat");
             return h.routeName + "/" + text::writeNumber(h.meanHeight) + "/" + text::writeNumber(h.meanGeoid);
         },
         false, true},
        {"TenkanRows.dat",
         text::toCp932("** 杭 **\r\n作業名 ： 作業\r\n路線名 ： 第一\r\n    平均標高 =,  12.345,\r\n"
                       "平均ｼﾞｵｲﾄﾞ高 =,  36.500,\r\n    1, A1             ,    25.012,   平地\r\n"
                       "    2, A2             ,     -10.0,\r\n    3, A3             ,          ,\r\n"
                       "    4,,,** DATA END **\r\n"),
         [&] {
             const auto d = tenkan_data::ReadData(f / "TenkanRows.dat");
             std::string s = d.header.routeName;
             for (const auto& r : d.rows)
                 s += ";" + r.name + "/" + r.distance + "/" + r.classText;
             return s;
         },
         false, true},
    };
    expectTextReadersSound(f, readers);
}

// A latitude or longitude the angle conversion cannot hold (40 000°: it holds the
// degrees in a 16-bit integer) is refused naming the file and the line by the reader of
// the file, never left to raise the bare overflow when the point is converted; a sound
// one reads as written (the correction runs print it in their report).
TEST(GeodesyHostileInputTest, PackedLatitudesAndLongitudesBeyondTheConversionAreRefusedNamingFileAndLine)
{
    TempFolder site;
    TempFolder output;
    const std::filesystem::path f = site.path();
    const auto correctionData = [](const std::string& B, const std::string& L) {
        return std::vector<std::string>{"** 補正 **", "作業名 ： 作業", "    0,測点名,", "    1,P1," + B + "," + L + ",     12.000,",
                                        "    2,,,,** DATA END **,"};
    };
    const auto latlonplane = [](const std::string& B, const std::string& L) {
        return std::vector<std::string>{"1,         ※※  BL→XY変換 データ作成  ※※           [ Latlonplane.dat ]", "作業名 ： 作業",
                                        "    0,AREA =,  9", "    1, P1        ," + B + "," + L + ","};
    };
    // What a run printed of the point, or what the reader kept.
    const auto reportOf = [&](const char* file, bool revision) {
        mesh_parameters::ParameterFile none;
        correction_run::RunResult r;
        const auto report = output.path() / "report.txt";
        std::filesystem::remove(report);
        if (revision)
            correction_run::CorrectRevision(f / file, report, none, nullptr, {}, r);
        else
            correction_run::CorrectSemiDynamic(f / file, report, none, 1, 3, r);
        return text::fromCp932(text::readBytes(report));
    };
    const struct {
        const char* file;
        std::vector<std::string> lines;   // "@" marks where the angle goes
        std::function<std::string(double degrees)> expected;
        std::function<std::string()> read;
    } cases[] = {
        {"PatchData.dat", correctionData("@", " 139.454000000"), correction_run::angleText,
         [&] { return reportOf("PatchData.dat", true); }},
        {"CrustdriftData.dat", correctionData("  35.404000000", "@"), correction_run::angleText,
         [&] { return reportOf("CrustdriftData.dat", false); }},
        {"Latlonplane.dat", latlonplane("@", " 139.454000000"), {},
         [&] { return text::writeNumber(readLatlonplaneData(f / "Latlonplane.dat").points.at(0).first); }},
        {"Latlonplane.dat", latlonplane("  35.404000000", "@"), {},
         [&] { return text::writeNumber(readLatlonplaneData(f / "Latlonplane.dat").points.at(0).second); }},
    };
    for (const auto& c : cases) {
        for (const char* angle : {"35.3020", "-139.4530", "40000.0000", "-40000.0000", "32768"}) {
            SCOPED_TRACE(std::string(c.file) + " / " + angle);
            std::string bytes;
            for (std::string l : c.lines) {
                if (const size_t at = l.find('@'); at != std::string::npos)
                    l.replace(at, 1, angle);
                bytes += text::toCp932(l) + "\r\n";
            }
            testing_support::putBytes(f / c.file, bytes);
            const double value = std::stod(angle);
            if (std::fabs(value) < 360) {
                if (c.expected)
                    EXPECT_NE(c.read().find(c.expected(calc::sub_Hr::Hr(value).degrees)), std::string::npos);
                else
                    EXPECT_EQ(c.read(), text::writeNumber(value));
                continue;
            }
            testing_support::expectRefusedNamingLine([&] { c.read(); }, c.file, 4, "が角度の範囲を超えています");
        }
    }
}

// The entry window cuts the data file at its end line before it adds to it: a damaged file is cut
// as it reads or refused, whatever its line ends.
TEST(GeodesyHostileInputTest, TenkanDataEndRowCutReadsOrRaisesOnDamagedFiles)
{
    TempFolder folder;
    TempFolder site;
    const auto file = folder.path() / "TenkanData.dat";
    // The cut replaces the file it cut: it runs in a site of its own on a link to the
    // table's file, and the account is the file it left there.
    const std::string good = testing_support::crlf({
        "** 杭 **",
        "作業名 ： 作業",
        "路線名 ： 第一",
        "    平均標高 =,  12.345,",
        "平均ｼﾞｵｲﾄﾞ高 =,  36.500,",
        "    1, A1             ,    25.012,   平地",
        "    2, A2             ,     -10.0,",
        "    3, A3             ,          ,",
        "    4,,,** DATA END **"});
    testing_support::expectRewriteInPlaceSound(file, site.path(), good, [&] {
        tenkan_data::CutAtEndRow(site.path() / "TenkanData.dat");
    });
}

}  // namespace
}  // namespace zv::geodesy
