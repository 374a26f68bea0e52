// The kind windows as the menu opens them: a click on a kind of the compute mode opens its
// window (and the point list beside it), and the surveyor's first key lands in the kind
// window's first field; a proposed name that looks empty is empty, so a name typed after a
// click into it is registered as typed. Run offscreen and under the window manager, where
// the window manager, not the test, decides which window is active.
#include "CalcForm.h"
#include "CalcWindowFixture.h"
#include "frmZ_PrepcalcMenu.h"
#include "frmZ_ZahyoList.h"
#include "MDIPrepcalc.h"
#include "ui/OpeningFocus.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace zv::prepcalc {
namespace {

namespace keyboard = ui::testing::keyboard;
using testing::CalcWindowTest;

class KindWindowTypingTest : public CalcWindowTest {
protected:
    void SetUp() override
    {
        CalcWindowTest::SetUp();
        writePoints({{1, "A1", 100, 0}, {2, "B2", 0, 100}, {3, "C3", 0, 0}, {4, "D4", 100, 100}, {10, "LAST", 0, 0}});
        site::resetState();
        site::gs().ProgramFolder = programFolder().string() + "/";
        frame = std::make_unique<MDIPrepcalc>();
        frame->showFrame();
        menu = frame->menu();
        ASSERT_NE(menu, nullptr);
    }
    // A click with the mouse on the kind's row of the menu's list, as the surveyor chooses it.
    void clickKind(int kind)
    {
        QListWidgetItem* item = menu->List1->item(kind - 1);
        ASSERT_NE(item, nullptr);
        keyboard::clickOn(menu->List1);
        const QPoint at = menu->List1->visualItemRect(item).center();
        QTest::mouseClick(menu->List1->viewport(), Qt::LeftButton, {}, at);
    }
    // Waits, as the surveyor's first key does, until the window system has activated
    // what it will; true once `box` is where the keyboard types.
    static bool waitForKeyboardIn(QWidget* box)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 2000 && !keyboard::hasFocus(box))
            QTest::qWait(10);
        return keyboard::hasFocus(box);
    }
    static std::string describeFocus()
    {
        const QWidget* focus = QApplication::focusWidget();
        const QWidget* active = QApplication::activeWindow();
        return std::string("focus in ") + (focus ? focus->objectName().toStdString() : "nothing") + ", active window " +
               (active ? active->objectName().toStdString() : "none");
    }
};

// Every kind that opens a window of its own: the window is the active child of the frame,
// the first of its values the surveyor types holds the keyboard and takes the digits typed
// at once (not the decimals options before it, not the point list opened beside it, not
// the registration's number that waits for a result); a kind whose values are all picks
// opens on its first tab stop.
// The kinds and the first field of the window each opens.
const struct {
    int kind;
    const char* first;
} kinds[] = {
    {1, "txtA"},      {2, "Option3"},   {3, "txtT1"},     {4, "txtT"},      {5, "Option3"},   {6, "txtW1"},
    {7, "Option3"},   {8, "txtR"},      {9, "txtR"},      {10, "txtR1"},    {11, "txtR1"},
    {12, "Option3"},  {13, "txtS"},     {14, "Option3"},  {15, "txtW"},     {16, "txtL"},
    {17, "txtPitch"}, {18, "txtPitch"}, {19, "txtR"},     {20, "txtR"},     {21, "txtR"},
    {22, "List1"},    {23, "Option3"},
};

TEST_F(KindWindowTypingTest, EveryKindWindowOpenedByAClickTakesTypingAtOnce)
{
    keyboard::clickInto(menu->cmdKeisan);
    keyboard::pressEnter();
    for (const auto& c : kinds) {
        SCOPED_TRACE(menu->List1->item(c.kind - 1)->text().toStdString());
        clickKind(c.kind);
        CalcWindow* window = menu->calcWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_NE(menu->pointList(), nullptr);
        QWidget* first = window->findChild<QWidget*>(c.first);
        ASSERT_NE(first, nullptr) << c.first;
        ASSERT_TRUE(waitForKeyboardIn(first)) << describeFocus();
        EXPECT_EQ(frame->mdiArea()->activeSubWindow(), window->subWindow());
        if (auto* box = qobject_cast<QLineEdit*>(first)) {
            keyboard::type("12");
            EXPECT_EQ(box->text().toStdString(), "12");
        }
    }
}

// The kinds chosen from the keyboard alone, one after the other: Down moves to the next
// kind and opens nothing on its way (the window of the kind before stays), Enter opens the
// kind's window as a click does, with the keyboard in its first field; back in the list,
// the next Down goes on from the kind just opened.
TEST_F(KindWindowTypingTest, EveryKindReachedWithDownAndEnterTakesTypingAtOnce)
{
    keyboard::clickInto(menu->cmdKeisan);
    keyboard::pressEnter();
    keyboard::clickInto(menu->List1);
    for (const auto& c : kinds) {
        SCOPED_TRACE(menu->List1->item(c.kind - 1)->text().toStdString());
        CalcWindow* before = menu->calcWindow();
        keyboard::press(Qt::Key_Down);
        EXPECT_EQ(menu->calcWindow(), before);
        EXPECT_EQ(menu->List1->currentRow(), c.kind - 1);
        keyboard::pressEnter();
        CalcWindow* window = menu->calcWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window, before);
        ASSERT_NE(menu->pointList(), nullptr);
        QWidget* first = window->findChild<QWidget*>(c.first);
        ASSERT_NE(first, nullptr) << c.first;
        ASSERT_TRUE(waitForKeyboardIn(first)) << describeFocus();
        keyboard::clickInto(menu->List1);
    }
}

// A calculated point proposes its name without blanks: the box that looks empty is empty,
// and "P1" typed after a click into it is registered as typed.
TEST_F(KindWindowTypingTest, ANameTypedIntoTheEmptyProposalAfterAClickIsRegistered)
{
    keyboard::clickInto(menu->cmdKeisan);
    keyboard::pressEnter();
    clickKind(3);  // ２点２方向角の交点
    CalcWindow* window = menu->calcWindow();
    ASSERT_NE(window, nullptr);
    menu->pointList()->cmdList_Click();
    pick({3, 1});
    // Directions 45° from C3 (0, 0) and 90° from A1 (100, 0) meet at (100, 100).
    keyboard::clickInto(window->findChild<QLineEdit*>("txtT1"));
    keyboard::enterInto(window->findChild<QLineEdit*>("txtT1"), "45");
    keyboard::enterInto(window->findChild<QLineEdit*>("txtT2"), "90");
    auto* name = window->findChild<QLineEdit*>("txtPName");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(window->findChild<QLineEdit*>("txtPNo")->text().toStdString(), "11");
    EXPECT_EQ(name->text().toStdString(), "");
    keyboard::clickInto(name);
    keyboard::typeInto(name, "P1");
    ui::testing::ScopedDialogs dialogs;
    keyboard::clickInto(window->findChild<QPushButton*>("cmdToroku"));
    keyboard::press(Qt::Key_Space);
    dialogs->verifyAllUsed();
    const site::TrvRecord p = stored(11);
    EXPECT_EQ(text::trimmed(p.Name), "P1");
    EXPECT_NEAR(p.X, 100.0, 1e-9);
    EXPECT_NEAR(p.Y, 100.0, 1e-9);
    EXPECT_EQ(frame->state().NextPointName, "P2");
}

}  // namespace
}  // namespace zv::prepcalc
