// The section graphics window as a surveyor uses it: opening without results, stepping
// through the stations of the river sections, what a station's drawing holds, the frame on
// whole metres, the zoom buttons and the dragged rectangle, and the route variant's
// numbers and ticks.
#include "corridor/forms/frmGR_Oudan.h"
#include "corridor/forms/SectionGraphics.h"
#include "corridor/ResultHeads.h"
#include "SectionResultSamples.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "ui/Colors.h"
#include "ui/PictureBox.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>

namespace zv::corridor::forms {
namespace {

using Kind = ui::PictureBox::Primitive::Kind;
using ui::Answer;
using ui::Icon;

// The drawn lines carry no name, so the tests tell them apart by exact colour. One colour can
// serve several things: kWater is used for the water surface and the area-range lines, kPost for
// pile posts and for the station lines of a profile.
constexpr uint32_t kBlack = ui::RGB(0, 0, 0);
constexpr uint32_t kHighWater = ui::RGB(225, 0, 0);
constexpr uint32_t kWater = ui::RGB(0, 225, 225);
constexpr uint32_t kPost = ui::RGB(0, 0, 225);

class SectionGraphicsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        site::resetState();
        site::gs().GenbaFolder = temp_.path().string() + "/";
    }
    void TearDown() override
    {
        // Opened with a null parent, so the window is deleted by the fixture. The pointer is null
        // if the test opened none or deleted it itself.
        delete window_.data();
        site::resetState();
    }
    // The result files have to be written before this call, because without them
    // showSectionGraphics returns null. The tests use survey 2 with view 2 for river sections and
    // view 1 for the river profile, 3 with 2 for soundings, and 1 with view 1 or 3 for the route
    // and the indirect profile.
    frmGR_Oudan& open(int16_t survey, int16_t view, SectionGraphicsOptions o = {})
    {
        window_ = showSectionGraphics(nullptr, survey, view, o);
        EXPECT_TRUE(window_);
        return *window_;
    }
    const std::vector<ui::PictureBox::Primitive>& drawn() const { return window_->Picture1->primitives(); }
    // Keeps the drawing order, which tests rely on when they pick a line by its index.
    std::vector<ui::PictureBox::Primitive> lines(uint32_t color) const
    {
        std::vector<ui::PictureBox::Primitive> out;
        for (const auto& p : drawn())
            if (p.kind == Kind::Line && p.color == color)
                out.push_back(p);
        return out;
    }
    std::vector<std::string> texts(double top) const
    {
        std::vector<std::string> out;
        for (const auto& p : drawn())
            if (p.kind == Kind::Text && std::fabs(p.y1 - top) < 1e-6)
                out.push_back(p.text);
        return out;
    }
    // Compares the whole text, leading blank included: " 35000" is found, "35000" would not be.
    bool hasText(const std::string& t) const
    {
        return std::any_of(drawn().begin(), drawn().end(), [&](const auto& p) { return p.kind == Kind::Text && p.text == t; });
    }
    std::string label(QLabel* l) const { return l->text().toStdString(); }

    testing_support::TempFolder temp_;
    ui::testing::ScopedDialogs dialogs_;
    QPointer<frmGR_Oudan> window_;
};

TEST_F(SectionGraphicsWindowTest, WithoutTheRiverResultsTheWindowSaysSoAndCloses)
{
    dialogs_->expectMessage(Answer::OK, "エラー",
                            "河川横断の結果ファイルがありません。\n\n「河川横断計算」からやり直してください。");
    // The folder is empty, so the opener has nothing to show: it reports the error, sets AbortFlag
    // and hands back no window.
    EXPECT_EQ(showSectionGraphics(nullptr, 2, 2), nullptr);
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_EQ(dialogs_->records().at(0).icon, Icon::Critical);
}

TEST_F(SectionGraphicsWindowTest, StationsStepOneByOneAndTheEndGoesBackToTheFirst)
{
    testing_support::writeRiverSections(temp_.path());
    frmGR_Oudan& w = open(2, 2);
    EXPECT_EQ(w.caption(), "横断面グラフィックス");
    // Opening reads the stations but draws nothing; the first press of the display button does
    // that.
    EXPECT_TRUE(drawn().empty());
    EXPECT_EQ(w.txtRD_Sokuten->text().toStdString(), "NO.1");

    w.cmdHyouzi->click();
    EXPECT_EQ(label(w.lblSokuten), "NO.1");
    EXPECT_EQ(label(w.lblDate), "2024.05.12");
    // The box names the station that the next press will show, so after NO.1 it already holds
    // NO.2.
    EXPECT_EQ(w.txtRD_Sokuten->text().toStdString(), "NO.2");
    w.cmdHyouzi->click();
    EXPECT_EQ(label(w.lblSokuten), "NO.2");
    // An empty box after the last station is the mark for the end: the next press finds nothing to
    // show and starts over.
    EXPECT_EQ(w.txtRD_Sokuten->text().toStdString(), "");
    EXPECT_FALSE(drawn().empty());

    // After the last station the next press clears the picture and starts over.
    dialogs_->expectMessage(Answer::OK, "横断面グラフィックス", "表示が終了しました。");
    w.cmdHyouzi->click();
    // The end of the stations is reported as information, unlike the critical box for missing
    // results.
    EXPECT_EQ(dialogs_->records().back().icon, Icon::Information);
    EXPECT_TRUE(drawn().empty());
    EXPECT_EQ(label(w.lblSokuten), "");
    EXPECT_EQ(w.txtRD_Sokuten->text().toStdString(), "NO.1");

    // A station that is not in the file ends alike.
    w.txtRD_Sokuten->setText("NO.7");
    dialogs_->expectMessage(Answer::OK, "横断面グラフィックス", "表示が終了しました。");
    w.cmdHyouzi->click();
    EXPECT_TRUE(drawn().empty());
    EXPECT_EQ(w.txtRD_Sokuten->text().toStdString(), "NO.1");
}

TEST_F(SectionGraphicsWindowTest, ARiverStationShowsItsPilesLowestBedHighWaterAndWaterSurface)
{
    testing_support::writeRiverSections(temp_.path());
    frmGR_Oudan& w = open(2, 2);
    w.cmdHyouzi->click();
    const auto& m = w.map;

    // Four piles (left bank, two water edges, right bank), each a post and a bar.
    EXPECT_EQ(lines(kPost).size(), 8u);
    EXPECT_EQ(label(w.lblLP), "  12.350");
    EXPECT_EQ(label(w.lblRP), "  12.550");
    EXPECT_TRUE(hasText("左岸杭"));
    EXPECT_TRUE(hasText("右岸杭"));
    EXPECT_TRUE(hasText("12"));
    // The banks are labelled with their names, so their code must not appear as text, while the
    // number 12 is printed as it stands.
    EXPECT_FALSE(hasText("63"));
    EXPECT_EQ(label(w.lblSaisin), "最低河床高 =    7.60");

    // The high water level of NO.1's own marker row across the wet stretch.
    const auto hw = lines(kHighWater);
    // Stops the test here if the line is missing, since the checks below index the first element.
    ASSERT_EQ(hw.size(), 1u);
    EXPECT_NEAR(hw[0].y1, m.py(11.2), 1e-9);
    EXPECT_NEAR(hw[0].y2, m.py(11.2), 1e-9);
    EXPECT_EQ(label(w.lblPHWL), "H.W.L= 11.200");

    // Water surface from 20.5 to 44.0 at 10.0, beside the two area-range lines.
    const auto water = lines(kWater);
    ASSERT_EQ(water.size(), 3u);
    // The surface is the level one of the three lines. Exact comparison works because both its
    // ends are mapped from the same height.
    const auto surface = std::find_if(water.begin(), water.end(), [](const auto& l) { return l.y1 == l.y2; });
    ASSERT_NE(surface, water.end());
    EXPECT_NEAR(surface->x1, m.px(20.5), 1e-9);
    EXPECT_NEAR(surface->x2, m.px(44.0), 1e-9);
    EXPECT_NEAR(surface->y1, m.py(10.0), 1e-9);
}

TEST_F(SectionGraphicsWindowTest, TheFrameEndsOnWholeMetresAndTheTopTickIsDrawn)
{
    testing_support::writeRiverSections(temp_.path());
    frmGR_Oudan& w = open(2, 2);
    w.cmdHyouzi->click();
    // FitRange spreads the range over 7400 picture units, while the frame spans 8600, from 200 to
    // 8800. Scaling the range by 7400/8600 therefore makes the frame 74.6 m wide: 50 - 37.3 = 12.7
    // on the left and 50 + 37.3 = 87.3 on the right.
    const double width = 74.6 * 7400 / 8600;
    w.FitRange(50 - width / 2, 9, 50 + width / 2, 10);
    const auto& m = w.map;
    // Checks the set-up itself, so a change of the picture's margins stops the test here and not
    // at a puzzling line position.
    ASSERT_NEAR(m.xOf(200), 12.7, 1e-9);
    ASSERT_NEAR(m.xOf(8800), 87.3, 1e-9);
    // Picture units grow downwards, so 5600 is the bottom and 400 the top. Both heights are
    // rounded down to a whole metre, and the bottom one is mapped back to the picture.
    const double pyB = m.py(std::floor(m.yOf(5600)));
    const double iyT = std::floor(m.yOf(400));
    const auto black = lines(kBlack);
    // Left side, bottom, right side; no top line.
    ASSERT_GE(black.size(), 3u);
    // Both sides are rounded down: 12.7 moves out to 12, while 87.3 moves in to 87.
    EXPECT_NEAR(black[0].x1, m.px(12), 1e-9);
    EXPECT_NEAR(black[1].y1, pyB, 1e-9);
    EXPECT_NEAR(black[2].x1, m.px(87), 1e-9);
    // The top tick is a level line that starts on the left side at the highest whole metre; with
    // no top line drawn it can't be mistaken for the frame.
    const bool topTick = std::any_of(black.begin(), black.end(), [&](const auto& l) {
        return l.y1 == l.y2 && std::fabs(l.y1 - m.py(iyT)) < 1e-9 && std::fabs(l.x1 - m.px(12)) < 1e-9;
    });
    EXPECT_TRUE(topTick);
}

TEST_F(SectionGraphicsWindowTest, AClickWithoutADragAndAnUnknownExaggerationKeepThePicture)
{
    testing_support::writeRiverSections(temp_.path());
    frmGR_Oudan& w = open(2, 2);
    // Before anything is drawn the zoom buttons and a click draw nothing.
    w.Toolbar3->click();
    w.Picture1_MouseDown(1, 0, 3000, 2000);
    w.Picture1_MouseUp(1, 0, 3000, 2000);
    EXPECT_TRUE(drawn().empty());

    w.cmdHyouzi->click();
    // Copies, not references: a redraw would replace the window's own list and map, and the
    // comparisons would then hold whatever happened.
    const auto before = drawn();
    const auto mapBefore = w.map;
    w.Toolbar2->click();
    w.Picture1_MouseDown(1, 0, 3000, 2000);
    w.Picture1_MouseUp(1, 0, 3000, 2000);
    EXPECT_EQ(drawn(), before);
    // A drag straight down is 600 units high but has no width. It spans no range to fit, so it has
    // to count as no drag at all.
    w.Picture1_MouseDown(1, 0, 3000, 2000);
    w.Picture1_MouseMove(1, 0, 3000, 2600);
    w.Picture1_MouseUp(1, 0, 3000, 2600);
    EXPECT_EQ(drawn(), before);
    EXPECT_EQ(w.map.s, mapBefore.s);
    EXPECT_TRUE(w.Picture1->overlay().empty());

    // 1:7 isn't one of the offered scales, so the picture and the exaggeration in use stay as they
    // were.
    w.Combo1->setEditText("1:7");
    w.Combo1_Click();
    EXPECT_EQ(drawn(), before);
    EXPECT_EQ(w.map.E, mapBefore.E);
}

TEST_F(SectionGraphicsWindowTest, ADraggedRectangleFillsThePictureAndTheButtonsZoomAboutTheCentre)
{
    testing_support::writeRiverSections(temp_.path());
    frmGR_Oudan& w = open(2, 2);
    w.cmdHyouzi->click();
    // A copy of the map before zooming; the dragged corners have to be converted with the scale
    // that was valid during the drag.
    const auto m = w.map;
    // Switches the mouse to dragging a rectangle; the button stays checked while that mode is on.
    w.Toolbar2->click();
    EXPECT_TRUE(w.Toolbar2->isChecked());
    w.Picture1_MouseDown(1, 0, 2000, 1500);
    w.Picture1_MouseMove(1, 0, 4000, 3500);
    // The rubber rectangle lives in the overlay, apart from the drawing, and has to be gone once
    // the button is released.
    EXPECT_FALSE(w.Picture1->overlay().empty());
    w.Picture1_MouseUp(1, 0, 4000, 3500);
    EXPECT_TRUE(w.Picture1->overlay().empty());
    EXPECT_EQ(w.ZoomFlag, 1);
    // The new centre is the middle of the rectangle, that is the point at 3000, 2500 in picture
    // units.
    EXPECT_NEAR(w.map.cx, (m.xOf(2000) + m.xOf(4000)) / 2, 1e-9);
    EXPECT_NEAR(w.map.cy, (m.yOf(1500) + m.yOf(3500)) / 2, 1e-9);
    // The frame takes the wider margins of a zoom.
    const double zoomLeft = corridor::section_graphics::frameOf(w.map, true).pxL;
    // Makes sure the two margins differ here; if they were equal, the next check would pass with
    // the wrong one too.
    ASSERT_NE(zoomLeft, corridor::section_graphics::frameOf(w.map, false).pxL);
    EXPECT_NEAR(lines(kBlack).front().x1, zoomLeft, 1e-9);

    const auto z = w.map;
    w.Toolbar3->click();
    // A zoom button ends the rectangle mode and clears the zoom flag.
    EXPECT_FALSE(w.Toolbar2->isChecked());
    EXPECT_EQ(w.ZoomFlag, 0);
    // Zooming in multiplies the scale by 1.2 and zooming out by 0.8. The two don't cancel out: one
    // of each leaves 0.96 of the scale, as checked after the second button.
    EXPECT_NEAR(w.map.s, z.s * 1.2, 1e-12);
    EXPECT_EQ(w.map.cx, z.cx);
    w.Toolbar4->click();
    EXPECT_NEAR(w.map.s, z.s * 1.2 * 0.8, 1e-12);
    // "全体表示" shows the station again, fitted whole.
    w.Toolbar1->click();
    // The station box already proposes NO.2 by now, so this shows that the button repeats the
    // current station and doesn't step on.
    EXPECT_EQ(label(w.lblSokuten), "NO.1");
    EXPECT_NEAR(w.map.s, m.s, 1e-12);
}

// A frame from -59 to 348 m: distance numbers and the ticks at whole hundreds.
struct Wide {
    std::vector<std::string> numbers;
    // Length of the tick at 100 m, upwards from the frame's bottom; stays 0 if no such tick is
    // drawn.
    double hundredTick = 0;
};
// The rise is how far above the frame's bottom the distance numbers stand: 380 in the standard
// window, 320 in the route variant. With a wrong rise no number is collected.
Wide wideFrame(frmGR_Oudan& w, double rise)
{
    w.cmdHyouzi->click();
    // The frame's 8600 units are twice 4300, so it shows 2 x 203.5 = 407 m about the centre at
    // 145: from -58.5 to 348.5, which rounds down to -59 and 348. Neither end is a multiple of
    // ten, and the range includes negative distances.
    const double half = 7400.0 * 203.5 / 4300 / 2;
    w.FitRange(145 - half, 0, 145 + half, 10);
    const auto& m = w.map;
    EXPECT_EQ(std::floor(m.xOf(200)), -59);
    EXPECT_EQ(std::floor(m.xOf(8800)), 348);
    const double pyB = m.py(std::floor(m.yOf(5600)));
    Wide out;
    for (const auto& p : w.Picture1->primitives()) {
        if (p.kind == ui::PictureBox::Primitive::Kind::Text && std::fabs(p.y1 - (pyB - rise)) < 1e-6)
            out.numbers.push_back(p.text);
        // A tick is an upright black line at 100 m that starts exactly on the frame's bottom,
        // which keeps other black lines out.
        if (p.kind == ui::PictureBox::Primitive::Kind::Line && p.color == kBlack && p.x1 == p.x2 &&
            std::fabs(p.x1 - m.px(100)) < 1e-9 && p.y1 == pyB)
            out.hundredTick = p.y1 - p.y2;
    }
    return out;
}

TEST_F(SectionGraphicsWindowTest, TheRouteVariantNumbersEveryTenMetresAndKeepsTheTensTickAtHundreds)
{
    testing_support::writeRiverSections(temp_.path());
    const Wide standard = wideFrame(open(2, 2), 380);
    EXPECT_EQ(standard.numbers, (std::vector<std::string>{"-50", " 0", " 50", " 100", " 150", " 200", " 250", " 300"}));
    EXPECT_EQ(standard.hundredTick, 180);
    // open overwrites window_, so the first window has to be deleted before the second one is
    // made, or TearDown would no longer reach it.
    delete window_.data();

    SectionGraphicsOptions route;
    route.RouteVariant = true;
    const Wide variant = wideFrame(open(2, 2, route), 320);
    std::vector<std::string> tens;
    // Builds the 40 expected numbers from -50 to 340. Numbers from zero up carry a leading blank
    // where negative ones have their minus sign.
    for (int d = -50; d <= 340; d += 10)
        tens.push_back(d < 0 ? std::to_string(d) : " " + std::to_string(d));
    EXPECT_EQ(variant.numbers, tens);
    // At 100 m the standard window draws a tick of 180, the route variant keeps the shorter 150 of
    // its other tens.
    EXPECT_EQ(variant.hundredTick, 150);
}

TEST_F(SectionGraphicsWindowTest, TheRouteVariantDrawsAHighWaterLevelOfZeroOverABedBelowIt)
{
    // Banks at 1.0 with a bed at -1.2 between them, so a level of 0 lies inside the section and
    // can be drawn.
    testing_support::writeSectionFile(temp_.path(), "RivsectionKekka.sav",
                                      {{"NO.5", "2024.05.12", {{"63", 0.0, 1.0, 0}, {"0", 10.0, -1.2, 0}, {"63", 20.0, 1.0, 0}}}});
    testing_support::writeMarkers(temp_.path(), {{"NO.5", "0"}});
    // The standard window takes a level of 0 as none given and draws no line; the route variant
    // below draws it from the same files.
    open(2, 2).cmdHyouzi->click();
    EXPECT_TRUE(lines(kHighWater).empty());
    delete window_.data();

    SectionGraphicsOptions route;
    route.RouteVariant = true;
    frmGR_Oudan& w = open(2, 2, route);
    w.cmdHyouzi->click();
    const auto hw = lines(kHighWater);
    ASSERT_EQ(hw.size(), 1u);
    EXPECT_NEAR(hw[0].y1, w.map.py(0), 1e-9);
    EXPECT_EQ(label(w.lblPHWL), "H.W.L= 0.000");
}

TEST_F(SectionGraphicsWindowTest, TheHighWaterLevelFromTheStationHeaderIgnoresTheMarkerTable)
{
    // The fifth item of the header carries the level; the marker table says otherwise.
    text::atomicWriteLines(temp_.path() / "RivsectionKekka.sav",
                           {"一級河川 多摩川", "NO.7      ,   100.000,   0.000,   0.000,   10.500,", "63,     0.000,    12.000",
                            "  ,    10.000,     8.000", "63,    20.000,    12.000", "99,          ,", ",,,,,,,,,*** DATA END ***"});
    // Deliberately different from the header's 10.5. If the table were used, the line would lie at
    // 9.0 and run from 7.5 to 12.5.
    testing_support::writeMarkers(temp_.path(), {{"NO.7", "9.0"}});
    SectionGraphicsOptions o;
    o.RouteVariant = true;
    o.HighWaterFromHeader = true;
    frmGR_Oudan& w = open(2, 2, o);
    w.cmdHyouzi->click();
    const auto hw = lines(kHighWater);
    ASSERT_EQ(hw.size(), 1u);
    // The bed falls from 12 to 8 over 10 m, 0.4 per metre, so it meets the level 10.5 after 1.5 /
    // 0.4 = 3.75 m. The other side mirrors it: 20 - 3.75 = 16.25.
    EXPECT_NEAR(hw[0].x1, w.map.px(3.75), 1e-9);
    EXPECT_NEAR(hw[0].x2, w.map.px(16.25), 1e-9);
    EXPECT_NEAR(hw[0].y1, w.map.py(10.5), 1e-9);
    EXPECT_EQ(label(w.lblPHWL), "H.W.L= 10.500");

    // Without any marker table the station still shows.
    delete window_.data();
    // Removes the marker table that writeMarkers made, which leaves the station header as the one
    // source of the level.
    std::filesystem::remove(temp_.path() / "K_KyorihyoData.dat");
    frmGR_Oudan& again = open(2, 2, o);
    again.cmdHyouzi->click();
    EXPECT_EQ(label(again.lblPHWL), "H.W.L= 10.500");
}

TEST_F(SectionGraphicsWindowTest, TheIndirectProfileDrawsEveryStationWithItsName)
{
    // The third row has no name on purpose: it belongs to the ground line but gets no station
    // line.
    testing_support::writeProfileResults(temp_.path(), "IndiprofileKekka.sav",
                                         {{"BM1", 0.0, 30.0}, {"NO.1", 20.0, 30.8}, {"", 31.5, 31.1}, {"NO.2", 40.0, 29.6}});
    frmGR_Oudan& w = open(1, 3);
    EXPECT_EQ(w.caption(), "縦断面グラフィックス");
    EXPECT_FALSE(w.Frame2->isVisible());
    EXPECT_EQ(w.cmdHyouzi->text().toStdString(), "全体表示");
    // The profile starts with this exaggeration chosen, and the display below has to use it as E =
    // 10.
    EXPECT_EQ(w.Combo1->currentText().toStdString(), "1 ：10");
    w.cmdHyouzi->click();
    EXPECT_EQ(label(w.lblSokuten), "縦　断　面　図");
    EXPECT_EQ(w.map.E, 10);
    // Four points give three ground segments, the unnamed point included.
    EXPECT_EQ(lines(ui::RGB(0, 0, 255)).size(), 3u);
    EXPECT_EQ(lines(kPost).size(), 3u);   // a station line under each named station
    EXPECT_TRUE(hasText("BM1"));
    EXPECT_TRUE(hasText("NO.2"));
}

// A route of 40 km has more whole metres than a 16-bit count holds: its profile is drawn
// whole, ground line and distance numbers beyond 32 767 m included.
TEST_F(SectionGraphicsWindowTest, ARouteLongerThan32767MetresIsDrawnWhole)
{
    std::vector<testing_support::SampleProfileRow> rows;
    // 2001 stations at 20 m reach 40 000 m. The heights run from 30 to 33 in steps of 0.5, so the
    // ground line isn't flat.
    for (int k = 0; k <= 2000; ++k)
        rows.push_back({"NO." + std::to_string(k), 20.0 * k, 30 + (k % 7) * 0.5});
    testing_support::writeProfileResults(temp_.path(), "RoadprofileKekka.sav", rows);
    frmGR_Oudan& w = open(1, 1);
    w.cmdHyouzi->click();
    EXPECT_EQ(lines(ui::RGB(0, 0, 255)).size(), 2000u);
    EXPECT_TRUE(hasText(" 35000"));
    // A number close to the far end shows that the numbering goes right through and doesn't stop
    // soon after the 16-bit limit.
    EXPECT_TRUE(hasText(" 39950"));
    // No message box appeared, so the long route raised no error while it was drawn.
    EXPECT_TRUE(dialogs_->records().empty());
}

TEST_F(SectionGraphicsWindowTest, TheRiverProfileDrawsTheLinesOfTheTickedBoxes)
{
    river::RiverProfileValues a{"NO.1", {}}, b{"NO.2", {}};
    // Columns 4 to 12 hold the nine lines. Each value equals its column number, which keeps the
    // lines at different heights.
    for (auto* r : {&a, &b})
        for (int c = 4; c <= 12; ++c)
            r->values[c] = c;
    // Column 1 is the distance, so the second station lies 200 m from the first and each line has
    // a single segment.
    b.values[1] = 200;
    b.values[8] = 3.5;   // the lowest bed
    river::writeRiverProfile(temp_.path(), "一級河川 多摩川", {a, b});
    corridor::section_graphics::LineBoxes boxes{};
    boxes.fill(true);
    SectionGraphicsOptions o;
    // Captured by reference, so the ticks changed further down reach the window without opening it
    // again.
    o.profileLines = [&boxes] { return boxes; };
    frmGR_Oudan& w = open(2, 1, o);
    w.cmdHyouzi->click();
    // Nine lines, each in its colour; the lowest bed (box 4) is magenta.
    EXPECT_EQ(lines(ui::RGB(255, 0, 255)).size(), 1u);
    EXPECT_EQ(lines(ui::RGB(128, 128, 128)).size(), 1u);
    // The boxes are read at the next display.
    boxes[0] = false;
    boxes[4] = false;
    // Clearing the ticks alone doesn't redraw; the magenta line stays until the next press.
    EXPECT_EQ(lines(ui::RGB(255, 0, 255)).size(), 1u);
    w.cmdHyouzi->click();
    EXPECT_TRUE(lines(ui::RGB(255, 0, 255)).empty());
    // The grey line's box is still ticked, so it has to survive while the magenta one goes.
    EXPECT_EQ(lines(ui::RGB(128, 128, 128)).size(), 1u);
}

TEST_F(SectionGraphicsWindowTest, TheSoundingGraphicsStandWhereTheOpenerPutsThem)
{
    testing_support::writeSoundingFile(temp_.path(), testing_support::sampleRiverStations());
    SectionGraphicsOptions o;
    o.left = 6070;
    o.top = 1100;
    frmGR_Oudan& w = open(3, 2, o);
    // Survey 3 with view 2 selects the sounding mode, which the window keeps in DispMode.
    EXPECT_EQ(w.DispMode, corridor::section_graphics::kSounding);
    EXPECT_NEAR(w.Left(), 6070, 15);
    EXPECT_NEAR(w.Top(), 1100, 15);
    w.cmdHyouzi->click();
    EXPECT_EQ(label(w.lblSokuten), "NO.1");
    // No area-range lines and no high-water line in a sounding section.
    EXPECT_TRUE(lines(kHighWater).empty());
    // Just the water surface is left in this colour; a river section has three such lines, two of
    // them for the area range.
    EXPECT_EQ(lines(kWater).size(), 1u);
}

}  // namespace
}  // namespace zv::corridor::forms
