#include "control/files/LevelDataFile.h"
#include "control/files/LevelResultFiles.h"
#include "FaultInjection.h"
#include "frmHeightnet.h"
#include "frmLevelHeikinSeika.h"
#include "frmLevelKeisan.h"
#include "HeightnetFixture.h"
#include "HeightnetSteps.h"
#include "HostileFiles.h"
#include "site/forms/frmKaniGosa.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zv::heightnet::testing {
namespace {

using ::testing::HasSubstr;
using ui::testing::ScopedDialogs;

// Pictures of the windows for a look, when ZV_SCREENSHOTS names a folder.
void shoot(QWidget* w, const char* name)
{
    if (const char* dir = std::getenv("ZV_SCREENSHOTS"))
        w->grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
}

class LevelAdjustmentWindowTest : public HeightnetTest {
protected:
    void SetUp() override
    {
        HeightnetTest::SetUp();
        text::atomicWriteLines(sitePath(control::kLevelDataFile), workedLevelData());
        text::atomicWriteLines(programFolder() / "S_Kanrisya.sav", {"試験測量株式会社", "測量太郎"});
    }
    QPointer<site::forms::frmKaniGosa> list;
};

TEST_F(LevelAdjustmentWindowTest, LoadsTheWorkNameGradeDecimalsAndToday)
{
    frmLevelKeisan w(state, nullptr, list);
    w.load();
    EXPECT_EQ(w.txtSagyou->toPlainText().toStdString(), "水準試験");
    EXPECT_TRUE(w.Option1->isChecked());
    EXPECT_TRUE(w.Option7->isChecked());
    EXPECT_EQ(w.txtNen->text(), QString::number(QDate::currentDate().year()));
    w.Option3->click();
    EXPECT_TRUE(w.Option6->isChecked());
    w.Option1->click();
    EXPECT_TRUE(w.Option7->isChecked());
}

// A data file cut inside its heading (the banner without the work-name line) is refused
// naming the file and the line where it ends, not with the bare end-of-file error.
TEST_F(LevelAdjustmentWindowTest, ADataFileCutInsideItsHeadingIsRefusedNamingTheLine)
{
    text::atomicWriteLines(sitePath(control::kLevelDataFile), {workedLevelData().front()});
    ScopedDialogs dialogs;
    dialogs->expectMessage(ui::Answer::OK, ::testing::_,
                           HasSubstr("Level_Data.dat の 1 行目を読めません。（見出しの途中でファイルが終わっています）"));
    frmLevelKeisan w(state, nullptr, list);
    w.load();
    EXPECT_EQ(dialogs->records().size(), 1u);
}

// The calculation date is a date: a month 13, a day 45, 2月30日 or "3,5" is refused naming
// the box before anything is computed.
TEST_F(LevelAdjustmentWindowTest, CalculationDateThatIsNoDateIsRefused)
{
    namespace keyboard = ui::testing::keyboard;
    struct Case {
        const char* month;
        const char* day;
        const char* named;
    };
    for (const Case& c : {Case{"13", "15", "「計算年月日の月」の 「13」"}, Case{"3", "45", "「計算年月日の日」の 「45」"},
                          Case{"2", "30", "「計算年月日」の 「2024.0230」"}, Case{"3,5", "15", "「計算年月日の月」の 「3,5」"}}) {
        frmLevelKeisan w(state, nullptr, list);
        w.load();
        w.showModeless();
        w.activateWindow();
        // The box refused is typed last, still focused as 計算開始 is clicked.
        const bool monthLast = std::string(c.named).find("の月") != std::string::npos;
        const std::pair<QLineEdit*, const char*> typed[] = {
            {w.txtNen, "2024"},
            {monthLast ? w.txtDay : w.txtTuki, monthLast ? c.day : c.month},
            {monthLast ? w.txtTuki : w.txtDay, monthLast ? c.month : c.day}};
        for (const auto& [box, text] : typed) {
            keyboard::clickInto(box);
            keyboard::retypeInto(box, text);
        }
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "入力エラー", HasSubstr(c.named));
        QTest::mouseClick(w.cmdStart, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(siteHas("Level_Keisan.txt")) << c.named;
        EXPECT_EQ(state.LevelCalcDate, 0) << c.named;
    }
}

// The work name heads the reports on one line: a character they cannot hold, or Enter
// breaking the line, is refused naming the box before anything is computed.
TEST_F(LevelAdjustmentWindowTest, WorkNameTheReportsCannotHoldIsRefused)
{
    namespace keyboard = ui::testing::keyboard;
    // Typed as at the keyboard: a "\r" is the Enter key, which breaks the box's line.
    const auto typeLines = [](std::string_view s) {
        for (std::size_t at; (at = s.find('\r')) != std::string_view::npos; s.remove_prefix(at + 1)) {
            ui::testing::keyboard::type(s.substr(0, at));
            ui::testing::keyboard::pressEnter();
        }
        ui::testing::keyboard::type(s);
    };
    for (auto [typed, named] : {std::pair{"水準𠮷", "「作業名」の「𠮷」"}, {"水準\r試験", "「作業名」に改行があります"}}) {
        frmLevelKeisan w(state, nullptr, list);
        w.load();
        w.showModeless();
        w.activateWindow();
        keyboard::clickInto(w.txtSagyou);
        keyboard::press(Qt::Key_A, Qt::ControlModifier);
        typeLines(typed);
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "入力エラー", HasSubstr(named));
        QTest::mouseClick(w.cmdStart, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(keyboard::hasFocus(w.txtSagyou)) << typed;
        EXPECT_FALSE(siteHas("Level_Keisan.txt")) << typed;
        EXPECT_EQ(state.LevelCalcDate, 0) << typed;
    }
}

TEST_F(LevelAdjustmentWindowTest, FinishedRunLeavesTheReadOnlyBookAndResultFiles)
{
    frmLevelKeisan w(state, nullptr, list);
    w.load();
    w.Option3->click();
    w.txtNen->setText("2024");
    w.txtTuki->setText("3");
    w.txtDay->setText("15");
    ScopedDialogs dialogs;
    dialogs->expectMessage(ui::Answer::Yes, "水準網平均計算", "単位重量の標準偏差(m0)=±7.07 mm 判定：◯   計算を続ける ？");
    w.cmdStart->click();
    EXPECT_EQ(dialogs->records().at(0).icon, ui::Icon::Question);
    EXPECT_EQ(dialogs->records().at(0).buttons, ui::Buttons::YesNo);
    EXPECT_DOUBLE_EQ(state.LevelCalcDate, 2024.0315);
    EXPECT_EQ(state.LevelGrade, 3);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->caption(), "水準網平均計算");
    shoot(&w, "frmLevelKeisan");
    shoot(list, "frmLevelKeisan_result");
    const auto shown = list->lines();
    EXPECT_NE(std::find(shown.begin(), shown.end(), " 平均計算が正常終了しました。"), shown.end());
    ASSERT_TRUE(siteHas("Level_Keisan.txt"));
    EXPECT_EQ(std::filesystem::status(sitePath("Level_Keisan.txt")).permissions() & std::filesystem::perms::owner_write,
              std::filesystem::perms::none);
    EXPECT_TRUE(siteHas("LevelHensa.sav"));
    EXPECT_EQ(text::readLines(sitePath("Level_Seika_New.dat")).at(1), "3,    0.0000,年 成果");
    for (const char* part : {"Level_A.txt", "Level_B.txt", "Level_C.txt", "Level_D.txt"})
        EXPECT_FALSE(siteHas(part)) << part;

    // A second run replaces the read-only book.
    dialogs->expectMessage(ui::Answer::Yes, "水準網平均計算");
    w.cmdStart->click();
    EXPECT_TRUE(siteHas("Level_Keisan.txt"));
}

// Six runs on the same data write six byte-identical sets of files.
TEST_F(LevelAdjustmentWindowTest, SixRunsWriteTheSameFiles)
{
    frmLevelKeisan w(state, nullptr, list);
    w.load();
    w.Option3->click();
    w.txtNen->setText("2024");
    w.txtTuki->setText("3");
    w.txtDay->setText("15");
    ScopedDialogs dialogs;
    std::map<std::string, std::string> first;
    for (int round = 1; round <= 6; ++round) {
        SCOPED_TRACE(round);
        dialogs->expectMessage(ui::Answer::Yes, "水準網平均計算", HasSubstr("計算を続ける ？"));
        w.cmdStart->click();
        dialogs->verifyAllUsed();
        const auto files = testing_support::treeState(siteFolder());
        if (round == 1) {
            first = files;
            ASSERT_TRUE(first.contains("Level_Keisan.txt"));
            continue;
        }
        testing_support::expectSameTree(first, files);
    }
}

TEST_F(LevelAdjustmentWindowTest, AnsweringNoKeepsTheBookAndAccuracyRecordsOfTheRunBefore)
{
    text::atomicWriteLines(sitePath("Level_Keisan.txt"), {"old"});
    text::atomicWriteLines(sitePath("LevelHensa.sav"), {"old"});
    frmLevelKeisan w(state, nullptr, list);
    w.load();
    ScopedDialogs dialogs;
    dialogs->expectMessage(ui::Answer::No, "水準網平均計算", HasSubstr("判定：×"));
    w.cmdStart->click();
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_EQ(state.LevelCalcDate, 0);
    for (const char* f : {"Level_A.txt", "Level_B.txt", "Level_C.txt", "Level_D.txt"})
        EXPECT_FALSE(siteHas(f)) << f;
    for (const char* f : {"Level_Keisan.txt", "LevelHensa.sav"})
        EXPECT_EQ(text::readLines(sitePath(f)), std::vector<std::string>{"old"}) << f;
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isVisible());
}

// A run that stops, on the answer No, a missing administrator, a damaged data file or a
// full disk, shows its box once and leaves the book, the results and the accuracy records
// of the sound run before, and every other file, byte for byte.
TEST_F(LevelAdjustmentWindowTest, ARunThatStopsKeepsEveryFileOfTheRunBefore)
{
    frmLevelKeisan w(state, nullptr, list);
    w.load();
    w.Option3->click();
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::Yes, "水準網平均計算", HasSubstr("計算を続ける ？"));
        w.cmdStart->click();
        dialogs->verifyAllUsed();
    }
    for (const char* f : {"Level_Keisan.txt", "LevelHensa.sav", "Level_Seika_New.dat"})
        ASSERT_TRUE(siteHas(f)) << f;
    const std::string goodData = testing_support::fileBytes(sitePath(control::kLevelDataFile));
    const auto sound = testing_support::treeState(siteFolder());
    std::string nan;
    for (const auto& c : testing_support::hostileCases(goodData))
        if (c.name == "NaN for numbers")
            nan = c.bytes;

    std::optional<testing_support::FileSizeLimit> full;
    struct Step {
        ui::Answer answer;
        ::testing::Matcher<const std::string&> title, box;
    };
    const struct {
        const char* what;
        std::function<void()> spoil;
        std::vector<Step> boxes;
    } cases[] = {
        {"the answer No", [] {}, {{ui::Answer::No, ::testing::Eq("水準網平均計算"), HasSubstr("計算を続ける ？")}}},
        {"no administrator", [&] { std::filesystem::remove(programFolder() / "S_Kanrisya.sav"); },
         {{ui::Answer::Yes, ::testing::Eq("水準網平均計算"), HasSubstr("計算を続ける ？")},
          {ui::Answer::OK, ::testing::Eq("エラー"), HasSubstr("会社名・Program管理者が登録されていません。")}}},
        {"heights spelled NaN", [&] { testing_support::putBytes(sitePath(control::kLevelDataFile), nan); },
         {{ui::Answer::OK, ::testing::_, HasSubstr("Level_Data.dat")}}},
        {"a full disk", [&] { full.emplace(64); },
         {{ui::Answer::OK, ::testing::Eq("ｴﾗｰ"), HasSubstr("ディスクの空き容量が不足しています。")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        {
            ScopedDialogs dialogs;
            for (const Step& b : c.boxes)
                dialogs->expectMessage(b.answer, b.title, b.box);
            w.cmdStart->click();
            full.reset();
            dialogs->verifyAllUsed();
        }
        EXPECT_EQ(site::gs().AbortFlag, 1);
        EXPECT_EQ(state.LevelCalcDate, 0);
        // The data file is what a case changed; every output is as the sound run left it.
        auto expected = sound, now = testing_support::treeState(siteFolder());
        expected.erase(control::kLevelDataFile);
        now.erase(control::kLevelDataFile);
        EXPECT_EQ(now, expected);
        testing_support::putBytes(sitePath(control::kLevelDataFile), goodData);
        text::atomicWriteLines(programFolder() / "S_Kanrisya.sav", {"試験測量株式会社", "測量太郎"});
    }
}

// A land-subsidence survey (a reference date) of the worked network.
std::vector<std::string> subsidenceLevelData()
{
    std::vector<std::string> l = control::levelBannerLines("水準試験");
    l.push_back(control::levelPointLine(2, "A", "10.0000", "3530.0"));
    l.push_back(control::levelPointLine(3, "B", "12.0000", "3531.0"));
    l.push_back(control::levelJunctionHeader(4));
    l.push_back(control::levelPointLine(5, "J", "11.0000", "3530.5"));
    l.push_back(control::levelObservationHeader(6));
    l.push_back(control::levelReferenceDateLine(7, "2020.0401"));
    l.push_back(control::levelRouteLine(8, "R1"));
    l.push_back(control::levelColumnTitleLine(9));
    l.push_back(control::levelSectionLine(
        10, {"2019.0801", "A", "1.000", "1.0100", "1.0100", "0.2", "", "2010.0801", "1.0000", "観測A"}));
    l.push_back(control::levelEndPointLine(11, "J"));
    l.push_back(control::levelRouteLine(12, "R2"));
    l.push_back(control::levelColumnTitleLine(13));
    l.push_back(control::levelSectionLine(
        14, {"2019.0802", "J", "1.000", "0.9800", "0.9810", "0.3", "", "2010.0802", "0.9700", "観測A"}));
    l.push_back(control::levelEndPointLine(15, "B"));
    l.push_back(control::levelEndLine(16));
    return l;
}

// Old results that do not match the new ones stop the run at the variation: the results
// of this run are not kept beside the book and accuracy records of the run before, so
// the results, the records and the book of the sound run stay byte for byte.
TEST_F(LevelAdjustmentWindowTest, AVariationThatStopsKeepsTheResultsOfTheRunBefore)
{
    text::atomicWriteLines(sitePath(control::kLevelDataFile), subsidenceLevelData());
    frmLevelKeisan w(state, nullptr, list);
    w.load();
    w.Option3->click();
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::Yes, "水準網平均計算", HasSubstr("計算を続ける ？"));
        dialogs->expectMessage(ui::Answer::OK, "水準網平均計算", HasSubstr("Level_Seika_Old.dat）がありません。"));
        w.cmdStart->click();
        dialogs->verifyAllUsed();
    }
    ASSERT_EQ(site::gs().AbortFlag, 0);
    const auto results = text::readLines(sitePath(control::kLevelResultFile));
    text::atomicWriteLines(sitePath(control::kLevelOldResultFile), results);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::Yes, "水準網平均計算", HasSubstr("計算を続ける ？"));
        w.cmdStart->click();
        dialogs->verifyAllUsed();
    }
    ASSERT_EQ(site::gs().AbortFlag, 0);
    for (const char* f : {"Level_Keisan.txt", "LevelHensa.sav", "Level_Seika_New.dat"})
        ASSERT_TRUE(siteHas(f)) << f;

    // Old results of other points, and old results cut short of the new ones.
    auto otherPoint = results;
    ASSERT_GT(otherPoint.size(), 4u);
    const auto point = std::find_if(otherPoint.begin() + 2, otherPoint.end(),
                                    [](const std::string& l) { return l.rfind("2, ", 0) == 0; });
    ASSERT_NE(point, otherPoint.end());
    *point = "2, X         ,   11.000";
    auto cutShort = results;
    cutShort.resize(4);
    const struct {
        const char* what;
        std::vector<std::string> old;
        ::testing::Matcher<const std::string&> title, box;
    } cases[] = {
        {"another point", otherPoint, ::testing::Eq("データエラー"), HasSubstr("変動計算の測点名が対応しない !!")},
        {"cut short", cutShort, ::testing::Eq("ｴﾗｰ"), HasSubstr("Level_Seika_Old.dat の 4 行目を読めません。")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        text::atomicWriteLines(sitePath(control::kLevelOldResultFile), c.old);
        const auto before = testing_support::treeState(siteFolder());
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(ui::Answer::Yes, "水準網平均計算", HasSubstr("計算を続ける ？"));
            dialogs->expectMessage(ui::Answer::OK, c.title, c.box);
            w.cmdStart->click();
            dialogs->verifyAllUsed();
        }
        EXPECT_EQ(site::gs().AbortFlag, 1);
        EXPECT_EQ(testing_support::treeState(siteFolder()), before);
    }
}

// A date of the levelling data hand-edited to one the calendar does not hold stops the
// adjustment with the common box naming the file, the line and the date, never the bare
// overflow or subscript error, and every file of the sound run before stays byte for byte.
TEST_F(LevelAdjustmentWindowTest, ADateTheCalendarDoesNotHoldIsRefusedNamingTheLine)
{
    text::atomicWriteLines(sitePath(control::kLevelDataFile), subsidenceLevelData());
    frmLevelKeisan w(state, nullptr, list);
    w.load();
    w.Option3->click();
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::Yes, "水準網平均計算", HasSubstr("計算を続ける ？"));
        dialogs->expectMessage(ui::Answer::OK, "水準網平均計算", HasSubstr("Level_Seika_Old.dat）がありません。"));
        w.cmdStart->click();
        dialogs->verifyAllUsed();
    }
    ASSERT_EQ(site::gs().AbortFlag, 0);
    ASSERT_TRUE(siteHas("Level_Keisan.txt"));
    const std::string goodData = testing_support::fileBytes(sitePath(control::kLevelDataFile));
    const auto sound = testing_support::treeState(siteFolder());
    const struct {
        const char* sound;   // the date as the editor wrote it
        const char* edited;
        const char* refusal;
    } cases[] = {
        {"2020.0401", "32768.0401", "Level_Data.dat の 9 行目を読めません。（観測の基準日「32768.0401」が読めません）"},
        {"2019.0801", "2019.1301", "Level_Data.dat の 12 行目を読めません。（測点 A の観測日「2019.1301」が読めません）"},
        {"2010.0802", "2010.0230", "Level_Data.dat の 16 行目を読めません。（測点 J の旧観測日「2010.0230」が読めません）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edited);
        std::string edited = goodData;
        const size_t at = edited.find(c.sound);
        ASSERT_NE(at, std::string::npos);
        edited.replace(at, std::string(c.sound).size(), c.edited);
        testing_support::putBytes(sitePath(control::kLevelDataFile), edited);
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(ui::Answer::OK, ::testing::Eq("ｴﾗｰ"), HasSubstr(c.refusal));
            w.cmdStart->click();
            dialogs->verifyAllUsed();
        }
        EXPECT_EQ(site::gs().AbortFlag, 1);
        auto expected = sound, now = testing_support::treeState(siteFolder());
        expected.erase(control::kLevelDataFile);
        now.erase(control::kLevelDataFile);
        EXPECT_EQ(now, expected);
    }
}

TEST_F(LevelAdjustmentWindowTest, MissingAdministratorStopsAfterTheQuestion)
{
    std::filesystem::remove(programFolder() / "S_Kanrisya.sav");
    frmLevelKeisan w(state, nullptr, list);
    w.load();
    ScopedDialogs dialogs;
    dialogs->expectMessage(ui::Answer::Yes, "水準網平均計算");
    dialogs->expectMessage(ui::Answer::OK, "エラー", HasSubstr("会社名・Program管理者が登録されていません。"));
    w.cmdStart->click();
    EXPECT_FALSE(siteHas("Level_Keisan.txt"));
    EXPECT_FALSE(siteHas("LevelHensa.sav"));
}

TEST_F(LevelAdjustmentWindowTest, DataCheckStepShowsItsFindingsAndWritesTheSummary)
{
    frmHeightnet panel(state, nullptr, makeHeightnetSteps(nullptr, state));
    panel.load();
    panel.cmdDataCheck->click();
    ASSERT_TRUE(siteHas("Level_Syukei.sav"));
    EXPECT_EQ(control::readLevelSummary(siteFolder()).size(), 2u);

    // A misnamed end point: listed, the critical box, and the adjustment step still opens.
    text::atomicWriteLines(sitePath(control::kLevelDataFile), workedLevelData("JX"));
    ScopedDialogs dialogs;
    dialogs->expectMessage(ui::Answer::OK, "水準網 データエラー", "「チェック結果」を参照してください。");
    panel.cmdDataCheck->click();
    EXPECT_EQ(dialogs->records().at(0).icon, ui::Icon::Critical);
    EXPECT_TRUE(siteHas("Level_Syukei.sav"));
    panel.cmdKeisan->click();
}

// A summary that does not fit on the disk is the one thing the check tells: one box, no
// summary, and the adjustment step sends the surveyor back to the check.
TEST_F(LevelAdjustmentWindowTest, ADataCheckOnAFullDiskShowsOneBoxAndLeavesNoSummary)
{
    frmHeightnet panel(state, nullptr, makeHeightnetSteps(nullptr, state));
    panel.load();
    ScopedDialogs dialogs;
    dialogs->expectMessage(ui::Answer::OK, "ｴﾗｰ", HasSubstr("ディスクの空き容量が不足しています。"));
    {
        testing_support::FileSizeLimit full(16);
        panel.cmdDataCheck->click();
    }
    dialogs->verifyAllUsed();
    EXPECT_FALSE(siteHas("Level_Syukei.sav"));
    dialogs->expectMessage(ui::Answer::Cancel, "水準網 平均計算", HasSubstr("観測データのチェックがされていません。"));
    panel.cmdKeisan->click();
    dialogs->verifyAllUsed();
}

// A known point's row the surveyor cut short in the viewer (its height gone) is refused
// by the data check with the common box naming the file and line, never read with the
// next line's items: no summary is written, so the adjustment step sends the surveyor
// back to the check and no book is made.
TEST_F(LevelAdjustmentWindowTest, AHandEditedRowCutShortIsRefusedNamingItsLine)
{
    auto data = workedLevelData();
    data.at(3) = "    2, A         ,";
    text::atomicWriteLines(sitePath(control::kLevelDataFile), data);
    frmHeightnet panel(state, nullptr, makeHeightnetSteps(nullptr, state));
    panel.load();
    ScopedDialogs dialogs;
    dialogs->expectMessage(ui::Answer::OK, "ｴﾗｰ",
                           HasSubstr("Level_Data.dat の 4 行目を読めません。（項目が 4 個のはずが 2 個です）"));
    dialogs->expectMessage(ui::Answer::OK, "水準網 データエラー", "「チェック結果」を参照してください。");
    panel.cmdDataCheck->click();
    EXPECT_FALSE(siteHas("Level_Syukei.sav"));
    dialogs->expectMessage(ui::Answer::Cancel, "水準網 平均計算", HasSubstr("観測データのチェックがされていません。"));
    panel.cmdKeisan->click();
    dialogs->verifyAllUsed();
    for (const char* f : {"Level_Keisan.txt", "LevelHensa.sav", "Level_Seika_New.dat"})
        EXPECT_FALSE(siteHas(f)) << f;
}

TEST_F(LevelAdjustmentWindowTest, AStoppedRunClosesTheMeanResultTableAndKeepsTheLastTable)
{
    frmHeightnet panel(state, nullptr, makeHeightnetSteps(nullptr, state));
    panel.showModeless();
    adjustOnThePanel(panel, 3);
    auto* results = windowShownBy<frmLevelHeikinSeika>("frmLevelHeikinSeika", [&] { panel.cmdSeika->click(); });
    ASSERT_NE(results, nullptr);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "平均成果表の作成", "**  作成 終了  **");
        results->cmdHeikinSeika->click();
    }
    const auto table = text::readLines(sitePath("Level_Seika1.txt"));
    ASSERT_FALSE(table.empty());

    // The first route now ends on a point nobody knows (changed outside the program): the
    // run stops on its data error and leaves the result file of the good run behind.
    text::atomicWriteLines(sitePath(control::kLevelDataFile), workedLevelData("JX"));
    auto* run = windowShownBy<frmLevelKeisan>("frmLevelKeisan", [&] { panel.cmdKeisan->click(); });
    ASSERT_NE(run, nullptr);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK);
        run->cmdStart->click();
    }
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_EQ(state.LevelCalcDate, 0);
    EXPECT_TRUE(siteHas("Level_Seika_New.dat"));
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "平均成果表の作成", "計算日 確認のため 「平均計算」 からやり直してください。");
        EXPECT_EQ(windowShownBy<frmLevelHeikinSeika>("frmLevelHeikinSeika", [&] { panel.cmdSeika->click(); }), nullptr);
    }
    EXPECT_EQ(text::readLines(sitePath("Level_Seika1.txt")), table);

    // After a good run again, a new data check closes the tables as well.
    text::atomicWriteLines(sitePath(control::kLevelDataFile), workedLevelData());
    adjustOnThePanel(panel, 3);
    EXPECT_GT(state.LevelCalcDate, 0);
    panel.cmdDataCheck->click();
    ScopedDialogs dialogs;
    dialogs->expectMessage(ui::Answer::OK, "平均成果表の作成", "計算日 確認のため 「平均計算」 からやり直してください。");
    panel.cmdSeika->click();
}

}  // namespace
}  // namespace zv::heightnet::testing
