// The longitudinal step as the surveyor works through it after the cross-section
// calculation: the step panel's "河川縦断データ 作成" opens the longitudinal panel,
// "横断データの整理" completes the station records and the mean bed heights report, and
// the dialog of "河川縦断データ作成" writes the longitudinal data with the mean bed
// heights stored back into the station records. Then the line-choice panel of the
// longitudinal view.
#include "FaultInjection.h"
#include "frmK_Jyudan.h"
#include "frmK_JyudanData.h"
#include "frmRivsectionKeisan.h"
#include "river/forms/frmK_JyudanGR.h"
#include "river/KDataFile.h"
#include "river/KyorihyoFile.h"
#include "RivsectionFixture.h"
#include "route/bas_RoadsectionDataFile.h"
#include "site/Globals.h"
#include "TestFiles.h"
#include "ui/Colors.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <gmock/gmock.h>
#include <optional>

namespace zv::rivsection::tests {
namespace {

namespace df = route::bas_RoadsectionDataFile;
using ui::Answer;
using ui::testing::ScopedDialogs;

class LongitudinalStepTest : public RivsectionTest {
protected:
    // Markers No.1 to No.3, each with its own planned high water level; the
    // observations hold No.1 and No.3 only, so No.2 has no section.
    void SetUp() override
    {
        RivsectionTest::SetUp();
        river::writeMarkerTable(siteFolder(), "河川縦断の作業", "一級河川 多摩川",
                                  {marker("No.1", "1200.000", "12.500"), marker("No.2", "1400.000", "13.000"),
                                   marker("No.3", "1600.000", "11.000")});
    }
    static river::MarkerCells marker(const std::string& name, const std::string& td, const std::string& hwl)
    {
        // Thalweg TD, left crossing distance, left and right pile heights, interval, left
        // and right TD, planned levee, high-water level, discharge, roughness, planned bed.
        return {name, {td, "25.000", "10.350", "10.400", "50.000", td, td, "13.000", hwl, "850.0", "0.035", "8.000"}, "0"};
    }
    static std::string row(const char* tag, const std::string& point, const std::string& vertical,
                           const std::string& distance, const std::string& code)
    {
        const std::string cells[5] = {point, "1.500", vertical, distance, code};
        return df::handRow(tag, cells);
    }
    static std::vector<std::string> station(const std::string& name)
    {
        df::HandConditions c;
        c.station = name;
        c.date = "98/11/03";
        // The flow area lies between the area-range points at 35 and 55 m; its lowest
        // point is 10.001 m at 44.997 m.
        return {df::handTr1("Tr1", c),
                df::handTr2(c),
                "Tr3,",
                df::handTr4("LP", "1.500", "0.150"),
                row("TrL", "2", "90.0000", "5.000", "16"),
                row("TrR", "A", "90.0000", "10.000", "63"),
                row("TrR", "B", "91.0000", "20.000", ""),
                row("TrR", "C", "90.0000", "30.000", "63"),
                row("TrR", "RP", "90.0000", "50.000", "0.200"),
                df::separator("TrE", 59)};
    }
    // The cross-section calculation run from its step, as the surveyor runs it first.
    void calculate()
    {
        std::vector<std::string> lines = df::handHeaderLines(2, "河川縦断の作業", "一級河川 多摩川");
        for (const char* name : {"No.1", "No.3"}) {
            const std::vector<std::string> s = station(name);
            lines.insert(lines.end(), s.begin(), s.end());
        }
        lines.emplace_back(df::kEndLine);
        putLines(df::kRiverHandFile, lines);
        panel()->cmdKeisan->click();
        auto* w = frame->findChild<frmRivsectionKeisan*>();
        ASSERT_NE(w, nullptr);
        w->cmdStart->click();
        ASSERT_EQ(site::gs().AbortFlag, 0);
    }
    frmK_Jyudan* openStep()
    {
        panel()->cmdJyudan->click();
        return frame->findChild<frmK_Jyudan*>();
    }
};

TEST_F(LongitudinalStepTest, ArrangeThenWriteTheLongitudinalData)
{
    ASSERT_NO_FATAL_FAILURE(calculate());
    ASSERT_TRUE(panel()->cmdJyudan->isEnabled());
    frmK_Jyudan* step = openStep();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->caption(), "河川縦断データ作成");
    EXPECT_EQ(ui::backColor(panel()->SSPanel[7]), 0x00FF00u);
    EXPECT_EQ(step->cmdSeiri->text().toStdString(), "横断データの整理");
    EXPECT_EQ(step->cmdJyudan->text().toStdString(), "河川縦断データ作成");

    // The results list left an old report read-only; arranging replaces it.
    putLines("K_HeikinKasyou.txt", {"old"});
    std::filesystem::permissions(sitePath("K_HeikinKasyou.txt"), std::filesystem::perms::owner_read);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "横断データの整理", "横断データの整理が正常に終了しました。");
        step->cmdSeiri->click();
        EXPECT_EQ(dialogs->records()[0].icon, ui::Icon::Exclamation);
    }
    EXPECT_EQ(ui::backColor(step->SSPanel[1]), 0xFFFF00u);
    EXPECT_NE(lines("K_HeikinKasyou.txt")[0], "old");
    // Each station at the level of its own marker: No.3 at 11.000, not No.2's 13.000.
    const std::vector<std::string> means = lines("K_HeikinKasyou.sav");
    ASSERT_EQ(means.size(), 2u);
    EXPECT_EQ(means[0].substr(0, 22), "No.1      ,    12.500,");
    EXPECT_EQ(means[1].substr(0, 22), "No.3      ,    11.000,");

    step->cmdJyudan->click();
    QPointer<frmK_JyudanData> dialog = step->dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->caption(), "河川縦断データ作成");
    EXPECT_EQ(ui::backColor(step->SSPanel[2]), 0xFFFF00u);
    EXPECT_EQ(ui::backColor(step->SSPanel[1]), ui::buttonFace());
    for (QComboBox* box : {dialog->ComboA, dialog->ComboB, dialog->ComboK})
        EXPECT_EQ(box->currentText().toStdString(), " 2");
    // Whole square metres: A 46.49 becomes 46 before A / B (B 20 m) is taken.
    dialog->ComboA->setCurrentIndex(0);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "河川縦断データ作成", "**  作成 終了  **");
        dialog->cmdKeisan->click();
        EXPECT_EQ(dialogs->records()[0].icon, ui::Icon::Information);
    }
    EXPECT_EQ(step->dialog(), nullptr);

    const std::vector<std::string> out = lines("K_JyudanKekka.sav");
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0], lines("RivsectionKekka.sav")[0]);
    EXPECT_EQ(out[1], "距離標名  ,流心区間,  流心追加,  左岸追加,  右岸追加,左岸提内,右岸提内,左岸堤防,右岸堤防,最低河床,"
                      "平均河床,計画河床,計画高水,計画築堤,左岸杭頭,右岸杭頭,");
    EXPECT_EQ(out[2], "No.1      ,   0.000,  1200.000,  1200.000,  1200.000,   0.000,   0.000,   0.000,   0.000,  10.000,"
                      "  10.200,   8.000,  12.500,  13.000,  10.350,  10.400,");
    EXPECT_EQ(out[3], "No.3      , 400.000,  1600.000,  1600.000,  1600.000,   0.000,   0.000,   0.000,   0.000,  10.000,"
                      "  10.200,   8.000,  11.000,  13.000,  10.350,  10.400,");
    const std::vector<river::KDataRecord> records = river::readKDataRecords(siteFolder());
    ASSERT_EQ(records.size(), 2u);
    EXPECT_DOUBLE_EQ(records[0].MeanBed, 10.2);
    EXPECT_DOUBLE_EQ(records[1].MeanBed, 10.2);

    QPointer<frmK_Jyudan> alive(step);
    step->cmdEnd->click();
    EXPECT_TRUE(!alive || !alive->isLoaded());
}

// Arranging that stops, on a missing marker table or a full disk, shows one box and leaves
// the station file, the report and the mean levels as the arranging before left them.
TEST_F(LongitudinalStepTest, ArrangingThatStopsLeavesTheFilesOfTheArrangingBefore)
{
    ASSERT_NO_FATAL_FAILURE(calculate());
    frmK_Jyudan* step = openStep();
    ASSERT_NE(step, nullptr);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "横断データの整理", "横断データの整理が正常に終了しました。");
        step->cmdSeiri->click();
    }
    ASSERT_TRUE(siteHas("K_HeikinKasyou.txt"));
    const std::string markers = testing_support::fileBytes(sitePath("K_KyorihyoData.dat"));
    std::optional<testing_support::FileSizeLimit> full;
    const struct {
        const char* what;
        std::function<void()> spoil;
        std::string box;
    } cases[] = {
        {"no marker table", [&] { std::filesystem::remove(sitePath("K_KyorihyoData.dat")); },
         "距離標のデータファイルがありません。"},
        {"a full disk", [&] { full.emplace(64); }, "ディスクの空き容量が不足しています。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        const auto before = testing_support::treeState(siteFolder());
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, ::testing::_, ::testing::HasSubstr(c.box));
            step->cmdSeiri->click();
            full.reset();
            dialogs->verifyAllUsed();
        }
        EXPECT_EQ(testing_support::treeState(siteFolder()), before);
        testing_support::putBytes(sitePath("K_KyorihyoData.dat"), markers);
    }
}

// Longitudinal data that stop, at a station past the first or on a full disk, show one box
// and leave the longitudinal data and the mean bed heights of the station records as the
// run before left them: never the rows of the stations before the stop.
TEST_F(LongitudinalStepTest, LongitudinalDataThatStopLeaveTheDataAndTheRecordsOfTheRunBefore)
{
    ASSERT_NO_FATAL_FAILURE(calculate());
    frmK_Jyudan* step = openStep();
    ASSERT_NE(step, nullptr);
    const auto write = [&](const ::testing::Matcher<const std::string&>& box) {
        step->cmdJyudan->click();
        ASSERT_NE(step->dialog(), nullptr);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, ::testing::_, box);
        step->dialog()->cmdKeisan->click();
        dialogs->verifyAllUsed();
    };
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "横断データの整理", "横断データの整理が正常に終了しました。");
        step->cmdSeiri->click();
    }
    ASSERT_NO_FATAL_FAILURE(write(::testing::StrEq("**  作成 終了  **")));
    // The mean bed heights of the run before differ from what a run gives now.
    std::vector<river::KDataRecord> records = river::readKDataRecords(siteFolder());
    ASSERT_EQ(records.size(), 2u);
    for (auto& r : records)
        r.MeanBed = 1.5;
    river::writeKDataRecords(siteFolder(), records);
    const std::string sound = testing_support::fileBytes(sitePath("K_Data.sav"));
    std::optional<testing_support::FileSizeLimit> full;
    const struct {
        const char* what;
        std::function<void()> spoil;
        ::testing::Matcher<const std::string&> box;
    } cases[] = {
        {"no record for the second station",
         [&] { testing_support::putBytes(sitePath("K_Data.sav"), sound.substr(0, river::kKDataRecordLength)); },
         ::testing::HasSubstr("No.3")},
        {"a full disk", [&] { full.emplace(64); }, ::testing::HasSubstr("ディスクの空き容量が不足しています。")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        const auto before = testing_support::treeState(siteFolder());
        write(c.box);
        full.reset();
        EXPECT_EQ(testing_support::treeState(siteFolder()), before);
        testing_support::putBytes(sitePath("K_Data.sav"), sound);
    }
}

TEST_F(LongitudinalStepTest, WithoutTheCalculationBothButtonsSayWhatIsMissing)
{
    frmK_Jyudan* step = openStep();
    ASSERT_NE(step, nullptr);
    std::filesystem::remove(sitePath("K_KyorihyoData.dat"));
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "距離標のデータファイルがありません。");
        step->cmdSeiri->click();
        EXPECT_EQ(dialogs->records()[0].icon, ui::Icon::Critical);
    }
    step->cmdJyudan->click();
    frmK_JyudanData* dialog = step->dialog();
    ASSERT_NE(dialog, nullptr);
    // A typed number of decimals beyond the choices is held to the nearest one.
    dialog->ComboK->setEditText("7");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー",
                               "河川横断の結果ファイルがありません。\n\n「河川横断計算」からやり直してください。");
        dialog->cmdKeisan->click();
        EXPECT_EQ(dialogs->records()[0].icon, ui::Icon::Critical);
    }
    EXPECT_EQ(site::gs().AbortFlag, 1);
    ASSERT_EQ(step->dialog(), dialog);
    EXPECT_EQ(dialog->ComboK->currentText().toStdString(), " 3");
    EXPECT_FALSE(siteHas("K_JyudanKekka.sav"));
}

// A typed count of decimals that is no whole number is refused naming its box and nothing
// is written; full-width digits are taken as their ASCII reading.
TEST_F(LongitudinalStepTest, TypedDecimalsThatAreNoWholeNumberAreRefusedNamingTheBox)
{
    namespace keyboard = ui::testing::keyboard;
    ASSERT_NO_FATAL_FAILURE(calculate());
    frmK_Jyudan* step = openStep();
    ASSERT_NE(step, nullptr);
    step->cmdJyudan->click();
    QPointer<frmK_JyudanData> dialog = step->dialog();
    ASSERT_NE(dialog, nullptr);
    dialog->activateWindow();
    struct Case {
        QComboBox* box;
        const char* typed;
        const char* named;
    };
    for (const Case& c : {Case{dialog->ComboA, "2,5", "「断面積」の 「2,5」"}, Case{dialog->ComboB, "1a", "「水面幅」の 「1a」"},
                          Case{dialog->ComboK, "1.5", "「平均河床高」"}, Case{dialog->ComboK, "1e1", "「平均河床高」"}}) {
        keyboard::clickInto(c.box->lineEdit());
        keyboard::retypeInto(c.box->lineEdit(), c.typed);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr(c.named));
        QTest::mouseClick(dialog->cmdKeisan, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(dialogs->records().size(), 1u) << c.typed;
        EXPECT_FALSE(siteHas("K_JyudanKekka.sav")) << c.typed;
        EXPECT_TRUE(keyboard::hasFocus(c.box->lineEdit())) << c.typed;
        keyboard::retypeInto(c.box->lineEdit(), "２");
    }
    // Leaving a list with what is no whole number is refused as leaving a box is.
    keyboard::clickInto(dialog->ComboK->lineEdit());
    keyboard::retypeInto(dialog->ComboK->lineEdit(), "2,5");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr("「平均河床高」の 「2,5」"));
        keyboard::press(Qt::Key_Tab);
    }
    EXPECT_TRUE(keyboard::hasFocus(dialog->ComboK->lineEdit()));
    keyboard::retypeInto(dialog->ComboK->lineEdit(), "２");
    // Whole square metres typed full-width, as the choice " 0" gives them.
    keyboard::clickInto(dialog->ComboA->lineEdit());
    keyboard::retypeInto(dialog->ComboA->lineEdit(), "０");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "河川縦断データ作成", "**  作成 終了  **");
        QTest::mouseClick(dialog->cmdKeisan, Qt::LeftButton);
        QApplication::processEvents();
    }
    const std::vector<std::string> out = lines("K_JyudanKekka.sav");
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[2], "No.1      ,   0.000,  1200.000,  1200.000,  1200.000,   0.000,   0.000,   0.000,   0.000,  10.000,"
                      "  10.200,   8.000,  12.500,  13.000,  10.350,  10.400,");
}

// The line-choice panel the step panel opens beside the longitudinal view.
TEST_F(LongitudinalStepTest, LineChoicePanelShowsEveryLineWhileAllIsChecked)
{
    RivsectionSteps steps = makeRivsectionSteps(frame.get());
    ASSERT_TRUE(steps.longitudinalLines);
    steps.longitudinalLines();
    river::forms::frmK_JyudanGR* lines = river::forms::openLineChoice(frame.get());
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->caption(), "河川縦断グラフィックス");
    EXPECT_TRUE(lines->isWindow());
    for (int i = 0; i <= 9; ++i)
        EXPECT_TRUE(lines->Check0[i]->isChecked()) << i;

    // Box 0 clears every box; a line box then brings back only its line.
    lines->Check0[0]->click();
    lines->Check0[4]->click();
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(lines->showsLine(i), i == 4) << i;
    // Box 0 checked draws every line, whatever the others show.
    lines->Check0[0]->click();
    lines->Check0[3]->click();
    EXPECT_FALSE(lines->Check0[3]->isChecked());
    for (int i = 1; i <= 9; ++i)
        EXPECT_TRUE(river::forms::longitudinalLineShown(lines, i)) << i;

    steps.closeAll();
    EXPECT_EQ(river::forms::openLineChoice(frame.get()), nullptr);
    EXPECT_TRUE(river::forms::longitudinalLineShown(nullptr, 3));
}

}  // namespace
}  // namespace zv::rivsection::tests
