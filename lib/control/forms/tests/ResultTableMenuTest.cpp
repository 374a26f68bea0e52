// The result-table menu, the S・T menu and the S・T data entry window.
#include "control/books/bas_XYmou_Seika_34.h"
#include "control/files/AdjustmentKindFile.h"
#include "control/files/AttributeDataFiles.h"
#include "control/files/bas_T_SeikaComment.h"
#include "control/files/RigorousResultFiles.h"
#include "control/files/StDataFile.h"
#include "control/forms/frmGenmituSeika.h"
#include "control/forms/frmGenmituSeika_Data.h"
#include "control/forms/frmT_Seika.h"
#include "control/forms/frmTrv_ZokuseiData.h"
#include "FaultInjection.h"
#include "plot/PlotPicking.h"
#include "site/GenbaKanriFile.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QListWidget>
#include <QPushButton>

#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace zv::control::forms {
namespace {

using site::gs;
using ::testing::HasSubstr;

// Drives the result-table menu, the S・T menu and the S・T entry window against a real temporary
// folder, with the answers to their boxes scripted in advance. SetUp leaves one adjusted network
// there, known K1 with new P1 and P2, but no adjustment kind, attribute data or S・T data, so a
// test writes just the files its case needs. The usual course is to queue the expected boxes,
// click a button, check that the boxes were used and then look at the files. Windows and tests
// share the program-wide values behind gs(), which are reset before and after each test.
class ResultTableMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The program-wide values outlive a test, so they are cleared before the folder is set;
        // the other way round the reset could undo the settings below.
        site::resetState();
        // The trailing slash belongs to the value: these folders are plain strings, and a file
        // name joined straight onto one would otherwise run into the folder's name.
        gs().GenbaFolder = temp_.path().string() + "/";
        gs().ProgramFolder = gs().GenbaFolder;
        gs().WorkName = "基準点測量";
        gs().CalcDate = "2024.0512";
        gs().SolutionMode = 11;
        site::GenbaInfo info;
        info.Trvmax = 1000;
        info.AreaNo = 9;
        info.WorkName = "基準点測量";
        site::writeGenbaInfo(temp_.path(), info);
        site::writeGeoidPathFile({"g1", "g2", "g3", "ジオイド2024"});
        // These three names are what the tables and the entry list can find: K1 is known, P1 and
        // P2 are new. A name such as X in the S・T data is therefore refused as not calculated.
        control::AdjustedPoints p;
        p.header = control::AdjustedPointHeader::of(9, 0, 1, 2, 3);
        p.known = {{"K1", "K1", 1000, 2000, 10, 40}};
        p.fresh = {{"P1", "P1", 1100, 2050, 11, 40}, {"P2", "P2", 1180, 1990, 12, 40}};
        control::writeAdjustedPoints(temp_.path(), p);
    }
    void TearDown() override { site::resetState(); }
    std::filesystem::path folder() const { return temp_.path(); }
    bool exists(const char* name) const { return std::filesystem::exists(folder() / name); }
    // Adds the attribute data and the comment file that a table run needs beyond SetUp. P1 alone
    // gets an attribute row. The missing-attribute test leaves this call out, which is what brings
    // up its box.
    void writeEntryFiles()
    {
        control::writeAttributeFile(folder(), "基準点測量", 9, {{"P1", "23:３級基準点", "", "0:地上", "2:その他", ""}}, {});
        control::bas_T_SeikaComment::writeCommentFile(folder(), {"", "", "", "", ""});
    }

    // Members are destroyed in reverse order, so the scripted dialogs go before the folder.
    // Windows made inside a test body are gone before either.
    testing_support::TempFolder temp_;
    ui::testing::ScopedDialogs dialogs_;
};

TEST_F(ResultTableMenuTest, MissingAttributeDataIsNamedFirstAndNothingIsMade)
{
    // The kind is written so that the run gets past that check; the attribute data are then the
    // first thing lacking.
    control::writeAdjustmentKind(folder(), {1, 3});
    frmT_Seika menu;
    menu.showModeless();
    // Expected boxes are queued before the click, because the click shows them and takes their
    // answers before it returns.
    dialogs_->expectMessage(ui::Answer::OK, "成果表作成", HasSubstr("基準点属性データが作成されていません。"));
    menu.cmdSeika->click();
    dialogs_->verifyAllUsed();
    EXPECT_TRUE(menu.isLoaded());
    EXPECT_FALSE(exists(control::kRuledTableFile));
}

// The edited attribute data, and the numeric data made from them, go only when the
// window's write has replaced the attribute data: a question declined, a list of points
// that cannot be read (the window closes after its box) and キャンセル leave both files
// byte for byte.
TEST_F(ResultTableMenuTest, AttributeDataAndTheirNumericDataStayUntilANewWrite)
{
    control::writeAdjustmentKind(folder(), {1, 3});
    writeEntryFiles();
    // Stands for numeric data made earlier from the attribute data. Its content is arbitrary,
    // since the test asks only whether the file stays or goes.
    text::atomicWriteLines(folder() / "基準点成果数値データ.txt", {"numeric"});
    // The snapshot covers the whole folder, so a stray new file fails the comparison just as a
    // changed or deleted one does.
    const auto before = testing_support::treeState(folder());
    const char* const question = "編集済みの 「 基準点属性データ 」 が失われます。";
    {
        frmT_Seika menu;
        menu.showModeless();
        // Declining is the first way out: the question is the one box queued, and the folder must
        // equal the snapshot afterwards.
        dialogs_->expectMessage(ui::Answer::Cancel, "基準点属性ﾃﾞｰﾀ作成", question);
        menu.cmdZokuseiData->click();
        dialogs_->verifyAllUsed();
        EXPECT_EQ(testing_support::treeState(folder()), before);

        // The rigorous adjustment's data are missing: nothing to list.
        dialogs_->expectMessage(ui::Answer::OK, "基準点属性ﾃﾞｰﾀ作成", question);
        dialogs_->expectMessage(ui::Answer::OK, ::testing::_, HasSubstr("ｴﾗｰ番号"));
        // The window is expected to close before it runs modally. Should it get that far, this
        // handler records the failure and unloads it, so the test fails instead of waiting for a
        // user.
        const auto previous = ui::Form::setModalHandler([](ui::Form& w) {
            ADD_FAILURE() << "the window stayed open without its points";
            w.unload();
        });
        menu.cmdZokuseiData->click();
        // The handler is shared by all forms and would outlive this block, so the one before it is
        // put back before the window is opened again.
        ui::Form::setModalHandler(previous);
        dialogs_->verifyAllUsed();
        EXPECT_EQ(testing_support::treeState(folder()), before);
    }

    // Without an adjustment kind the window lists no points and opens.
    std::filesystem::remove(folder() / "T_Toukyu.sav");
    // A second snapshot is needed because removing the kind file has itself changed the folder;
    // comparing with the first one would fail for that reason alone.
    const auto withoutKind = testing_support::treeState(folder());
    frmT_Seika menu;
    menu.showModeless();
    {
        ui::testing::ScopedModals modals;
        dialogs_->expectMessage(ui::Answer::OK, "基準点属性ﾃﾞｰﾀ作成", question);
        // The window now opens and is left by its end button. The question was answered OK, yet
        // that answer alone must not delete anything.
        modals.expect<frmTrv_属性Data>([](frmTrv_属性Data& w) { w.cmdEnd->click(); });
        menu.cmdZokuseiData->click();
        dialogs_->verifyAllUsed();
    }
    EXPECT_EQ(testing_support::treeState(folder()), withoutKind);
    {
        ui::testing::ScopedModals modals;
        dialogs_->expectMessage(ui::Answer::OK, "基準点属性ﾃﾞｰﾀ作成", question);
        // The same answer followed by a write is the one path here that replaces the attribute
        // data.
        modals.expect<frmTrv_属性Data>([](frmTrv_属性Data& w) { w.cmdWrite->click(); });
        menu.cmdZokuseiData->click();
        dialogs_->verifyAllUsed();
    }
    // The numeric data were derived from the old attribute data, so the write takes them away. The
    // new attribute file has four lines although P1 had a row before, because the window had no
    // points to list.
    EXPECT_FALSE(exists("基準点成果数値データ.txt"));
    EXPECT_EQ(text::readLines(folder() / control::kAttributeFile).size(), 4u);
}

TEST_F(ResultTableMenuTest, GradeThreeAnsweredNoMakesTheRuledTableAndDropsTheStPage)
{
    // The second number is what differs from the S・T tests, which use 4. With 3 the S・T question
    // is still asked, and here it is answered No.
    control::writeAdjustmentKind(folder(), {1, 3});
    writeEntryFiles();
    text::atomicWriteLines(folder() / control::kStPageFile, {"old"});
    // The old page is made read-only because a table that has been shown is left that way;
    // dropping it must work on such a file too.
    text::setReadOnly(folder() / control::kStPageFile, true);
    frmT_Seika menu;
    menu.showModeless();
    dialogs_->expectMessage(ui::Answer::No, "成果表の作成", "成果表はＳ・Ｔ計算付きにする。？");
    dialogs_->expectMessage(ui::Answer::OK, "成果表の作成", "**  成果表作成 終了  **");
    menu.cmdSeika->click();
    dialogs_->verifyAllUsed();
    EXPECT_TRUE(exists(control::kRuledTableFile));
    EXPECT_FALSE(exists(control::kStPageFile));
    // Answering No must not open the S・T menu, so the menu holds no pointer to one.
    EXPECT_EQ(menu.stMenu(), nullptr);

    // Shown read-only after the line-spacing reminder.
    gs().ViewerPath = "viewer";
    // Takes the place of the real program launcher while the table is shown, so the viewer path
    // above need not name an existing program.
    ui::testing::ScopedLauncher launcher;
    dialogs_->expectMessage(ui::Answer::OK, "成果表", HasSubstr("行の間隔を「通常間隔」にしてください。"));
    menu.cmdSeikaMi->click();
    dialogs_->verifyAllUsed();
    // Masking with the owner's write bit leaves either that bit or nothing: permissions of 0644
    // would give 0200 and fail, 0444 gives none and passes.
    EXPECT_EQ(std::filesystem::status(folder() / control::kRuledTableFile).permissions() &
                  std::filesystem::perms::owner_write,
              std::filesystem::perms::none);
}

// A table run that stops, on a missing result file or a full disk, shows one box after
// its question and leaves the ruled table before, with the S・T page it drops, and every
// other file byte for byte.
TEST_F(ResultTableMenuTest, TablesThatStopKeepTheTablesBefore)
{
    writeEntryFiles();
    // The first case deletes this file, so its bytes are kept to restore it exactly for the next
    // one.
    const std::string adjusted = testing_support::fileBytes(folder() / control::kAdjustedPointFile);
    control::writeAdjustmentKind(folder(), {1, 3});
    frmT_Seika menu;
    menu.showModeless();
    dialogs_->expectMessage(ui::Answer::No, "成果表の作成", "成果表はＳ・Ｔ計算付きにする。？");
    dialogs_->expectMessage(ui::Answer::OK, "成果表の作成", "**  成果表作成 終了  **");
    menu.cmdSeika->click();
    dialogs_->verifyAllUsed();
    ASSERT_TRUE(exists(control::kRuledTableFile));
    // The good run above dropped the S・T page, so an old one is put back. Without it the test
    // could not show that a stopped run leaves the page alone.
    text::atomicWriteLines(folder() / control::kStPageFile, {"old"});
    const auto sound = testing_support::treeState(folder());

    // Declared outside the table of cases so that one case can switch the limit on from its lambda
    // and the loop can switch it off again.
    std::optional<testing_support::FileSizeLimit> full;
    const struct {
        const char* what;
        std::function<void()> spoil;
        ::testing::Matcher<const std::string&> box;
    } cases[] = {
        {"no adjusted points", [&] { std::filesystem::remove(folder() / control::kAdjustedPointFile); },
         HasSubstr("53  ｴﾗｰが発生しました。")},
        {"a full disk", [&] { full.emplace(64); }, HasSubstr("ディスクの空き容量が不足しています。")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        dialogs_->expectMessage(ui::Answer::No, "成果表の作成", "成果表はＳ・Ｔ計算付きにする。？");
        dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ", c.box);
        menu.cmdSeika->click();
        // The limit has to end here: the adjusted points are written back at the bottom of the
        // loop, and that write would meet the same full disk.
        full.reset();
        dialogs_->verifyAllUsed();
        EXPECT_EQ(gs().AbortFlag, 1);
        // Both sides are copies, so erasing the adjusted points does not touch the snapshot the
        // next case needs. The file is left out because the first case removes it on purpose;
        // everything else must match.
        auto expected = sound, now = testing_support::treeState(folder());
        expected.erase(control::kAdjustedPointFile);
        now.erase(control::kAdjustedPointFile);
        EXPECT_EQ(now, expected);
        testing_support::putBytes(folder() / control::kAdjustedPointFile, adjusted);
    }
}

TEST_F(ResultTableMenuTest, KindZeroMakesNothingAndRefusesTheNumericData)
{
    // A first number of 0 stands for no adjustment done, as the box of the numeric data says.
    control::writeAdjustmentKind(folder(), {0, 3});
    writeEntryFiles();
    gs().PlotPickForm = 4;   // left by another window
    frmT_Seika menu;
    menu.showModeless();
    menu.cmdSeika->click();
    menu.cmdSeikaMi->click();
    // Nothing was queued for the two clicks above, so an empty record proves that both returned
    // without showing a box.
    EXPECT_TRUE(dialogs_->records().empty());
    dialogs_->expectMessage(ui::Answer::OK, "成果数値ﾃﾞｰﾀﾌｧｲﾙ作成", HasSubstr("網平均計算が行われていません。"));
    menu.cmdSeikaSuuti->click();
    dialogs_->verifyAllUsed();
    EXPECT_EQ(menu.numericWindow(), nullptr);
    for (const char* f : {control::kGradeTableFile, control::kRuledTableFile, control::kStPageFile})
        EXPECT_FALSE(exists(f)) << f;
}

TEST_F(ResultTableMenuTest, MisspeltStNameStopsTheTablesAndKeepsTheMenuOpen)
{
    // With 4 as the second number and Yes as the answer, the menu hands over to the S・T menu; the
    // tables are not made until that window's cmdEnd is clicked.
    control::writeAdjustmentKind(folder(), {1, 4});
    writeEntryFiles();
    frmT_Seika menu;
    menu.showModeless();
    dialogs_->expectMessage(ui::Answer::Yes, "成果表の作成", "成果表はＳ・Ｔ計算付きにする。？");
    menu.cmdSeika->click();
    ASSERT_NE(menu.stMenu(), nullptr);
    frmGenmituSeika* st = menu.stMenu();

    // The head takes three lines, so the station numbered 2 lands at index 3. Index and printed
    // number differ by one throughout the file, which is why index 3 is replaced further down.
    auto lines = control::stDataHeadLines("基準点測量");
    lines.push_back(control::stStationLine(2, "X"));
    lines.push_back(control::stStationLine(3, "P1"));
    lines.push_back(control::stBreakLine(4));
    lines.push_back(control::stEndLine(5));
    text::atomicWriteLines(folder() / control::kStDataFile, lines);
    dialogs_->expectMessage(ui::Answer::OK, "エラー", "入力データ ( X ) は計算された点名に有りません。");
    // X is not among K1, P1 and P2, so the run stops at its box. The window must stay loaded, as
    // the second attempt below uses the same pointer.
    st->cmdEnd->click();
    dialogs_->verifyAllUsed();
    EXPECT_TRUE(st->isLoaded());
    EXPECT_EQ(gs().AbortFlag, 1);

    // Only the refused name is corrected. The same window then completes the run, which shows that
    // the stop left nothing behind that blocks another try.
    lines[3] = control::stStationLine(2, "K1");
    text::atomicWriteLines(folder() / control::kStDataFile, lines);
    dialogs_->expectMessage(ui::Answer::OK, "成果表の作成", "**  成果表作成 終了  **");
    st->cmdEnd->click();
    dialogs_->verifyAllUsed();
    EXPECT_TRUE(exists(control::kRuledTableFile));
    EXPECT_TRUE(exists(control::kStPageFile));
}

TEST_F(ResultTableMenuTest, StTablesThatStopLeaveTheTablesAndFormatsBefore)
{
    control::writeAdjustmentKind(folder(), {1, 4});
    writeEntryFiles();
    frmT_Seika menu;
    menu.showModeless();
    dialogs_->expectMessage(ui::Answer::Yes, "成果表の作成", "成果表はＳ・Ｔ計算付きにする。？");
    menu.cmdSeika->click();
    ASSERT_NE(menu.stMenu(), nullptr);
    frmGenmituSeika* st = menu.stMenu();
    // The result formats stand in for the adjustment's: a file of the run, or a stop.
    bool formatsStop = false;
    // The lambda keeps a reference to formatsStop, so a case can change what the writer does after
    // it has been installed. Its stop is told through AbortFlag alone, without a box.
    st->setResultFormatWriter([&] {
        if (formatsStop) {
            gs().AbortFlag = 1;
            return;
        }
        text::atomicWriteLines(std::filesystem::path(gs().GenbaFolder) / "formats.txt", {"new"});
    });
    const auto soundLines = [] {
        auto lines = control::stDataHeadLines("基準点測量");
        lines.push_back(control::stStationLine(2, "K1"));
        lines.push_back(control::stStationLine(3, "P1"));
        lines.push_back(control::stBreakLine(4));
        lines.push_back(control::stEndLine(5));
        return lines;
    }();
    // A complete run first gives the stopping runs something to preserve: both tables and
    // formats.txt must exist before their survival means anything.
    text::atomicWriteLines(folder() / control::kStDataFile, soundLines);
    dialogs_->expectMessage(ui::Answer::OK, "成果表の作成", "**  成果表作成 終了  **");
    st->cmdEnd->click();
    dialogs_->verifyAllUsed();
    ASSERT_TRUE(exists(control::kRuledTableFile));
    ASSERT_TRUE(exists(control::kStPageFile));
    ASSERT_TRUE(exists("formats.txt"));
    // The window is shown again for the stopping runs, each of which must find it loaded and leave
    // it so.
    st->showModeless();

    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* box;
    };
    auto misspelt = soundLines;
    misspelt[3] = control::stStationLine(2, "X");
    auto reversed = soundLines;
    reversed[3] = control::stStationLine(2, "P1");
    reversed[4] = control::stStationLine(3, "K1");
    const Case cases[] = {
        {"a name the tables refuse", [&] { text::atomicWriteLines(folder() / control::kStDataFile, misspelt); },
         "入力データ ( X ) は計算された点名に有りません。"},
        // Other sound data, so that tables made anyway would differ from those before.
        {"result formats that stop",
         [&] {
             text::atomicWriteLines(folder() / control::kStDataFile, reversed);
             formatsStop = true;
         },
         nullptr},
        {"a full disk", [] {}, "ディスクの空き容量が不足しています。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the sound data and a working format writer. Otherwise the
        // full-disk case would inherit the reversed route and the stopping writer, and would end
        // before it reached the disk.
        text::atomicWriteLines(folder() / control::kStDataFile, soundLines);
        formatsStop = false;
        c.arrange();
        // Taken after the case has been arranged, so that its own change to the S・T data does not
        // count as a change by the run.
        const auto before = testing_support::treeState(folder());
        // The case without a text expects silence: no box is queued for it.
        if (c.box)
            dialogs_->expectMessage(ui::Answer::OK, ::testing::_, HasSubstr(c.box));
        {
            // The limit lives in this inner block and covers the click alone; the case data are
            // already written and the folder is compared after it has gone.
            std::optional<testing_support::FileSizeLimit> full;
            // The name is turned into a string because comparing two character pointers would
            // compare addresses, not text.
            if (std::string(c.what) == "a full disk")
                full.emplace(64);
            st->cmdEnd->click();
        }
        dialogs_->verifyAllUsed();
        EXPECT_EQ(gs().AbortFlag, 1);
        EXPECT_TRUE(st->isLoaded());
        EXPECT_EQ(testing_support::treeState(folder()), before);
    }
}

TEST_F(ResultTableMenuTest, StMenuWithoutDataWarnsAndDeletesNoTable)
{
    // An old table is planted so that the warning can be told from a run that clears the tables
    // first and then finds no data.
    text::atomicWriteLines(folder() / control::kRuledTableFile, {"old"});
    frmGenmituSeika st;
    st.showModeless();
    dialogs_->expectMessage(ui::Answer::OK, "成果表作成", HasSubstr("Ｓ・Ｔ 計算データが作成されていません。"));
    st.cmdEnd->click();
    dialogs_->verifyAllUsed();
    EXPECT_TRUE(exists(control::kRuledTableFile));
}

TEST_F(ResultTableMenuTest, EntryWarnsFromThe290thNameAndWritesItsRoutes)
{
    frmGenmituSeika_Data entry;
    entry.showModeless();
    // K1, P1 and P2 from SetUp.
    EXPECT_EQ(entry.List2->count(), 3);
    EXPECT_EQ(gs().PlotPickForm, 5);
    // The first 289 names must pass in silence; the empty record after the loop proves it.
    for (int i = 1; i <= 289; ++i)
        entry.AddStation("P" + std::to_string(i));
    EXPECT_TRUE(dialogs_->records().empty());
    // The number left is 299 less the names entered: 299 - 290 = 9 and 299 - 291 = 8. It reaches 0
    // at P299 and goes on to -1 at P300, so the warning counts down but does not block.
    const char* left[] = {"残り 「 9点 」", "残り 「 8点 」"};
    dialogs_->expectMessage(ui::Answer::OK, "Ｓ・Ｔデータ作成", HasSubstr(left[0]));
    entry.AddStation("P290");
    dialogs_->expectMessage(ui::Answer::OK, "Ｓ・Ｔデータ作成", HasSubstr(left[1]));
    entry.AddStation("P291");
    for (int i = 292; i <= 298; ++i) {
        dialogs_->expectMessage(ui::Answer::OK, "Ｓ・Ｔデータ作成", ::testing::_);
        entry.AddStation("P" + std::to_string(i));
    }
    dialogs_->expectMessage(ui::Answer::OK, "Ｓ・Ｔデータ作成", HasSubstr("残り 「 0点 」"));
    entry.AddStation("P299");
    dialogs_->expectMessage(ui::Answer::OK, "Ｓ・Ｔデータ作成", HasSubstr("残り 「 -1点 」"));
    entry.AddStation("P300");
    dialogs_->verifyAllUsed();
    // The name was taken all the same, and a plot pick goes the same way.
    EXPECT_EQ(text::trimmed(gs().PlotPickStations[300][1]), "P300");
    EXPECT_EQ(entry.List1->item(entry.List1->count() - 1)->text().trimmed().toStdString(), "");

    // Clears the 300 names, so the file written below holds just the routes that follow.
    entry.cmdAllClear->click();
    entry.AddStation("K1");
    entry.AddStation("P1");
    // Puts a break between two routes inside one write, whereas the write itself closes the last
    // route with a break of its own.
    entry.cmdSpace->click();
    entry.AddStation("P2");
    entry.cmdWrite->click();
    // After a write, entry starts again at row 1. The next write adds its route behind those
    // already in the file.
    EXPECT_EQ(gs().InputRow, 1);
    entry.AddStation("P1");
    entry.cmdWrite->click();
    entry.cmdEND->click();
    EXPECT_FALSE(entry.isLoaded());
    const auto lines = text::readLines(folder() / control::kStDataFile);
    // Three head lines; then K1, P1, break, P2, break from the first write; then P1, break from
    // the second; then the end line: 11 in all.
    ASSERT_EQ(lines.size(), 3u + 5u + 2u + 1u);
    EXPECT_EQ(lines[3], "    2, K1        ,");
    EXPECT_EQ(lines[5], "    4,           ,");
    EXPECT_EQ(lines[7], "    6,           ,");
    EXPECT_EQ(lines[8], "    7, P1        ,");
    // The end line is numbered 9, directly after the break numbered 8, so the second write has
    // moved it behind its own route and renumbered it.
    EXPECT_EQ(lines[10], "    9,,** DATA END **");
    // Reading the file back splits it at the breaks. P1 may stand in two routes, and the empty
    // piece after the last break does not become a route.
    EXPECT_EQ(control::stRoutes(control::readStNames(folder())),
              (std::vector<std::vector<std::string>>{{"K1", "P1"}, {"P2"}, {"P1"}}));
}

TEST_F(ResultTableMenuTest, StandAloneRunsOfferNoNetworkDiagram)
{
    struct Case {
        int mode;
        bool diagram;
        const char* firstHelp;
    };
    for (const Case c : {Case{1, false, "右のリストから"}, Case{2, false, "右のリストから"},
                         Case{0, true, "右のリスト、又は"}, Case{11, true, "右のリスト、又は"}}) {
        SCOPED_TRACE(c.mode);
        // The mode is set before the window is made, because the button and the help text are
        // checked as they stand right after opening.
        gs().SolutionMode = c.mode;
        frmGenmituSeika_Data entry;
        entry.showModeless();
        EXPECT_EQ(entry.cmdMouzu->isEnabled(), c.diagram);
        EXPECT_EQ(entry.List1->item(3)->text().toStdString(), c.firstHelp);
        entry.cmdEND->click();
    }
}

TEST_F(ResultTableMenuTest, EntryClosedWithoutAWriteLeavesNoFile)
{
    frmGenmituSeika_Data entry;
    entry.showModeless();
    entry.cmdEND->click();
    // Opening the window prepares lists in memory; the data file comes into being with a write,
    // not with closing.
    EXPECT_FALSE(exists(control::kStDataFile));
}

}  // namespace
}  // namespace zv::control::forms
