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

}  // namespace
}  // namespace zv::zorvatrine::route
