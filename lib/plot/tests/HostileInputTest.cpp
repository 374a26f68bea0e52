// The files the plot window reads (parcel routes, the point file) against damaged files:
// each reader reads what is there or raises RuntimeError, and never crashes, hangs or
// writes.
#include "HostileFiles.h"
#include "parcel/ParcelFile.h"
#include "plot/PlotData.h"
#include "plot/PlotLinks.h"
#include "site/TrvFile.h"
#include "SitePoints.h"
#include "TempFolder.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::plot {
namespace {

using zv::testing_support::expectReadsOrRaisesOnEveryCase;
using zv::testing_support::expectTextReadersSound;
using zv::testing_support::TempFolder;
using zv::testing_support::TextReaderRow;

TEST(PlotHostileInputTest, EveryTextReaderReadsOrRaisesOnDamagedFiles)
{
    TempFolder site;
    const std::filesystem::path f = site.path();
    const std::vector<TextReaderRow> readers = {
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
         },
         false, true, "\"D99\"",
         // A copy of a point record is a point the parcel may hold twice.
         {"one extra line after the first"}},
        {"Parcelmaker.dat",
         text::toCp932("D00,    1,一番           ,1,宅地\r\nB01,    5,P5             ,\r\nB01,   12,P12            ,\r\n"
                       "B01,    3,P3             ,\r\nD99,\r\nD00,    2,二番           ,2,\r\nB01,    7,P7             ,\r\nD99,\r\n"),
         [&] {
             auto reader = parcel::ParcelReader::fromFile(f / "Parcelmaker.dat");
             std::string s;
             parcel::AreaParcel p;
             while (parcel::nextAreaParcel(reader, p)) {
                 s += p.name + "/" + std::to_string(p.routeType) + "/" + std::to_string(static_cast<int>(p.fault)) + ":";
                 for (int32_t no : p.points)
                     s += std::to_string(no) + ",";
             }
             return s;
         },
         false, true, "D99",
         // A copy of a point record is a point the parcel may hold twice; a file cut
         // before its last "D99" is a block that breaks off, as the area calculation says.
         {"one extra line after the first", "cut before its end marker"}},
    };
    expectTextReadersSound(f, readers);
}

// The point file is fixed binary records, not text rows: the row damage does not apply.
TEST(PlotHostileInputTest, PointFileReaderReadsOrRaisesOnDamagedFiles)
{
    TempFolder site;
    const std::string folder = site.path().string() + "/";
    expectReadsOrRaisesOnEveryCase(site / site::TrvFileName, testing_support::smallPointFileBytes(), [&] {
        loadPlotData(0, folder, 3);
        return std::string();
    });
}

}  // namespace
}  // namespace zv::plot
