// The contour view: opened by "結果表示" of a method window, it draws the result at the
// first "表示" (index contours red and labelled once per level), zooms in steps of a
// tenth and by a dragged rectangle, turns, and lays a grid.
#include "ContourMethodWindow.h"
#include "ContourResultFixture.h"
#include "frmContour.h"
#include "frmGR_Contour.h"
#include "frmToukousen.h"
#include "GridPitchTyping.h"
#include "TestFiles.h"
#include "ui/Colors.h"
#include "ui/PictureBox.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <cmath>
#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::verazov {
namespace {

using Kind = ui::PictureBox::Primitive::Kind;

class ContourViewTest : public testing::ContourResultTest {
protected:
    frmGR_Contour& open()
    {
        frmContour& menu = start();
        menu.cmdContour_Click();
        menu.methodChooser()->cmdHougan_Click();
        auto* window = dynamic_cast<ContourMethodWindow*>(menu.methodChooser()->methodWindow());
        if (!window)
            throw std::runtime_error("no method window");
        window->cmdKekka_Click();
        auto* view = dynamic_cast<frmGR_Contour*>(window->resultView());
        if (!view)
            throw std::runtime_error("no view");
        return *view;
    }
    static int count(const frmGR_Contour& v, Kind kind, uint32_t colour)
    {
        int n = 0;
        for (const auto& p : v.Picture1->primitives())
            n += p.kind == kind && p.color == colour;
        return n;
    }
    // Segments of the colour that start at a contour point (the north marker shares the
    // index colour).
    static int contourSegments(const frmGR_Contour& v, uint32_t colour)
    {
        int n = 0;
        for (const auto& p : v.Picture1->primitives()) {
            if (p.kind != Kind::Line || p.color != colour)
                continue;
            for (const auto& c : v.contourPoints()) {
                const plot::PicturePoint q = plot::toPicture(v.map, v.orientation, c.X, c.Y);
                if (std::abs(q.x - p.x1) < 1e-6 && std::abs(q.y - p.y1) < 1e-6) {
                    ++n;
                    break;
                }
            }
        }
        return n;
    }
    static std::vector<std::string> texts(const frmGR_Contour& v, uint32_t colour)
    {
        std::vector<std::string> out;
        for (const auto& p : v.Picture1->primitives())
            if (p.kind == Kind::Text && p.color == colour)
                out.push_back(p.text);
        return out;
    }
};

TEST_F(ContourViewTest, NothingIsDrawnBeforeTheFirstShow)
{
    frmGR_Contour& v = open();
    EXPECT_EQ(v.caption(), "等高線グラフィックス");
    EXPECT_EQ(v.contourPoints().size(), 12u);
    EXPECT_EQ(v.spotHeights().size(), 4u);
    EXPECT_EQ(v.indexInterval(), 5);
    EXPECT_TRUE(v.Picture1->primitives().empty());
    EXPECT_FALSE(v.Combo1->isVisibleTo(&v));
    EXPECT_TRUE(v.Check3->isChecked());
    EXPECT_TRUE(v.Check4->isChecked());
    EXPECT_FALSE(v.Check1->isChecked());
    EXPECT_EQ(v.lblSokuten->text().toStdString(), "等高線グラフィックス");
}

TEST_F(ContourViewTest, IndexContoursAreRedAndEachLevelIsLabelledOnce)
{
    frmGR_Contour& v = open();
    v.cmdHyouzi_Click();
    EXPECT_TRUE(v.drawn);
    EXPECT_TRUE(v.Combo1->isVisibleTo(&v));
    EXPECT_TRUE(v.lblSokuten->text().isEmpty());
    // Lines at 10, 15 and 15 with two segments each; the one at 11 in blue.
    EXPECT_EQ(contourSegments(v, ui::RGB(192, 0, 0)), 6);
    EXPECT_EQ(contourSegments(v, ui::RGB(0, 0, 225)), 2);
    EXPECT_EQ(count(v, Kind::Line, ui::RGB(0, 0, 225)), 2);
    EXPECT_EQ(texts(v, ui::RGB(255, 0, 0)), (std::vector<std::string>{"10", "15"}));
    // The spot heights and the break line through three of them.
    EXPECT_EQ(count(v, Kind::Circle, ui::RGB(0, 0, 0)), 4);
    EXPECT_EQ(count(v, Kind::Line, 0x008000), 2);
    // The fit holds every point with 15 m to spare.
    EXPECT_DOUBLE_EQ(v.view.xMin, 85);
    EXPECT_DOUBLE_EQ(v.view.xMax, 155);
    EXPECT_DOUBLE_EQ(v.view.yMin, 185);
    EXPECT_DOUBLE_EQ(v.view.yMax, 275);

    if (const char* dir = std::getenv("ZV_GALLERY_DIR")) {
        v.Check1->setChecked(true);
        v.Check2->setChecked(true);
        v.cmdHyouzi_Click();
        v.container()->grab().save(QString::fromLocal8Bit(dir) + "/frmGR_Contour.drawn.png");
    }
}

TEST_F(ContourViewTest, StepZoomsChangeTheWindowByATenthOnEachSide)
{
    frmGR_Contour& v = open();
    v.cmdHyouzi_Click();
    v.view = {0, 0, 100, 100};
    v.Toolbar3->click();
    EXPECT_EQ(v.zoomMode, 2);
    EXPECT_DOUBLE_EQ(v.view.xMax - v.view.xMin, 80);
    EXPECT_DOUBLE_EQ(v.view.yMin, 10);
    v.view = {0, 0, 100, 100};
    v.Toolbar4->click();
    EXPECT_DOUBLE_EQ(v.view.yMax - v.view.yMin, 120);
    EXPECT_DOUBLE_EQ(v.view.xMin, -10);
}

TEST_F(ContourViewTest, ARectangleZoomsOnlyWhenArmed)
{
    frmGR_Contour& v = open();
    v.cmdHyouzi_Click();
    const plot::PlotExtent before = v.view;
    v.Picture1_MouseDown(1, 0, 1000, 1000);
    v.Picture1_MouseUp(1, 0, 3000, 3000);
    EXPECT_DOUBLE_EQ(v.view.xMin, before.xMin);
    EXPECT_DOUBLE_EQ(v.view.yMax, before.yMax);

    v.Toolbar2->click();
    EXPECT_TRUE(v.Toolbar2->isChecked());
    v.Picture1_MouseDown(1, 0, 4500, 3000);
    v.Picture1_MouseMove(1, 0, 5500, 2000);
    EXPECT_FALSE(v.Picture1->overlay().empty());
    EXPECT_EQ(v.lbl_X->text().left(3).toStdString(), "X =");
    const double s = v.map.s;
    v.Picture1_MouseUp(1, 0, 5500, 2000);
    EXPECT_TRUE(v.Picture1->overlay().empty());
    EXPECT_FALSE(v.Toolbar2->isChecked());
    EXPECT_EQ(v.zoomMode, 0);
    // North up: the right edge gives Y max, the top edge X max, both from the centre.
    EXPECT_NEAR(v.view.yMin, 230, 1e-9);
    EXPECT_NEAR(v.view.yMax - v.view.yMin, 1000 / s, 1.5);
    EXPECT_NEAR(v.view.xMin, 120, 1e-9);
}

TEST_F(ContourViewTest, PointOptionsAndTurning)
{
    frmGR_Contour& v = open();
    v.Check1->click();
    v.Check2->click();
    v.Check3->click();
    EXPECT_FALSE(v.Check1->isChecked());
    EXPECT_FALSE(v.Check2->isChecked());
    v.Check1->click();
    EXPECT_FALSE(v.Check1->isChecked());

    v.cmdHyouzi_Click();
    v.Toolbar5->click();
    EXPECT_EQ(v.orientation, 1);
    v.Toolbar5->click();
    EXPECT_EQ(v.orientation, 2);
}

TEST_F(ContourViewTest, TheGridListLaysCrossesOverTheWindow)
{
    frmGR_Contour& v = open();
    v.cmdHyouzi_Click();
    const auto before = v.Picture1->primitives().size();
    v.Combo1->setCurrentIndex(v.Combo1->findText("50m"));
    v.Combo1_Click();
    EXPECT_GT(v.Picture1->primitives().size(), before);
    EXPECT_TRUE(std::filesystem::exists(sitePath("Mesh.sav")));
    v.Combo1->setCurrentIndex(v.Combo1->findText("0m"));
    v.Combo1_Click();
    EXPECT_EQ(v.Picture1->primitives().size(), before);
}

// The grid pitch typed into its list with Enter: a pitch typed in full-width digits, or
// without its "m", lays the grid of that item; what is no pitch of the list is refused
// naming the list, and the grid stays as it was.
TEST_F(ContourViewTest, ATypedGridPitchIsAnItemOfTheListOrRefused)
{
    frmGR_Contour& v = open();
    v.cmdHyouzi_Click();
    QLineEdit* typed = v.Combo1->lineEdit();
    ASSERT_NE(typed, nullptr);
    v.activateWindow();
    zv::testing_support::typeGridPitches(
        typed, [this] { return zv::testing_support::fileBytes(sitePath("Mesh.sav")); },
        [](const char* bad) { return std::string("「方眼ピッチ」の 「") + bad + "」 は一覧にないピッチです。"; },
        [&] { return v.Picture1->primitives().size(); });
}

}  // namespace
}  // namespace zv::verazov
