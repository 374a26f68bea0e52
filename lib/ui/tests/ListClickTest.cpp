// A list box's Click as the keyboard and the mouse raise it: every list the windows make
// chooses its highlighted item with Enter as a click does, the arrows only move the
// highlight, and filling the list or setting its row by program chooses nothing. A list
// whose Click only shows what the item holds follows the keys instead.
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/testing/Keyboard.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace zv::ui;
namespace keyboard = zv::ui::testing::keyboard;

namespace {

// A window with a list whose Click records the row it was raised on, and a button that
// takes the keys after the list.
class ListForm : public Form {
public:
    explicit ListForm(bool followsKeys) {
        List1 = makeList(this, "List1", {120, 120, 2400, 1800});
        cmdEnd = makeButton(this, "cmdEnd", "終了", {120, 2040, 1200, 375});
        setLines(List1, {"オープン座標計算", "逆座標計算", "２点２方向角の交点", "円と直線の交点"});
        if (followsKeys) clickFollowsKeys(List1);
        connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { clicks.push_back(List1->row(item)); });
        connect(cmdEnd, &QPushButton::clicked, this, [this] { ++ended; });
        resize(200, 180);
    }
    void clickRow(int row) {
        const QPoint at = List1->visualItemRect(List1->item(row)).center();
        QTest::mouseClick(List1->viewport(), Qt::LeftButton, {}, at);
    }
    void doubleClickRow(int row) {
        const QPoint at = List1->visualItemRect(List1->item(row)).center();
        // As the mouse sends it: a click, then a second press taken as the double click.
        QTest::mouseClick(List1->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(List1->viewport(), Qt::LeftButton, {}, at);
    }
    QListWidget* List1 = nullptr;
    QPushButton* cmdEnd = nullptr;
    std::vector<int> clicks;
    int ended = 0;
};

}  // namespace

// Each way of choosing, and the rows whose Click it raises, once each.
TEST(ListClick, EnterChoosesWhatTheArrowsHighlightAndNothingElseChooses) {
    const struct {
        const char* how;
        bool followsKeys;
        void (*steps)(ListForm&);
        std::vector<int> clicks;
    } cases[] = {
        // The focus coming into the list highlights its first row.
        {"Enter", false, [](ListForm&) { keyboard::pressEnter(); }, {0}},
        {"Down, Down, Enter", false, [](ListForm&) {
             keyboard::press(Qt::Key_Down);
             keyboard::press(Qt::Key_Down);
             keyboard::pressEnter();
         }, {2}},
        {"arrows alone", false, [](ListForm&) {
             keyboard::press(Qt::Key_Down);
             keyboard::press(Qt::Key_Down);
             keyboard::press(Qt::Key_Up);
         }, {}},
        {"Enter on the keypad, then End and Enter again", false, [](ListForm&) {
             keyboard::press(Qt::Key_Down);
             keyboard::press(Qt::Key_Enter, Qt::KeypadModifier);
             keyboard::press(Qt::Key_End);
             keyboard::pressEnter();
         }, {1, 3}},
        {"Enter on an empty list", false, [](ListForm& f) {
             f.List1->clear();
             keyboard::pressEnter();
         }, {}},
        {"filled and set by program", false, [](ListForm& f) {
             setLines(f.List1, {"A", "B", "C"});
             f.List1->setCurrentRow(2);
         }, {}},
        {"a mouse click", false, [](ListForm& f) { f.clickRow(2); }, {2}},
        {"a double click", false, [](ListForm& f) { f.doubleClickRow(3); }, {3}},
        {"following the keys: Down, Down, Enter", true, [](ListForm&) {
             keyboard::press(Qt::Key_Down);
             keyboard::press(Qt::Key_Down);
             keyboard::pressEnter();
         }, {1, 2}},
        {"following the keys: a mouse click", true, [](ListForm& f) { f.clickRow(2); }, {2}},
        {"following the keys: set by program", true, [](ListForm& f) { f.List1->setCurrentRow(2); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        ListForm form(c.followsKeys);
        form.showModeless();
        keyboard::clickInto(form.List1);
        c.steps(form);
        EXPECT_EQ(form.clicks, c.clicks);
        // The Enter the list took goes no further.
        EXPECT_EQ(form.ended, 0);
    }
}
