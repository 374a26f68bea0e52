// The mouse of the plot window: pointer coordinates, the rubber band, the zoom
// rectangle, the distance and area tools and the hand-over to the caller windows.
#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "contour/SpotHeightRanges.h"
#include "forms/CallerWindows.h"
#include "plot/bas_Kakuti.h"
#include "plot/frmGR_Kakuti.h"
#include "plot/PlotMeasure.h"
#include "plot/PlotPicking.h"
#include "PlotSiteFixture.h"
#include "site/Globals.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/PictureBox.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace zv::plot {
namespace {

using Kind = ui::PictureBox::Primitive::Kind;
using Primitive = ui::PictureBox::Primitive;

constexpr uint32_t kRed = ui::RGB(255, 0, 0);

// A caller window of the plot: the list boxes and the tab shown.
class FakeListCaller : public forms::PlotPickCallerWindow {
public:
    QListWidget* plotPickList(int number) override {
        switch (number) {
        case 1: return &List1;
        case 3: return &List3;
        case 4: return &List4;
        case 5: return &List5;
        default: return nullptr;
        }
    }
    int plotPickTab() override { return tab; }
    std::vector<std::string> lines(const QListWidget& list) const {
        std::vector<std::string> out;
        for (int i = 0; i < list.count(); ++i) out.push_back(list.item(i)->text().toStdString());
        return out;
    }

    QListWidget List1, List3, List4, List5;
    int tab = 0;
    forms::CallerRegistration<PlotPickCallerWindow> reg;
};

class PlotPickingTest : public zv::forms::testing::PlotSiteTest {
protected:
    void SetUp() override {
        PlotSiteTest::SetUp();
        // A square of 10 m sides (1 to 4) and two more points.
        writePoints({{1, "P", 1000, 2000, 0, 0},
                     {2, "Q", 1000, 2010, 0, 0},
                     {3, "R", 1010, 2010, 0, 0},
                     {4, "S", 1010, 2000, 0, 0},
                     {5, "B", 1030, 2040, 0, 0},
                     {6, "C", 1030, 2060, 0, 0}},
                    6);
    }
    void TearDown() override {
        plot_.reset();
        PlotSiteTest::TearDown();
    }
    frmGR_Kakuti& open(int mode) {
        site::gs().PlotMode = static_cast<int16_t>(mode);
        site::gs().InputRow = 1;
        plot_ = std::make_unique<frmGR_Kakuti>();
        plot_->showModeless();
        return *plot_;
    }
    PicturePoint at(int pointNo) const {
        const PlotEntry& e = plot_->data.entries.at(static_cast<size_t>(pointNo - 1));
        return toPicture(plot_->map, plot_->orientation, e.X, e.Y);
    }
    void moveTo(double x, double y) { plot_->Picture1_MouseMove(0, 0, x, y); }
    // Moves to the point, presses and releases there, as a click does.
    void click(int pointNo) {
        const PicturePoint p = at(pointNo);
        moveTo(p.x, p.y);
        plot_->Picture1_MouseDown(1, 0, p.x, p.y);
        plot_->Picture1_MouseUp(1, 0, p.x, p.y);
    }
    std::vector<Primitive> overlay(Kind kind) const {
        std::vector<Primitive> out;
        for (const auto& p : plot_->Picture1->overlay())
            if (p.kind == kind) out.push_back(p);
        return out;
    }
    static bool sameLine(const Primitive& p, double x1, double y1, double x2, double y2) {
        return std::abs(p.x1 - x1) < 0.01 && std::abs(p.y1 - y1) < 0.01 && std::abs(p.x2 - x2) < 0.01 &&
               std::abs(p.y2 - y2) < 0.01;
    }

    std::unique_ptr<frmGR_Kakuti> plot_;
};

TEST_F(PlotPickingTest, PointerShowsItsCoordinates) {
    frmGR_Kakuti& plot = open(0);
    const PicturePoint p = at(5);
    moveTo(p.x, p.y);
    EXPECT_EQ(plot.lbl_X->text().toStdString(), "X =" + calc::fun_Dbl_Format::Dbl_Format(1030, 12, 3));
    EXPECT_EQ(plot.lbl_Y->text().toStdString(), "Y =" + calc::fun_Dbl_Format::Dbl_Format(2040, 12, 3));
    EXPECT_EQ(plot.lbl_X->text().toStdString(), "X =   1 030.000");
}

TEST_F(PlotPickingTest, RubberBandFollowsThePointerFromTheLastPick) {
    frmGR_Kakuti& plot = open(0);
    const PicturePoint a = at(1), b = at(5);
    click(1);
    EXPECT_EQ(site::gs().PickLineShown, -1);
    EXPECT_EQ(plot.pickCount, 1);
    EXPECT_TRUE(plot.Picture1->overlay().empty());   // no move yet: nothing drawn

    moveTo(a.x + 300, a.y + 200);
    moveTo(a.x + 500, a.y - 100);
    auto lines = overlay(Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(sameLine(lines[0], a.x, a.y, a.x + 500, a.y - 100));
    EXPECT_EQ(lines[0].color, kRed);
    const auto& L = site::gs().PickLine;
    EXPECT_FLOAT_EQ(L[0], static_cast<float>(a.x));
    EXPECT_FLOAT_EQ(L[2], static_cast<float>(a.x + 500));
    EXPECT_FLOAT_EQ(L[3], static_cast<float>(a.y - 100));

    // The next pick leaves the segment to it and starts a new band there.
    click(5);
    moveTo(b.x - 200, b.y);
    lines = overlay(Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(sameLine(lines[0], a.x, a.y, b.x, b.y));
    EXPECT_TRUE(sameLine(lines[1], b.x, b.y, b.x - 200, b.y));
    EXPECT_EQ(plot.pickCount, 1);   // with InputRow at 1 every pick starts a fresh chain

    // Erasing takes the band away, the segment stays until the next redraw.
    bas_Kakuti::ErasePickLine(plot);
    lines = overlay(Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(sameLine(lines[0], a.x, a.y, b.x, b.y));
    EXPECT_EQ(site::gs().PickLineShown, 0);
    plot.cmdHyouzi_Click();
    EXPECT_TRUE(plot.Picture1->overlay().empty());
}

TEST_F(PlotPickingTest, ClickBesideEveryPointKeepsTheBandFollowing) {
    frmGR_Kakuti& plot = open(0);
    const PicturePoint a = at(1);
    click(1);
    site::gs().InputRow = 2;   // a list being filled: the chain goes on
    plot.Picture1_MouseDown(1, 0, 8900, 100);
    moveTo(8800, 200);
    const auto lines = overlay(Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(sameLine(lines[0], a.x, a.y, 8800, 200));
    EXPECT_EQ(plot.pickCount, 1);
}

TEST_F(PlotPickingTest, EraseRightAfterAPickLeavesNothingBehind) {
    frmGR_Kakuti& plot = open(0);
    click(1);
    plot.Toolbar2_ButtonClick();   // erases the pick line first
    EXPECT_TRUE(plot.Picture1->overlay().empty());
    EXPECT_EQ(site::gs().PickLineShown, 0);
}

// A grid choice redraws without erasing the pick line first: the plot must still go onto
// the picture, not into the inverting overlay of the rubber band, where two identical
// marks (the same point registered twice) would take each other away.
TEST_F(PlotPickingTest, GridChoiceAfterAClickDrawsThePlotOnThePicture) {
    writePoints({{1, "P", 1003, 2004, 0, 0}, {2, "P", 1003, 2004, 0, 0}, {3, "R", 1010, 2010, 0, 0}}, 3);
    frmGR_Kakuti& plot = open(0);
    click(3);   // the pick leaves the inverting pen of the rubber band set
    moveTo(100, 100);
    plot.Combo1->setCurrentIndex(3);   // "25m"
    plot.Combo1_Click();
    int marks = 0;
    for (const auto& p : plot.Picture1->primitives())
        if (p.kind == Kind::Circle && p.fillStyle == ui::PictureBox::FillSolid) ++marks;
    EXPECT_EQ(marks, 3);
    EXPECT_TRUE(plot.Picture1->overlay().empty());
    // Both marks of the twice-registered point show on the saved picture.
    const QImage image = plot.Picture1->render();
    const PicturePoint p = at(1);
    int black = 0;
    for (int j = 0; j < image.height(); ++j)
        for (int i = 0; i < image.width(); ++i) {
            const double x = plot.Picture1->toUserX(i), y = plot.Picture1->toUserY(j);
            if (std::abs(x - p.x) <= 45 && std::abs(y - p.y) <= 45 && (image.pixel(i, j) & 0xFFFFFF) == 0) ++black;
        }
    EXPECT_GT(black, 0);
    // The band still follows the pointer from the last pick.
    moveTo(200, 200);
    EXPECT_EQ(overlay(Kind::Line).size(), 1u);
}

TEST_F(PlotPickingTest, ZoomRectangleSetsTheViewInEitherDirection) {
    for (int reversed = 0; reversed < 2; ++reversed) {
        frmGR_Kakuti& plot = open(0);
        const double x1 = reversed ? 6000 : 3000, y1 = reversed ? 4000 : 2000;
        const double x2 = reversed ? 3000 : 6000, y2 = reversed ? 2000 : 4000;
        plot.Toolbar2_ButtonClick();
        EXPECT_TRUE(plot.Toolbar2->isChecked());
        plot.Picture1_MouseDown(1, 0, x1, y1);
        moveTo(4000, 3000);
        moveTo(x2, y2);
        const auto boxes = overlay(Kind::Box);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(sameLine(boxes[0], x1, y1, x2, y2));
        EXPECT_EQ(boxes[0].color, kRed);

        const PlotExtent expected = zoomWindow(plot.map, plot.orientation, 3000, 2000, 6000, 4000);
        plot.Picture1_MouseUp(1, 0, x2, y2);
        EXPECT_DOUBLE_EQ(plot.view.xMin, expected.xMin);
        EXPECT_DOUBLE_EQ(plot.view.xMax, expected.xMax);
        EXPECT_DOUBLE_EQ(plot.view.yMin, expected.yMin);
        EXPECT_DOUBLE_EQ(plot.view.yMax, expected.yMax);
        EXPECT_EQ(plot.zoomState, 0);
        EXPECT_FALSE(plot.Toolbar2->isChecked());
        EXPECT_EQ(site::gs().PickLineShown, 0);
        EXPECT_EQ(plot.Picture1->DrawMode(), ui::PictureBox::CopyPen);
        EXPECT_TRUE(plot.Picture1->overlay().empty());
    }
}

TEST_F(PlotPickingTest, DistanceToolMeasuresEachSegmentAndTheTotal) {
    frmGR_Kakuti& plot = open(0);
    site::gs().InputRow = 7;   // a list window's row: the tool keeps its own count
    plot.Toolbar6_ButtonClick();
    frmG_Kyori* tool = plot.distanceTool();
    ASSERT_TRUE(tool && tool->isLoaded());
    EXPECT_EQ(distanceMeasureRow(), 0);

    click(1);   // the start
    EXPECT_EQ(distanceMeasureRow(), 1);
    EXPECT_EQ(site::gs().InputRow, 7);
    EXPECT_TRUE(tool->txtS->text().isEmpty());
    click(5);   // 30 north, 40 east: 50 m
    EXPECT_EQ(tool->txtS->text().toStdString(), calc::fun_Dbl_Format2::Dbl_Format2(50, 11, 3));
    EXPECT_EQ(tool->txtTS->text().toStdString(), calc::fun_Dbl_Format2::Dbl_Format2(50, 11, 3));
    EXPECT_EQ(tool->txtT->text().toStdString(), angleText(53.13010235415598, 0));
    click(6);   // 20 m east of B
    EXPECT_EQ(tool->txtS->text().toStdString(), calc::fun_Dbl_Format2::Dbl_Format2(20, 11, 3));
    EXPECT_EQ(tool->txtTS->text().toStdString(), calc::fun_Dbl_Format2::Dbl_Format2(70, 11, 3));
    EXPECT_DOUBLE_EQ(site::gs().DistanceTotal, 70);

    // A number typed into the total box is the base of the total.
    tool->txtTS->setText("100");
    click(5);
    EXPECT_EQ(tool->txtTS->text().toStdString(), calc::fun_Dbl_Format2::Dbl_Format2(120, 11, 3));

    // A typed total that is no number is refused naming the box, never read as its leading
    // 12; the segment waits, and is measured from the same start once the total is mended.
    namespace keyboard = ui::testing::keyboard;
    tool->activateWindow();
    keyboard::clickInto(tool->txtTS);
    keyboard::retypeInto(tool->txtTS, "12,5");
    {
        ui::testing::ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr("「追加距離」の 「12,5」"));
        click(6);
        EXPECT_EQ(tool->txtTS->text().toStdString(), "12,5");
        EXPECT_TRUE(keyboard::hasFocus(tool->txtTS));
    }
    keyboard::retypeInto(tool->txtTS, "１００");
    click(6);
    EXPECT_EQ(tool->txtTS->text().toStdString(), calc::fun_Dbl_Format2::Dbl_Format2(120, 11, 3));
}

TEST_F(PlotPickingTest, ADistanceMeasuredBetweenTwoRoutePicksLeavesTheRouteAlone) {
    FakeListCaller caller;
    caller.reg.set(forms::plotPickFormCallers(), 6, &caller);
    frmGR_Kakuti& plot = open(0);
    site::gs().PlotMode = 14;
    site::gs().PlotPickForm = 6;
    click(1);
    plot.Toolbar6_ButtonClick();
    click(5);
    click(6);
    EXPECT_EQ(plot.distanceTool()->txtS->text().toStdString(), calc::fun_Dbl_Format2::Dbl_Format2(20, 11, 3));
    plot.distanceTool()->cmdEnd_Click();
    click(2);
    EXPECT_EQ(site::gs().PlotPickStations[1][1], "P         ");
    EXPECT_EQ(site::gs().PlotPickStations[2][1], "Q         ");
    EXPECT_EQ(site::gs().PlotPickStations[3][1], "");
    EXPECT_EQ(site::gs().InputRow, 3);
    EXPECT_EQ(caller.lines(caller.List1), (std::vector<std::string>{"P         ", "Q         "}));
}

// Picks of the area tool by point number, and the text it shows.
struct PlotAreaCase {
    std::vector<int> picks;
    std::string area;
};

class PlotAreaTest : public PlotPickingTest, public ::testing::WithParamInterface<PlotAreaCase> {};

TEST_P(PlotAreaTest, ClosingOnTheFirstPointShowsTheArea) {
    frmGR_Kakuti& plot = open(0);
    plot.Toolbar7_ButtonClick();
    frmG_Area* tool = plot.areaTool();
    ASSERT_TRUE(tool && tool->isLoaded());
    for (int n : GetParam().picks) click(n);
    EXPECT_EQ(tool->txtArea->text().toStdString(), GetParam().area);
    EXPECT_EQ(tool->polygon().row, 1);
    EXPECT_EQ(tool->polygon().list[2], "");
    EXPECT_EQ(site::gs().PickLineShown, 0);
}

INSTANTIATE_TEST_SUITE_P(Polygons, PlotAreaTest,
                         ::testing::Values(PlotAreaCase{{1, 2, 3, 4, 1}, " 100㎡"},      // the 10 m square
                                           PlotAreaCase{{1, 2, 3, 3, 4, 1}, " 100㎡"},   // a corner twice in a row
                                           PlotAreaCase{{1, 2, 1}, " 0㎡"},              // two points
                                           PlotAreaCase{{1, 1}, " 0㎡"}));               // one point

TEST_F(PlotPickingTest, AreaToolStartsANewPolygonAfterClosing) {
    frmGR_Kakuti& plot = open(0);
    plot.Toolbar7_ButtonClick();
    for (int n : {1, 2, 3, 4, 1}) click(n);
    click(2);
    EXPECT_TRUE(plot.areaTool()->txtArea->text().isEmpty());
    for (int n : {3, 4, 2}) click(n);
    EXPECT_EQ(plot.areaTool()->txtArea->text().toStdString(), " 50㎡");
}

// After a polygon is dropped for its length, its rows are still there; starting again on
// its first corner begins a new polygon rather than "closing" one that has no corner.
TEST_F(PlotPickingTest, AreaToolStartsAgainOnTheFirstCornerOfADroppedPolygon) {
    frmGR_Kakuti& plot = open(0);
    plot.Toolbar7_ButtonClick();
    frmG_Area* tool = plot.areaTool();
    ASSERT_TRUE(tool && tool->isLoaded());
    click(1);
    click(2);
    tool->polygon().row = 500;   // as after 498 more corners
    {
        ui::testing::ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "エラー", " DATA OVER FLOW  Max=500点");
        click(3);
    }
    ASSERT_EQ(tool->polygon().row, 1);
    click(1);
    EXPECT_TRUE(tool->txtArea->text().isEmpty());
    EXPECT_EQ(tool->polygon().row, 2);
    for (int n : {2, 3, 4, 1}) click(n);
    EXPECT_EQ(tool->txtArea->text().toStdString(), " 100㎡");
}

TEST_F(PlotPickingTest, ParcelPicksFillTheCallersListAndTheSharedRows) {
    FakeListCaller caller;
    caller.reg.set(forms::plotModeCallers(), 11, &caller);
    frmGR_Kakuti& plot = open(11);
    click(2);
    click(5);
    EXPECT_EQ(plot.pickCount, 2);   // the list goes on, so does the chain of picks
    EXPECT_EQ(caller.lines(caller.List3), (std::vector<std::string>{"    2|Q              ", "    5|B              "}));
    EXPECT_EQ(site::gs().AreaPickList[1], "    2");
    EXPECT_EQ(site::gs().AreaPickNames[2], "B              ");
    EXPECT_EQ(site::gs().InputRow, 3);
}

// The tools measure on rows of their own: a break line being entered keeps the points
// picked before a tool was opened, used, cleared and closed, and goes on after them.
TEST_F(PlotPickingTest, MeasuringHalfwayThroughABreakLineKeepsItsPoints) {
    contour::writeSpotHeightRanges(site::gs().GenbaFolder, "W", {{"1", "6"}});
    FakeListCaller caller;
    caller.reg.set(forms::plotModeCallers(), 17, &caller);
    frmGR_Kakuti& plot = open(17);
    click(1);
    click(2);

    plot.Toolbar7_ButtonClick();
    for (int n : {3, 4}) click(n);
    plot.areaTool()->cmdClear_Click();
    for (int n : {3, 4, 5, 3}) click(n);
    EXPECT_EQ(plot.areaTool()->txtArea->text().toStdString(), " 100㎡");
    plot.Toolbar6_ButtonClick();
    click(6);
    click(5);
    plot.distanceTool()->cmdClear_Click();
    plot.distanceTool()->cmdEnd_Click();

    click(5);
    EXPECT_EQ(caller.lines(caller.List3),
              (std::vector<std::string>{"    1|P              ", "    2|Q              ", "    5|B              "}));
    EXPECT_EQ(site::gs().InputRow, 4);
    EXPECT_EQ(site::gs().AreaPickList[1], "    1");
    EXPECT_EQ(site::gs().AreaPickList[2], "    2");
    EXPECT_EQ(site::gs().AreaPickNames[3], "B              ");
}

TEST_F(PlotPickingTest, StationPicksMarkTheStationAndFillTheSimpleNetworkPairs) {
    FakeListCaller caller;
    caller.reg.set(forms::plotPickFormCallers(), 4, &caller);
    frmGR_Kakuti& plot = open(0);
    // The control-point network's picking, on the points of this site.
    site::gs().PlotMode = 14;
    site::gs().PlotPickForm = 4;
    site::gs().PlotPickSlot = 1;
    const size_t drawnBefore = plot.Picture1->primitives().size();
    for (int n : {1, 2, 3, 4}) click(n);
    EXPECT_EQ(caller.lines(caller.List1), (std::vector<std::string>{"P         | Q         ", "R         | S         "}));
    EXPECT_EQ(site::gs().InputRow, 3);

    const auto& drawn = plot.Picture1->primitives();
    std::vector<Primitive> marks(drawn.begin() + static_cast<std::ptrdiff_t>(drawnBefore), drawn.end());
    ASSERT_EQ(marks.size(), 4u);
    EXPECT_EQ(marks[0].kind, Kind::Circle);
    EXPECT_EQ(marks[0].radius, 30);
    EXPECT_EQ(marks[0].fillStyle, ui::PictureBox::FillSolid);
    EXPECT_EQ(marks[0].fillColor, ui::QBColor(9));   // PlotMarkColor 1: blue
    EXPECT_EQ(marks[0].color, ui::RGB(0, 0, 0));
    EXPECT_EQ(marks[0].drawMode, ui::PictureBox::CopyPen);
}

TEST_F(PlotPickingTest, StationPickWithoutItsWindowIsStillStored) {
    open(0);
    site::gs().PlotMode = 14;
    site::gs().PlotPickForm = 3;
    click(6);
    EXPECT_EQ(site::gs().PlotPickStations[1][1], "C         ");
    EXPECT_EQ(site::gs().InputRow, 2);
}

TEST_F(PlotPickingTest, StationListOverflowShowsItsMessageAndKeepsThePick) {
    FakeListCaller caller;
    caller.reg.set(forms::plotPickFormCallers(), 1, &caller);
    open(0);
    site::gs().PlotMode = 14;
    site::gs().PlotPickForm = 1;
    site::gs().InputRow = 101;
    ui::testing::ScopedDialogs dialogs;
    dialogs->expectMessage(ui::Answer::OK, "エラー", "計算点 Over Flow Max=100点");
    click(1);
    EXPECT_EQ(dialogs->records().at(0).icon, ui::Icon::Critical);
    EXPECT_EQ(caller.lines(caller.List1).back(), "P         ");
    EXPECT_EQ(caller.List1.count(), 13);
}

// Another program's entry window that takes the plot's picks into its list.
class EntryWindowCaller : public ui::Form, public forms::PlotPickCallerWindow {
public:
    EntryWindowCaller() { List3 = ui::makeList(this, "List3", {120, 120, 2400, 1800}); }
    QListWidget* plotPickList(int number) override { return number == 3 ? List3 : nullptr; }
    QListWidget* List3 = nullptr;
    forms::CallerRegistration<PlotPickCallerWindow> reg;
};

// The red lines of a window's picks (the trail from point to point and the line to the
// pointer) go with the window that took them, whichever it is, closed by its close box; the
// plot itself stays, and the picks stop going to a closed tool.
TEST_F(PlotPickingTest, TheRedLinesOfThePicksGoWithTheirWindow) {
    const struct {
        const char* window;
        int mode;
    } cases[] = {{"distance tool", 0}, {"area tool", 0}, {"parcel entry window", 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        EntryWindowCaller caller;
        frmGR_Kakuti& plot = open(c.mode);
        ui::Form* window = &caller;
        if (c.mode == 11) {
            caller.showModeless();
            caller.reg.set(forms::plotModeCallers(), 11, &caller);
        } else if (std::string(c.window) == "distance tool") {
            plot.Toolbar6_ButtonClick();
            window = plot.distanceTool();
        } else {
            plot.Toolbar7_ButtonClick();
            window = plot.areaTool();
        }
        ASSERT_NE(window, nullptr);
        const size_t drawn = plot.Picture1->primitives().size();
        click(1);
        click(5);
        const PicturePoint b = at(5);
        moveTo(b.x - 200, b.y);
        ASSERT_FALSE(plot.Picture1->overlay().empty());
        window->close();
        EXPECT_TRUE(plot.Picture1->overlay().empty());
        EXPECT_EQ(plot.Picture1->primitives().size(), drawn);
        EXPECT_EQ(site::gs().PlotTool, 0);
        moveTo(b.x - 400, b.y);
        EXPECT_TRUE(plot.Picture1->overlay().empty());
    }
}

}  // namespace
}  // namespace zv::plot
