// The contour drawing list and its settings files: the worked sizes of marks and texts
// at 1/500, index contours and their labels, the grid crosses, the break lines without
// deleted points, and the four settings files with their defaults.
#include "contour/BreakLineFile.h"
#include "contour/ContourDrawingList.h"
#include "contour/ContourDxfSettings.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::contour {
namespace {

using ::testing::ElementsAre;
using testing_support::TempFolder;

// googletest builds a new fixture object for each test, so every test works in its own temporary
// folder, and the shared site state is reset before and after it.
class ContourDrawingListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        site::resetState();
        // Set after the reset, which would otherwise undo it. The bas_Cont_toDXF loaders take no
        // folder argument, so they depend on this path to find the settings files a test has put
        // there.
        site::gs().GenbaFolder = folder.path().string() + "/";
    }
    void TearDown() override { site::resetState(); }

    // Only the kinds of item asked for.
    static ContourDrawing only(bool marks, bool heights, bool breakLines, bool mesh, bool contours)
    {
        ContourDrawing d;
        d.marks = marks;
        d.heights = heights;
        d.breakLinesOn = breakLines;
        d.mesh = mesh;
        d.contours = contours;
        return d;
    }

    // Writes the drawing to a file and hands back its rows, so the tests compare the text as it is
    // stored. Rows alternate between a head, which starts with a letter for the kind of item, and
    // coordinate rows, which give Y before X.
    std::vector<std::string> listOf(const ContourDrawing& d)
    {
        // Scale and tick length live both in the drawing and in the shared site state; copying
        // them keeps the two in step while the list is written.
        site::gs().Drawing.ScaleDenominator = d.scale;
        site::gs().Drawing.Mesh.ArmLength = d.settings.MeshTickLength;
        const auto file = folder.path() / "dxfmk1.csv";
        {
            // The writer is closed and gone before the file is read again, so no row can still be
            // waiting in a buffer.
            text::TextWriter list(file);
            writeContourList(list, d);
            list.close();
        }
        return text::readLines(file);
    }

    TempFolder folder;
};

TEST_F(ContourDrawingListTest, MarkAndHeightTextAtOneToFiveHundred)
{
    ContourDrawing d = only(true, true, false, false, false);
    d.scale = 500;
    // The default mark size .3 at 1/500 is 0.3 * 500 / 1000 = 0.15 m on the ground, and the C row
    // holds half of it, 0.075. The default text size .7 gives 0.35 m, written a thousand times
    // smaller as 0.00035. The text sits 0.175 m, half its height, below the point's X of 100.
    d.spotHeights = {{7, "P7", 100, 200, 12.345}};
    EXPECT_THAT(listOf(d), ElementsAre("C,0.075,,0,S-SUV-SRVR マーク,", "200,100,,,,", "M,12.35,0.00035,0,S-SUV-HTXT 標高,",
                                       "200.325,99.825,,242,,"));
}

TEST_F(ContourDrawingListTest, HeightTextsFollowTheDecimalsSetting)
{
    struct Case {
        int16_t decimals;
        double H;
        // With 0 decimals the point stays ("12."), and -3.25 rounds away from zero to -3.3.
        const char* text;
    };
    // A height of 1 000 m or more keeps its last decimal: its grouped text is wider than
    // 8 columns.
    for (const Case& c : {Case{0, 12.345, "12."}, Case{3, 12.345, "12.345"}, Case{1, -3.25, "-3.3"},
                          Case{3, 1234.567, "1 234.567"}, Case{3, -1234.567, "-1 234.567"}}) {
        ContourDrawing d = only(false, true, false, false, false);
        d.settings.HeightDecimals = c.decimals;
        d.spotHeights = {{1, "A", 0, 0, c.H}};
        const auto lines = listOf(d);
        ASSERT_EQ(lines.size(), 2u);
        // No scale is set here: 0.0014 is the text size .7 at the default scale of 1/2000.
        EXPECT_EQ(lines[0], std::string("M,") + c.text + ",0.0014,0,S-SUV-HTXT 標高,") << c.decimals;
    }
}

TEST_F(ContourDrawingListTest, IndexLevelsAreWholeMultiplesOfTheIndexInterval)
{
    struct Case {
        double level, interval;
        bool index;
    };
    // Levels below zero count too: -5 is -1 times 5. The interval need not be whole, as 12.5 is 5
    // times 2.5, and 10.3 is not rounded to 10 before the test against 1.
    for (const Case& c : {Case{10, 5, true}, Case{15, 5, true}, Case{11, 5, false}, Case{14, 5, false},
                          Case{-5, 5, true}, Case{-4, 5, false}, Case{12.5, 2.5, true}, Case{11, 2.5, false},
                          Case{10.5, 0.5, true}, Case{10.3, 1, false}})
        EXPECT_EQ(isIndexLevel(c.level, c.interval), c.index) << c.level << " / " << c.interval;
    // No level can be a multiple of 0, so an interval of 0 is refused with an error instead of an
    // answer.
    EXPECT_THROW(isIndexLevel(10, 0), text::RuntimeError);
}

TEST_F(ContourDrawingListTest, ContoursGoToTheirLayersAndEachIndexLevelIsLabelledOnce)
{
    ContourDrawing d = only(false, false, false, false, true);
    d.scale = 500;
    d.indexInterval = 5;
    d.sima.points = {{1, 2, 15}, {3, 4, 15}, {5, 6, 15}, {7, 8, 15}, {9, 10, 11}, {11, 12, 11}};
    // The point numbers in a line count from 1, so {1, 2} means the first two points. Level 15 is
    // 3 * 5 and goes to the index layer; 11 goes to the ordinary one. Two lines share level 15,
    // yet one label follows, at the first point of the first of them.
    d.sima.lines = {{15, 1, {1, 2}}, {15, 2, {3, 4}}, {11, 3, {5, 6}}};
    EXPECT_THAT(listOf(d), ElementsAre("S,,,1,S-SUV-HICN 計曲線,", "2,1,15,,,", "4,3,15,,,",   //
                                       "S,,,1,S-SUV-HICN 計曲線,", "6,5,15,,,", "8,7,15,,,",   //
                                       "S,,,5,S-SUV-LWCN 主曲線,", "10,9,11,,,", "12,11,11,,,",  //
                                       "M,15,0.0005,0,S-SUV-HTXT 計曲線数値,", "2,1,,1,,"));
}

TEST_F(ContourDrawingListTest, AtMostTwoHundredIndexLevelsGetALabel)
{
    ContourDrawing d = only(false, false, false, false, true);
    d.indexInterval = 1;
    for (int i = 0; i < 201; ++i) {
        d.sima.points.push_back({double(i), 0, double(i)});
        d.sima.points.push_back({double(i), 1, double(i)});
        d.sima.lines.push_back({double(i + 1), i + 1, {2 * i + 1, 2 * i + 2}});
    }
    int labels = 0;
    std::string last;
    for (const auto& line : listOf(d))
        if (line.rfind("M,", 0) == 0) {
            ++labels;
            last = line;
        }
    EXPECT_EQ(labels, 200);
    EXPECT_EQ(last, "M,200,0.002,0,S-SUV-HTXT 計曲線数値,");
}

TEST_F(ContourDrawingListTest, AGridOfOneNodeHasOneCrossAndItsLabelsTwice)
{
    ContourDrawing d = only(false, false, false, true, false);
    d.scale = 1000;
    // At 1/1000 the tick length 1.5 reaches 1.5 m to each side of the node, hence 98.5 to 101.5.
    // With a single node the same pair of labels is written twice at the same place.
    d.meshNodes = {{100, 200}};
    EXPECT_THAT(listOf(d), ElementsAre("L,,,7,S-SUV-TTL メッシュ,", "200,98.5,,,,", "200,101.5,,,,",  //
                                       "L,,,7,S-SUV-TTL メッシュ,", "198.5,100,,,,", "201.5,100,,,,",  //
                                       "M,X=100,0.001,0,S-SUV-HTXT メッシュ値,", "202.5,99,,7,,",       //
                                       "M,Y=200,0.001,90,S-SUV-HTXT メッシュ値,", "201,102.5,,7,,",     //
                                       "M,X=100,0.001,0,S-SUV-HTXT メッシュ値,", "202.5,99,,7,,",       //
                                       "M,Y=200,0.001,90,S-SUV-HTXT メッシュ値,", "201,102.5,,7,,"));
    // A pitch of 0 turns the grid off, even though a node is still in the drawing.
    d.settings.MeshPitch = 0;
    EXPECT_TRUE(listOf(d).empty());
}

TEST_F(ContourDrawingListTest, ListOrderIsMarksBreakLinesGridContoursLabels)
{
    // Built without only(), so this test relies on every kind of item being on by default.
    ContourDrawing d;
    d.settings.BreakLineColor = 0xFF8000;   // "明青"
    d.indexInterval = 5;
    d.spotHeights = {{1, "A", 0, 0, 10}};
    d.breakLines = {{{0, 0, 10}, {5, 5, 11}}};
    d.meshNodes = {{0, 0}};
    d.sima.points = {{0, 0, 10}, {1, 1, 10}};
    d.sima.lines = {{10, 1, {1, 2}}};
    std::vector<char> kinds;
    // Only heads begin with a capital letter; coordinate rows begin with a digit and drop out.
    for (const auto& line : listOf(d))
        if (!line.empty() && line[0] >= 'A' && line[0] <= 'Z')
            kinds.push_back(line[0]);
    // C is the mark, M its height, P the break line, LL the two arms of the cross, MMMM the grid
    // labels, S the contour and the last M its label.
    EXPECT_EQ(std::string(kinds.begin(), kinds.end()), "CMPLLMMMMSM");
    // Mark and height take a head and one coordinate row each, rows 0 to 3, so the break line's
    // head is row 4.
    EXPECT_EQ(listOf(d)[4], "P,,,161,S-SUV 地物,");
}

TEST_F(ContourDrawingListTest, BreakLinesLeaveOutDeletedPoints)
{
    const auto trv = folder.path() / "Trvxyz.sav";
    site::initialiseTrvFile(trv, 100);
    site::TrvFile points(trv, 100);
    points.write(1, {1, "A", 10, 20, 5, 1});
    points.write(3, {3, "C", 30, 40, 7, 1});
    points.write(4, {4, "D", 50, 60, 8, 1});
    points.clear(2);
    appendBreakLine(folder.path(), 1, {{"1", "A"}, {"2", "B"}, {"3", "C"}});
    appendBreakLine(folder.path(), 2, {{"2", "B"}, {"4", "D"}});
    const auto lines = readBreakLineVertices(folder.path(), points);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 2u);
    EXPECT_EQ(lines[0][0].X, 10);
    EXPECT_EQ(lines[0][1].Y, 40);
    EXPECT_EQ(lines[0][1].H, 7);
}

// ---- settings files ----

TEST_F(ContourDrawingListTest, ANewSiteHasTheDefaultsAndWritesThemBack)
{
    ContourDxfSettings s;
    // Two values are changed first, to prove that loading from a folder without settings files
    // puts the defaults back rather than leaving the struct as it was.
    s.MeshPitch = 7;
    s.HeightTextColor = 1;
    for (auto f : {DxfSettingsFile::Mesh, DxfSettingsFile::Line, DxfSettingsFile::Mark, DxfSettingsFile::Text})
        loadSettings(folder.path(), f, s);
    EXPECT_EQ(s, ContourDxfSettings{});
    for (auto f : {DxfSettingsFile::Mesh, DxfSettingsFile::Line, DxfSettingsFile::Mark, DxfSettingsFile::Text})
        saveSettings(folder.path(), f, s);
    // Numbers are stored with a space on both sides, without a zero before the decimal point (" .3
    // "), and each line ends in CR LF.
    EXPECT_EQ(testing_support::fileBytes(folder.path() / "MeshSettei.sav"), " 50 \r\n 1.5 \r\n 16777215 \r\n");
    EXPECT_EQ(testing_support::fileBytes(folder.path() / "LineSettei.sav"), " 16711680 \r\n 255 \r\n 65280 \r\n");
    EXPECT_EQ(testing_support::fileBytes(folder.path() / "ContMarkSettei.sav"), " .3 \r\n 0 \r\n 0 \r\n");
    EXPECT_EQ(testing_support::fileBytes(folder.path() / "ContMoziSettei.sav"),
              " 0 \r\n .7 \r\n .5 \r\n 16711680 \r\n 4227264 \r\n 2 \r\n");
}

TEST_F(ContourDrawingListTest, AShortOrDamagedFileKeepsTheDefaultsOfWhatItLacks)
{
    ContourDxfSettings s;
    // The file below ends after its first value. The colour must then fall back to the default 0,
    // not keep the 0xFF already in the struct.
    s.MarkColor = 0xFF;
    testing_support::putBytes(folder.path() / "ContMarkSettei.sav", "1.2\r\n");
    bas_Cont_toDXF::LoadMarkSettings(s);
    EXPECT_EQ(s.MarkSize, 1.2);
    EXPECT_EQ(s.MarkReserve, 0);
    EXPECT_EQ(s.MarkColor, 0);

    // Each value is judged by itself: the unreadable pitch becomes 50, the tick length after it is
    // still read, and the colour, too large for 32 bits, becomes the default.
    testing_support::putBytes(folder.path() / "MeshSettei.sav", " abc \r\n 2.5 \r\n 99999999999 \r\n");
    bas_Cont_toDXF::LoadMeshSettings(s);
    EXPECT_EQ(s.MeshPitch, 50);
    EXPECT_EQ(s.MeshTickLength, 2.5);
    EXPECT_EQ(s.MeshColor, 0xFFFFFF);

    // Reserve values are kept as read and written back.
    testing_support::putBytes(folder.path() / "ContMoziSettei.sav", "3\r\n1\r\n2\r\n255\r\n0\r\n1\r\n");
    bas_Cont_toDXF::LoadTextSettings(s);
    EXPECT_EQ(s.TextReserve, 3);
    EXPECT_EQ(s.TextReserveColor, 255);
    EXPECT_EQ(s.HeightDecimals, 1);
    bas_Cont_toDXF::SaveTextSettings(s);
    EXPECT_EQ(testing_support::fileBytes(folder.path() / "ContMoziSettei.sav"),
              " 3 \r\n 1 \r\n 2 \r\n 255 \r\n 0 \r\n 1 \r\n");
}

TEST_F(ContourDrawingListTest, TypedGridIntervalRoundsHalvesToEven)
{
    // Halves go to the even neighbour: 12.5 gives 12, but 13.5 gives 14. Text that is no number
    // gives 0, the pitch that draws no grid, while 40000 exceeds the 16-bit limit of 32767 and is
    // refused.
    EXPECT_EQ(meshPitchOfText("12.5"), 12);
    EXPECT_EQ(meshPitchOfText("13.5"), 14);
    EXPECT_EQ(meshPitchOfText("  50"), 50);
    EXPECT_EQ(meshPitchOfText("abc"), 0);
    EXPECT_THROW(meshPitchOfText("40000"), text::RuntimeError);
}

}  // namespace
}  // namespace zv::contour
