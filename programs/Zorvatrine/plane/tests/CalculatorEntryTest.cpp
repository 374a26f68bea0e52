// The plane calculators' boxes typed as a surveyor types them: what is no number of its
// box (a comma, letters, a second point, an exponent, 60 minutes of a packed angle, a
// slope's ratio typed while the unit is an angle, a negative side of a triangle) is
// refused naming the box as Enter moves on; the box keeps the focus and what was typed,
// and nothing is computed.
#include "site/Globals.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"
#include "Zorvatrine/plane/frmBackTrv.h"
#include "Zorvatrine/plane/frmCompSlope.h"
#include "Zorvatrine/plane/frmGyakuTrvST2.h"
#include "Zorvatrine/plane/frmSankaku.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace zv::zorvatrine::plane {
namespace {

namespace keyboard = zv::ui::testing::keyboard;
using zv::ui::Answer;
using zv::ui::testing::ScopedDialogs;

// One open window: its boxes in the order Enter walks them, and whether it shows a result.
struct Open {
    std::unique_ptr<zv::ui::Form> window;
    std::vector<QLineEdit*> chain;
    std::function<bool()> computed;
};

Open openBackTrv()
{
    auto w = std::make_unique<frmBackTrv>();
    auto* p = w.get();
    Open o{nullptr, {p->txtX[1], p->txtY[1], p->txtX[2], p->txtY[2], p->txtX[3], p->txtY[3], p->txtA[1], p->txtS[1],
                     p->txtA[2], p->txtS[2], p->txtA[3], p->txtS[3]},
           [p] { return p->List1->count() > 0; }};
    o.window = std::move(w);
    return o;
}

Open openCompSlope()
{
    auto w = std::make_unique<frmCompSlope>();
    auto* p = w.get();
    Open o{nullptr, {p->Text1, p->Text2, p->Text3}, [p] { return p->List1->count() > 0; }};
    o.window = std::move(w);
    return o;
}

Open openSankaku()
{
    auto w = std::make_unique<frmSankaku>();
    auto* p = w.get();
    Open o{nullptr, {p->Text[1], p->Text[2], p->Text[3]}, [p] { return p->List[4]->count() > 0; }};
    o.window = std::move(w);
    return o;
}

Open openGyakuTrvST2()
{
    auto w = std::make_unique<frmGyakuTrvST2>();
    auto* p = w.get();
    Open o{nullptr, {p->txtX1, p->txtY1, p->txtX2, p->txtY2}, [p] { return !p->txtPS->text().isEmpty(); }};
    o.window = std::move(w);
    return o;
}

class CalculatorEntry : public ::testing::Test {
protected:
    void SetUp() override { zv::site::resetState(); }
    void TearDown() override { zv::site::resetState(); }
};

TEST_F(CalculatorEntry, ABoxHoldingNoNumberOfItsKindIsRefusedNamingItAndNothingIsComputed)
{
    struct Case {
        std::function<Open()> open;
        size_t box;  // where in the chain the value is typed; the boxes before keep theirs
        const char* typed;
        const char* named;
    };
    const Case cases[] = {
        {openBackTrv, 0, "200,5", "「既知点１ Ｘ１」の 「200,5」"},
        {openBackTrv, 3, "300a", "「既知点２ Ｙ２」の 「300a」"},
        {openBackTrv, 6, "0.0060", "「入力ﾃﾞｰﾀ １ 観測角」の 「0.0060」 は角度として読めません"},
        {openBackTrv, 11, "150.0.1", "「入力ﾃﾞｰﾀ ３ 距離」の 「150.0.1」"},
        {openCompSlope, 0, "90,5", "「θ」の 「90,5」"},
        {openCompSlope, 1, "5.6", "「i1」の 「5.6」 は角度として読めません"},
        {openCompSlope, 2, "1e1", "「i2」の 「1e1」"},
        {openSankaku, 0, "-3", "「a」の 「-3」 は入力できる範囲を外れています"},
        {openSankaku, 2, "-5", "「c」の 「-5」 は入力できる範囲を外れています"},
        {openGyakuTrvST2, 0, "1-0", "「基点 Ｘ」の 「1-0」"},
        {openGyakuTrvST2, 3, "12,5", "「視点 Ｙ」の 「12,5」"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        Open o = c.open();
        o.window->showModeless();
        o.window->activateWindow();
        QApplication::processEvents();
        keyboard::clickInto(o.chain[0]);
        for (size_t i = 0; i < c.box; ++i) {
            if (o.chain[i]->text().isEmpty())
                keyboard::retypeInto(o.chain[i], "30");
            keyboard::pressEnter();
        }
        QLineEdit* box = o.chain[c.box];
        ASSERT_TRUE(keyboard::hasFocus(box));
        keyboard::retypeInto(box, c.typed);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr(c.named));
        keyboard::pressEnter();
        EXPECT_EQ(dialogs->records().size(), 1u);
        EXPECT_TRUE(keyboard::hasFocus(box));
        EXPECT_EQ(box->text().toStdString(), c.typed);
        EXPECT_FALSE(o.computed());
    }
}

// Slopes in one line (θ 180° or 0°) and a slope of 0, as an angle or as a ratio, have no
// composite slope: the calculation stops on its division and the common error box names
// the field; the results stay empty and the focus goes back to θ. (The rounding of the
// packed angle once left θ 180° a hair from a line and gave a composite slope of 0°.)
TEST_F(CalculatorEntry, ACompositeSlopeThatCannotBeFormedNamesTheFieldInItsErrorBox)
{
    struct Case {
        bool ratio;
        const char* typed[3];  // θ, i1, i2
        std::string text;
    };
    const Case cases[] = {
        {false, {"180", "5", "6"}, "0 で除算しました。\n「θ」が 180° です。"},
        {true, {"0", "1.5", "2"}, "0 で除算しました。\n「θ」が 0° です。"},
        {false, {"90", "0", "6"}, "0 で除算しました。\n「i1」が 0 です。"},
        {false, {"90", "5", "０"}, "0 で除算しました。\n「i2」が 0 です。"},
        {true, {"90", "1.5", "0"}, "オーバーフローしました。\n「i2」が 0 です。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        frmCompSlope w;
        w.showModeless();
        w.activateWindow();
        if (c.ratio)
            w.Option2->click();
        keyboard::clickInto(w.Text1);
        keyboard::enterInto(w.Text1, c.typed[0]);
        keyboard::enterInto(w.Text2, c.typed[1]);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::EndsWith("\n\n" + c.text));
        keyboard::enterInto(w.Text3, c.typed[2]);
        dialogs->verifyAllUsed();
        EXPECT_EQ(w.List1->count(), 0);
        EXPECT_EQ(w.List3->count(), 0);
        EXPECT_TRUE(keyboard::hasFocus(w.Text1));
    }
}

TEST_F(CalculatorEntry, ARatioSlopeIsADecimalAndFullWidthDigitsAreAscii)
{
    frmCompSlope w;
    w.showModeless();
    w.activateWindow();
    w.Option2->click();
    keyboard::clickInto(w.Text1);
    for (const char* typed : {"９０", "１．５", "２．６"})
        keyboard::enterInto(QApplication::focusWidget(), typed);
    EXPECT_EQ(w.Text3->text().toStdString(), "2.6");
    EXPECT_EQ(w.List1->count(), 1);
}

}  // namespace
}  // namespace zv::zorvatrine::plane
