// The bounding rectangle of a polygon: the square, ties between sides, a named side, the
// list lines the calculation reads its coordinates from, and the window's picks and boxes.
#include "PlaneSiteFixture.h"
#include "ui/testing/ScriptedDialogs.h"
#include "Zorvatrine/plane/frmTrvKukei.h"
#include "Zorvatrine/plane/TrvKukei.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::zorvatrine::plane {
namespace {

using ::testing::ElementsAre;
using zv::ui::Answer;
using zv::ui::testing::ScopedDialogs;

// Names the points P1, P2 and so on in the order given; each pair is X, to the north, then Y, to
// the east.
std::vector<TrvKukei::Vertex> polygon(std::initializer_list<std::pair<double, double>> points)
{
    std::vector<TrvKukei::Vertex> out;
    int i = 1;
    for (const auto& [x, y] : points)
        out.push_back({"P" + std::to_string(i++), x, y});
    return out;
}

TEST(TrvKukei, SquareGivesItselfItsCentreAndArea)
{
    const auto square = polygon({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    const auto r = TrvKukei::Smallest(square);
    // The lines come in a fixed order: centroid, rule, four corners, rule, area. The corners start
    // ahead on the left of the side and go on to ahead right, behind right and behind left. Side 1
    // runs from (0, 0) to (0, 10), so ahead is +Y and left is +X, and the first corner is (10,
    // 10).
    EXPECT_THAT(TrvKukei::ResultLines(r, 3),
                ElementsAre("      5.000 |      5.000", TrvKukei::Rule, "     10.000 |     10.000",
                            "      0.000 |     10.000", "      0.000 |      0.000", "     10.000 |      0.000",
                            TrvKukei::Rule, " 100 ㎡"));
}

TEST(TrvKukei, SmallestRectangleOfATriangleAndItsTies)
{
    // A right triangle: along a leg the rectangle is 3 x 4 = 12, along the hypotenuse
    // 5 x 2.4 = 12 too; the first side wins the tie.
    const auto triangle = polygon({{0, 0}, {3, 0}, {0, 4}});
    const auto r = TrvKukei::Smallest(triangle);
    EXPECT_EQ(r.side, 1);
    // The area is the polygon's own, 3 x 4 / 2 = 6, not the 12 of the rectangle around it.
    EXPECT_NEAR(r.area, 6, 1e-12);
    // An obtuse triangle: only the side along its long base gives the smallest box.
    const auto flat = polygon({{0, 0}, {1, 5}, {0, 10}});
    // Along side 1 the box would be 50/√26 by 10/√26, about 19.2, and side 2 mirrors it. Side 3,
    // which closes the polygon from the last point back to the first, gives 10 x 1 = 10.
    const auto f = TrvKukei::Smallest(flat);
    EXPECT_EQ(f.side, 3);
    ASSERT_EQ(f.corners.size(), 4u);
    // Facing south from (0, 10) the polygon reaches 1 behind and 10 to the right, so the area is
    // (0 + 1) x (0 + 10).
    const auto e = TrvKukei::MeasureExtents(flat, {0, 10}, 180);
    EXPECT_NEAR(e.area(), 10, 1e-9);
    for (const auto& c : f.corners) {
        EXPECT_TRUE(std::fabs(c.X) < 1e-9 || std::fabs(c.X - 1) < 1e-9) << c.X;
        EXPECT_TRUE(std::fabs(c.Y) < 1e-9 || std::fabs(c.Y - 10) < 1e-9) << c.Y;
    }
}

TEST(TrvKukei, ExtentsAheadBehindLeftRight)
{
    // From (0, 0) looking north (T = 0): east (+Y) is to the right.
    const auto poly = polygon({{5, 2}, {-3, -1}, {1, 4}, {0, -6}});
    // Each extent is a distance counted positive in its own direction: the lowest X, -3, gives 3
    // behind, and the lowest Y, -6, gives 6 to the left.
    const auto e = TrvKukei::MeasureExtents(poly, {0, 0}, 0);
    EXPECT_NEAR(e.ahead, 5, 1e-9);
    EXPECT_NEAR(e.behind, 3, 1e-9);
    EXPECT_NEAR(e.right, 4, 1e-9);
    EXPECT_NEAR(e.left, 6, 1e-9);
}

TEST(TrvKukei, NamedSide)
{
    auto square = polygon({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    // The trailing space is there to show that names match without regard to blanks around them.
    square[2].name = "角 ";
    auto r = TrvKukei::OfSide(square, "P1", "角");
    ASSERT_FALSE(r.missing);
    // Along the diagonal the box is 10√2 long and reaches 5√2 to either side.
    EXPECT_NEAR(r.result.corners[0].X, 15, 1e-9);
    // Corner 0 is the far end (10, 10) moved 5√2 to the left of north-east, (15, 5); corner 2 is
    // the near end (0, 0) moved as far to the right, (-5, 5).
    EXPECT_NEAR(r.result.corners[0].Y, 5, 1e-9);
    EXPECT_NEAR(r.result.corners[2].X, -5, 1e-9);
    EXPECT_NEAR(r.result.corners[2].Y, 5, 1e-9);
    // The same name at both ends: direction 0, sides along the axes.
    r = TrvKukei::OfSide(square, " P2 ", "P2");
    ASSERT_FALSE(r.missing);
    // Index 2 is the first corner. Facing north from P2 at (0, 10) the box reaches 10 ahead and 10
    // to the left, which puts that corner at (10, 0).
    EXPECT_THAT(TrvKukei::ResultLines(r.result, 3)[2], "     10.000 |      0.000");
    // Upper and lower case differ in names, and the name reported missing is the one that was
    // asked for.
    r = TrvKukei::OfSide(square, "P1", "p2");
    ASSERT_TRUE(r.missing);
    EXPECT_EQ(TrvKukei::SideNotFoundText(*r.missing), "指定辺の [ p2 ]は入力データに有りません。");
}

TEST(TrvKukei, TheCalculationTakesTheListedCoordinates)
{
    const std::string line = TrvKukei::listLine("境界１２３４５６７", 1234.56789, -0.0004, 3);
    // A full-width character takes two columns, so five of them fill the 10 columns of the name
    // and the rest is cut. A value that rounds to zero loses its minus sign.
    EXPECT_EQ(line, "境界１２３|   1234.568 |      0.000");
    const auto v = TrvKukei::vertexOf(line);
    EXPECT_EQ(v.name, "境界１２３");
    // The vertex is read back from the text, so the calculation works with 1234.568 and not with
    // the 1234.56789 that was listed.
    EXPECT_DOUBLE_EQ(v.X, 1234.568);
    EXPECT_DOUBLE_EQ(v.Y, 0);
}

class TrvKukeiWindow : public testing::PlaneSiteTest {
protected:
    static void click(QListWidget* list, int row)
    {
        QListWidgetItem* item = list->item(row);
        // The click goes to a position in the viewport, so a row scrolled out of sight has to be
        // brought into view first or the click would miss it.
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }
    static std::vector<std::string> items(QListWidget* list)
    {
        std::vector<std::string> out;
        for (int i = 0; i < list->count(); ++i)
            out.push_back(list->item(i)->text().toStdString());
        return out;
    }
};

TEST_F(TrvKukeiWindow, PicksASquareAndCalculates)
{
    registerPoint(1, "D", 0, 0);
    registerPoint(2, "C", 0, 10);
    registerPoint(3, "B", 10, 10);
    registerPoint(4, "A", 10, 0);
    registerPoint(5, "Z", 3, 3);
    deletePoint(5);
    frmTrvKukei w;
    w.showModeless();
    EXPECT_EQ(w.caption(), "多角形の矩形計算");
    EXPECT_THAT(items(w.List1), ElementsAre("D         |      0.000 |      0.000", "C         |      0.000 |     10.000",
                                            "B         |     10.000 |     10.000", "A         |     10.000 |      0.000"));
    // List4 holds the points in another order than List1: it starts with A, the last one
    // registered.
    EXPECT_EQ(items(w.List4)[0], "A         |     10.000 |      0.000");
    EXPECT_TRUE(w.Frame4->isHidden());
    ScopedDialogs dialogs;
    // The box is announced before the click, because the handler shows it and takes its answer
    // before click() returns.
    dialogs->expectMessage(Answer::OK, "矩形計算", "座標データを３点以上指定してください。");
    for (int row : {0, 1})
        click(w.List1, row);
    w.cmdKeisan->click();
    dialogs->verifyAllUsed();
    for (int row : {2, 3})
        click(w.List1, row);
    // The refused calculation kept the first two picks, so two more complete the square. The names
    // stay padded to their 10 columns.
    EXPECT_THAT(items(w.List2), ElementsAre("D         ", "C         ", "B         ", "A         "));
    w.cmdKeisan->click();
    EXPECT_FALSE(w.Frame4->isHidden());
    const auto got = items(w.List3);
    ASSERT_EQ(got.size(), 8u);
    EXPECT_EQ(got[0], "      5.000 |      5.000");
    EXPECT_EQ(got[7], " 100 ㎡");

    // A named side that is not among the points: the box, and the centroid stays.
    w.Option2->click();
    EXPECT_FALSE(w.txtBP->isHidden());
    w.txtBP->setText("D");
    w.txtEP->setText("Q");
    dialogs->expectMessage(Answer::OK, "エラー", "指定辺の [ Q ]は入力データに有りません。");
    w.cmdKeisan->click();
    dialogs->verifyAllUsed();
    // D is found and Q is not, so no corner or area is listed, and none of the eight lines of the
    // earlier run is left over.
    EXPECT_THAT(items(w.List3), ElementsAre("      5.000 |      5.000", TrvKukei::Rule));
}

TEST_F(TrvKukeiWindow, SidePicksSurviveClearAndAHundredPointsAreTheMost)
{
    registerPoint(1, "P1", 0, 0);
    registerPoint(2, "P2", 0, 10);
    registerPoint(3, "P3", 10, 10);
    frmTrvKukei w;
    w.showModeless();
    // The same point may be picked again, so three points are enough to reach the limit of 100.
    for (int i = 0; i < 100; ++i)
        click(w.List1, i % 3);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", "Data Over Flow Max=100点");
    click(w.List1, 0);
    dialogs->verifyAllUsed();
    EXPECT_EQ(w.List2->count(), 100);
    w.Option2->click();
    click(w.List2, 1);
    EXPECT_EQ(w.txtBP->text().toStdString(), "P2        ");
    w.cmdClear->click();
    click(w.List2, 2);
    // Clearing empties both boxes but not the turn: the pick before it filled the start of the
    // side, so the next one goes to the end.
    EXPECT_EQ(w.txtBP->text().toStdString(), "");
    EXPECT_EQ(w.txtEP->text().toStdString(), "P3        ");
    w.cmdAllClear->click();
    EXPECT_EQ(w.List2->count(), 0);
    EXPECT_TRUE(w.polygon.empty());
}

TEST_F(TrvKukeiWindow, AnEmptyPointFileSaysSo)
{
    frmTrvKukei w;
    w.showModeless();
    EXPECT_THAT(items(w.List1), ElementsAre("座標が登録されていません。"));
    // The notice takes up a row like a point does, but clicking it must not add a pick.
    click(w.List1, 0);
    EXPECT_EQ(w.List2->count(), 0);
}

}  // namespace
}  // namespace zv::zorvatrine::plane
