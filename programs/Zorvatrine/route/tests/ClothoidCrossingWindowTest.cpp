// The windows of the clothoid crossings: the menu that opens a fresh calculator and
// sketch per kind, the calculator's fields and checks, and the result list it shows.
#include "IndependentClothoid.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"
#include "Zorvatrine/route/frmRD_CloKouten.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::zorvatrine::route {
namespace {

namespace keyboard = zv::ui::testing::keyboard;

using ::testing::HasSubstr;
using zv::ui::Answer;
using zv::ui::testing::ScopedDialogs;
using Kind = bas_RD_CloKoutenKeisan::Kind;

QString q(const char* s) { return QString::fromUtf8(s); }

void fill(std::initializer_list<std::pair<QLineEdit*, const char*>> fields)
{
    for (const auto& [box, text] : fields)
        box->setText(q(text));
}

void leave(QLineEdit* box)
{
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(box, &out);
}

// A click into `box`, then Enter.
void enterFrom(QLineEdit* box)
{
    zv::ui::testing::keyboard::clickInto(box);
    zv::ui::testing::keyboard::pressEnter();
}

// The clothoid of the examples: A 100 from KA (1000, 2000) at 30 degrees, turning right
// to R 200 (L = 50).
void typeClothoid(frmRD_CloKouten& w)
{
    fill({{w.txtKA1A, "100"}, {w.txtKA1X, "1000"}, {w.txtKA1Y, "2000"}, {w.txtKA1T, "30"}, {w.txtKA1R, "200"}});
}

independent::XY onClothoid(double l) { return independent::fresnel(100, 1000, 2000, 30, 1, l); }

// The value after " =" in a result line, blanks (also thousands blanks) removed.
double valueOf(const std::string& line)
{
    std::string v = line.substr(line.find('=') + 1);
    std::erase(v, ' ');
    return std::stod(v);
}

std::string valueField(const std::string& line) { return line.substr(line.find('=') + 1); }

TEST(ClothoidCrossingMenu, EachKindButtonOpensAFreshCalculatorAndItsSketch)
{
    RouteKindMenu* menu = makeCloKoutenMenu();
    menu->showModeless();
    EXPECT_EQ(menu->caption(), "ｸﾛｿｲﾄﾞ曲線の交点計算");
    EXPECT_EQ(menu->cmdKurosoidoH->text(), q("ｸﾛｿｲﾄﾞとｸﾛｿｲﾄﾞの交点"));
    const struct {
        QPushButton* button;
        int panel;
        const char* caption;
        QSize picture;
    } kinds[] = {{menu->cmdTyokusen, 1, "ｸﾛｿｲﾄﾞ曲線と直線の交点計算", {440, 214}},
                 {menu->cmdTankyoku, 2, "ｸﾛｿｲﾄﾞ曲線と円の交点計算", {440, 214}},
                 {menu->cmdKurosoidoH, 3, "ｸﾛｿｲﾄﾞ曲線とｸﾛｿｲﾄﾞ曲線の交点計算", {440, 214}}};
    for (const auto& k : kinds) {
        k.button->click();
        auto* calc = qobject_cast<frmRD_CloKouten*>(menu->calculator());
        ASSERT_NE(calc, nullptr);
        EXPECT_EQ(calc->caption(), k.caption);
        EXPECT_EQ(static_cast<int>(calc->kind), k.panel);
        ASSERT_NE(menu->sketch(), nullptr);
        EXPECT_EQ(menu->sketch()->caption(), "要図");
        EXPECT_EQ(menu->sketch()->findChild<QLabel*>("OLE")->pixmap().size(), k.picture);
        // Side by side: the menu, the calculator, the sketch.
        EXPECT_LT(menu->Left() + menu->Width(), calc->Left());
        EXPECT_LT(calc->Left() + calc->Width(), menu->sketch()->Left());
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(zv::ui::backColor(menu->SSPanel[i]) == zv::ui::RGB(0, 255, 0), i == k.panel) << i;
    }

    // The open kind's button too closes the calculator with its entries and its result
    // window, and opens an empty one.
    auto* calc = qobject_cast<frmRD_CloKouten*>(menu->calculator());
    typeClothoid(*calc);
    calc->Option6->click();
    menu->cmdKurosoidoH->click();
    auto* fresh = qobject_cast<frmRD_CloKouten*>(menu->calculator());
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->txtKA1A->text().isEmpty());
    EXPECT_TRUE(fresh->Option3->isChecked());
    EXPECT_EQ(zv::site::gs().CoordDecimals, 3);

    // The calculator's "終了" closes it, its sketch and its result window; the menu stays.
    fresh = nullptr;
    menu->cmdTyokusen->click();
    calc = qobject_cast<frmRD_CloKouten*>(menu->calculator());
    typeClothoid(*calc);
    fill({{calc->txtTyoX1, "1000"}, {calc->txtTyoY1, "2100"}, {calc->txtTyoX2, "1100"}, {calc->txtTyoY2, "2000"}});
    calc->cmdKeisan->click();
    QPointer<zv::site::forms::frmKaniGosa> list = calc->results();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isVisible());
    calc->cmdEND->click();
    EXPECT_EQ(menu->calculator(), nullptr);
    EXPECT_EQ(menu->sketch(), nullptr);
    EXPECT_TRUE(!list || !list->isVisible());
    EXPECT_TRUE(menu->isVisible());
    menu->cmdEnd->click();
    EXPECT_FALSE(menu->isVisible());
    delete menu;
}

TEST(ClothoidCrossingCalculator, EachKindShowsItsSecondFrame)
{
    const struct {
        Kind kind;
        const char* frame;
        const char* firstTitle;
        const char* firstLabel;
    } kinds[] = {{Kind::Line, "fraTyoku", "ｸﾛｿｲﾄﾞ曲線KAの要素", "パラメータ（Ａ）："},
                 {Kind::Circle, "fraEn", "ｸﾛｿｲﾄﾞ曲線KAの要素", "パラメータ（Ａ）："},
                 {Kind::Clothoid, "fraKA2", "ｸﾛｿｲﾄﾞ曲線１の要素", "パラメータ（Ａ1）："}};
    for (const auto& k : kinds) {
        frmRD_CloKouten w(k.kind);
        w.showModeless();
        SCOPED_TRACE(k.frame);
        for (const char* name : {"fraTyoku", "fraEn", "fraKA2"})
            EXPECT_EQ(w.findChild<QGroupBox*>(name)->isVisible(), std::string(name) == k.frame) << name;
        EXPECT_EQ(w.fraKA1->title(), q(k.firstTitle));
        EXPECT_EQ(w.lblKA1A->text(), q(k.firstLabel));
        EXPECT_FALSE(w.ProgressBar1->isVisible());
        EXPECT_TRUE(w.lblNone->isVisible());
        EXPECT_EQ(w.lblNone->text(), q("計算書はありません。"));
        // Enter walks from the clothoid's radius into the second element, and from its
        // last field to "計算開始".
        enterFrom(w.txtKA1R);
        QLineEdit* next = k.kind == Kind::Line ? w.txtTyoX1 : k.kind == Kind::Circle ? w.txtMX : w.txtKA2A;
        EXPECT_TRUE(zv::ui::testing::keyboard::hasFocus(next));
        enterFrom(k.kind == Kind::Line ? w.txtTyoY2 : k.kind == Kind::Circle ? w.txtMR : w.txtKA2R);
        EXPECT_TRUE(zv::ui::testing::keyboard::hasFocus(w.cmdKeisan));
        w.unload();
    }
}

TEST(ClothoidCrossingCalculator, EmptyFieldsAreNamedInOrder)
{
    const struct {
        Kind kind;
        std::vector<const char*> second;   // the second element's fields
        std::vector<const char*> messages;
    } kinds[] = {
        {Kind::Line, {"txtTyoX1", "txtTyoY1", "txtTyoX2", "txtTyoY2"},
         {"１点目の座標（Ｘ1）を入力してください。", "１点目の座標（Ｙ1）を入力してください。",
          "２点目の座標（Ｘ2）を入力してください。", "２点目の座標（Ｙ2）を入力してください。"}},
        {Kind::Circle, {"txtMX", "txtMY", "txtMR"},
         {"円の中心座標（Ｘ）を入力してください。", "円の中心座標（Ｙ）を入力してください。",
          "円の半径（Ｒ）を入力してください。"}},
        {Kind::Clothoid, {"txtKA2A", "txtKA2X", "txtKA2Y", "txtKA2T", "txtKA2R"},
         {"ＫＡ２のパラメータ（Ａ）を入力してください。", "ＫＡ２の座標（Ｘ）を入力してください。",
          "ＫＡ２の座標（Ｙ）を入力してください。", "ＫＡ２の接線方向角（Ｔ）を入力してください。",
          "ＫＡ２の半径（±Ｒ）を入力してください。"}},
    };
    const std::vector<const char*> first = {"txtKA1A", "txtKA1X", "txtKA1Y", "txtKA1T", "txtKA1R"};
    const std::vector<const char*> firstMessages = {
        "ＫＡ１のパラメータ（Ａ）を入力してください。", "ＫＡ１の座標（Ｘ）を入力してください。",
        "ＫＡ１の座標（Ｙ）を入力してください。", "ＫＡ１の接線方向角（Ｔ）を入力してください。",
        "ＫＡ１の半径（±Ｒ）を入力してください。"};
    for (const auto& k : kinds) {
        frmRD_CloKouten w(k.kind);
        w.showModeless();
        std::vector<const char*> fields = first, messages = firstMessages;
        fields.insert(fields.end(), k.second.begin(), k.second.end());
        messages.insert(messages.end(), k.messages.begin(), k.messages.end());
        // Each field in turn is the first empty one; "   " is empty too.
        for (size_t i = 0; i < fields.size(); ++i) {
            SCOPED_TRACE(fields[i]);
            auto* box = w.findChild<QLineEdit*>(fields[i]);
            box->setText("   ");
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "エラー", messages[i]);
            w.cmdKeisan_Click();
            EXPECT_EQ(dialogs->records().at(0).icon, zv::ui::Icon::Critical);
            EXPECT_EQ(w.focusWidget(), box);
            EXPECT_EQ(w.results(), nullptr);
            // A field the user entered and left empty holds 0 and passes.
            leave(box);
            EXPECT_EQ(box->text(), q("0"));
        }
        w.unload();
    }
}

TEST(ClothoidCrossingCalculator, LeavingAFieldShowsTheNumberReadFromIt)
{
    frmRD_CloKouten w(Kind::Line);
    w.showModeless();
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"35.0420", "35.042"}, {" -12.50", "-12.5"}, {"0.50", "0.5"}};
    for (const auto& c : cases) {
        w.txtKA1T->setText(q(c.typed));
        leave(w.txtKA1T);
        EXPECT_EQ(w.txtKA1T->text(), q(c.shown)) << c.typed;
    }
    // A number beyond the range is no number of the field: the calculation names it
    // instead of raising the overflow, and computes nothing.
    typeClothoid(w);
    fill({{w.txtTyoX1, "1e999"}, {w.txtTyoY1, "2100"}, {w.txtTyoX2, "1100"}, {w.txtTyoY2, "2000"}});
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("「直線の要素 １点目Ｐ１（Ｘ1）」の 「1e999」"));
        w.cmdKeisan_Click();
    }
    EXPECT_EQ(w.txtTyoX1->text(), q("1e999"));
    EXPECT_EQ(w.results(), nullptr);
    EXPECT_EQ(zv::site::gs().AbortFlag, 0);
    w.unload();
}

TEST(ClothoidCrossingCalculator, ALineThatMissesListsTheTitleBlockAndNoCrossing)
{
    frmRD_CloKouten w(Kind::Line);
    w.showModeless();
    typeClothoid(w);
    // Parallel to the tangent at KA, 5 m on the outside of the turn.
    fill({{w.txtTyoX1, "1002.5"}, {w.txtTyoY1, "1995.66987"}, {w.txtTyoX2, "1089.10254"}, {w.txtTyoY2, "2045.66987"}});
    w.cmdKeisan->click();
    ASSERT_NE(w.results(), nullptr);
    EXPECT_EQ(w.results()->lines(),
              (std::vector<std::string>{"", "ｸﾛｿｲﾄﾞ曲線と直線の交点計算", "", "交点は存在しませんでした。"}));
    w.unload();
    EXPECT_EQ(w.results(), nullptr);
}

TEST(ClothoidCrossingCalculator, ALineBeyondItsTwoPointsIsFoundAndTheListIsPlacedAnew)
{
    frmRD_CloKouten w(Kind::Line);
    w.showModeless();
    typeClothoid(w);
    // The line at 120 degrees through the clothoid point at l = 30, P1 10 m and P2 30 m
    // from it on the same side.
    const independent::XY c = onClothoid(30);
    const double ux = std::cos(120 / independent::kRho), uy = std::sin(120 / independent::kRho);
    const auto text = [](double v) { return QString::number(v, 'f', 9); };
    w.txtTyoX1->setText(text(c.X + 10 * ux));
    w.txtTyoY1->setText(text(c.Y + 10 * uy));
    w.txtTyoX2->setText(text(c.X + 30 * ux));
    w.txtTyoY2->setText(text(c.Y + 30 * uy));
    w.Option6->click();
    EXPECT_EQ(w.focusWidget(), w.txtKA1X);
    w.cmdKeisan->click();
    auto* list = w.results();
    ASSERT_NE(list, nullptr);
    // Twips land on whole pixels (15 twips each).
    EXPECT_NEAR(list->Left(), 8650, 15);
    EXPECT_NEAR(list->Top(), 2100, 15);
    const auto lines = list->lines();
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[3], " 交点（1)                    m");
    EXPECT_NEAR(valueOf(lines[4]), 30, 1e-6);
    EXPECT_NEAR(valueOf(lines[5]), c.X, 1e-6);
    EXPECT_NEAR(valueOf(lines[6]), c.Y, 1e-6);
    EXPECT_NEAR(valueOf(lines[9]), 10, 1e-6);
    EXPECT_NEAR(valueOf(lines[10]), 30, 1e-6);
    for (int i : {4, 5, 6, 9, 10})
        EXPECT_EQ(valueField(lines[static_cast<size_t>(i)]).size(), 19u) << lines[static_cast<size_t>(i)];

    // Moved away by the user, refilled in place and placed again at 3 decimals.
    list->Move(200, 300);
    w.Option3->click();
    w.cmdKeisan->click();
    EXPECT_EQ(w.results(), list);
    EXPECT_NEAR(list->Left(), 8650, 15);
    EXPECT_NEAR(list->Top(), 2100, 15);
    EXPECT_EQ(list->lines().size(), 14u);
    EXPECT_EQ(valueField(list->lines()[5]).size(), 16u);
    w.unload();
}

TEST(ClothoidCrossingCalculator, CircleCrossingsAgreeWithAnIndependentClothoid)
{
    frmRD_CloKouten w(Kind::Circle);
    w.showModeless();
    typeClothoid(w);
    const independent::XY m = onClothoid(25);
    const double Xc = m.X + 3, Yc = m.Y - 4, R = 15;
    w.txtMX->setText(QString::number(Xc, 'f', 9));
    w.txtMY->setText(QString::number(Yc, 'f', 9));
    w.txtMR->setText("15");
    w.Option6->click();
    w.cmdKeisan->click();
    EXPECT_FALSE(w.ProgressBar1->isVisible());
    ASSERT_NE(w.results(), nullptr);
    const auto lines = w.results()->lines();
    ASSERT_EQ(lines.size(), 3u + 2 * 6 + 2);
    EXPECT_EQ(lines[1], "ｸﾛｿｲﾄﾞ曲線と円の交点計算");
    EXPECT_EQ(lines[15], " 2点計算されました。");
    const auto want = independent::roots(
        [&](double l) {
            const independent::XY p = onClothoid(l);
            return std::hypot(p.X - Xc, p.Y - Yc) - R;
        },
        0, 50);
    ASSERT_EQ(want.size(), 2u);
    for (size_t k : {size_t{4}, size_t{10}}) {
        const double l = valueOf(lines[k]);
        const double nearest = std::fabs(l - want[0]) < std::fabs(l - want[1]) ? want[0] : want[1];
        const independent::XY p = onClothoid(nearest);
        EXPECT_NEAR(l, nearest, 1e-6);
        EXPECT_NEAR(valueOf(lines[k + 1]), p.X, 1e-6);
        EXPECT_NEAR(valueOf(lines[k + 2]), p.Y, 1e-6);
    }
    w.unload();
}

TEST(ClothoidCrossingCalculator, AFailedComputationShowsNoResults)
{
    frmRD_CloKouten w(Kind::Clothoid);
    w.showModeless();
    typeClothoid(w);
    fill({{w.txtKA2A, "80"}, {w.txtKA2X, "1030"}, {w.txtKA2Y, "2040"}, {w.txtKA2T, "250"}, {w.txtKA2R, "-150"}});
    w.cmdKeisan->click();
    ASSERT_NE(w.results(), nullptr);
    QPointer<zv::site::forms::frmKaniGosa> list = w.results();
    EXPECT_EQ(list->lines()[4], "   ｸﾛｿｲﾄﾞ曲線1               m");
    // A zero radius at KE of clothoid 2: the common error box, and the crossings of the
    // elements as they were no longer stand beside the ones now typed.
    fill({{w.txtKA2R, "0"}});
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("ｴﾗｰが発生しました。"));
        w.cmdKeisan_Click();
    }
    EXPECT_TRUE(!list || !list->isVisible());
    EXPECT_EQ(w.results(), nullptr);
    EXPECT_EQ(zv::site::gs().AbortFlag, 0);
    EXPECT_FALSE(w.ProgressBar1->isVisible());
    // Corrected, the calculation runs again.
    fill({{w.txtKA2R, "-150"}});
    w.cmdKeisan->click();
    EXPECT_NE(w.results(), nullptr);
    w.unload();
}

}  // namespace
}  // namespace zv::zorvatrine::route
