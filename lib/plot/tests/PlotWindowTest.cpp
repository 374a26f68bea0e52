/*
 * Drives the real plot window against small data files and checks what it draws, which tools it
 * opens and what it leaves in the shared state. The fixture sets PlotMode, which selects the data
 * to load, and then shows the window; the tests press its buttons and read back the primitives
 * recorded by Picture1. Plot, distance tool and area tool work together through site::gs(), so
 * many checks look at both the window and that state. Message boxes are answered by ScopedDialogs,
 * which must exist before the action that raises them.
 */
#include "GridPitchTyping.h"
#include "plot/bas_Kakuti.h"
#include "plot/frmGR_Kakuti.h"
#include "PlotSiteFixture.h"
#include "route/AxialineResults.h"
#include "site/bas_Mesh_Sakusei.h"
#include "TestFiles.h"
#include "text/BinaryRecord.h"
#include "ui/Colors.h"
#include "ui/PictureBox.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace zv::plot {
namespace {

using Kind = ui::PictureBox::Primitive::Kind;
using Primitive = ui::PictureBox::Primitive;
using ui::Answer;
using ui::testing::ScopedDialogs;

// Owns the window under test, so a reference returned by open() stays usable after the window is
// closed or fails to load, until plot_ is reset.
class PlotWindowTest : public zv::forms::testing::PlotSiteTest {
protected:
    // Shows the plot window in `mode` as a caller does.
    frmGR_Kakuti& open(int mode) {
        // The mode has to be set before the window is made and shown, because loading picks the
        // data file by it.
        site::gs().PlotMode = static_cast<int16_t>(mode);
        plot_ = std::make_unique<frmGR_Kakuti>();
        plot_->showModeless();
        return *plot_;
    }
    void TearDown() override {
        // The window goes first, so that it is destroyed before the base class takes its site
        // down.
        plot_.reset();
        zv::forms::testing::PlotSiteTest::TearDown();
    }
    // A small site: three points, one empty slot.
    void writeSmallSite() {
        // Each row is number, name, X, Y, height and kind. Number 3 is left out of four slots,
        // which makes the empty one.
        writePoints({{1, "A1", 1000, 2000, 12.345, 0}, {2, "B2", 1060, 2090, 0, 1}, {4, "C4", 1030, 2050, 8.5, 21}},
                    4);
    }
    // Keeps the drawing order, and the tests rely on that when they pick a primitive by its index.
    std::vector<Primitive> drawn(Kind kind) const {
        std::vector<Primitive> out;
        for (const auto& p : plot_->Picture1->primitives())
            if (p.kind == kind) out.push_back(p);
        return out;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& p : drawn(Kind::Text)) out.push_back(p.text);
        return out;
    }

    std::unique_ptr<frmGR_Kakuti> plot_;
};

TEST_F(PlotWindowTest, EmptyPointFileShowsTheMessageAndNoWindow) {
    writePoints({}, 0);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "座標点の展開", "座標が登録されていません。");
    // A refused load still leaves the window object, so the test can ask it for its state.
    frmGR_Kakuti& plot = open(0);
    EXPECT_FALSE(plot.isLoaded());
    EXPECT_FALSE(plot.isVisible());
    EXPECT_EQ(dialogs->records().at(0).icon, ui::Icon::Critical);
}

TEST_F(PlotWindowTest, OnlyDeletedPointsShowTheSameMessageInsteadOfAnInvertedPlot) {
    writePoints({}, 3);  // three slots, all empty
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "座標点の展開", "座標が登録されていません。");
    EXPECT_FALSE(open(0).isLoaded());
}

TEST_F(PlotWindowTest, LoadingSetsTheSharedStateAndFitsAllPoints) {
    writeSmallSite();
    // Starts from the value for a line on show, so that the reset to 0 by the loading can be seen.
    site::gs().PickLineShown = -1;
    frmGR_Kakuti& plot = open(0);
    ASSERT_TRUE(plot.isLoaded());
    EXPECT_EQ(site::gs().PlotOpen, 1);
    EXPECT_EQ(site::gs().PlotMarkColor, 1);
    EXPECT_EQ(site::gs().PickLineShown, 0);
    EXPECT_EQ(plot.orientation, 2);
    // Counts slots and not points: three points and the empty slot give 4.
    EXPECT_EQ(plot.entryCount(), 4);
    EXPECT_TRUE(plot.Check1->isChecked());
    EXPECT_FALSE(plot.Check2->isChecked());
    EXPECT_EQ(plot.Combo1->currentText().toStdString(), "方眼ピッチ");
    EXPECT_EQ(plot.Combo1->count(), 10);
    // The empty slot takes no part in the extent.
    EXPECT_DOUBLE_EQ(plot.view.xMin, 985);
    // The range of the points is widened by 15 m on each side: X 1000 to 1060 gives 985 to 1075,
    // and Y 2000 to 2090 gives 1985 to 2105.
    EXPECT_DOUBLE_EQ(plot.view.xMax, 1075);
    EXPECT_DOUBLE_EQ(plot.view.yMin, 1985);
    EXPECT_DOUBLE_EQ(plot.view.yMax, 2105);
    EXPECT_DOUBLE_EQ(plot.map.s, 6000.0 / 90);  // the 90 m of X limit the 6000 units of height
}

TEST_F(PlotWindowTest, MarksNamesAndHeightsFollowTheCheckBoxes) {
    writeSmallSite();
    frmGR_Kakuti& plot = open(0);
    const auto circles = drawn(Kind::Circle);
    // Four marks and the north arrow's circle.
    ASSERT_EQ(circles.size(), 5u);
    // Index 0 is the circle of the north arrow, which is drawn before the marks, so the mark of
    // slot n is circles[n].
    const Primitive& a1 = circles[1];
    EXPECT_EQ(a1.radius, 30);
    EXPECT_EQ(a1.color, ui::RGB(0, 0, 0));
    EXPECT_EQ(a1.fillStyle, ui::PictureBox::FillSolid);
    EXPECT_EQ(a1.fillColor, ui::RGB(255, 255, 255));
    EXPECT_EQ(circles[2].color, ui::RGB(255, 0, 0));  // kind 1
    EXPECT_EQ(circles[4].color, ui::RGB(255, 0, 0));  // kind 21
    // The empty slot still gets a mark and an empty name, which keeps the texts in step with the
    // slots.
    EXPECT_EQ(texts(), (std::vector<std::string>{"A1", "B2", "", "C4"}));
    const Primitive name = drawn(Kind::Text)[0];
    EXPECT_DOUBLE_EQ(name.x1, a1.x1 + 100);
    // Picture units grow downwards, so subtracting 70 puts the name above the mark and adding 80
    // puts the height below it.
    EXPECT_DOUBLE_EQ(name.y1, a1.y1 - 70);
    EXPECT_EQ(name.color, ui::RGB(0, 0, 255));

    plot.Check2->setChecked(true);
    plot.cmdHyouzi_Click();
    // B2 has height 0 and gets no height text, and neither does the empty slot. The heights have
    // two decimals: 12.345 shows as 12.35.
    EXPECT_EQ(texts(), (std::vector<std::string>{"A1", "12.35", "B2", "", "C4", "8.50"}));
    const Primitive height = drawn(Kind::Text)[1];
    EXPECT_DOUBLE_EQ(height.y1, a1.y1 + 80);
    EXPECT_EQ(height.color, ui::RGB(128, 64, 0));

    plot.Check1->setChecked(false);
    plot.cmdHyouzi_Click();
    // With the names off, the empty text of slot 3 goes as well, so only the two heights are left.
    EXPECT_EQ(texts(), (std::vector<std::string>{"12.35", "8.50"}));
    EXPECT_DOUBLE_EQ(drawn(Kind::Text)[0].y1, a1.y1 - 70);  // heights move up to the names' place
}

TEST_F(PlotWindowTest, MaximisedWindowDrawsSmallerMarksAndCrossesWithLabelsCloser) {
    writeSmallSite();
    frmGR_Kakuti& plot = open(0);
    plot.container()->showMaximized();
    ASSERT_TRUE(plot.maximised());
    plot.Check2->setChecked(true);
    plot.Combo1->setCurrentIndex(5);  // "100m": the redraw brings the grid
    plot.Combo1_Click();
    const auto circles = drawn(Kind::Circle);
    ASSERT_EQ(circles.size(), 5u);
    const Primitive& a1 = circles[1];
    // All the distances shrink together: radius 20 for 30, labels 60 for 100 to the right, 30 for
    // 70 above and 40 for 80 below.
    EXPECT_EQ(a1.radius, 20);
    const auto labels = drawn(Kind::Text);
    ASSERT_EQ(texts(), (std::vector<std::string>{"A1", "12.35", "B2", "", "C4", "8.50"}));
    EXPECT_DOUBLE_EQ(labels[0].x1, a1.x1 + 60);
    EXPECT_DOUBLE_EQ(labels[0].y1, a1.y1 - 30);
    EXPECT_DOUBLE_EQ(labels[1].y1, a1.y1 + 40);
    // The grid is drawn before the other lines, so the first line is the horizontal stroke of a
    // cross.
    const Primitive cross = drawn(Kind::Line).at(0);
    EXPECT_DOUBLE_EQ(cross.x2 - cross.x1, 50);  // 20 before and 30 after the node
}

TEST_F(PlotWindowTest, NorthArrowPointsUpThenRightAfterTheAxesButton) {
    writeSmallSite();
    frmGR_Kakuti& plot = open(0);
    auto arrowCircle = [this] {
        // Finds the arrow's circle by its colour, because its place is what the test wants to
        // learn. Without a match an empty primitive comes back and the position checks fail.
        for (const auto& c : drawn(Kind::Circle))
            if (c.color == 0xC0u) return c;
        return Primitive{};
    };
    EXPECT_EQ(arrowCircle().x1, 8900);
    EXPECT_EQ(arrowCircle().y1, 500);
    // The button switches between orientation 2 and 1 and fits the points again, so the scale
    // changes with the side that limits it.
    plot.Toolbar5_ButtonClick();
    EXPECT_EQ(plot.orientation, 1);
    EXPECT_EQ(arrowCircle().x1, 8500);
    EXPECT_EQ(arrowCircle().y1, 200);
    EXPECT_DOUBLE_EQ(plot.map.s, 6000.0 / 120);  // Y down: 120 m over 6000 units
    plot.Toolbar5_ButtonClick();
    EXPECT_EQ(plot.orientation, 2);
    EXPECT_DOUBLE_EQ(plot.map.s, 6000.0 / 90);
}

TEST_F(PlotWindowTest, GridPitchWritesMeshAndDrawsCrossesUntilCancelled) {
    writeSmallSite();
    frmGR_Kakuti& plot = open(0);
    // The plot has lines of its own without a grid, so the crosses are counted as the difference
    // from this number.
    const size_t before = drawn(Kind::Line).size();
    plot.Combo1->setCurrentIndex(5);  // "100m"
    plot.Combo1_Click();
    ASSERT_TRUE(exists(site::bas_Mesh_Sakusei::MeshFileName));
    // View 985..1075 x 1985..2105: X rows 900, 1000, 1100, Y columns 1900 to 2200.
    EXPECT_EQ(site::bas_Mesh_Sakusei::readMesh(folder()).size(), 12u);
    // Each node is drawn as two strokes: 12 nodes × 2 = 24 lines.
    EXPECT_EQ(drawn(Kind::Line).size(), before + 24);
    const auto lines = drawn(Kind::Line);
    EXPECT_EQ(lines[0].color, ui::RGB(0, 0, 0));
    EXPECT_DOUBLE_EQ(lines[0].x2 - lines[0].x1, 90);  // 40 before and 50 after the node

    plot.Combo1->setCurrentIndex(0);  // "0m"
    plot.Combo1_Click();
    EXPECT_EQ(drawn(Kind::Line).size(), before);
    // The grid is made again so that there is a file for the closing to remove.
    plot.Combo1->setCurrentIndex(5);
    plot.Combo1_Click();

    // "ＣＡＮ" removes the grid file and closes the window and its tools.
    plot.Toolbar6_ButtonClick();
    ASSERT_TRUE(plot.distanceTool());
    plot.cmdEnd_Click();
    EXPECT_FALSE(exists(site::bas_Mesh_Sakusei::MeshFileName));
    EXPECT_EQ(site::gs().PlotOpen, 0);
    EXPECT_EQ(site::gs().PlotTool, 0);
    EXPECT_FALSE(plot.isLoaded());
    // The tool is unloaded but not deleted, so distanceTool() still returns an object that can be
    // asked.
    EXPECT_FALSE(plot.distanceTool()->isLoaded());
}

// The mesh pitch typed into its list with Enter: a pitch typed in full-width digits, or
// without its "m", draws the mesh of that item; what is no pitch of the list is refused
// naming the list, and the mesh stays as it was.
TEST_F(PlotWindowTest, ATypedGridPitchIsAnItemOfTheListOrRefused) {
    writeSmallSite();
    frmGR_Kakuti& plot = open(0);
    plot.activateWindow();
    // The bytes of the grid file stand for the mesh: a refused pitch must leave them unchanged.
    // The last argument supplies the wording with which this window names its list in the message.
    testing_support::typeGridPitches(
        plot.Combo1->lineEdit(),
        [this] { return testing_support::fileBytes(folder() / site::bas_Mesh_Sakusei::MeshFileName); },
        [](const char*) { return std::string("「方眼ピッチ」の 「"); });
}

TEST_F(PlotWindowTest, EndClosesTheFrameWhenSetTo) {
    writeSmallSite();
    QWidget frame;
    frame.show();
    frmGR_Kakuti& plot = open(0);
    plot.setEndClosesFrame(&frame);
    plot.cmdEnd_Click();
    EXPECT_FALSE(frame.isVisible());
}

TEST_F(PlotWindowTest, ZoomInAndOutKeepTheCentre) {
    // Points from 15 to 85 with the 15 m margin give a view from 0 to 100, which makes the zoom
    // steps easy to read.
    writePoints({{1, "A", 15, 15, 0, 0}, {2, "B", 85, 85, 0, 0}}, 2);
    frmGR_Kakuti& plot = open(0);
    ASSERT_DOUBLE_EQ(plot.view.xMax - plot.view.xMin, 100);
    plot.Toolbar3_ButtonClick();
    EXPECT_EQ(plot.zoomState, 2);
    // Zooming in keeps 70 of the 100 m about the centre 50, so 50 ± 35 gives 15 to 85.
    EXPECT_DOUBLE_EQ(plot.view.xMin, 15);
    EXPECT_DOUBLE_EQ(plot.view.xMax, 85);
    EXPECT_DOUBLE_EQ(plot.view.yMax - plot.view.yMin, 70);
    // The full view is restored first. Zooming out then widens 100 m to 130 m, 50 ± 65, which
    // gives -15 to 115; from the zoomed view the result would differ.
    plot.Toolbar1_ButtonClick();
    EXPECT_EQ(plot.zoomState, 0);
    plot.Toolbar4_ButtonClick();
    EXPECT_DOUBLE_EQ(plot.view.xMin, -15);
    EXPECT_DOUBLE_EQ(plot.view.xMax, 115);
    plot.Toolbar2_ButtonClick();
    EXPECT_EQ(plot.zoomState, 1);
    EXPECT_TRUE(plot.Toolbar2->isChecked());
}

TEST_F(PlotWindowTest, SpotHeightModeLoadsTheRangesOfThePointFile) {
    writePoints({{1, "S1", 1, 1, 11, 0}, {2, "S2", 2, 2, 12, 0}, {4, "S4", 4, 4, 14, 0}, {5, "S5", 5, 5, 15, 0},
                 {8, "S8", 8, 8, 18, 0}},
                8);
    // The first three lines are skipped whatever they hold, so a plain "h" is enough.
    writeLines("ContHyoukou.dat", {"h", "h", "h", "    1,     1, ～,     5,", "    2,     8, ～,     8,",
                                   ",,,,,,,,,*** DATA END ***"});
    // One break line in block form: D00 opens it, each B01 names a point by number and D99 ends
    // the data.
    writeLines("ContKessenData.dat", {"D00,1,\"1\",2,,", "B01,1,\"S1\",,", "B01,8,\"S8\",,", "D99,,"});
    frmGR_Kakuti& plot = open(17);
    ASSERT_TRUE(plot.isLoaded());
    std::vector<int32_t> numbers;
    for (const auto& e : plot.data.entries) numbers.push_back(e.number);
    EXPECT_EQ(numbers, (std::vector<int32_t>{1, 2, 4, 5, 8}));
    // The break line joins points 1 and 8 in dark green.
    const auto green = std::count_if(plot.Picture1->primitives().begin(), plot.Picture1->primitives().end(),
                                     [](const Primitive& p) { return p.kind == Kind::Line && p.color == ui::RGB(0, 128, 0); });
    EXPECT_EQ(green, 1);
    // Spot heights have point numbers: the area tool opens.
    plot.Toolbar7_ButtonClick();
    ASSERT_TRUE(plot.areaTool());
    EXPECT_TRUE(plot.areaTool()->isLoaded());
    EXPECT_EQ(site::gs().PlotTool, 119);
}

// Builds one record of Axialine.sav. The fields take 2 + 15 + 4 × 8 = 49 bytes, and spaces fill
// the record to 107. Records follow each other without a separator, so a record of another length
// would shift all those after it.
std::string axialine(int16_t code, const std::string& sta, double td, double x, double y) {
    text::RecordWriter w;
    w.i16(code);
    w.text(sta, 15);
    w.f64(0);
    w.f64(td);
    w.f64(x);
    w.f64(y);
    while (w.bytes().size() < 107) w.text(" ", 1);
    return w.bytes();
}

TEST_F(PlotWindowTest, CentrelineModeLabelsWidthStakesAndRefusesTheAreaTool) {
    writeBytes("Axialine.sav", axialine(0, "IP.1", 0, 1000, 2000) + axialine(5, "BP", 0, 1000, 2000) +
                                   axialine(1, "No.5", 100, 1100, 2000) + axialine(3, "R5.0", 100, 1100, 2005) +
                                   axialine(9, "EP", 150, 1150, 2000) + axialine(1, "No.8", 160, 1160, 2000));
    frmGR_Kakuti& plot = open(16);
    ASSERT_TRUE(plot.isLoaded());
    EXPECT_EQ(plot.Check2->text().toStdString(), "追加距離表示");
    std::vector<std::string> names;
    for (const auto& e : plot.data.entries) names.push_back(e.name);
    // The width stake "R5.0" takes the number of the station before it, No.5, and becomes "5R5.0".
    // Loading ends at EP, so the No.8 record after it does not appear.
    EXPECT_EQ(names, (std::vector<std::string>{"IP.1", "BP", "No.5", "5R5.0", "EP"}));
    EXPECT_EQ(drawn(Kind::Circle)[4].color, ui::RGB(255, 0, 255));  // the width stake

    // The distance tool is opened first so that the refusal below can be seen to close it.
    plot.Toolbar6_ButtonClick();
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", "中心線データの「面積測定」は、ここではできません。");
    plot.Toolbar7_ButtonClick();
    EXPECT_EQ(dialogs->records().at(0).icon, ui::Icon::Critical);
    EXPECT_FALSE(plot.distanceTool()->isLoaded());  // the distance tool closes all the same
    EXPECT_FALSE(plot.areaTool());
}

TEST_F(PlotWindowTest, AreaToolIsRefusedForTheDataWithoutPointNumbers) {
    const struct {
        int mode;
        const char* word;
    } cases[] = {{13, "標高点"}, {14, "基準点"}, {15, "回帰直線"}, {18, "横断座標"}};
    writeSmallSite();
    frmGR_Kakuti& plot = open(0);
    for (const auto& c : cases) {
        site::gs().PlotMode = static_cast<int16_t>(c.mode);  // the button reads the mode when pressed
        // Made anew for each case, so that every press has to raise its own box with the word for
        // that mode.
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", std::string(c.word) + "データの「面積測定」は、ここではできません。");
        plot.Toolbar7_ButtonClick();
    }
}

TEST_F(PlotWindowTest, ParcelsAreDrawnAndAPointNumberZeroIsReportedAtEachRedraw) {
    writeSmallSite();
    // Parcel 1 joins points 1, 2 and 4. Parcel 2 holds point number 0, which stops the drawing of
    // lines from there on but leaves parcel 1 in place.
    writeLines("Parcelmaker.dat", {"D00,1,\"画地1\",1,\"宅地\"", "B01,1,\"A1\",", "B01,2,\"B2\",", "B01,4,\"C4\",",
                                   "D99,", "D00,2,\"画地2\",2,\"畑\"", "B01,0,\"X\",", "D99,"});
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー",
                           "画地データ 画地2 路線に点番０が含まれています。\n\nこれ以降の、結線は表示されません。");
    frmGR_Kakuti& plot = open(11);
    ASSERT_TRUE(plot.isLoaded());
    const auto t = texts();
    // Parcel name and land use are drawn before the point names, so they are the first two texts.
    EXPECT_EQ(t[0], "画地1");
    EXPECT_EQ(t[1], "宅地");
    EXPECT_EQ(drawn(Kind::Text)[0].color, ui::RGB(192, 0, 192));
    const auto black = std::count_if(plot.Picture1->primitives().begin(), plot.Picture1->primitives().end(),
                                     [](const Primitive& p) { return p.kind == Kind::Line && p.color == 0u; });
    EXPECT_EQ(black, 3);  // the closed triangle
    // The data is checked again at every redraw, so a second box must be expected before the
    // button is pressed; the two records below are one from opening and one from here.
    dialogs->expectMessage(Answer::OK, "エラー", ::testing::HasSubstr("画地2"));
    plot.cmdHyouzi_Click();
    EXPECT_EQ(dialogs->records().size(), 2u);
}

TEST_F(PlotWindowTest, ControlNetworkMarksKnownPointsWithRings) {
    // Seven lines come before the first known point. The result file written next is empty, so
    // only the known points are left to draw.
    writeLines("T_KititenData.dat", {"b", "w", "    0,", "    0, Area =,  9", "    0,    m =,  1.000000", "    0,", "t",
                                     "    1, K1        ,     1000.000,     2000.000,    10.000,         ,",
                                     "    2, K2        ,     1100.000,     2000.000,    11.000,         ,"});
    writeBytes("T_Ho_Kek.sav", "");
    frmGR_Kakuti& plot = open(14);
    ASSERT_TRUE(plot.isLoaded());
    std::vector<double> radii;
    for (const auto& c : drawn(Kind::Circle))
        if (c.color == 0u) radii.push_back(c.radius);
    // The marks of radius 40 come first for both points, then four rings from 50 to 65 for each.
    // The colour test above keeps the north arrow's circle out of the list.
    EXPECT_EQ(radii, (std::vector<double>{40, 40, 50, 55, 60, 65, 50, 55, 60, 65}));
}

TEST_F(PlotWindowTest, DistanceAndAreaToolsShareThePlotState) {
    writeSmallSite();
    frmGR_Kakuti& plot = open(0);
    plot.Toolbar6_ButtonClick();
    frmG_Kyori* kyori = plot.distanceTool();
    ASSERT_TRUE(kyori && kyori->isLoaded());
    EXPECT_EQ(site::gs().PlotTool, 115);
    EXPECT_EQ(site::gs().CoordDecimals, 3);
    EXPECT_EQ(site::gs().InputRow, 0);
    // The total box stays open for typing because its content is the base for the next segment.
    EXPECT_FALSE(kyori->txtT->isEnabled());
    EXPECT_TRUE(kyori->txtTS->isEnabled());

    kyori->showSegment(10, 10);  // A to B
    kyori->showSegment(0, -5);   // B to C
    EXPECT_EQ(kyori->txtTS->text().toStdString(), "     19.142");
    // The total adds to the number the box shows, 14.142.
    EXPECT_DOUBLE_EQ(site::gs().DistanceTotal, 19.142);
    // The new number of decimals applies to texts made from now on, which is why the segment after
    // the clearing shows 5.000000 and the box before it does not change.
    kyori->Keta_6_Click();
    EXPECT_FALSE(kyori->Keta_3->isChecked());
    EXPECT_EQ(site::gs().CoordDecimals, 6);
    EXPECT_EQ(kyori->txtS->text().toStdString(), "      5.000");  // filled boxes keep their text
    kyori->cmdClear_Click();
    EXPECT_TRUE(kyori->txtTS->text().isEmpty());
    EXPECT_EQ(site::gs().DistanceTotal, 0);
    kyori->showSegment(3, 4);
    EXPECT_EQ(kyori->txtTS->text().toStdString(), "   5.000000");

    plot.Toolbar7_ButtonClick();
    // Only one tool is open at a time: opening the area tool unloads the distance tool, and
    // PlotTool moves from 115 to 119.
    EXPECT_FALSE(kyori->isLoaded());
    frmG_Area* area = plot.areaTool();
    ASSERT_TRUE(area && area->isLoaded());
    EXPECT_EQ(site::gs().PlotTool, 119);
    EXPECT_EQ(area->polygon().row, 1);
    area->Keta_6_Click();
    area->showArea({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    EXPECT_EQ(area->txtArea->text().toStdString(), " 100㎡");
    area->cmdEnd_Click();
    EXPECT_EQ(site::gs().PlotTool, 0);
    // Ending the area tool keeps the chosen decimals, while ending the distance tool below sets
    // them back to 0.
    EXPECT_EQ(site::gs().CoordDecimals, 6);

    plot.Toolbar6_ButtonClick();
    // The first kyori pointer is used again, so the plot must reopen the same tool object and not
    // make a new one.
    kyori->cmdEnd_Click();
    EXPECT_EQ(site::gs().PlotTool, 0);
    EXPECT_EQ(site::gs().CoordDecimals, 0);
}

TEST_F(PlotWindowTest, ClearingEraseThePickLineOfThePlot) {
    writeSmallSite();
    frmGR_Kakuti& plot = open(0);
    plot.Picture1->setDrawMode(ui::PictureBox::NotXorPen);
    plot.Picture1->Line(10, 20, 300, 400, ui::RGB(255, 0, 0));
    // The erase works from these stored ends, so they must match the line just drawn. A NotXorPen
    // line goes away when it is drawn a second time in the same place.
    site::gs().PickLine = {10, 20, 300, 400};
    site::gs().PickLineShown = -1;
    plot.Toolbar6_ButtonClick();
    plot.distanceTool()->cmdClear_Click();
    EXPECT_TRUE(plot.Picture1->overlay().empty());
    EXPECT_EQ(site::gs().PickLineShown, 0);
    // The normal pen must be back afterwards, or later drawing would mix with what is already in
    // the picture.
    EXPECT_EQ(plot.Picture1->DrawMode(), ui::PictureBox::CopyPen);
    // A second erase leaves the picture as it is.
    plot.distanceTool()->cmdClear_Click();
    EXPECT_TRUE(plot.Picture1->overlay().empty());
}

TEST_F(PlotWindowTest, ClosingThePlotWindowsTakesTheToolsAlongAndADeletedPlotIsNoLongerCurrent) {
    writeSmallSite();
    frmGR_Kakuti& plot = open(0);
    EXPECT_EQ(frmGR_Kakuti::current(), &plot);
    plot.Toolbar6_ButtonClick();
    ASSERT_TRUE(plot.distanceTool() && plot.distanceTool()->isLoaded());
    // Closes the windows without deleting them; plot_ still owns the object, so the reference
    // stays valid for the checks below.
    bas_Kakuti::UnloadPlotWindows();
    EXPECT_FALSE(plot.isLoaded());
    EXPECT_FALSE(plot.distanceTool() && plot.distanceTool()->isLoaded());

    // The plot made last is the current one; an older one going away leaves it so.
    auto newer = std::make_unique<frmGR_Kakuti>();
    EXPECT_EQ(frmGR_Kakuti::current(), newer.get());
    // The window being deleted may clear the current pointer only if it is itself the current one.
    plot_.reset();
    EXPECT_EQ(frmGR_Kakuti::current(), newer.get());
    newer.reset();
    EXPECT_EQ(frmGR_Kakuti::current(), nullptr);
    bas_Kakuti::UnloadPlotWindows();  // with no plot there is nothing to close
}

TEST_F(PlotWindowTest, MissingCentrelineResultShowsTheMessageAndNoWindow) {
    // No Axialine.sav is written, and the message names the calculation that has to be run first.
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", ::testing::HasSubstr("[ 中心線の計算 ]"));
    EXPECT_FALSE(open(16).isLoaded());
}

TEST_F(PlotWindowTest, ABadRecordEndsTheLoadingWithTheCommonErrorBox) {
    // Five bytes cannot fill a record of 107, so the first read fails.
    writeBytes("Axialine.sav", "short");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ");
    EXPECT_FALSE(open(16).isLoaded());
}

TEST_F(PlotWindowTest, SavesAPictureOfTheSite) {
    writeSmallSite();
    frmGR_Kakuti& plot = open(0);
    plot.Combo1->setCurrentIndex(3);  // "25m"
    plot.Combo1_Click();
    const auto png = folder() / "plot.png";
    ASSERT_TRUE(plot.Picture1->savePng(png.string()));
    // Shows only that a picture of some size was written; its content is checked in the next test.
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
}

// The saved picture itself: each mark, its name and the grid crosses stand where the map puts them.
TEST_F(PlotWindowTest, SavedPictureShowsMarksNamesAndGridInTheirPlaces) {
    writeSmallSite();
    frmGR_Kakuti& plot = open(0);
    plot.Combo1->setCurrentIndex(3);  // "25m"
    plot.Combo1_Click();
    const auto png = folder() / "plot.png";
    ASSERT_TRUE(plot.Picture1->savePng(png.string()));
    const QImage image(QString::fromStdString(png.string()));
    ASSERT_FALSE(image.isNull());
    const ui::PictureBox& box = *plot.Picture1;
    // Pixels of `colour` in the picture-unit rectangle (x, y)-(x + w, y + h).
    // A pixel of `colour` or of its smoothed edge on the white picture: black is any dark
    // grey, red and blue any tint in which that primary clearly leads (glyph edges of the
    // names are smoothed, and thin strokes may have no pixel of the pure colour).
    const auto looksLike = [](QRgb pixel, QRgb colour) {
        const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
        // For example, (100, 90, 80) counts as black: its largest part is below 110 and the parts
        // differ by 20.
        if (colour == qRgb(0, 0, 0))
            return std::max({r, g, b}) < 110 && std::max({r, g, b}) - std::min({r, g, b}) < 40;
        if (colour == qRgb(255, 0, 0))
            return r - std::max(g, b) > 60;
        // Every colour other than black and red is tested as blue, so a new colour needs its own
        // branch.
        return b - std::max(r, g) > 60;
    };
    // Turns picture units into pixels by the ratio of the box's scale to the image's size, so the
    // checks do not depend on the window's size. Rectangles that pass the edge are cut to the
    // image.
    const auto count = [&](double x, double y, double w, double h, QRgb colour) {
        const auto px = [&](double u) { return (u - box.ScaleLeft()) / box.ScaleWidth() * image.width(); };
        const auto py = [&](double u) { return (u - box.ScaleTop()) / box.ScaleHeight() * image.height(); };
        int n = 0;
        for (int j = std::max(0, int(py(y))); j <= std::min(image.height() - 1, int(py(y + h))); ++j)
            for (int i = std::max(0, int(px(x))); i <= std::min(image.width() - 1, int(px(x + w))); ++i)
                if (looksLike(image.pixel(i, j), colour)) ++n;
        return n;
    };
    const QRgb black = qRgb(0, 0, 0), red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255);
    const PicturePoint a1 = toPicture(plot.map, plot.orientation, 1000, 2000);
    const PicturePoint b2 = toPicture(plot.map, plot.orientation, 1060, 2090);
    const PicturePoint c4 = toPicture(plot.map, plot.orientation, 1030, 2050);
    // Rings: black for the plain point, red for kinds 1 and 21; none elsewhere.
    EXPECT_GT(count(a1.x - 45, a1.y - 45, 90, 90, black), 0);
    // The box of ±45 units holds the whole ring of radius 30 and stays clear of the name, which
    // starts 100 to the right.
    EXPECT_EQ(count(a1.x - 45, a1.y - 45, 90, 90, red), 0);
    EXPECT_GT(count(b2.x - 45, b2.y - 45, 90, 90, red), 0);
    EXPECT_GT(count(c4.x - 45, c4.y - 45, 90, 90, red), 0);
    // Names in blue right of and above each mark.
    for (const PicturePoint& p : {a1, b2, c4})
        EXPECT_GT(count(p.x + 100, p.y - 70, 450, 200, blue), 0) << p.x << "," << p.y;
    EXPECT_EQ(count(a1.x - 600, a1.y - 70, 450, 200, blue), 0);  // nothing on the left
    // A grid node away from the points carries a black cross; the middle of a cell stays blank.
    const PicturePoint node = toPicture(plot.map, plot.orientation, 1050, 2025);
    // One box is wide and flat and the other narrow and tall, so each stroke of the cross is
    // looked for separately.
    EXPECT_GT(count(node.x - 40, node.y - 15, 90, 30, black), 2);
    EXPECT_GT(count(node.x - 15, node.y - 40, 30, 90, black), 2);
    const PicturePoint cell = toPicture(plot.map, plot.orientation, 1037.5, 2012.5);
    // At 6000 / 90 units per metre a 25 m cell is about 1667 units wide, so ±100 about its middle
    // is far from the strokes, which reach 50 units at most.
    EXPECT_EQ(count(cell.x - 100, cell.y - 100, 200, 200, black), 0);
}

}  // namespace
}  // namespace zv::plot
