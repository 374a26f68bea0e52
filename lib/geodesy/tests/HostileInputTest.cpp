// The files of the coordinate conversions (grid parameter files, the revision data, the
// conversion data of a route) against damaged files: each reader reads what is there or
// raises RuntimeError, and never crashes, hangs or writes.
#include "geodesy/CorrectionRun.h"
#include "geodesy/MeshParameterFile.h"
#include "geodesy/TenkanDataFile.h"
#include "HostileFiles.h"
#include "MeshParameterFiles.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"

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
