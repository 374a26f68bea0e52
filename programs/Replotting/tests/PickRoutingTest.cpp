// The routing of picked points to the calculation windows: a window is reached through
// the names of its boxes, so each case here stands a window up with just those boxes.
#include "bas_L_PrepcalcData.h"
#include "site/Globals.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace zv::replotting {
namespace {

using bas_L_PrepcalcData::RoutePick;
using ui::Answer;
using ui::testing::ScopedDialogs;

// Each test picks a tool through PlotTool, sets InputRow to 1 as the next row to fill, and sends
// picks through route(). Both values live in the global site state, so it is reset before and
// after each test to keep one test's tool and row out of the next.
class PickRouting : public ::testing::Test {
protected:
    void SetUp() override { site::resetState(); }
    void TearDown() override { site::resetState(); }

    // A window with the boxes of `names` (a "List…" name makes a list, "lblCment" a label).
    QWidget& window(std::initializer_list<const char*> names)
    {
        // Replacing win_ deletes the previous window with its boxes, so pointers taken from an
        // earlier call do not outlive the next one. The boxes are children of the window and need
        // no delete of their own.
        win_ = std::make_unique<QWidget>();
        for (const char* n : names) {
            const std::string s = n;
            // rfind with position 0 matches only at the start of the name. The casts give the
            // three branches the common type that the conditional operator needs.
            QWidget* w = s.rfind("List", 0) == 0 ? static_cast<QWidget*>(new QListWidget(win_.get()))
                         : s == "lblCment"       ? static_cast<QWidget*>(new QLabel(win_.get()))
                                                 : static_cast<QWidget*>(new QLineEdit(win_.get()));
            w->setObjectName(n);
        }
        win_->show();
        win_->activateWindow();
        return *win_;
    }
    // The box must be among the names given to window() and be a line edit; otherwise findChild
    // returns null and the call dereferences it.
    std::string text(const char* name) const { return win_->findChild<QLineEdit*>(name)->text().toStdString(); }
    void setText(const char* name, const char* t) { win_->findChild<QLineEdit*>(name)->setText(t); }
    // Asks the window for its own focus child rather than the application's focus widget, so the
    // answer does not depend on the platform having activated the window. Empty when no box has
    // taken the focus.
    std::string focused() const
    {
        QWidget* f = win_->focusWidget();
        return f ? f->objectName().toStdString() : std::string();
    }
    std::string win_prompt() const { return win_->findChild<QLabel*>("lblCment")->text().toStdString(); }
    void route(int32_t no, const char* name) { RoutePick(win_.get(), no, name, [this] { ++erased; }); }

    int erased = 0;

private:
    std::unique_ptr<QWidget> win_;
};

TEST_F(PickRouting, StraightRoadCornerCutTakesThreePointsAndFocusesTheFirstEmptyWidth)
{
    auto& g = site::gs();
    g.PlotTool = 113;
    g.InputRow = 1;
    window({"txtNo1", "txtName1", "txtNo2", "txtName2", "txtNo3", "txtName3", "txtW1", "txtW2", "txtL", "txtPX1",
            "txtPY1", "txtPX2", "txtPY2"});
    // A result left from an earlier calculation; the first pick of a new corner must empty it.
    setText("txtPX1", "12 345.678901");
    route(11, "C1");
    EXPECT_EQ(text("txtNo1"), "11");
    EXPECT_EQ(text("txtName1"), "C1");
    EXPECT_EQ(text("txtPX1"), "");
    EXPECT_EQ(g.InputRow, 2);
    setText("txtW1", "5");
    route(12, "V");
    // txtW1 is filled, and txtL gets the focus here although txtW2 is empty too. Once txtL is
    // filled as well, the third pick moves on to txtW2.
    EXPECT_EQ(focused(), "txtL");
    setText("txtL", "3");
    route(13, "C2");
    EXPECT_EQ(text("txtNo3"), "13");
    EXPECT_EQ(focused(), "txtW2");
    EXPECT_EQ(erased, 1);
    // The row went 1, 2, 3 and is back at 1, so a further pick would begin a new corner.
    EXPECT_EQ(g.InputRow, 1);
}

TEST_F(PickRouting, CurvePitchStartsAgainAtTheFourthPick)
{
    auto& g = site::gs();
    g.PlotTool = 114;
    g.InputRow = 1;
    window({"txtNo1", "txtName1", "txtNo2", "txtName2", "txtNo3", "txtName3", "txtR", "txtW", "txtPNo", "txtPName",
            "List1"});
    route(1, "BP");
    route(2, "IP");
    route(3, "EP");
    setText("txtR", "100");
    setText("txtW", "6");
    // The fourth pick lands in row 1 again and empties the other two points, the radius and the
    // width; the row then stands at 2.
    route(4, "BP2");
    EXPECT_EQ(text("txtNo1"), "4");
    EXPECT_EQ(text("txtNo2"), "");
    EXPECT_EQ(text("txtNo3"), "");
    EXPECT_EQ(text("txtR"), "");
    EXPECT_EQ(text("txtW"), "");
    EXPECT_EQ(g.InputRow, 2);
}

TEST_F(PickRouting, CircleWindowsPromptForTheNextPoint)
{
    auto& g = site::gs();
    g.PlotTool = 118;
    g.InputRow = 1;
    window({"txtNo1", "txtName1", "txtNo2", "txtName2", "lblCment", "txtR1"});
    route(5, "O1");
    EXPECT_EQ(win_prompt(), "円２の中心（Ｐ２）を展開図から選んで下さい。");
    route(6, "O2");
    EXPECT_EQ(win_prompt(), "円１の半径（Ｒ１）を入力して下さい。");
    EXPECT_EQ(focused(), "txtR1");
    EXPECT_EQ(g.InputRow, 1);
}

TEST_F(PickRouting, AreaDataListHoldsFiveHundredPointsAndShowsTheLastEight)
{
    auto& g = site::gs();
    g.PlotTool = 125;
    g.InputRow = 1;
    QWidget& w = window({"List1"});
    for (int i = 1; i <= 499; ++i) route(i, "P");
    auto* list = w.findChild<QListWidget*>("List1");
    // Stops the test here if the list is short, since item(7) would be null below. After 499 picks
    // the eight rows are points 492 to 499.
    ASSERT_EQ(list->count(), 8);
    EXPECT_EQ(list->item(7)->text().toStdString(), "  499|P              ");
    {
        // The 500th point is stored and the list is full.
        ScopedDialogs dialogs;
        // The message comes with the pick that fills the list, not only with the one that is
        // refused.
        dialogs->expectMessage(Answer::OK, "エラー", "点数 Over Flow Max=500点");
        route(500, "Q");
    }
    EXPECT_EQ(g.AreaPickList[500], "  500");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "点数 Over Flow Max=500点");
        route(501, "R");
    }
    // 500 stored picks moved the row from 1 to 501; the refused one neither moves it nor changes
    // the list.
    EXPECT_EQ(g.InputRow, 501);
    EXPECT_EQ(list->item(7)->text().toStdString(), "  500|Q              ");
}

TEST_F(PickRouting, DivisionCornersGoToRowsFromTwo)
{
    auto& g = site::gs();
    g.PlotTool = 121;
    g.InputRow = 1;
    window({});
    route(17, "P1");
    route(4, "P2");
    // A corner goes to the row after InputRow: with InputRow at 1 the first lands in row 2.
    // Numbers are padded on the right here, while the area data list pads them on the left.
    EXPECT_EQ(g.AreaPickList[2], "17   ");
    EXPECT_EQ(g.AreaPickList[3], "4    ");
    EXPECT_EQ(g.InputRow, 3);
    // The table ends at row 501: a 501st corner is refused with a message of its own.
    g.InputRow = 501;
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "点数 Over Flow Max=500点");
        route(9, "P");
    }
    EXPECT_EQ(g.InputRow, 501);
}

TEST_F(PickRouting, MeasuringToolsAndNoWindowTakeNoRoutedPicks)
{
    for (int16_t tool : {0, 115, 119, 127}) EXPECT_FALSE(bas_L_PrepcalcData::routesTo(tool)) << tool;
    for (int16_t tool : {100, 113, 114, 116, 117, 118, 120, 123, 124, 125, 126})
        EXPECT_TRUE(bas_L_PrepcalcData::routesTo(tool)) << tool;
    // Tool 100 does take routed picks, so only the null window can be what keeps the row at 1.
    site::gs().PlotTool = 100;
    site::gs().InputRow = 1;
    RoutePick(nullptr, 3, "A", {});   // the window is closed: nothing is stored
    EXPECT_EQ(site::gs().InputRow, 1);
}

}  // namespace
}  // namespace zv::replotting
