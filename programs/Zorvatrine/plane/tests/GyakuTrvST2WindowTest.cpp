// The window "逆座標（Ｓ・Ｔ）計算" on typed coordinates: its three ways of working and
// the decimals it shares with the point-file windows.
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "ui/testing/ScriptedDialogs.h"
#include "Zorvatrine/plane/frmGyakuTrvST2.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::zorvatrine::plane {
namespace {

using zv::ui::Answer;
using zv::ui::testing::ScopedDialogs;

// CoordDecimals lives in the global site state and is changed by a window here, so both resets are
// needed to start each test from the default of 3.
class GyakuTrvST2Window : public ::testing::Test {
protected:
    void SetUp() override { zv::site::resetState(); }
    void TearDown() override { zv::site::resetState(); }
    static std::string text(QLineEdit* box) { return box->text().toStdString(); }
    // setText fires no focus event, so the handler of the last box is called by hand; it reads all
    // four boxes and computes.
    static void type(frmGyakuTrvST2& w, const char* x1, const char* y1, const char* x2, const char* y2)
    {
        w.txtX1->setText(x1);
        w.txtY1->setText(y1);
        w.txtX2->setText(x2);
        w.txtY2->setText(y2);
        w.txtY2_LostFocus();
    }
};

// The differences are -3 and 4, giving distance 5 and direction 126° 52′ 11.6″, shown as 12″. With
// three decimals the seconds are whole and blanks fill the place of their fraction.
TEST_F(GyakuTrvST2Window, SingleNeedsNoSiteAndShowsTheResult)
{
    frmGyakuTrvST2 w;
    w.showModeless();
    EXPECT_EQ(zv::site::gs().CoordDecimals, 3);
    EXPECT_TRUE(w.Option1->isChecked());
    EXPECT_TRUE(w.cmdNEXT->isHidden());
    EXPECT_TRUE(w.txtPS->isReadOnly());
    EXPECT_EQ(w.txtX1->maxLength(), 14);
    type(w, "1000.5", "-200", "997.5", "-196");
    EXPECT_EQ(text(w.txtPS), "        5.000");
    EXPECT_EQ(text(w.txtPT), " 126 52 12   ");
    // The result stays while the base is edited, and goes when it is left.
    w.txtX1->setText("0");
    EXPECT_EQ(text(w.txtPS), "        5.000");
    w.txtX1_LostFocus();
    EXPECT_EQ(text(w.txtPS), "");
}

// Two equal points have no direction; the window must show 0 for it instead of stopping with an
// error.
TEST_F(GyakuTrvST2Window, EmptyBoxesCountAsZeroAndEqualPointsGiveZero)
{
    frmGyakuTrvST2 w;
    w.showModeless();
    type(w, "", "", "-100", "");
    EXPECT_EQ(text(w.txtPT), " 180  0  0   ");
    type(w, "12.5", "7", "12.5", "7");
    EXPECT_EQ(text(w.txtPS), "        0.000");
    EXPECT_EQ(text(w.txtPT), "   0  0  0   ");
}

// Opt6 changes the shared setting at once but leaves the shown result alone. Only leaving the last
// box again formats it with six decimals, which also gives the seconds a fraction.
TEST_F(GyakuTrvST2Window, DecimalsChangeOnlyTheNextResult)
{
    frmGyakuTrvST2 w;
    w.showModeless();
    type(w, "0", "0", "3", "4");
    w.Opt6->click();
    EXPECT_EQ(zv::site::gs().CoordDecimals, 6);
    EXPECT_EQ(text(w.txtPS), "        5.000");
    w.txtY2_LostFocus();
    EXPECT_EQ(text(w.txtPS), "         5.000000");
    EXPECT_EQ(text(w.txtPT), "  53  7 48.368475");
}

// The next button copies the sight's text into the base and empties the sight and the results. The
// direction of 180° proves that the moved base is used: from the old base at (0, 0) the point
// (-10, 10) would lie at 135°.
TEST_F(GyakuTrvST2Window, ChainMovesTheSightIntoTheBase)
{
    frmGyakuTrvST2 w;
    w.showModeless();
    w.Option3->click();
    EXPECT_FALSE(w.cmdNEXT->isHidden());
    type(w, "0", "0", "0", "10");
    EXPECT_FALSE(w.cmdKitenHenkou->isHidden());
    w.cmdNEXT->click();
    EXPECT_EQ(text(w.txtX1), "0");
    EXPECT_EQ(text(w.txtY1), "10");
    EXPECT_EQ(text(w.txtX2), "");
    EXPECT_EQ(text(w.txtPS), "");
    w.txtX2->setText("-10");
    w.txtY2->setText("10");
    w.txtY2_LostFocus();
    EXPECT_EQ(text(w.txtPT), " 180  0  0   ");
    w.cmdKitenHenkou->click();
    EXPECT_EQ(text(w.txtX1), "");
    EXPECT_EQ(text(w.txtPT), "");
}

// After the last box, Enter goes where the next input is expected: to the base for single pairs,
// to the sight where the base is kept, and to the next button for a chain. The window's own
// focusWidget is asked, which does not depend on the window being the active one.
TEST_F(GyakuTrvST2Window, EnterMovesTheFocusByKind)
{
    frmGyakuTrvST2 w;
    w.showModeless();
    w.activateWindow();
    const struct {
        QRadioButton* kind;
        QWidget* afterY2;
    } cases[] = {{w.Option1, w.txtX1}, {w.Option2, w.txtX2}, {w.Option3, w.cmdNEXT}};
    for (const auto& c : cases) {
        c.kind->click();
        w.coordinateEnter(w.txtX1);
        EXPECT_EQ(w.focusWidget(), w.txtY1);
        w.coordinateEnter(w.txtY1);
        EXPECT_EQ(w.focusWidget(), w.txtX2);
        w.coordinateEnter(w.txtY2);
        EXPECT_EQ(w.focusWidget(), c.afterY2);
    }
}

// A number beyond a distance can only be typed with an exponent, which the box refuses
// naming it; nothing is computed.
TEST_F(GyakuTrvST2Window, NumberTooLargeIsRefusedNamingTheBox)
{
    frmGyakuTrvST2 w;
    w.showModeless();
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr("「視点 Ｘ」の 「1e400」"));
    // 1e400 is also beyond the range of a double, which ends near 1.8e308. Only the last box's
    // handler runs here, yet the message names the X box, so that handler checks the other boxes
    // too.
    type(w, "0", "0", "1e400", "0");
    EXPECT_EQ(text(w.txtPS), "");
    EXPECT_EQ(text(w.txtX2), "1e400");
}

}  // namespace
}  // namespace zv::zorvatrine::plane
