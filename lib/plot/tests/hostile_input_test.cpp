// The files the plot window reads (parcel routes, the point file), with the geoid model
// and the known points' mean geoid height, against damaged files: each reader reads what
// is there or raises RuntimeError, and never crashes, hangs or writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostileFiles.h"
#include "SitePoints.h"
#include "TempFolder.h"
#include "control/KnownPointFiles.h"
#include "forms/sub_Geoid.h"
#include "parcel/ParcelFile.h"
#include "plot/PlotData.h"
#include "plot/PlotLinks.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"

namespace zv::forms {
namespace {

using zv::testing_support::expectReadsOrRaisesOnEveryCase;
using zv::testing_support::expectTextReadersSound;
using zv::testing_support::TempFolder;
using zv::testing_support::TextReaderRow;

// Gives a model file of geoid::HeaderLines header lines, then two rows of three numbers. The row
// and column counts must agree with the GeoidGrid(2, 3) that reads it back.
std::string geoidModelText()
{
    std::string bytes;
    for (int i = 0; i < geoid::HeaderLines; ++i)
        bytes += "header\r\n";
    bytes += "   36.12345   36.23456 -9999.0000\r\n";
    bytes += "   35.00000   35.50000   35.75000\r\n";
    return bytes;
}

TEST(PlotHostileInputTest, EveryTextReaderReadsOrRaisesOnDamagedFiles)
{
    TempFolder site;
    const std::filesystem::path f = site.path();
    // Each row gives a file name, the undamaged contents and a reader that opens that same name
    // under the folder and returns what it read as text. The lambdas hold `f` by reference, so the
    // folder must outlive the check below.
    const std::vector<TextReaderRow> readers = {
        {"geoid.isg", geoidModelText(),
         [&] {
             geoid::GeoidGrid grid(2, 3);
             geoid::ReadModel(f / "geoid.isg", grid);
             std::string s;
             // The grid is indexed from 1, so both loops include their upper bound.
             for (int r = 1; r <= 2; ++r)
                 for (int c = 1; c <= 3; ++c)
                     s += text::writeNumber(grid(r, c)) + ";";
             return s;
         }},
        {"T_KititenGeoid.sav", "36.512\r\n",
         [&] { return text::writeNumber(control::ReadKnownPointGeoid(f / "T_KititenGeoid.sav")); }},
        {"Parcelmaker.dat",
         text::toCp932("\"D00\",1,\"区画\",1,\"田\"\r\n\"B01\",1,\"P1\",0\r\n\"B01\",2,\"P2\",0\r\n\"D99\",0\r\n"),
         [&] {
             auto reader = parcel::ParcelReader::fromFile(f / "Parcelmaker.dat");
             std::string s;
             for (const auto& route : readLinkRoutes(reader).routes) {
                 // A route R with points 1 and 2 becomes "R:1,2,".
                 s += route.name + ":";
                 for (int32_t no : route.points)
                     s += std::to_string(no) + ",";
             }
             return s;
         }},
    };
    expectTextReadersSound(f, readers);
}

TEST(PlotHostileInputTest, PointFileReaderReadsOrRaisesOnDamagedFiles)
{
    TempFolder site;
    const std::string folder = site.path().string() + "/";
    // The plot reader works with process-wide state, so it is reset before the folder and the
    // point limit are set; values left by another test would otherwise reach this one.
    site::resetState();
    site::gs().GenbaFolder = folder;
    // The same limit is passed to loadPlotData below; change both together.
    site::gs().Trvmax = 3;
    expectReadsOrRaisesOnEveryCase(site / site::TrvFileName, testing_support::smallPointFileBytes(), [&] {
        loadPlotData(0, folder, 3);
        // The loaded data are not rendered: this test asks only whether loading returns or raises,
        // so the text is empty.
        return std::string();
    });
}

}  // namespace
}  // namespace zv::forms
