// The route calculators' fields typed as a surveyor types them: what is no number of its
// field (a comma, letters, a second point, an exponent, a sign in the middle, 60 minutes
// of a packed angle) is refused naming the field as Enter moves on or the calculation is
// started; the field keeps the focus and what was typed, and nothing is computed.
// Full-width digits are read as their ASCII digits.
#include "site/Globals.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"
#include "Zorvatrine/route/frmRD_CloKouten.h"
#include "Zorvatrine/route/frmRD_Suisen.h"
#include "Zorvatrine/route/frmRD_Tyukan.h"
#include "Zorvatrine/route/frmRD_YousoData.h"
#include "Zorvatrine/route/frmRoadprofilePlan.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace zv::zorvatrine::route {
namespace {

namespace keyboard = zv::ui::testing::keyboard;
using ::testing::HasSubstr;
using zv::ui::Answer;
using zv::ui::testing::ScopedDialogs;
using Kind = bas_RD_CloKoutenKeisan::Kind;

// One open window: its fields in the order Enter walks them with a sound value for each,
// and whether it shows a result.
struct Open {
    std::unique_ptr<zv::ui::Form> window;
    std::vector<std::pair<QLineEdit*, const char*>> chain;
    std::function<bool()> computed;
};

Open openFoot()
{
    auto w = std::make_unique<frmRD_Suisen>(Element::Arc);
    auto* p = w.get();
    Open o{nullptr,
           {{p->txtR, "100"}, {p->txtBCTD, "0"}, {p->txtBCX, "0"}, {p->txtBCY, "0"}, {p->txtBCT, "0"},
            {p->txtNiniX, "100"}, {p->txtNiniY, "110"}},
           [p] { return !p->txtPTD->text().isEmpty(); }};
    o.window = std::move(w);
    return o;
}

Open openPoint()
{
    auto w = std::make_unique<frmRD_Tyukan>(Element::Clothoid);
    auto* p = w.get();
    Open o{nullptr,
           {{p->txtR, "100"}, {p->txtBCTD, "0"}, {p->txtBCX, "0"}, {p->txtBCY, "0"}, {p->txtBCT, "0"}, {p->txtPTD, "50"}},
           [p] { return !p->txtPX->text().isEmpty(); }};
    o.window = std::move(w);
    return o;
}

Open openCrossing()
{
    auto w = std::make_unique<frmRD_CloKouten>(Kind::Circle);
    auto* p = w.get();
    Open o{nullptr,
           {{p->txtKA1A, "100"}, {p->txtKA1X, "1000"}, {p->txtKA1Y, "2000"}, {p->txtKA1T, "30"}, {p->txtKA1R, "200"},
            {p->txtMX, "1040"}, {p->txtMY, "2000"}, {p->txtMR, "30"}},
           [p] { return p->results() != nullptr; }};
    o.window = std::move(w);
    return o;
}

Open openElements()
{
    auto w = std::make_unique<frmRD_YousoData>();
    auto* p = w.get();
    Open o{nullptr, {{p->txtIA, "60"}, {p->txtR, "200"}},
           [p] { return p->circleTable() != nullptr || p->clothoidTable() != nullptr; }};
    o.window = std::move(w);
    return o;
}

Open openPlanHeight()
{
    auto w = std::make_unique<frmRoadprofilePlan>();
    auto* p = w.get();
    Open o{nullptr,
           {{p->txti1, "2"}, {p->txtTD0, "100"}, {p->txtFH0, "50"}, {p->txti2, "-3"}, {p->txtVCL, "80"}, {p->txtTD, "90"}},
           [p] { return !p->txtFH->text().isEmpty(); }};
    o.window = std::move(w);
    return o;
}

// The curve-element window on curve type `type` (its option clicked), with the fields the
// type shows.
Open openElementsOfType(int type, std::vector<std::pair<const char*, const char*>> values)
{
    auto w = std::make_unique<frmRD_YousoData>();
    auto* p = w.get();
    QRadioButton* options[] = {p->Option1, p->Option2, p->Option3, p->Option4, p->Option5};
    p->showModeless();
    p->activateWindow();
    QTest::mouseClick(options[type - 1], Qt::LeftButton);
    Open o{nullptr, {}, [p] { return p->circleTable() != nullptr || p->clothoidTable() != nullptr; }};
    for (const auto& [name, value] : values)
        o.chain.emplace_back(p->findChild<QLineEdit*>(name), value);
    o.window = std::move(w);
    return o;
}

class RouteEntry : public ::testing::Test {
protected:
    void SetUp() override { zv::site::resetState(); }
    void TearDown() override { zv::site::resetState(); }
};

// Opens the window, walks its Enter chain with sound values up to field `box` and types
// `typed` there.
Open typeUpTo(const std::function<Open()>& open, size_t box, const char* typed)
{
    Open o = open();
    o.window->showModeless();
    o.window->activateWindow();
    QApplication::processEvents();
    keyboard::clickInto(o.chain[0].first);
    for (size_t i = 0; i < box; ++i)
        keyboard::enterInto(o.chain[i].first, o.chain[i].second);
    EXPECT_TRUE(keyboard::hasFocus(o.chain[box].first));
    keyboard::retypeInto(o.chain[box].first, typed);
    return o;
}

TEST_F(RouteEntry, AFieldHoldingNoNumberOfItsKindIsRefusedNamingItAsEnterMovesOn)
{
    struct Case {
        std::function<Open()> open;
        size_t box;
        const char* typed;
        const char* named;
    };
    const Case cases[] = {
        {openFoot, 0, "100,5", "「ＢＣの要素 半径（±Ｒ）」の 「100,5」"},
        {openFoot, 2, "12a.5", "「ＢＣの要素 座標（Ｘ）」の 「12a.5」"},
        {openFoot, 4, "35.6", "「ＢＣの要素 接線方向角（Ｔ）」の 「35.6」 は角度として読めません"},
        {openFoot, 6, "1-0", "「任意点座標 座標（Ｙ）」の 「1-0」"},
        {openPoint, 0, "1e2", "「ＫＡの要素 パラメータ（±Ａ）」の 「1e2」"},
        {openPoint, 5, "50,5", "「中間点の要素 追加距離（TD）」の 「50,5」"},
        {openCrossing, 3, "30.6000", "「ｸﾛｿｲﾄﾞ曲線KAの要素 接線方向角（Ｔ）」の 「30.6000」 は角度として読めません"},
        {openCrossing, 7, "1.2.3", "「円の要素 半径（R）」の 「1.2.3」"},
        {openElements, 0, "60,5", "「入力データ ＩＡ」の 「60,5」"},
        {openElements, 1, "200m", "「入力データ Ｒ」の 「200m」"},
        {openPlanHeight, 0, "2,5", "「i1」の 「2,5」"},
        {openPlanHeight, 2, "5o", "「交点の計画高」の 「5o」"},
        {openPlanHeight, 5, "90,5", "「求点 追加距離」の 「90,5」"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        Open o = typeUpTo(c.open, c.box, c.typed);
        QLineEdit* box = o.chain[c.box].first;
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(c.named));
        keyboard::pressEnter();
        EXPECT_EQ(dialogs->records().size(), 1u);
        EXPECT_TRUE(keyboard::hasFocus(box));
        EXPECT_EQ(box->text().toStdString(), c.typed);
        EXPECT_FALSE(o.computed());
        o.window->unload();
    }
}

// The calculate button refuses the field itself (one message) and computes nothing; an
// exponent beyond the range of a number, which the calculation raised an overflow for,
// is refused the same way, naming the field.
TEST_F(RouteEntry, TheCalculateButtonRefusesAFieldAndComputesNothing)
{
    struct Case {
        std::function<Open()> open;
        size_t box;
        const char* typed;
        const char* named;
    };
    const Case cases[] = {
        {openCrossing, 5, "1e999", "「円の要素 中心座標（Ｘ）」の 「1e999」"},
        {openCrossing, 0, "10,0", "「ｸﾛｿｲﾄﾞ曲線KAの要素 パラメータ（Ａ）」の 「10,0」"},
        {openElements, 1, "2OO", "「入力データ Ｒ」の 「2OO」"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        Open o = typeUpTo(c.open, c.box, c.typed);
        QLineEdit* box = o.chain[c.box].first;
        auto* start = o.window->findChild<QPushButton*>(qobject_cast<frmRD_CloKouten*>(o.window.get()) ? "cmdKeisan" : "cmdStart");
        ASSERT_NE(start, nullptr);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(c.named));
        QTest::mouseClick(start, Qt::LeftButton);
        EXPECT_EQ(dialogs->records().size(), 1u);
        EXPECT_TRUE(keyboard::hasFocus(box));
        EXPECT_FALSE(o.computed());
        o.window->unload();
    }
}

TEST_F(RouteEntry, FullWidthDigitsAreReadAsTheirAsciiDigits)
{
    frmRD_Tyukan w(Element::Straight);
    w.showModeless();
    w.activateWindow();
    keyboard::clickInto(w.txtBCTD);
    for (const char* typed : {"２００", "１０００", "２０００", "３０", "２５０"})
        keyboard::enterInto(QApplication::focusWidget(), typed);
    EXPECT_EQ(w.txtPL->text().trimmed().toStdString(), "50.000");
    EXPECT_EQ(w.txtPX->text().trimmed().toStdString(), "1 043.301");
    EXPECT_EQ(w.txtPY->text().trimmed().toStdString(), "2 025.000");

    frmRoadprofilePlan plan;
    plan.showModeless();
    plan.activateWindow();
    keyboard::clickInto(plan.txti1);
    for (const char* typed : {"２", "１００", "５０", "－３", "８０", "９０"})
        keyboard::enterInto(QApplication::focusWidget(), typed);
    EXPECT_EQ(plan.txti2->text().toStdString(), "-3");
    EXPECT_FALSE(plan.txtFH->text().isEmpty());
    w.unload();
    plan.unload();
}

// A typed value that stops a calculation on a division by zero (a radius or parameter of
// 0, a chainage at the KA where the radius is A^2 / 0, equal grades, no intersection
// angle) or on a root of a negative number: the common error box names the field and
// says what is wrong with it, and nothing is shown. A button's calculation puts the focus
// back on the field; one started by leaving a field keeps it where it went.
TEST_F(RouteEntry, ATypedValueThatStopsTheCalculationIsNamedInTheErrorBox)
{
    const std::string division = "0 で除算しました。\n", overflow = "オーバーフローしました。\n",
                      invalid = "プロシージャの呼び出し、または引数が不正です。\n";
    struct Case {
        std::function<Open()> open;
        size_t box;
        const char* typed;
        std::string text;
        size_t focus;  // the field of the chain that has the focus after the box
    };
    const auto elements = [](int type, std::vector<std::pair<const char*, const char*>> values) {
        return [type, values] { return openElementsOfType(type, values); };
    };
    const Case cases[] = {
        {openFoot, 0, "0", division + "「ＢＣの要素 半径（±Ｒ）」が 0 です。", 5},
        {openPoint, 0, "-0", division + "「ＫＡの要素 パラメータ（±Ａ）」が 0 です。", 5},
        {openPoint, 5, "0.000", division + "「中間点の要素 追加距離（TD）」が ＫＡ の追加距離と同じです。", 5},
        {openCrossing, 4, "0", division + "「ｸﾛｿｲﾄﾞ曲線KAの要素 KE半径（±Ｒ）」が 0 です。", 4},
        {elements(2, {{"txtIA", "60"}, {"txtA1", "100"}, {"txtR", "200"}}), 2, "0", division + "「入力データ Ｒ」が 0 です。", 2},
        {elements(3, {{"txtIA", "60"}, {"txtA1", "100"}, {"txtR", "200"}, {"txtA2", "120"}}), 0, "0",
         division + "「入力データ ＩＡ」が 0 です。", 0},
        {elements(4, {{"txtIA", "60"}, {"txtA1", "100"}}), 1, "0", overflow + "「入力データ Ａ」が 0 です。", 1},
        {elements(4, {{"txtIA", "60"}, {"txtA1", "100"}}), 0, "-30", invalid + "「入力データ ＩＡ」が負の角度です。", 0},
        {elements(5, {{"txtIA", "10"}, {"txtA1", "200"}, {"txtR", "100"}}), 0, "10",
         invalid + "「入力データ ＩＡ」が第１クロソイドの回転角以下です。", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Open o = c.open();
        o.window->showModeless();
        o.window->activateWindow();
        QApplication::processEvents();
        keyboard::clickInto(o.chain[0].first);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr(c.text));
        for (size_t i = 0; i < o.chain.size(); ++i)
            keyboard::enterInto(o.chain[i].first, i == c.box ? c.typed : o.chain[i].second);
        if (qobject_cast<QPushButton*>(QApplication::focusWidget()))
            keyboard::pressEnter();
        dialogs->verifyAllUsed();
        EXPECT_EQ(dialogs->records().size(), 1u);
        EXPECT_TRUE(keyboard::hasFocus(o.chain[c.focus].first));
        EXPECT_FALSE(o.computed());
        o.window->unload();
    }

    // Equal grades leave the vertical curve without a radius as the curve length is left:
    // the box names the second grade; the planned height is still computed (y is 0).
    frmRoadprofilePlan plan;
    plan.showModeless();
    plan.activateWindow();
    keyboard::clickInto(plan.txti1);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr(division + "「i2」が i1 と同じです。"));
    for (const char* typed : {"2", "100", "50", "2", "80", "90"})
        keyboard::enterInto(QApplication::focusWidget(), typed);
    dialogs->verifyAllUsed();
    EXPECT_FALSE(plan.txtVCR->isVisible());
    EXPECT_EQ(plan.txtFH->text().trimmed().toStdString(), "49.800");
    plan.unload();
}

}  // namespace
}  // namespace zv::zorvatrine::route
