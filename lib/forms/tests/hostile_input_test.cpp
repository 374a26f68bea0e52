// The files the shared forms read (grid nodes, geoid model, conversion data heads, the
// known points' mean geoid height, Topcon block files, parcel routes, the point file for
// the plot) against damaged files: each reader reads what is there or raises
// RuntimeError, and never crashes, hangs or writes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HostileFiles.h"
#include "control/KnownPointFiles.h"
#include "TempFolder.h"
#include "forms/FieldBookRaw.h"
#include "site/EntryData.h"
#include "forms/CorrectionRun.h"
#include "forms/MeshParameterFile.h"
#include "forms/sub_Geoid.h"
#include "MeshParameterFiles.h"
#include "forms/PlotData.h"
#include "forms/PlotLinks.h"
#include "forms/TenkanDataFile.h"
#include "forms/bas_TrvAllList.h"
#include "forms/bas_Mesh_Sakusei.h"
#include "parcel/ParcelFile.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"

namespace zv::forms {
namespace {

using zv::testing_support::errorNumberOf;
using zv::testing_support::expectReadsOrRaises;
using zv::testing_support::expectTextReaderSound;
using zv::testing_support::fileBytes;
using zv::testing_support::putBytes;
using zv::testing_support::hostileCases;
using zv::testing_support::TempFolder;

std::string geoidModelText()
{
    std::string bytes;
    for (int i = 0; i < geoid::HeaderLines; ++i)
        bytes += "header\r\n";
    bytes += "   36.12345   36.23456 -9999.0000\r\n";
    bytes += "   35.00000   35.50000   35.75000\r\n";
    return bytes;
}

std::string pointFile()
{
    std::string bytes = site::encodeTrvRecord({1, "P1", 1.5, 2.5, 3.5, 1});
    bytes += site::encodeTrvRecord(site::emptyTrvRecord(2));
    bytes += site::encodeTrvRecord(site::emptyTrvRecord(1));
    return bytes;
}

TEST(FormsHostileInputTest, EveryTextReaderReadsOrRaisesOnDamagedFiles)
{
    TempFolder site;
    TempFolder output;
    const std::filesystem::path f = site.path();
    const std::string folder = f.string() + "/";
    struct Reader {
        const char* file;
        std::string good;
        std::function<std::string()> read;
    };
    const std::vector<Reader> readers = {
        {"Mesh.sav", "100,200\r\n100,300\r\n200,200\r\n",
         [&] {
             std::string s;
             for (const auto& n : bas_Mesh_Sakusei::readMesh(folder))
                 s += std::to_string(n.X) + "," + std::to_string(n.Y) + ";";
             return s;
         }},
        {"geoid.isg", geoidModelText(),
         [&] {
             geoid::GeoidGrid grid(2, 3);
             geoid::ReadModel(f / "geoid.isg", grid);
             std::string s;
             for (int r = 1; r <= 2; ++r)
                 for (int c = 1; c <= 3; ++c)
                     s += text::writeNumber(grid(r, c)) + ";";
             return s;
         }},
        {"grid.par", testing_support::parFileBytes({{"53394610", {1, 2, 3}}, {"53394620", {-1, 0.5, 0}}}),
         [&] {
             mesh_parameters::ParameterFile p;
             const auto status = mesh_parameters::Read(f / "grid.par", mesh_parameters::Columns::SemiDynamic, 300000, p);
             std::string s = std::to_string(static_cast<int>(status)) + ":";
             for (const auto& e : p.table.entries())
                 s += e.code + text::writeNumber(e.dB) + text::writeNumber(e.dL) + text::writeNumber(e.dH) + ";";
             return s;
         }},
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
         }},
        {"TenkanData.dat",
         text::toCp932("** 杭 **\r\n作業名 ： 作業\r\n路線名 ： 第一\r\n    平均標高 =,  12.345,\r\n"
                       "平均ｼﾞｵｲﾄﾞ高 =,  36.500,\r\n  1, A1,  10.000,\r\n"),
         [&] {
             const auto h = tenkan_data::ReadHeader(f / "TenkanData.dat");
             return h.routeName + "/" + text::writeNumber(h.meanHeight) + "/" + text::writeNumber(h.meanGeoid);
         }},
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
         }},
        {"T_KititenGeoid.sav", "36.512\r\n",
         [&] { return text::writeNumber(control::ReadKnownPointGeoid(f / "T_KititenGeoid.sav")); }},
        {"Topcon.txt", "\x02" "ABC_DEF_\x03" "12345\r\n\x02GHI_\r\n",
         [&] {
             FcData_Bun(f / "Topcon.txt", output.path() / "out.txt");
             return fileBytes(output.path() / "out.txt");
         }},
        {"chosen.txt", "A,1\r\nB,2\r\n",
         [&] {
             importRawFile(f / "chosen.txt", output.path(), "RawData.txt");
             return std::string();
         }},
        {"Parcelmaker.dat",
         text::toCp932("\"D00\",1,\"区画\",1,\"田\"\r\n\"B01\",1,\"P1\",0\r\n\"B01\",2,\"P2\",0\r\n\"D99\",0\r\n"),
         [&] {
             auto reader = parcel::ParcelReader::fromFile(f / "Parcelmaker.dat");
             std::string s;
             for (const auto& route : readLinkRoutes(reader).routes) {
                 s += route.name + ":";
                 for (int32_t no : route.points)
                     s += std::to_string(no) + ",";
             }
             return s;
         }},
    };
    for (const auto& reader : readers)
        expectTextReaderSound(f / reader.file, reader.good, reader.read);
}

TEST(FormsHostileInputTest, PointFileReadersReadOrRaiseOnDamagedFiles)
{
    TempFolder site;
    const std::string folder = site.path().string() + "/";
    site::resetState();
    site::gs().GenbaFolder = folder;
    site::gs().Trvmax = 3;
    const std::vector<std::function<std::string()>> readers = {
        [&] {
            loadPlotData(0, folder, 3);
            return std::string();
        },
        [&] {
            bas_TrvAllList::readPointLists(true, 3);
            return std::string();
        },
    };
    for (const auto& read : readers) {
        for (const auto& c : hostileCases(pointFile())) {
            SCOPED_TRACE(c.name);
            expectReadsOrRaises(site / site::TrvFileName, c, read);
        }
    }
}

TEST(FormsHostileInputTest, GridNodeBeyondTheIntegerRangeIsAnOverflow)
{
    TempFolder site;
    putBytes(site / bas_Mesh_Sakusei::MeshFileName, "100,200\r\n1E+20,5\r\n");
    EXPECT_EQ(errorNumberOf([&] { bas_Mesh_Sakusei::readMesh(site.path()); }), err::Overflow);
}

TEST(FormsHostileInputTest, AppendedBlockStartsOnItsOwnLine)
{
    TempFolder site;
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"", "C\r\n"},
        {"A\r\n", "A\r\nC\r\n"},
        {"A\n", "A\nC\r\n"},
        {"A\r\nB,2", "A\r\nB,2\r\nC\r\n"},   // cut in the last line: that line is kept whole
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        putBytes(site / "ST_Data.dat", c.before);
        entry::appendLines(site / "ST_Data.dat", {"C"});
        EXPECT_EQ(fileBytes(site / "ST_Data.dat"), c.after);
    }
}

}  // namespace
}  // namespace zv::forms
