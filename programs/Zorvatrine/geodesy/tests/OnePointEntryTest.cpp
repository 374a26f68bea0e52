// The one-point calculators' number boxes, typed as a surveyor types them: a box holding
// what is no number of its kind (a comma, letters, a second point, an exponent, 60
// minutes of a packed angle) is refused naming it as Enter moves on, keeps the focus and
// what was typed, and nothing is calculated; full-width digits are taken as ASCII.
#include "site/Globals.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"
#include "Zorvatrine/geodesy/frmBLH_XYZkeisan2.h"
#include "Zorvatrine/geodesy/frmKoutei_Hosei.h"
#include "Zorvatrine/geodesy/frmSA_Keisan2.h"
#include "Zorvatrine/geodesy/frmST_Keisan2.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace zv::zorvatrine::geodesy {
namespace {

namespace keyboard = zv::ui::testing::keyboard;
using zv::ui::Answer;
using zv::ui::testing::ScopedDialogs;

// One open window: its boxes in the order Enter walks them, and a result box that is
// filled only by a calculation.
struct Open {
    std::unique_ptr<zv::ui::Form> window;
    std::vector<QLineEdit*> chain;
    QLineEdit* result = nullptr;
};

Open openST()
{
    auto w = std::make_unique<frmST_Keisan2>();
    Open o{nullptr, {w->txtX1, w->txtY1, w->txtX2, w->txtY2}, w->txtS1};
    o.window = std::move(w);
    return o;
}

Open openSA()
{
    auto w = std::make_unique<frmSA_Keisan2>();
    Open o{nullptr, {w->txtB1, w->txtL1, w->txtB2, w->txtL2}, w->txtS};
    o.window = std::move(w);
    return o;
}

Open openBLH()
{
    auto w = std::make_unique<frmBLH_XYZkeisan2>();
    Open o{nullptr, {w->txt_B, w->txt_L, w->txt_H}, w->txt_X};
    o.window = std::move(w);
    return o;
}

Open openKoutei()
{
    auto w = std::make_unique<frmKoutei_Hosei>();
    Open o{nullptr, {w->txt_g, w->txt_m, w->txt_D, w->txt_i1, w->txt_f2, w->txt_V1}, w->txt_x1};
    o.window = std::move(w);
    return o;
}

class OnePointEntry : public ::testing::Test {
protected:
    void SetUp() override
    {
        zv::site::resetState();
        zv::site::gs().AreaNo = 9;
    }
    void TearDown() override { zv::site::resetState(); }
    static void show(Open& o)
    {
        o.window->showModeless();
        o.window->activateWindow();
        QApplication::processEvents();
    }
};

TEST_F(OnePointEntry, ABoxHoldingNoNumberOfItsKindIsRefusedNamingItAndNothingIsCalculated)
{
    struct Case {
        std::function<Open()> open;
        size_t box;  // where in the chain the value is typed; the boxes before take "1"
        const char* typed;
        const char* named;
    };
    const Case cases[] = {
        {openST, 0, "1000,5", "「X1」の 「1000,5」"},
        {openST, 1, "12a.5", "「Y1」の 「12a.5」"},
        {openST, 3, "1e3", "「Y2」の 「1e3」"},
        {openST, 3, "1-0", "「Y2」の 「1-0」"},
        {openSA, 0, "35.6", "「B1」の 「35.6」 は角度として読めません"},
        {openSA, 3, "135.3060", "「L2」の 「135.3060」 は角度として読めません"},
        {openSA, 2, "35.1.2", "「B2」の 「35.1.2」"},
        {openBLH, 0, "35,3", "「緯度」の 「35,3」"},
        {openBLH, 1, "135.60", "「経度」の 「135.60」 は角度として読めません"},
        {openBLH, 2, "1e400", "「楕円体高」の 「1e400」"},
        {openBLH, 2, "12abc", "「楕円体高」の 「12abc」"},
        {openKoutei, 2, "500,5", "「測定距離(D)」の 「500,5」"},
        {openKoutei, 5, "2.6", "「高低角(V1)」の 「2.6」 は角度として読めません"},
        {openKoutei, 5, "2.3a", "「高低角(V1)」の 「2.3a」"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        Open o = c.open();
        show(o);
        keyboard::clickInto(o.chain[0]);
        for (size_t i = 0; i < c.box; ++i)
            keyboard::enterInto(o.chain[i], "1");
        QLineEdit* box = o.chain[c.box];
        keyboard::retypeInto(box, c.typed);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr(c.named));
        // Enter moves on (and calculates in the last box of the chain).
        keyboard::pressEnter();
        EXPECT_EQ(dialogs->records().size(), 1u);
        EXPECT_TRUE(keyboard::hasFocus(box));
        EXPECT_EQ(box->text().toStdString(), c.typed);
        EXPECT_EQ(o.result->text().toStdString(), "");
    }
}

TEST_F(OnePointEntry, FullWidthDigitsAreTakenAsTheirAsciiReading)
{
    {
        Open o = openST();
        show(o);
        keyboard::clickInto(o.chain[0]);
        for (const char* typed : {"０", "０", "１０００．０", "０"})
            keyboard::enterInto(QApplication::focusWidget(), typed);
        EXPECT_EQ(o.chain[2]->text().toStdString(), "1000");
        EXPECT_EQ(o.result->text().toStdString(), "      1 000.000m");
    }
    {
        // 35°04′23.1846″ N, 135°30′ E, 100 m: the worked point of the conversion.
        Open o = openBLH();
        show(o);
        keyboard::clickInto(o.chain[0]);
        for (const char* typed : {"３５．０４２３１８４６", "１３５．３", "１００"})
            keyboard::enterInto(QApplication::focusWidget(), typed);
        EXPECT_EQ(o.chain[0]->text().toStdString(), "35.04231846");
        EXPECT_THAT(o.result->text().toStdString(), ::testing::HasSubstr("-3 727 341.58"));
    }
}

TEST_F(OnePointEntry, TheSystemTypedIntoTheListIsAWholeNumberOfTheSystems)
{
    auto w = std::make_unique<frmST_Keisan2>();
    w->showModeless();
    w->activateWindow();
    QLineEdit* typed = w->Combo1->lineEdit();
    for (const char* text : {"1a", "20", "9.5"}) {
        keyboard::clickInto(typed);
        keyboard::retypeInto(typed, text);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr(std::string("「座標系」の 「") + text));
        keyboard::pressEnter();
        EXPECT_EQ(dialogs->records().size(), 1u) << text;
        EXPECT_TRUE(keyboard::hasFocus(typed)) << text;
        EXPECT_EQ(typed->text().toStdString(), text);
    }
    keyboard::retypeInto(typed, "１２");
    keyboard::pressEnter();
    EXPECT_TRUE(keyboard::hasFocus(w->txtX1));
    EXPECT_EQ(typed->text().toStdString(), "12");
}

}  // namespace
}  // namespace zv::zorvatrine::geodesy
