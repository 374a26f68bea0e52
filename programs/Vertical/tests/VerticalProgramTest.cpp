// The Vertical program as a surveyor clicks it: the step panel, a route entered in the
// shared data window, the calculation with its result list, the result form opening the
// book and the table, and the interactive window in both modes.
#include "bas_Vertical_Keisan.h"
#include "control/files/VerticalDataFile.h"
#include "control/forms/frmVertical_Data.h"
#include "FaultInjection.h"
#include "frmVertical2.h"
#include "frmVertical_Kekka.h"
#include "MDI_Vertical.h"
#include "ProgramSiteFixture.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::vertical {
namespace {

namespace K = bas_Vertical_Keisan;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ui::Answer;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;
namespace keyboard = ui::testing::keyboard;

std::string textOf(const QLineEdit* box) { return box->text().toStdString(); }

class VerticalProgram : public testing_support::ProgramSiteFixture<MDI_Vertical> {
protected:
    VerticalProgram() : ProgramSiteFixture(9, "高低作業") {}
};

TEST_F(VerticalProgram, StartsWithTheStepPanel)
{
    ASSERT_TRUE(frame->isLoaded());
    EXPECT_EQ(frame->caption(), "高低計算  " + siteFolder().string() + "/");
    EXPECT_TRUE(frame->Ari->isChecked());
    auto* panel = frame->frmVertical();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->panels.size(), 5u);
    EXPECT_EQ(panel->cmdKeisan->text().toStdString(), "高 低 計 算");
    EXPECT_EQ(panel->cmdKekka->text().toStdString(), "計算結果表示・出力");
    testing_support::putBytes(std::filesystem::path(site::gs().ProgramFolder) / "Pointregistry", "");
    ScopedLauncher launcher;
    frame->Toolbar1_ButtonClick();
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_THAT(launcher.recorder()->launches[0].program, HasSubstr("Pointregistry"));
}

// Opened by Enter on its step button, the data window takes typing at once: the first key
// lands in the route name, where the window starts, without a click.
TEST_F(VerticalProgram, DataWindowOpenedByEnterTakesTypingAtOnce)
{
    keyboard::clickInto(frame->frmVertical()->cmdDataSinki);
    keyboard::pressEnter();
    auto* data = frame->childWindow<control::forms::frmVertical_Data>();
    ASSERT_NE(data, nullptr);
    keyboard::retypeInto(data->txtRosenMei, "QQ");
    EXPECT_EQ(data->txtRosenMei->text().toStdString(), "QQ");
    data->cmdEnd_Click();
}

TEST_F(VerticalProgram, RouteEnteredCalculatedAndShown)
{
    frame->frmVertical()->cmdDataSinki_Click();
    auto* data = frame->childWindow<control::forms::frmVertical_Data>();
    ASSERT_NE(data, nullptr);
    data->txtRosenMei->setText("山道");
    data->txtBpTen->setText("A");
    data->txtBpH->setText("100");
    data->txtEpTen->setText("C");
    data->txtEpH->setText("117.25");
    const char* rows[][5] = {{"A", "0", "100", "1.5", "1.5"}, {"B", "5.0000", "200", "1.4", "1.6"}, {"C", "", "", "", ""}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c)
            data->SS1->SetText(c + 1, r + 1, rows[r][c]);
    data->cmdWrite_Click();

    // The calculation first closes the data window, which writes its end lines on Yes.
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::Yes, "高低計算データ作成", "高低計算データ作成 を終了しますか ？");
    frame->frmVertical()->cmdKeisan_Click();
    EXPECT_EQ(frame->childWindow<control::forms::frmVertical_Data>(), nullptr);
    auto* list = frame->resultList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->caption(), "高低計算");
    EXPECT_THAT(list->lines(), ElementsAre(" 高低計算　計算結果", "", " 路線番号　    閉合差（m）", "     1        -0.015", "",
                                           " 高低計算が正常終了しました。"));
    EXPECT_THAT(lines(K::kTable), ::testing::Contains("C         ,   199.239,   299.239,   117.250,"));

    // The result form opens the book (read-only) and the table in the viewer.
    frame->frmVertical()->cmdKekka_Click();
    EXPECT_EQ(frame->resultList(), nullptr);
    auto* results = frame->childWindow<frmVertical_Kekka>();
    ASSERT_NE(results, nullptr);
    ScopedLauncher launcher;
    results->cmdKekka_Click();
    EXPECT_EQ(ui::backColor(results->SSPanel1), 0xFFFF00u);
    results->cmdCSV_Click();
    EXPECT_EQ(ui::backColor(results->SSPanel2), 0xFFFF00u);
    EXPECT_NE(ui::backColor(results->SSPanel1), 0xFFFF00u);
    const auto& launches = launcher.recorder()->launches;
    ASSERT_EQ(launches.size(), 2u);
    EXPECT_EQ(launches[0].arguments, std::vector<std::string>{(siteFolder() / K::kReport).string()});
    EXPECT_EQ(launches[1].arguments, std::vector<std::string>{(siteFolder() / K::kTable).string()});
    EXPECT_EQ(std::filesystem::status(siteFolder() / K::kReport).permissions() & std::filesystem::perms::owner_write,
              std::filesystem::perms::none);

    // A second calculation replaces the read-only report.
    frame->frmVertical()->cmdKeisan_Click();
    EXPECT_NE(frame->resultList(), nullptr);
    results = frame->childWindow<frmVertical_Kekka>();
    EXPECT_EQ(results, nullptr);
}

TEST_F(VerticalProgram, StartNameMismatchStopsWithItsBox)
{
    // Edited by hand in the viewer: the first row no longer names the start point.
    control::VerticalRoute r;
    r.number = 1;
    r.start = "A";
    r.startHeight = 100;
    r.connecting = false;
    r.rows = {{"X", "0", "100", "1.5", "1.5"}, {"B", "", "", "", ""}};
    int n = 1;
    auto file = control::verticalHeading("高低作業", "山道");
    for (auto& l : control::verticalRouteLines(n, r))
        file.push_back(l);
    for (auto& l : control::verticalEndLines(n))
        file.push_back(l);
    putLines(control::kVerticalDataFile, file);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "高低計算", HasSubstr("既知点、出発点名と観測データの測点名が違います。"));
    frame->frmVertical()->cmdKeisan_Click();
    EXPECT_EQ(dialogs->records().at(0).icon, ui::Icon::Critical);
    EXPECT_EQ(frame->resultList(), nullptr);
    EXPECT_EQ(site::gs().AbortFlag, 1);
}

// A calculation that stops, on a data error, a data file cut short or gone, or a full disk,
// leaves the book and the table of the run before byte for byte, with one box.
TEST_F(VerticalProgram, AStoppedCalculationLeavesTheBookAndTheTableOfTheRunBefore)
{
    const auto dataFile = [](const std::string& firstStation, bool withEnd) {
        control::VerticalRoute r;
        r.number = 1;
        r.start = "A";
        r.startHeight = 100;
        r.connecting = false;
        r.rows = {{firstStation, "0", "100", "1.5", "1.5"}, {"B", "5.0000", "200", "1.4", "1.6"}, {"C", "", "", "", ""}};
        int n = 1;
        auto file = control::verticalHeading("高低作業", "山道");
        for (auto& l : control::verticalRouteLines(n, r))
            file.push_back(l);
        if (withEnd)
            for (auto& l : control::verticalEndLines(n))
                file.push_back(l);
        return file;
    };
    putLines(control::kVerticalDataFile, dataFile("A", true));
    frame->frmVertical()->cmdKeisan_Click();
    ASSERT_EQ(site::gs().AbortFlag, 0);
    ASSERT_TRUE(std::filesystem::exists(siteFolder() / K::kReport));
    ASSERT_TRUE(std::filesystem::exists(siteFolder() / K::kTable));
    const auto sound = testing_support::treeState(siteFolder());
    const std::string data = testing_support::fileBytes(siteFolder() / control::kVerticalDataFile);

    const struct {
        const char* what;
        std::function<void()> spoil;
        const char* box;
    } cases[] = {
        {"a first row naming another station", [&] { putLines(control::kVerticalDataFile, dataFile("X", true)); },
         "既知点、出発点名と観測データの測点名が違います。"},
        {"a route cut before its closing row", [&] { putLines(control::kVerticalDataFile, dataFile("A", false)); },
         ""},
        {"no data file", [&] { std::filesystem::remove(siteFolder() / control::kVerticalDataFile); }, "ありません"},
    };
    ScopedDialogs dialogs;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        const auto before = testing_support::treeState(siteFolder());
        const size_t shown = dialogs->records().size();
        dialogs->expectMessage(Answer::OK, ::testing::_, HasSubstr(c.box));
        frame->frmVertical()->cmdKeisan_Click();
        dialogs->verifyAllUsed();
        EXPECT_EQ(dialogs->records().size(), shown + 1);
        EXPECT_EQ(testing_support::treeState(siteFolder()), before);
        testing_support::putBytes(siteFolder() / control::kVerticalDataFile, data);
        EXPECT_EQ(testing_support::treeState(siteFolder()), sound);
    }
    // Free room for none and for the new book alone (whole pages), not for the table beside it.
    const std::uintmax_t page = 4096;
    const std::uintmax_t bookPages = (std::filesystem::file_size(siteFolder() / K::kReport) + page - 1) / page * page;
    for (const std::uintmax_t free : {std::uintmax_t{0}, bookPages}) {
        SCOPED_TRACE(free);
        testing_support::SmallDisk disk(siteFolder(), free);
        if (!disk.available())
            GTEST_SKIP() << "this machine does not let a test mount a small disk";
        const size_t shown = dialogs->records().size();
        dialogs->expectMessage(Answer::OK, ::testing::_, HasSubstr("ディスクの空き容量が不足しています。"));
        frame->frmVertical()->cmdKeisan_Click();
        dialogs->verifyAllUsed();
        EXPECT_EQ(dialogs->records().size(), shown + 1);
        EXPECT_EQ(testing_support::treeState(siteFolder()), sound);
        EXPECT_EQ(site::gs().AbortFlag, 1);
    }
}

// A box of the single sight typed as no number of its kind is refused naming it as Enter
// moves on, and nothing is computed; full-width digits are taken as ASCII.
TEST_F(VerticalProgram, TypedSightValuesFollowTheEntryRule)
{
    frame->Nasi_Click();
    auto* w = dynamic_cast<frmVertical2*>(frame->singlePointWindow());
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    struct Case {
        QLineEdit* box;
        const char* typed;
        const char* named;
    };
    QLineEdit* chain[] = {w->txtTD0, w->txtH0, w->txtI, w->txtV, w->txtD, w->txtF};
    for (const Case& c : {Case{w->txtTD0, "20,5", "「既知点の追加距離」の 「20,5」"},
                          Case{w->txtH0, "50a", "「既知点の標高」の 「50a」"},
                          Case{w->txtV, "1.6", "「高低角」の 「1.6」 は角度として読めません"},
                          Case{w->txtD, "1e3", "「斜距離」の 「1e3」"},
                          Case{w->txtF, "1.5.1", "「目標高」の 「1.5.1」"}}) {
        keyboard::clickInto(w->txtTD0);
        for (QLineEdit* box : chain) {
            if (box == c.box)
                break;
            keyboard::enterInto(box, "1");
        }
        keyboard::retypeInto(c.box, c.typed);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(c.named));
        keyboard::pressEnter();
        EXPECT_EQ(dialogs->records().size(), 1u) << c.typed;
        EXPECT_TRUE(keyboard::waitForFocus(c.box)) << c.typed;
        EXPECT_EQ(textOf(w->txtH2), "") << c.typed;
        keyboard::retypeInto(c.box, "");
    }
    // Mended, the last box computes as it is left and 次へ takes the focus for the next sight.
    keyboard::retypeInto(w->txtF, "1");
    keyboard::pressEnter();
    EXPECT_TRUE(keyboard::waitForFocus(w->cmdNEXT));
    EXPECT_EQ(textOf(w->txtH2), "1.017");
    QTest::mouseClick(w->cmdNEXT, Qt::LeftButton);
    keyboard::clickInto(w->txtTD0);
    for (const char* typed : {"２０", "５０", "１．５", "０", "１００", "１．５"})
        keyboard::enterInto(keyboard::focused(), typed);
    EXPECT_EQ(textOf(w->txtTD2), "120.000");
    EXPECT_EQ(textOf(w->txtH2), "50.001");
}

TEST_F(VerticalProgram, InteractiveSightsRadialAndContinuous)
{
    frame->Nasi_Click();
    EXPECT_EQ(frame->frmVertical(), nullptr);
    auto* w = dynamic_cast<frmVertical2*>(frame->singlePointWindow());
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_FALSE(w->txtH2->isEnabled());

    // All boxes empty: every result 0.000.
    w->txtF_LostFocus();
    for (QLineEdit* b : {w->txtS, w->txtdH, w->txtZ, w->txtTD2, w->txtH2})
        EXPECT_EQ(textOf(b), "0.000");

    // 100 m at 0° with equal instrument and target heights.
    w->txtTD0->setText("20");
    w->txtH0->setText("50");
    w->txtI->setText("1.5");
    w->txtV->setText("0");
    w->txtD->setText("100");
    w->txtF->setText("1.5");
    w->Compute();
    EXPECT_EQ(textOf(w->txtS), "100.000");
    EXPECT_EQ(textOf(w->txtdH), "0.000");
    EXPECT_EQ(textOf(w->txtZ), "0.001");
    EXPECT_EQ(textOf(w->txtTD2), "120.000");
    EXPECT_EQ(textOf(w->txtH2), "50.001");
    // Radial: the known point stays for the next sight.
    w->cmdNEXT_LostFocus();
    EXPECT_EQ(textOf(w->txtH0), "50");
    EXPECT_EQ(textOf(w->txtI), "1.5");
    EXPECT_EQ(textOf(w->txtV), "");
    EXPECT_EQ(textOf(w->txtS), "");

    // Continuous: the result carries on; minus 1°30' gives a negative difference.
    w->Option2->click();
    EXPECT_EQ(textOf(w->txtH0), "");
    w->txtTD0->setText("0");
    w->txtH0->setText("50");
    w->txtI->setText("1.5");
    w->txtV->setText("-1.3");
    w->txtD->setText("1000");
    w->txtF->setText("1.5");
    w->Compute();
    // 1000 · sin(−1.5°) = −26.177; z = 10⁶ · 6.8053e-08 = 0.068.
    EXPECT_EQ(textOf(w->txtdH), "-26.177");
    EXPECT_EQ(textOf(w->txtZ), "0.068");
    EXPECT_EQ(textOf(w->txtTD2), "999.657");
    EXPECT_EQ(textOf(w->txtH2), "23.891");
    w->cmdNEXT_LostFocus();
    EXPECT_EQ(textOf(w->txtTD0), "999.657");
    EXPECT_EQ(textOf(w->txtH0), "23.891");
    EXPECT_EQ(textOf(w->txtI), "");

    frame->Ari_Click();
    EXPECT_EQ(frame->singlePointWindow(), nullptr);
    EXPECT_NE(frame->frmVertical(), nullptr);
}

}  // namespace
}  // namespace zv::vertical
