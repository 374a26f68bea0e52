/*
 * Checks what the writers of a sheet's parts (frame, north arrow, grid, points) put out, mostly by
 * calling one on the fixture's site and comparing whole lines. The writers take their settings
 * from the shared site::gs(), put primitives into dxfmk1.csv, and the frame and point writers also
 * make a SIMA file; WriteDxf then turns the list into a drawing. A refusal shows as AbortFlag 1
 * and a message box, so tests look at the flag between steps. WriteFrame starts the list afresh
 * and therefore comes before the other writers of a sheet. Later tests give points to WriteDxf
 * directly and hold the result against the list's.
 */
#include "dxf/bas_DXF_DataSakusei.h"
#include "dxf/bas_DXFmk1.h"
#include "dxf/bas_Pointdrafter.h"
#include "DxfSiteFixture.h"
#include "ui/testing/ScriptedDialogs.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iterator>

namespace zv::dxf {
namespace {

using namespace bas_DXF_DataSakusei;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ui::Answer;
using ui::testing::ScopedDialogs;

// Fixture with a scale of 1:1000, at which a millimetre on paper is a metre on the ground: a text
// height of 0.0015 in the list covers 1.5 m of coordinates.
class SheetElementsTest : public testing::DxfSiteTest {
protected:
    void SetUp() override
    {
        // The base runs first, so that the scale set next is the one the test sees.
        DxfSiteTest::SetUp();
        site::gs().Drawing.ScaleDenominator = 1000;
    }
    // Read from the file at each call, so it shows the list as it stands at that moment.
    std::vector<std::string> list() const { return lines("dxfmk1.csv"); }
    // The lines of the list from the first one equal to `from`, `count` of them.
    std::vector<std::string> slice(const std::string& from, size_t count) const
    {
        const auto all = list();
        auto it = std::find(all.begin(), all.end(), from);
        // Too few lines left gives an empty result, which fails the caller's comparison instead of
        // running past the end.
        if (it == all.end() || size_t(all.end() - it) < count)
            return {};
        return {it, it + long(count)};
    }
    size_t countOf(const std::string& line) const
    {
        const auto all = list();
        return size_t(std::count(all.begin(), all.end(), line));
    }
};

// SIMA lines hold X before Y, while the list's point lines hold Y first: the corner X 990, Y 1980
// is "990,1980" here and "1980,990" in the list.
const std::vector<std::string> OuterCorners = {"A01,1,1,990,1980,,", "A01,2,2,990,2220,,", "A01,3,3,1307,2220,,",
                                               "A01,4,4,1307,1980,,"};
// Four corners take five B00 lines, since the loop is closed by naming point 1 again.
const std::vector<std::string> OuterLoop = {"D00,1,1,2,", "B00,1,1,2,", "B00,2,2,2,", "B00,3,3,2,",
                                            "B00,4,4,2,", "B00,1,1,2,", "D99,"};

TEST_F(SheetElementsTest, FrameWithInnerFrame)
{
    // This line must not appear in the expected list: the frame replaces a list left over from
    // before.
    putList({"stale,1,,,,"});
    WriteFrame(990, 1980, 1307, 2220, 1000, 2000, 1297, 2210);
    EXPECT_EQ(site::gs().AbortFlag, 0);
    // Outer and inner frame are each one header and five points, the first corner repeated to
    // close the line. They differ in the pen width, 0.05 against 0.4.
    EXPECT_EQ(list(), (std::vector<std::string>{
                          "P,0.05,0,7,S-SUV-TTL 用紙枠,", "1980,990,,,,", "2220,990,,,,", "2220,1307,,,,",
                          "1980,1307,,,,", "1980,990,,,,", "P,0.4,0,7,S-SUV-TTL 用紙枠,", "2000,1000,,,,",
                          "2210,1000,,,,", "2210,1297,,,,", "2000,1297,,,,", "2000,1000,,,,"}));
    std::vector<std::string> sima = {"G00,01,北町地区,", "Z00,** 枠座標データ **,", "A00,"};
    sima.insert(sima.end(), OuterCorners.begin(), OuterCorners.end());
    // The inner corners go on counting at 5, so the second loop below can refer to them by number
    // without meeting the outer ones.
    sima.insert(sima.end(), {"A01,5,5,1000,2000,,", "A01,6,6,1000,2210,,", "A01,7,7,1297,2210,,",
                             "A01,8,8,1297,2000,,", "A99,", "Z00,** 枠結線データ **,"});
    sima.insert(sima.end(), OuterLoop.begin(), OuterLoop.end());
    sima.insert(sima.end(), {"D00,2,2,2,", "B00,5,5,2,", "B00,6,6,2,", "B00,7,7,2,", "B00,8,8,2,", "B00,5,5,2,",
                             "D99,"});
    EXPECT_EQ(lines(FrameSimaFileName), sima);
    // The raw bytes show the encoding: after the seven characters "G00,01," comes 0x96, the first
    // CP932 byte of 北, where UTF-8 would have 0xE5.
    EXPECT_EQ(bytes(FrameSimaFileName).substr(0, 8), "G00,01,\x96");
}

TEST_F(SheetElementsTest, FrameWithoutInnerFrame)
{
    site::gs().Drawing.Paper.InnerFrame = 0;
    // Colour 0 must come out as 0 in the header's fourth field, where the test before has 7.
    site::gs().Drawing.Paper.FrameColor = 0;
    WriteFrame(990, 1980, 1307, 2220, 1000, 2000, 1297, 2210);
    // One header and the five points of the closed outer frame.
    EXPECT_EQ(list().size(), 6u);
    EXPECT_EQ(list().front(), "P,0.05,0,0,S-SUV-TTL 用紙枠,");
    std::vector<std::string> sima = {"G00,01,北町地区,", "Z00,** 枠座標データ **,", "A00,"};
    sima.insert(sima.end(), OuterCorners.begin(), OuterCorners.end());
    sima.insert(sima.end(), {"A99,", "Z00,** 枠結線データ **,"});
    sima.insert(sima.end(), OuterLoop.begin(), OuterLoop.end());
    EXPECT_EQ(lines(FrameSimaFileName), sima);
}

TEST_F(SheetElementsTest, NoSheetFrameWritesNeitherFrameNorArrow)
{
    // With the sheet frame switched off both writers return without touching a file: no list
    // appears, and the SIMA file of an earlier run keeps its content.
    site::gs().Drawing.Paper.DrawFlag = 0;
    writeSite(FrameSimaFileName, {"old"});
    WriteFrame(990, 1980, 1307, 2220, 1000, 2000, 1297, 2210);
    WriteNorthArrow(1280, 2190, 0);
    EXPECT_FALSE(std::filesystem::exists(site() / "dxfmk1.csv"));
    EXPECT_EQ(lines(FrameSimaFileName), std::vector<std::string>{"old"});
}

TEST_F(SheetElementsTest, NorthArrowOffsets)
{
    // Offsets are metres on paper. The last row is a size the function has no entry for: its 9s
    // are the values set before the call, which must come back unchanged.
    const std::vector<std::tuple<std::string, double, double>> cases = {
        {"指定ｻｲｽﾞ", 0.05, 0.03}, {"A0縦", 0.05, 0.03}, {"A1横", 0.05, 0.03}, {"A2横", 0.04, 0.025},
        {"A3縦", 0.03, 0.02},     {"A4横", 0.025, 0.015}, {"A4縦", 0.025, 0.015}, {"B4縦", 9, 9},
    };
    for (const auto& [paper, x, y] : cases) {
        site::gs().Drawing.Paper.PaperName = paper;
        double ox = 9, oy = 9;
        PaperSize(ox, oy);
        EXPECT_DOUBLE_EQ(ox, x) << paper;
        EXPECT_DOUBLE_EQ(oy, y) << paper;
    }
}

TEST_F(SheetElementsTest, NorthArrow)
{
    WriteNorthArrow(1000, 2000, 0);
    const std::string head = "P,0.05,0,7,S-SUV-TTL 方位,";
    EXPECT_EQ(countOf(head), 7u);
    // Seven headers and thirty points: a line of four points, four strokes of two, and two lines
    // of nine.
    EXPECT_EQ(list().size(), 7u + 4 + 2 + 2 + 2 + 2 + 9 + 9);
    // The needle from 10 below the base to the tip 20 above it, with two head strokes.
    EXPECT_EQ(slice(head, 5), (std::vector<std::string>{head, "2000,990,,,,", "2000,1020,,,,", "1999,1016.5,,,,",
                                                        "2001,1015.5,,,,"}));
    EXPECT_EQ(list().at(5), head);
    EXPECT_EQ(list().at(6), "1999.5,1015.5,,,,");
    EXPECT_EQ(list().at(7), "2000.5,1015,,,,");
    // The east-west axis.
    EXPECT_EQ(list().at(12), "2008,1000,,,,");
    EXPECT_EQ(list().at(13), "1992,1000,,,,");
    // The arrow follows its own enlargement and rotation, not the scale.
    site::gs().Drawing.ScaleDenominator = 500;
    site::gs().Drawing.Paper.ArrowEnlargement = 2;
    // Dropped so that index 2 below counts from the second arrow's own header.
    bas_DXFmk1::DeleteList();
    WriteNorthArrow(1000, 2000, 90);
    // Index 2 is the needle's tip. Unturned it lay 20 along X from the base; enlarged by 2 and
    // turned by 90 it lies 40 along Y, at 2040,1000. At 1:500 without a hold on the size it would
    // differ.
    EXPECT_EQ(list().at(2), "2040,1000,,,,");
}

TEST_F(SheetElementsTest, GridValuesOfTheWorkedFrame)
{
    // Multiples of the interval strictly inside the frame: 1000 lies on the edge and is left out.
    EXPECT_THAT(gridValues(1000, 1297, 50, 1.5), ElementsAre(1050, 1100, 1150, 1200, 1250));
    EXPECT_THAT(gridValues(2000, 2210, 50, 1.5), ElementsAre(2050, 2100, 2150, 2200));
    // A line closer to the edge than the arm is left out.
    EXPECT_THAT(gridValues(2000, 2201, 50, 1.5), ElementsAre(2050, 2100, 2150));
    // A negative start goes up to the next multiple inside, -120 to -100, and the 0 on the far
    // edge is left out.
    EXPECT_THAT(gridValues(-120, 0, 50, 1.5), ElementsAre(-100, -50));
}

TEST_F(SheetElementsTest, CrossesTicksAndLabelsInsideTheFrame)
{
    // Interval 50 gives five X values (1050 to 1250) and four Y values (2050 to 2200), from which
    // the counts below follow.
    ComputeMesh(1000, 2000, 1297, 2210);
    EXPECT_EQ(site::gs().AbortFlag, 0);
    const std::string head = "P,0.05,0,7,S-SUV-TTL メッシュ,";
    // Per grid X: two edge ticks and four crosses; per grid Y: two ticks and five crosses.
    EXPECT_EQ(countOf(head), 5u * 6 + 4u * 7);
    EXPECT_EQ(slice(head, 9), (std::vector<std::string>{head, "2000,1050,,,,", "2001.5,1050,,,,", head,
                                                        "2048.5,1050,,,,", "2051.5,1050,,,,", head, "2098.5,1050,,,,",
                                                        "2101.5,1050,,,,"}));
    // The last cross of a line stops at the frame: Y 2200 + 1.5 is within 2210, so whole.
    const auto all = list();
    // A header and two points make three lines per stroke, so stroke n starts at 3 * n. Strokes 0
    // and 5 of the first grid line are its edge ticks, 1 to 4 its crosses.
    EXPECT_EQ(all.at(3 * 4 + 1), "2198.5,1050,,,,");
    EXPECT_EQ(all.at(3 * 5 + 1), "2208.5,1050,,,,");
    EXPECT_EQ(all.at(3 * 5 + 2), "2210,1050,,,,");
    // 18 labels: X labels outside the left and right edges, Y labels above and below.
    EXPECT_EQ(countOf("M,X= 1050,0.0015,0,S-SUV-HTXT メッシュ値,"), 2u);
    // The left label starts at 2000 - 2 - 6 * 1.2 = 1990.8: a gap of 2 and six counted characters
    // of 1.2 each. The right one needs only the gap, 2210 + 2. Both sit half a text height, 0.75,
    // below the grid line.
    EXPECT_EQ(slice("M,X= 1050,0.0015,0,S-SUV-HTXT メッシュ値,", 4),
              (std::vector<std::string>{"M,X= 1050,0.0015,0,S-SUV-HTXT メッシュ値,", "1990.8,1049.25,,7,2,",
                                        "M,X= 1050,0.0015,0,S-SUV-HTXT メッシュ値,", "2212,1049.25,,7,,"}));
    EXPECT_EQ(slice("M,Y= 2050,0.0015,270,S-SUV-HTXT メッシュ値,", 4),
              (std::vector<std::string>{"M,Y= 2050,0.0015,270,S-SUV-HTXT メッシュ値,", "2049.25,1306.2,,7,2,",
                                        "M,Y= 2050,0.0015,270,S-SUV-HTXT メッシュ値,", "2049.25,998,,7,,"}));
    // 30 + 28 strokes of three lines, and 5 * 2 + 4 * 2 labels of two lines.
    EXPECT_EQ(list().size(), 58u * 3 + 18u * 2);
    EXPECT_TRUE(std::filesystem::exists(site() / MeshFileName));
    // The mesh file is made but stays empty.
    EXPECT_EQ(std::filesystem::file_size(site() / MeshFileName), 0u);
}

TEST_F(SheetElementsTest, GridLinesAndLabelForms)
{
    auto& mesh = site::gs().Drawing.Mesh;
    mesh.Kind = 1;
    mesh.LabelFlag = 0;
    ComputeMesh(1000, 2000, 1297, 2210);
    // Whole lines from edge to edge replace the crosses: five for X and four for Y, three list
    // lines each, and no labels.
    EXPECT_EQ(list().size(), 9u * 3);
    EXPECT_EQ(slice("2000,1050,,,,", 2), (std::vector<std::string>{"2000,1050,,,,", "2210,1050,,,,"}));
    EXPECT_EQ(slice("2050,1000,,,,", 2), (std::vector<std::string>{"2050,1000,,,,", "2050,1297,,,,"}));
    // The label width counts the characters, one less above five: "X= 1250" as 6, "X 1250" as
    // 5, "1250" as 4.
    const std::vector<std::tuple<int, std::string, std::string>> forms = {
        {0, "M,1250,0.0015,0,S-SUV-HTXT メッシュ値,", "1993.2,1249.25,,3,2,"},
        {1, "M,X 1250,0.0015,0,S-SUV-HTXT メッシュ値,", "1992,1249.25,,3,2,"},
        {2, "M,X= 1250,0.0015,0,S-SUV-HTXT メッシュ値,", "1990.8,1249.25,,3,2,"},
        {7, "M,1250,0.0015,0,S-SUV-HTXT メッシュ値,", "1993.2,1249.25,,3,2,"},
    };
    // Form 7 is none of the known ones and must give the bare number, as form 0 does.
    for (const auto& [form, header, point] : forms) {
        mesh.LabelForm = int16_t(form);
        {
            text::TextWriter out(site() / "labels.csv");
            // The 3 comes back as the colour field of the point line.
            WriteMeshLabel(out, 3, 2000, 1297, 1250, 2000, 1250);
            out.close();
        }
        EXPECT_EQ(lines("labels.csv"), (std::vector<std::string>{header, point})) << form;
    }
}

TEST_F(SheetElementsTest, GridIntervalsOfZeroOrLessAreRefused)
{
    for (int16_t interval : {int16_t(0), int16_t(-50)}) {
        site::gs().Drawing.Mesh.Interval = interval;
        // Both grid writers have to refuse on their own, as either can be called without the
        // other.
        for (const auto& step : std::vector<std::function<void()>>{[] { ComputeMesh(1000, 2000, 1297, 2210); },
                                                                   [] { WriteMesh(1000, 2000, 1060, 2040); }}) {
            // The step before left the flag at 1, which would hide a refusal that fails to set it.
            site::gs().AbortFlag = 0;
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "入力エラー", bas_Pointdrafter::IntervalRefused);
            step();
            EXPECT_EQ(site::gs().AbortFlag, 1);
            // The refusal comes before any output, so neither the list nor a side file is begun.
            EXPECT_FALSE(std::filesystem::exists(site() / "dxfmk1.csv"));
            EXPECT_FALSE(std::filesystem::exists(site() / MeshFileName));
            EXPECT_FALSE(std::filesystem::exists(site() / "Mesh.sav"));
        }
    }
    // A valid interval again, which leaves the scale of 0 as the only bad setting.
    site::gs().Drawing.Mesh.Interval = 50;
    site::gs().Drawing.ScaleDenominator = 0;
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "入力エラー", bas_Pointdrafter::ScaleRefused);
    WritePoints({{"T1", "*", 1000, 2000, 0}});
    EXPECT_FALSE(std::filesystem::exists(site() / "dxfmk1.csv"));
}

TEST_F(SheetElementsTest, GridWithoutASheetFrame)
{
    site::gs().Drawing.Mesh.Color = 0x0000FF;
    WriteMesh(1000, 2000, 1060, 2040);
    const auto all = list();
    // The grid reaches out to whole intervals, X 1000, 1050, 1100 and Y 2000, 2050: six nodes with
    // a cross of six lines each. Only the first and the last node carry an X and a Y label, four
    // lines per node.
    ASSERT_EQ(all.size(), 6u * 6 + 4 + 4);
    EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + 10),
              (std::vector<std::string>{"L,,,0,S-SUV-TTL メッシュ,", "2000,998.5,,,,", "2000,1001.5,,,,",
                                        "L,,,0,S-SUV-TTL メッシュ,", "1998.5,1000,,,,", "2001.5,1000,,,,",
                                        "M,X=1000,0.001,0,S-SUV-HTXT メッシュ値,", "2002.5,999,,1,,",
                                        "M,Y=2000,0.001,90,S-SUV-HTXT メッシュ値,", "2001,1002.5,,1,,"}));
    EXPECT_EQ(std::vector<std::string>(all.end() - 4, all.end()),
              (std::vector<std::string>{"M,X=1100,0.001,0,S-SUV-HTXT メッシュ値,", "2052.5,1099,,1,,",
                                        "M,Y=2050,0.001,90,S-SUV-HTXT メッシュ値,", "2051,1102.5,,1,,"}));
}

TEST_F(SheetElementsTest, GridWithoutNodesLabelsTheOrigin)
{
    // The first bound lies above the second, so there are no nodes; the pair of labels for the
    // origin is still written.
    WriteMesh(100, 0, 0, 0);
    EXPECT_EQ(list(), (std::vector<std::string>{"M,X=0,0.001,0,S-SUV-HTXT メッシュ値,", "2.5,-1,,7,,",
                                                "M,Y=0,0.001,90,S-SUV-HTXT メッシュ値,", "1,2.5,,7,,"}));
}

TEST_F(SheetElementsTest, PointsWithMarksNamesAndHeights)
{
    auto& d = site::gs().Drawing;
    d.Height = {.DrawFlag = 1, .Decimals = 3, .Color = 0x0000FF};
    // A new point then gets its outer circle alone, while the known ones keep an inner and an
    // outer circle.
    d.Mark.NewInner = 0;
    // Blanks around the asterisk do not matter: T2 is drawn with the known points' mark. Its tiny
    // height gets no text, while the negative heights do.
    WritePoints({{"T1", "*", 1000, 2000, 12.345}, {"T2", " * ", 1100, 2100, 0.00008}, {"N1", "", 1050, 2050, -3.5},
                 {"D", "", 1050, 2050, -1234.567}});
    EXPECT_EQ(site::gs().AbortFlag, 0);
    EXPECT_EQ(list(), (std::vector<std::string>{
                          "M,T1,0.0015,0,S-SUV-HTXT 測点名,", "2002.5,999.25,,5,,",
                          "M,12.345,0.0015,0,S-SUV-HTXT 標高,", "2002.5,997,,1,,",
                          "C,0.05,0,0,S-SUV-SRVR マーク１,", "2000,1000,,,,",
                          "C,2,0,0,S-SUV-SRVR マーク１,", "2000,1000,,,,",
                          "M,T2,0.0015,0,S-SUV-HTXT 測点名,", "2102.5,1099.25,,5,,",
                          "C,0.05,0,0,S-SUV-SRVR マーク１,", "2100,1100,,,,",
                          "C,2,0,0,S-SUV-SRVR マーク１,", "2100,1100,,,,",
                          "M,N1,0.0015,0,S-SUV-HTXT 測点名,", "2052.5,1049.25,,5,,",
                          "M,-3.500,0.0015,0,S-SUV-HTXT 標高,", "2052.5,1047,,1,,",
                          "C,0.75,0,0,S-SUV-SRVR マーク２,", "2050,1050,,,,",
                          // A height wider than 8 columns keeps its last digit.
                          "M,D,0.0015,0,S-SUV-HTXT 測点名,", "2052.5,1049.25,,5,,",
                          "M,-1234.567,0.0015,0,S-SUV-HTXT 標高,", "2052.5,1047,,1,,",
                          "C,0.75,0,0,S-SUV-SRVR マーク２,", "2050,1050,,,,"}));
    // The SIMA file keeps heights as plain numbers, not cut to the drawing's decimals: T2's
    // appears as 8E-05 although the drawing leaves it out.
    EXPECT_EQ(lines(PointSimaFileName),
              (std::vector<std::string>{"G00,01,北町地区,", "Z00,** 座標データ **,", "A00,", "A01,1,1,1000,2000,12.345,",
                                        "A01,2,2,1100,2100,8E-05,", "A01,3,3,1050,2050,-3.5,",
                                        "A01,4,4,1050,2050,-1234.567,", "A99,"}));
    // Without names the height takes the name's place.
    d.Name.DrawFlag = 0;
    d.Mark.DrawFlag = 0;
    bas_DXFmk1::DeleteList();
    WritePoints({{"T1", "*", 1000, 2000, 12.345}});
    // The height moves up from 997 to the name's line at 999.25 but keeps its own layer and
    // colour.
    EXPECT_EQ(list(), (std::vector<std::string>{"M,12.345,0.0015,0,S-SUV-HTXT 標高,", "2002.5,999.25,,1,,"}));
}

TEST_F(SheetElementsTest, AWholeSheetBecomesADrawing)
{
    auto& d = site::gs().Drawing;
    d.Paper.FrameColor = 0;
    d.Mesh.Color = 0x808080;
    d.Height = {.DrawFlag = 1, .Decimals = 2, .Color = 0x0000FF};
    WriteFrame(990, 1980, 1307, 2220, 1000, 2000, 1297, 2210);
    double ox = 0, oy = 0;
    PaperSize(ox, oy);
    // The offsets are paper metres, so times 1000 they are ground metres, taken off the inner
    // frame's upper corner.
    WriteNorthArrow(1297 - 1000 * ox, 2210 - 1000 * oy, 0);
    ComputeMesh(1000, 2000, 1297, 2210);
    WritePoints({{"Ｔ１", "*", 1100, 2050, 35.5}, {"新１", "", 1150, 2120, 36.25}});
    WriteMesh(1100, 2050, 1150, 2120);
    ASSERT_EQ(site::gs().AbortFlag, 0);
    bas_DXFmk1::WriteDxf("Sheet.dxf");
    ASSERT_EQ(site::gs().AbortFlag, 0);
    // Making the drawing uses the list up.
    EXPECT_FALSE(std::filesystem::exists(site() / "dxfmk1.csv"));
    const auto dxf = lines("Sheet.dxf");
    // In DXF a POLYLINE's vertices run until a SEQEND, so unequal counts would mean an unclosed
    // entity.
    EXPECT_EQ(std::count(dxf.begin(), dxf.end(), "POLYLINE"), std::count(dxf.begin(), dxf.end(), "SEQEND"));
    EXPECT_EQ(std::count(dxf.begin(), dxf.end(), "Ｔ１"), 1);
    testing_support::keepForAudit(site() / "Sheet.dxf");
}

// The points given to the writer from their numbers draw the very bytes the list of
// WritePoints draws, for every item the settings turn on or off: names of CP932 and of
// characters it lacks, ideographic spaces, tabs, heights of 0 and below, known and new
// marks, coordinates of more digits than the list keeps (read back from the list they
// differ in the last bits, which a circle's extent keeps) on a page fitted to the extent,
// so that the extent's own numbers reach the header.
TEST_F(SheetElementsTest, PointsGivenToTheWriterDrawTheBytesOfTheirList)
{
    const std::vector<DrawPoint> points = {
        {"T1", "*", -35012.345678901234, 12001.98765432109, 12.3456789},
        {"境界　7", " * ", -35000.000000000004, 12010.1, 0},
        {"　", "*", -34990.5, 11999.999999999998, -3.25},
        {"x\ty 😀", "", -35020.123456789, 12020.987654321, 0.00005},
        {"  ＡＢ  ", "", -35001.1, 12003.3, 101.125},
    };
    struct Case {
        const char* what;
        std::function<void(site::DrawingSettings&)> set;
    };
    const Case cases[] = {
        {"all items", [](site::DrawingSettings&) {}},
        {"no names", [](site::DrawingSettings& d) { d.Name.DrawFlag = 0; }},
        {"no heights, no inner circles", [](site::DrawingSettings& d) {
             d.Height.DrawFlag = 0;
             d.Mark.KnownInner = d.Mark.NewInner = 0;
         }},
        {"no marks, three decimals", [](site::DrawingSettings& d) {
             d.Mark.DrawFlag = 0;
             d.Height.Decimals = 3;
         }},
        {"marks alone at 1/2500", [](site::DrawingSettings& d) {
             d.Name.DrawFlag = d.Height.DrawFlag = 0;
             d.ScaleDenominator = 2500;
             d.Mark.KnownOuter = 3.3;
         }},
    };
    bas_DXFmk1::GroundSheet fitted;
    fitted.denominator = 1000;
    fitted.fitExtents = true;
    bas_DXFmk1::Progress none;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from default settings, so nothing an earlier case switched off carries
        // over; this also loses the scale, which is set again next.
        site::gs().Drawing = {};
        site::gs().Drawing.ScaleDenominator = 1000;
        c.set(site::gs().Drawing);
        WriteFrame(-35100, 11900, -34900, 12100, -35090, 11910, -34910, 12090);
        WritePoints(points);
        ASSERT_EQ(site::gs().AbortFlag, 0);
        // Kept in memory, because DrawnPoints writes the same SIMA file again below.
        const std::string listedSima = bytes(PointSimaFileName);
        bas_DXFmk1::WriteDxf("Listed.dxf", none, bas_DXFmk1::Units::GroundMetres, std::nullopt, fitted);
        ASSERT_EQ(site::gs().AbortFlag, 0);

        // The first drawing used up its list, so the frame has to be listed again before the
        // second.
        WriteFrame(-35100, 11900, -34900, 12100, -35090, 11910, -34910, 12090);
        // Writes the SIMA file like WritePoints but hands the points back instead of listing them;
        // WriteDxf draws them after the frame's lines.
        const auto given = DrawnPoints(points);
        ASSERT_TRUE(given);
        EXPECT_EQ(bytes(PointSimaFileName), listedSima);
        bas_DXFmk1::WriteDxf("Given.dxf", none, bas_DXFmk1::Units::GroundMetres, std::nullopt, fitted, given.get());
        ASSERT_EQ(site::gs().AbortFlag, 0);
        EXPECT_EQ(bytes("Given.dxf"), bytes("Listed.dxf"));
        EXPECT_FALSE(std::filesystem::exists(site() / "dxfmk1.csv"));
    }
    testing_support::keepForAudit(site() / "Given.dxf");
}

// Without a sheet the points alone make the list, which the drawing then draws.
TEST_F(SheetElementsTest, PointsGivenWithoutASheetAreTheWholeDrawing)
{
    const std::vector<DrawPoint> points = {{"A,1", "*", 1000, 2000, 12.5}, {"B", "*", 1010, 2020, 0}};
    const auto given = DrawnPoints(points);
    ASSERT_TRUE(given);
    bas_DXFmk1::Progress none;
    bas_DXFmk1::WriteDxf("Given.dxf", none, bas_DXFmk1::Units::GroundMetres, std::nullopt, std::nullopt, given.get());
    ASSERT_EQ(site::gs().AbortFlag, 0);
    const auto dxf = lines("Given.dxf");
    // A name holding a comma is drawn whole on the names' layer, at the names' height
    // (through the list it became the text "A" of height 1 on the layer "0").
    const auto text = std::find(dxf.begin(), dxf.end(), "A,1");
    ASSERT_NE(text, dxf.end());
    // DXF puts a group code line before each value: one line up from the text is its code, two
    // lines up the value before it, the height 0.0015 * 1000 = 1.5.
    EXPECT_EQ(*(text - 2), " 1.5 ");
    // Searches backwards from the text for the nearest layer code. One step back on the reverse
    // iterator is one line forward in the file, onto the code's value.
    const auto layer = std::find(std::make_reverse_iterator(text), dxf.rend(), "  8");
    ASSERT_NE(layer, dxf.rend());
    EXPECT_EQ(*(layer - 1), "S-SUV-HTXT 測点名");
    // Both points are known, with an inner and an outer circle each; B's height of 0 gets no text.
    EXPECT_EQ(std::count(dxf.begin(), dxf.end(), "CIRCLE"), 4);
    EXPECT_EQ(std::count(dxf.begin(), dxf.end(), "TEXT"), 3);   // two names, one height
}

// A name with a control character is refused as a line of the list holding it would be,
// naming the list and the point's line; no drawing is made.
TEST_F(SheetElementsTest, AGivenNameWithAControlCharacterIsRefusedNamingItsLine)
{
    // Without heights a point takes exactly six lines, on which the line number expected below
    // rests.
    site::gs().Drawing.Height.DrawFlag = 0;
    WriteFrame(900, 1900, 1100, 2100, 910, 1910, 1090, 2090);   // the list's 12 lines
    // The literal is split because a hex escape takes in every hex digit that follows: "\x1B2"
    // would be one character. DrawnPoints accepts the name; the refusal comes from WriteDxf.
    const auto given = DrawnPoints({{"P1", "*", 1000, 2000, 0}, {"P\x1B" "2", "*", 1010, 2010, 0}});
    ASSERT_TRUE(given);
    ScopedDialogs dialogs;
    // P1 takes lines 13 to 18 (name, inner and outer circle), P2's name is line 19.
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::AllOf(::testing::HasSubstr("dxfmk1.csv"), ::testing::HasSubstr("19"),
                                                               ::testing::HasSubstr("制御文字")));
    bas_DXFmk1::Progress none;
    bas_DXFmk1::WriteDxf("Given.dxf", none, bas_DXFmk1::Units::GroundMetres, std::nullopt, std::nullopt, given.get());
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_FALSE(std::filesystem::exists(site() / "Given.dxf"));
}

// The extent taken from the numbers is, to the last bit, the one their listed texts give,
// with and without a radius taken off: a thousand numbers of more digits than the list
// keeps, under texts alone, circles alone and both with circles of two radii.
TEST_F(SheetElementsTest, TheExtentOfNumbersIsTheExtentOfTheirListedTexts)
{
    // A radius of 0 stands for a text row, others for a circle. The last one is the next double
    // above 2, which tells whether a last bit is lost.
    const std::vector<std::vector<double>> radiusSets = {{0}, {3.123456789012345678}, {0, 3.123456789012345678, 2.0000000000000004}};
    for (const auto& radii : radiusSets) {
        SCOPED_TRACE(radii.size());
        std::vector<bas_DXFmk1::Row> rows;
        bas_DXFmk1::NumberExtents numbers;
        for (int k = 0; k < 1000; ++k) {
            const double r = radii[size_t(k) % radii.size()];
            if (r == 0)
                rows.push_back({"M", "T", "0.002", "0", "L"});
            else
                rows.push_back({"C", text::plainNumber(r), "0", "0", "L"});
            // X rises while Y falls, so the four limits do not all come from one point, and the
            // small extra term varies the digits the list cuts off.
            const double x = -35000.123456789012345 + k * 0.0100000000000123 + 1e-11 * (k % 7);
            const double y = 12000.987654321098765 - k * 0.0377777777777777;
            rows.push_back({text::plainNumber(x), text::plainNumber(y), "", "", ""});
            // The radius is first brought to the value its listed text would have; x and y go in
            // with all their digits, so the extent itself has to account for the list's rounding.
            numbers.add(x, y, std::fabs(bas_DXFmk1::listedNumber(r)));
        }
        const auto listed = bas_DXFmk1::extentsOf(rows);
        const auto taken = numbers.extents();
        ASSERT_FALSE(taken.empty);
        // Compared exactly, without a tolerance: a difference in the last bit would already change
        // the drawing's header.
        EXPECT_EQ(taken.minX, listed.minX);
        EXPECT_EQ(taken.minY, listed.minY);
        EXPECT_EQ(taken.maxX, listed.maxX);
        EXPECT_EQ(taken.maxY, listed.maxY);
    }
    // With no number added the extent says so itself, and its limits are not to be used.
    EXPECT_TRUE(bas_DXFmk1::NumberExtents{}.extents().empty);
}

}  // namespace
}  // namespace zv::dxf
