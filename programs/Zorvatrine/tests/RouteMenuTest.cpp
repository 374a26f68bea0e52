// The route calculators in the main menu: the foot and point menus need no site, the
// vertical-curve window passes the site gate; a kind button opens its calculator and
// sketch inside the frame.
#include "MainFrameFixture.h"
#include "text/LegacyText.h"
#include "ui/testing/Keyboard.h"
#include "Zorvatrine/geodesy/bas_ReverseComp.h"
#include "Zorvatrine/geodesy/frmReverseComp.h"
#include "Zorvatrine/route/frmRD_CloKouten.h"
#include "Zorvatrine/route/frmRD_Suisen.h"
#include "Zorvatrine/route/frmRoadprofilePlan.h"
#include "Zorvatrine/route/RouteWindows.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using zv::ui::Answer;

// A fixed border: a title, a system menu and a close box, no minimise or maximise button.
void expectFixedBorder(zv::ui::Form* form)
{
    // A failed ASSERT here returns from this helper only, and the calling test runs on. It still
    // keeps the flag reads below from going through a null sub-window.
    ASSERT_NE(form->subWindow(), nullptr);
    const Qt::WindowFlags flags = form->subWindow()->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint)) << form->caption();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint)) << form->caption();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint)) << form->caption();
}
using zv::ui::testing::ScopedDialogs;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own. The second
// unnamed namespace further down is the same one within this translation unit, so its test can use
// the class too.
class RouteMenu : public zv::zorvatrine::testing::MainFrameTest {};

// The order of the steps carries the test: both kind menus and the refused click must come before
// chooseSite, since after it nothing would show that the menus work without a site or that the
// gate holds.
TEST_F(RouteMenu, CalculatorsOpenFromTheRouteMenu)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    click(frame, "R_Suisen_Click");
    auto* menu = dynamic_cast<zv::zorvatrine::route::RouteKindMenu*>(frame.openWindow("frmRD_SuisenMenu"));
    ASSERT_NE(menu, nullptr);
    menu->cmdTyokusen->click();
    ASSERT_NE(menu->calculator(), nullptr);
    EXPECT_NE(menu->calculator()->subWindow(), nullptr);  // inside the main frame
    EXPECT_EQ(menu->calculator()->caption(), "任意点より中心線の直線に垂線を下ろす");
    expectFixedBorder(menu->calculator());
    expectFixedBorder(menu->sketch());

    click(frame, "R_Tyukan_Click");
    auto* points = dynamic_cast<zv::zorvatrine::route::RouteKindMenu*>(frame.openWindow("frmRD_TyukanMenu"));
    ASSERT_NE(points, nullptr);
    points->cmdKurosoidoH->click();
    expectFixedBorder(points->calculator());
    expectFixedBorder(points->sketch());

    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, ::testing::_, "現場名を選択してください。");
        click(frame, "R_JyudanPlan_Click");
    }
    EXPECT_EQ(frame.openWindow("frmRoadprofilePlan"), nullptr);
    frame.closeWindow("frmGenbaKanri");
    chooseSite("SiteA");
    // The same click as the refused one, with a site now chosen, so the window opening here is put
    // down to the site alone.
    click(frame, "R_JyudanPlan_Click");
    EXPECT_NE(dynamic_cast<zv::zorvatrine::route::frmRoadprofilePlan*>(frame.openWindow("frmRoadprofilePlan")), nullptr);
}

// No site is chosen anywhere in this test, so the menu, the calculation and its result list all
// have to work without one.
TEST_F(RouteMenu, ClothoidCrossingsOpenInsideTheFrameWithoutASite)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    click(frame, "R_CloKouten_Click");
    auto* menu = dynamic_cast<zv::zorvatrine::route::RouteKindMenu*>(frame.openWindow("frmRD_CloKoutenMenu"));
    ASSERT_NE(menu, nullptr);
    menu->cmdTankyoku->click();
    // The menu hands out its calculator through a general pointer; the input boxes are reached
    // only through the concrete type.
    auto* calc = qobject_cast<zv::zorvatrine::route::frmRD_CloKouten*>(menu->calculator());
    ASSERT_NE(calc, nullptr);
    expectFixedBorder(calc);
    expectFixedBorder(menu->sketch());
    // The first element spells out std::pair because the list's element type is deduced from it;
    // the bare braces after it are then converted to that type.
    for (auto [box, text] : {std::pair{calc->txtKA1A, "100"}, {calc->txtKA1X, "0"}, {calc->txtKA1Y, "0"},
                             {calc->txtKA1T, "0"}, {calc->txtKA1R, "200"}, {calc->txtMX, "40"}, {calc->txtMY, "0"},
                             {calc->txtMR, "10"}})
        box->setText(QString::fromUtf8(text));
    calc->cmdKeisan->click();
    ASSERT_NE(calc->results(), nullptr);
    EXPECT_NE(calc->results()->subWindow(), nullptr);  // the result list too
}

}  // namespace

namespace {

// The reverse-projection correction: a height or scale factor that is no number is refused
// naming its box and the report of the last calculation stays; full-width digits give the
// report their ASCII reading gives.
TEST_F(RouteMenu, ReverseCorrectionRefusesATypedValueThatIsNoNumber)
{
    namespace keyboard = zv::ui::testing::keyboard;
    using zv::zorvatrine::geodesy::frmReverseComp;
    frmZorvatrine frame;
    loadQuietly(frame);
    // The report is written into the site's folder, so a site has to be chosen before the first
    // calculation.
    chooseSite("SiteA");
    click(frame, "R_ReverseComp_Click");
    auto* w = dynamic_cast<frmReverseComp*>(frame.openWindow("frmReverseComp"));
    ASSERT_NE(w, nullptr);
    // Qt gives keyboard focus only within the active window, and the hasFocus checks below depend
    // on it.
    w->activateWindow();
    const std::filesystem::path report = sites() / "SiteA" / zv::zorvatrine::geodesy::bas_ReverseComp::ReportFileName;
    // Sends real press and release events to the button, then lets the queued events run, so the
    // checks after a call see the finished result.
    auto compute = [&] {
        QTest::mouseClick(w->cmdKeisan, Qt::LeftButton);
        QApplication::processEvents();
    };
    keyboard::clickInto(w->txtH);
    keyboard::retypeInto(w->txtH, "120.5");
    keyboard::clickInto(w->txtHg);
    keyboard::retypeInto(w->txtHg, "36.2");
    compute();
    ASSERT_TRUE(exists(report));
    // The reference for the whole test. The scale factor box has not been touched yet, so these
    // bytes come from the value the window opened with.
    const std::string ascii = zv::text::readBytes(report);

    // One refused entry: the box, the text typed, the part of the message that must name both, and
    // the good value put back afterwards.
    struct Case {
        QLineEdit* box;
        const char* typed;
        const char* named;
        const char* sound;
    };
    // "1e0" would read as 1 in a parser that takes exponents, yet it is refused like the text with
    // two decimal points.
    for (const Case& c : {Case{w->txtH, "120,5", "「作業地域の基準標高」の 「120,5」", "120.5"},
                          Case{w->txtHg, "36a.2", "「作業地域のジオイド高」の 「36a.2」", "36.2"},
                          Case{w->txtM, "0.99.99", "「作業地域の縮尺係数」の 「0.99.99」", "0.9999"},
                          Case{w->txtM, "1e0", "「作業地域の縮尺係数」の 「1e0」", "0.9999"}}) {
        keyboard::clickInto(c.box);
        keyboard::retypeInto(c.box, c.typed);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr(c.named));
        compute();
        // Exactly one box may appear: one bad value must not set off a second message.
        EXPECT_EQ(dialogs->records().size(), 1u) << c.typed;
        EXPECT_TRUE(keyboard::hasFocus(c.box)) << c.typed;
        ASSERT_TRUE(exists(report)) << c.typed;
        EXPECT_EQ(zv::text::readBytes(report), ascii) << c.typed;
        // Puts the good value back, so that each round has a single bad box and the message can
        // only be about that one.
        keyboard::retypeInto(c.box, c.sound);
    }
    // A scale factor of 0 is a number, but every distance is divided by it: the box of the
    // division names the field and the report stays.
    for (const char* zero : {"0", "0.0000", "-0"}) {
        // Three spellings of the same zero; a check comparing the text with "0" would let "0.0000"
        // and "-0" through.
        keyboard::clickInto(w->txtM);
        keyboard::retypeInto(w->txtM, zero);
        ScopedDialogs dialogs;
        // The title differs from the "入力エラー" of the refused texts, so the two kinds of stop cannot
        // be mistaken for each other here.
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("0 で除算しました。\n「作業地域の縮尺係数」が 0 です。"));
        compute();
        dialogs->verifyAllUsed();
        EXPECT_TRUE(keyboard::hasFocus(w->txtM)) << zero;
        EXPECT_EQ(zv::text::readBytes(report), ascii) << zero;
        keyboard::retypeInto(w->txtM, "0.9999");
    }

    // The old report already equals the reference, so it has to go first; otherwise a calculation
    // that wrote nothing would still pass the comparison.
    std::filesystem::remove(report);
    keyboard::clickInto(w->txtH);
    keyboard::retypeInto(w->txtH, "１２０．５");
    keyboard::clickInto(w->txtHg);
    keyboard::retypeInto(w->txtHg, "３６．２");
    compute();
    ASSERT_TRUE(exists(report));
    // The scale factor is now the 0.9999 typed back in the loop, so equality also needs the
    // window's opening value to give the same report.
    EXPECT_EQ(zv::text::readBytes(report), ascii);
    // The box itself now shows the ASCII form, so the reading is written back and not just used in
    // the calculation.
    EXPECT_EQ(w->txtH->text().toStdString(), "120.5");
}

}  // namespace
