// The Freewalk program as a surveyor uses it: the step panel from data entry through the
// calculation to the registration of the points, and the point-by-point window.
#include "bas_FreewalkKeisan.h"
#include "control/forms/frmFreewalk_Data.h"
#include "control/forms/frmKani_toTrv.h"
#include "frmFreewalk2.h"
#include "MDIFreewalk.h"
#include "ProgramSiteFixture.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/LegacyText.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::freewalk {
namespace {

namespace K = bas_FreewalkKeisan;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ui::Answer;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;

constexpr const char* kTitle = "オープントラバース座標計算";

std::string textOf(const QLineEdit* box) { return box->text().toStdString(); }

class FreewalkProgram : public testing_support::ProgramSiteFixture<MDIFreewalk> {
protected:
    FreewalkProgram() : ProgramSiteFixture(0, "開放") {}
    forms::ReportStepPanel& panel() { return *frame->frmFreewalk(); }
    template <class W>
    W* open() const
    {
        for (ui::Form* f : frame->childForms())
            if (auto* w = dynamic_cast<W*>(f); w && w->isLoaded()) return w;
        return nullptr;
    }
    frmFreewalk2& singlePoint()
    {
        frame->Nasi_Click();
        auto* w = dynamic_cast<frmFreewalk2*>(frame->singlePointWindow());
        EXPECT_NE(w, nullptr);
        return *w;
    }
};

TEST_F(FreewalkProgram, StartsWithTheStepPanelAndItsRegistrationStep)
{
    ASSERT_TRUE(frame->isLoaded());
    EXPECT_EQ(frame->caption(), std::string(kTitle) + "  " + siteFolder().string() + "/");
    EXPECT_TRUE(frame->Ari->isChecked());
    EXPECT_FALSE(frame->Nasi->isChecked());
    ASSERT_EQ(panel().panels.size(), 6u);
    EXPECT_EQ(panel().cmdKeisan->text().toStdString(), "ｵｰﾌﾟﾝﾄﾗﾊﾞｰｽ座標計算");
    EXPECT_EQ(panel().extraButtons.at(0)->objectName().toStdString(), "cmdZahyou");
    EXPECT_EQ(panel().extraButtons.at(0)->text().toStdString(), "座標ファイルへ登録");
}

// Entry, calculation, registration, in the order a surveyor clicks them: backsight K1
// at (100, 100) seen from the start K2 at (100, 200) is 270°; 135° and 10 m give P1 at
// (107.071, 207.071).
TEST_F(FreewalkProgram, EnteredRouteIsComputedAndRegistered)
{
    panel().cmdDataSinki_Click();
    auto* entry = open<control::forms::frmFreewalk_Data>();
    ASSERT_NE(entry, nullptr);
    entry->txtName0->setText("K1");
    entry->txtX0->setText("100");
    entry->txtY0->setText("100");
    entry->txtName1->setText("K2");
    entry->txtX1->setText("100");
    entry->txtY1->setText("200");
    entry->SS1_GotFocus();
    EXPECT_TRUE(entry->SS1->enterText(2, 1, "135.0000"));
    EXPECT_TRUE(entry->SS1->enterText(3, 1, "10"));
    EXPECT_TRUE(entry->SS1->enterText(1, 2, "P1"));
    entry->cmdWrite->click();
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Yes, "オープントラバース データ作成", HasSubstr("終了しますか"));
        entry->cmdEnd->click();
    }

    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, kTitle, "**  計算 終了  **");
        panel().cmdKeisan_Click();
    }
    const auto report = lines(K::ReportFileName);
    ASSERT_GT(report.size(), 13u);
    EXPECT_THAT(report[11], HasSubstr("  45  0  0"));
    EXPECT_THAT(report[13], HasSubstr("       107.071          207.071"));

    panel().extraStep_Click(0);
    auto* reg = open<control::forms::frmKani_toTrv>();
    ASSERT_NE(reg, nullptr);
    EXPECT_EQ(reg->windowTitle().toStdString(), "ｵｰﾌﾟﾝﾄﾗﾊﾞｰｽ 座標ﾌｧｲﾙ登録");
    EXPECT_EQ(reg->Label3->text().toStdString(), "既知点：  1点");
    EXPECT_EQ(reg->Label4->text().toStdString(), "新  点：  1点");
    reg->Check1->setChecked(false);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "座標ファイル", "1 番まで書き込まれました。");
        reg->cmdOK_Click();
    }
    const site::TrvRecord p = site::TrvFile::openCurrent(false).read(1);
    EXPECT_EQ(text::trimmed(p.Name), "P1");
    EXPECT_DOUBLE_EQ(p.X, 107.071);
    EXPECT_DOUBLE_EQ(p.Y, 207.071);
}

// A stopped run shows its own box and no "**  計算 終了  **".
TEST_F(FreewalkProgram, StartNameMismatchShowsOnlyItsBox)
{
    putLines(K::DataFileName, {"banner", "作業名 ： 開放", "    0,Area =,  0", "    1,路線 =,  3",
                               "    2, B0        ,        270.0000,               ,",
                               "    3, K2        ,        100.000,        200.000,", "    4, 測点名    ,          A    ,           S   ,",
                               "    5, K9        ,       135.0000,         10.000,", "    6, P1        ,               ,               ,",
                               "    7,", "    8,,,,,** Data End **"});
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "オープントラバース", HasSubstr("観測ﾃﾞｰﾀ 、   測点名 = K9"));
    panel().cmdKeisan_Click();
    EXPECT_EQ(dialogs->records().at(0).icon, ui::Icon::Critical);
}

// A start row the surveyor cut short in the viewer (its X and Y gone) is refused with the
// common box naming the file and line, never computed from (0, 0): no result file is
// written and the registration step finds nothing to register.
TEST_F(FreewalkProgram, AHandEditedRowCutShortIsRefusedNamingItsLine)
{
    putLines(K::DataFileName, {"banner", "作業名 ： 開放", "    0,Area =,  0", "    1,路線 =,  3",
                               "    2, K1        ,        100.000,        100.000,", "    3, K2        ,",
                               "    4, 測点名    ,          A    ,           S   ,",
                               "    5, K2        ,       135.0000,         10.000,", "    6, P1        ,               ,               ,",
                               "    7,", "    8,,,,,** Data End **"});
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ",
                               HasSubstr("FreewalkData.dat の 6 行目を読めません。（項目が 4 個のはずが 2 個です）"));
        panel().cmdKeisan_Click();
    }
    for (const char* name : {"Kani_XY.sav", "Kani_H.sav", "OpenKititen.sav"})
        EXPECT_FALSE(std::filesystem::exists(siteFolder() / name)) << name;
    EXPECT_THAT(lines(K::ReportFileName), ::testing::Each(""));
}

// The result files of an earlier run go with a data file refused before its routes, so
// that they are never registered as the results of these data: the one box says so.
TEST_F(FreewalkProgram, ARefusedDataFileTakesTheEarlierResultsAndSaysSo)
{
    for (const char* name : {"Kani_XY.sav", "Kani_H.sav", "OpenKititen.sav"})
        putLines(name, {"earlier"});
    putLines(K::DataFileName, {"banner", "作業名 ： 開放", "    0,Area =,  0", "    1,路線 =,  3",
                               "    2, K1        ,        100.000,        100.000,", "    3, K2        ,"});
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ",
                               AllOf(HasSubstr("FreewalkData.dat の 6 行目を読めません。"), HasSubstr(K::ResultsRemovedNote)));
        panel().cmdKeisan_Click();
        dialogs->verifyAllUsed();
    }
    for (const char* name : {"Kani_XY.sav", "Kani_H.sav", "OpenKititen.sav"})
        EXPECT_FALSE(std::filesystem::exists(siteFolder() / name)) << name;
}

TEST_F(FreewalkProgram, PointByPointRadialAndContinuous)
{
    auto& w = singlePoint();
    EXPECT_EQ(frame->frmFreewalk(), nullptr);
    EXPECT_TRUE(frame->Nasi->isChecked());
    EXPECT_TRUE(w.Option1->isChecked());
    EXPECT_FALSE(w.txtPX->isEnabled());

    // Radial: the station and back direction stay for the next observation.
    w.txtBackT->setText("270.0000");
    w.Field_LostFocus(w.txtBackT);
    w.txtKX->setText("100");
    w.txtKY->setText("200");
    w.txtKY_LostFocus();
    w.txtA->setText("135.0000");
    w.txtS->setText("10");
    w.txtS_LostFocus();
    EXPECT_EQ(textOf(w.txtPT), "45°0′0″");
    EXPECT_EQ(textOf(w.txtPX), "      107.071");
    EXPECT_EQ(textOf(w.txtPY), "      207.071");
    w.cmdNEXT_Click();
    w.cmdNEXT_LostFocus();
    EXPECT_EQ(textOf(w.txtBackT), "270");
    EXPECT_EQ(textOf(w.txtKX), "100");
    EXPECT_EQ(textOf(w.txtPX), "");
    EXPECT_EQ(textOf(w.txtA), "");

    // Continuous: the computed point becomes the station, the reversed direction the back.
    w.Option2->setChecked(true);
    w.Option2_Click();
    EXPECT_EQ(textOf(w.txtBackT), "");
    w.txtBackT->setText("300");
    w.txtKX->setText("100");
    w.txtKY->setText("200");
    w.txtA->setText("90");
    w.txtS->setText("10");
    w.txtS_LostFocus();
    EXPECT_EQ(textOf(w.txtPT), "30°0′0″");
    w.cmdNEXT_Click();
    w.cmdNEXT_LostFocus();
    EXPECT_EQ(textOf(w.txtBackT), "210.0000");
    EXPECT_EQ(textOf(w.txtKX), "      108.660");
    EXPECT_EQ(textOf(w.txtKY), "      205.000");
    // An empty angle and distance: the new point is the station itself.
    w.txtS_LostFocus();
    EXPECT_EQ(textOf(w.txtS), "0");
    EXPECT_EQ(textOf(w.txtPX), "      108.660");
    EXPECT_EQ(textOf(w.txtPT), "210°0′0″");

    // By coordinates, the back direction follows the backsight point when Y is left.
    w.Check1->setChecked(true);
    w.Check1_Click();
    EXPECT_TRUE(w.fraBackXY->isVisibleTo(&w));
    w.txtBackX->setText("100");
    w.txtBackY->setText("100");
    w.txtKX->setText("100");
    w.txtKY->setText("200");
    w.txtKY_LostFocus();
    EXPECT_EQ(textOf(w.txtBackT), " 270.0000");
    w.txtA->setText("135");
    w.txtS->setText("10");
    w.txtS_LostFocus();
    w.cmdNEXT_LostFocus();
    EXPECT_EQ(textOf(w.txtBackX), "100");
    EXPECT_EQ(textOf(w.txtBackY), "200");
    EXPECT_EQ(textOf(w.txtBackT), "225.0000");
    EXPECT_EQ(textOf(w.txtKX), "      107.071");
}

// The point-by-point boxes typed as a surveyor types them, Enter walking from the back
// direction to the distance: a box holding no number of its kind (a comma, letters, an
// exponent, 60 minutes of a packed angle) is refused naming it as Enter leaves it, keeps
// what was typed and the focus, and no point is computed; full-width digits are taken as
// their ASCII reading.
TEST_F(FreewalkProgram, APointBoxHoldingNoNumberOfItsKindIsRefusedNamingIt)
{
    namespace keyboard = ui::testing::keyboard;
    struct Case {
        int box;  // in the Enter chain: T, X, Y, angle, distance
        const char* typed;
        const char* named;
    };
    const Case cases[] = {
        {0, "270.6", "「後視方向角（Ｔ）」の 「270.6」 は角度として読めません"},
        {1, "100,5", "「既知点のＸ」の 「100,5」 は数値として読めません"},
        {2, "1e3", "「既知点のＹ」の 「1e3」 は数値として読めません"},
        {3, "135.0a", "「夾角」の 「135.0a」 は数値として読めません"},
        {4, "10,5", "「距離」の 「10,5」 は数値として読めません"},
    };
    const char* sound[] = {"270", "100", "200", "135", "10"};
    auto& w = singlePoint();
    QLineEdit* chain[] = {w.txtBackT, w.txtKX, w.txtKY, w.txtA, w.txtS};
    // クリア, clicked as the surveyor clicks it, starts each route at the back direction.
    const auto clear = [&w] {
        QTest::mouseClick(w.cmdClear, Qt::LeftButton);
        EXPECT_TRUE(keyboard::hasFocus(w.txtBackT));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        clear();
        for (int i = 0; i < c.box; ++i)
            keyboard::enterInto(chain[i], sound[i]);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(c.named));
        keyboard::enterInto(chain[c.box], c.typed);
        dialogs->verifyAllUsed();
        EXPECT_TRUE(keyboard::hasFocus(chain[c.box]));
        EXPECT_EQ(textOf(chain[c.box]), c.typed);
        EXPECT_EQ(textOf(w.txtPX), "");
        keyboard::retypeInto(chain[c.box], "");
    }
}

TEST_F(FreewalkProgram, FullWidthDigitsInThePointBoxesAreTakenAsTheirAsciiReading)
{
    namespace keyboard = ui::testing::keyboard;
    auto& w = singlePoint();
    keyboard::clickInto(w.txtBackT);
    for (const char* typed : {"２７０", "１００", "２００", "１３５．００００", "１０"})
        keyboard::enterInto(keyboard::focused(), typed);
    EXPECT_EQ(textOf(w.txtKX), "100");
    EXPECT_EQ(textOf(w.txtPT), "45°0′0″");
    EXPECT_EQ(textOf(w.txtPX), "      107.071");
    EXPECT_EQ(textOf(w.txtPY), "      207.071");
}

TEST_F(FreewalkProgram, APointBeyondTheRoundingRangeIsRefused)
{
    auto& w = singlePoint();
    w.txtBackT->setText("0");
    w.txtKX->setText("3000000000");
    w.txtA->setText("0");
    w.txtS->setText("1");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", "入力データ　？");
    w.ComputePoint();
    EXPECT_EQ(textOf(w.txtPX), "");
    EXPECT_EQ(textOf(w.txtKX), "3000000000");
}

TEST_F(FreewalkProgram, ModesCloseEachOthersWindow)
{
    singlePoint();
    EXPECT_EQ(frame->frmFreewalk(), nullptr);
    frame->Ari_Click();
    EXPECT_EQ(frame->singlePointWindow(), nullptr);
    EXPECT_TRUE(frame->Ari->isChecked());
    ASSERT_NE(frame->frmFreewalk(), nullptr);
    frame->frmFreewalk()->cmdEnd_Click();
    EXPECT_FALSE(frame->isLoaded());
}

}  // namespace
}  // namespace zv::freewalk
