// The triangle solution: the worked cases of the three kinds, triangles that do not
// close, and the window's boxes and captions.
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"
#include "Zorvatrine/plane/AngleText.h"
#include "Zorvatrine/plane/frmSankaku.h"
#include "Zorvatrine/plane/Sankaku.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::zorvatrine::plane {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using zv::ui::Answer;
using zv::ui::testing::ScopedDialogs;

std::vector<std::string> texts(int kind, double v1, double v2, double v3)
{
    const auto r = Sankaku::Solve(kind, v1, v2, v3);
    if (!r)
        return {"none"};
    if (r->noTriangle)
        return {"no triangle"};
    std::vector<std::string> out;
    for (int i = 0; i < 3; ++i)
        out.push_back(Sankaku::isSide(kind, i) ? Sankaku::SideText(r->part[i]) : dmsText(r->part[i]));
    out.push_back(Sankaku::AreaText(r->area));
    return out;
}

TEST(Sankaku, WorkedCases)
{
    EXPECT_THAT(texts(Sankaku::ThreeSides, 3, 4, 5),
                ElementsAre("  36°52′11.632″", "  53° 7′48.368″", "  90° 0′ 0.000″", "       6.000000 ㎡"));
    EXPECT_THAT(texts(Sankaku::TwoSidesAngle, 4, 90, 3),
                ElementsAre("  53° 7′48.368″", "        5.000000 m", "  36°52′11.632″", "       6.000000 ㎡"));
    EXPECT_THAT(texts(Sankaku::SideTwoAngles, 5, 53.0748368, 36.5211632),
                ElementsAre("  90° 0′ 0.000″", "        4.000000 m", "        3.000000 m", "       6.000000 ㎡"));
    EXPECT_THAT(texts(Sankaku::ThreeSides, 2, 1, 1),
                ElementsAre(" 180° 0′ 0.000″", "   0° 0′ 0.000″", "   0° 0′ 0.000″", "       0.000000 ㎡"));
}

TEST(Sankaku, TrianglesThatCannotBeSolved)
{
    EXPECT_THAT(texts(Sankaku::ThreeSides, 1, 2, 5), ElementsAre("no triangle"));
    EXPECT_THAT(texts(Sankaku::ThreeSides, 3, 0, 5), ElementsAre("none"));
    EXPECT_THAT(texts(Sankaku::TwoSidesAngle, 4, 90, 0), ElementsAre("none"));
    EXPECT_THAT(texts(Sankaku::SideTwoAngles, 5, 90, 90), ElementsAre("none"));
    // B + C beyond 180 degrees: A negative, the sides by the law of sines with it.
    const auto r = Sankaku::Solve(Sankaku::SideTwoAngles, 5, 100, 90);
    ASSERT_TRUE(r);
    EXPECT_EQ(dmsText(r->part[0]), " -10° 0′ 0.000″");
    EXPECT_NEAR(r->part[1], 5 * std::sin(100 / 57.2957795130823) / std::sin(-10 / 57.2957795130823), 1e-9);
}

class SankakuWindow : public ::testing::Test {
protected:
    void SetUp() override { zv::site::resetState(); }
    void TearDown() override { zv::site::resetState(); }
    static std::string first(QListWidget* list) { return list->count() ? list->item(0)->text().toStdString() : ""; }
    static void type(frmSankaku& w, const char* a, const char* b, const char* c)
    {
        w.Text[1]->setText(a);
        w.field_LostFocus(w.Text[1]);
        w.Text[2]->setText(b);
        w.field_LostFocus(w.Text[2]);
        w.Text[3]->setText(c);
        w.field_LostFocus(w.Text[3]);
    }
};

TEST_F(SankakuWindow, KindsCaptionsAndResults)
{
    frmSankaku w;
    w.showModeless();
    EXPECT_EQ(w.caption(), "三角形の解法");
    EXPECT_EQ(w.CalcKind, 1);
    EXPECT_TRUE(w.angleHint[1]->isHidden());
    type(w, "3", "4", "5");
    EXPECT_EQ(w.Text[3]->text().toStdString(), "5");
    EXPECT_EQ(first(w.List[1]), "  36°52′11.632″");
    EXPECT_EQ(first(w.List[4]), "       6.000000 ㎡");
    w.Option[3]->click();
    EXPECT_EQ(w.Text[1]->text().toStdString(), "");
    EXPECT_EQ(w.List[1]->count(), 0);
    EXPECT_EQ(w.Lbl[3]->text().toStdString(), "C =");
    EXPECT_EQ(w.Lbl[6]->text().toStdString(), "c =");
    EXPECT_FALSE(w.angleHint[1]->isHidden());
    type(w, "5", "53.0748368", "36.5211632");
    EXPECT_EQ(first(w.List[2]), "        4.000000 m");
}

TEST_F(SankakuWindow, BoxesForWhatCannotBeSolved)
{
    frmSankaku w;
    w.showModeless();
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "入力データ", "三角形が存在しません。");
    type(w, "1", "2", "5");
    EXPECT_EQ(w.List[1]->count(), 0);
    type(w, "3", "", "5");   // an empty box: nothing and no message
    EXPECT_EQ(w.Text[2]->text().toStdString(), "0");
    EXPECT_EQ(w.List[4]->count(), 0);
    dialogs->verifyAllUsed();
    w.Option[3]->click();
    type(w, "5", "90", "90");   // A of 0 degrees: nothing and no message
    EXPECT_EQ(w.List[1]->count(), 0);
}

// One side with an angle of 0 at both its ends, or at one end (a triangle of no area, whose
// root comes out just below 0), has no area to take the root of: typed along the Enter
// chain, the common error box names the three boxes, nothing is listed and the focus is
// back in the box whose leaving solved it.
TEST_F(SankakuWindow, AnAreaWithoutRootNamesTheBoxesInTheErrorBox)
{
    namespace keyboard = zv::ui::testing::keyboard;
    frmSankaku w;
    w.showModeless();
    w.activateWindow();
    const struct {
        const char* typed[3];
    } cases[] = {{{"5", "0", "0"}}, {{"5", "10", "0"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed[1]) + " " + c.typed[2]);
        w.Option[3]->click();
        keyboard::clickInto(w.Text[1]);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("「a」「B」「C」 の三角形は面積が求まりません"));
        for (const char* typed : c.typed) {
            keyboard::retypeInto(QApplication::focusWidget(), typed);
            keyboard::pressEnter();
        }
        dialogs->verifyAllUsed();
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(w.List[i]->count(), 0) << i;
        EXPECT_TRUE(keyboard::hasFocus(w.Text[3]));
    }
}

// A side or an angle typed as no number of its box is refused as the box is left, naming
// it: the box keeps what was typed and nothing is solved until it is mended; full-width
// digits are read as ASCII.
TEST_F(SankakuWindow, TypedValuesThatAreNoNumberOfTheirBoxAreRefusedNamingIt)
{
    namespace keyboard = zv::ui::testing::keyboard;
    frmSankaku w;
    w.showModeless();
    w.activateWindow();
    struct Case {
        int kind;
        int box;
        const char* typed;
        const char* named;
    };
    for (const Case& c : {Case{1, 2, "4,5", "「b」の 「4,5」"}, Case{1, 2, "4a", "「b」の 「4a」"},
                          Case{1, 3, "5.0.1", "「c」の 「5.0.1」"}, Case{2, 2, "90.75", "「B」の 「90.75」"},
                          Case{3, 3, "1e1", "「C」の 「1e1」"}}) {
        w.Option[c.kind]->click();
        keyboard::clickInto(w.Text[1]);
        for (int i = 1; i < c.box; ++i) {
            keyboard::retypeInto(w.Text[i], "3");
            keyboard::pressEnter();
        }
        keyboard::retypeInto(w.Text[c.box], c.typed);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr(c.named));
        keyboard::pressEnter();
        EXPECT_EQ(dialogs->records().size(), 1u) << c.typed;
        EXPECT_TRUE(keyboard::hasFocus(w.Text[c.box])) << c.typed;
        EXPECT_EQ(w.Text[c.box]->text().toStdString(), c.typed);
        EXPECT_EQ(w.List[4]->count(), 0) << c.typed;
    }
    w.Option[1]->click();
    keyboard::clickInto(w.Text[1]);
    for (const char* typed : {"３", "４", "５"}) {
        keyboard::retypeInto(QApplication::focusWidget(), typed);
        keyboard::pressEnter();
    }
    EXPECT_EQ(w.Text[3]->text().toStdString(), "5");
    EXPECT_EQ(first(w.List[4]), "       6.000000 ㎡");
}

}  // namespace
}  // namespace zv::zorvatrine::plane
