// The compute dialog and the known-point windows, driven as the user clicks them.
#include "FaultInjection.h"
#include "frmIndiheightKeisan.h"
#include "frmIndiheightKititen.h"
#include "frmIndiheightKititenData.h"
#include "IndiheightBooks.h"
#include "IndiheightFixture.h"
#include "site/forms/frmKaniGosa.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

namespace zv::indiheight::testing {
namespace {

namespace keyboard = zv::ui::testing::keyboard;

using ::testing::HasSubstr;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;
using ui::testing::ScopedModals;

// Fixture for the compute dialog and the known-point windows. A compute dialog is built with
// `list` and sets it when a run shows its progress, so each test can see from outside whether a
// list window came up, what it says and whether it went again.
class IndiheightWindows : public IndiheightTest {
protected:
    void TearDown() override
    {
        // The list window goes before the base fixture is taken down. A test that never made one,
        // or whose list is already destroyed, leaves the pointer null, and deleting null does
        // nothing.
        delete list.data();
        IndiheightTest::TearDown();
    }
    // Null until a run opens the list, and null again by itself once that window is destroyed.
    // Tests may therefore ask `if (list)` after a close without touching a dead window.
    QPointer<site::forms::frmKaniGosa> list;
};

TEST_F(IndiheightWindows, TheDialogShowsTheWorkNameOfTheObservationFile)
{
    putKnown({{1, "BM1", "10.000"}, {2, "BM2", "12.522"}});
    // The work name is written with two blanks on either side. The dialog must show it trimmed and
    // put the trimmed form into the site globals too.
    text::atomicWriteLines(sitePath(kDataFile), dataFileLines({workedRoute()}, "  観測の作業  "));
    frmIndiheightKeisan dialog(nullptr, list);
    dialog.showModeless();
    EXPECT_EQ(dialog.caption(), "間接水準測量 計算");
    EXPECT_EQ(dialog.txtSagyou->toPlainText().toStdString(), "観測の作業");
    EXPECT_EQ(site::gs().WorkName, "観測の作業");
    EXPECT_EQ(dialog.txtSeigen->text().toStdString(), "10");
    // Twips are kept in whole pixels of 15.
    EXPECT_NEAR(dialog.Left(), 3050, 15);
    // 1100 is no multiple of 15: 73 pixels give 1095 and 74 give 1110, so a tolerance of 15 takes
    // the rounding either way.
    EXPECT_NEAR(dialog.Top(), 1100, 15);
}

TEST_F(IndiheightWindows, EnterTurnsTheLimitIntoWholeMillimetres)
{
    putWorkedExample();
    frmIndiheightKeisan dialog(nullptr, list);
    dialog.showModeless();
    // Halves go to the even neighbour: 12.5 becomes 12 but 13.5 becomes 14. Other values go to the
    // nearest whole number, with the sign kept (-3.6 becomes -4), and full-width digits come back
    // as ASCII.
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"12.5", "12"}, {"13.5", "14"}, {"-3.6", "-4"}, {"１５", "15"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        keyboard::clickInto(dialog.txtSeigen);
        keyboard::retypeInto(dialog.txtSeigen, c.typed);
        keyboard::pressEnter();
        EXPECT_EQ(dialog.txtSeigen->text().toStdString(), c.shown);
    }
    // What is no number, or none a whole 16-bit number holds, is refused naming the box
    // and kept as typed, not read as its leading digits or as 0.
    for (const char* typed : {"abc", " 7mm", "1,5", "40000"}) {
        // The four inputs fail for different reasons: no digits at all, digits with letters after
        // them, a comma, and a number above 32767, the largest a signed 16-bit value holds.
        SCOPED_TRACE(typed);
        keyboard::clickInto(dialog.txtSeigen);
        keyboard::retypeInto(dialog.txtSeigen, typed);
        ui::testing::ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr("「往復較差の制限」の"));
        keyboard::pressEnter();
        dialogs->verifyAllUsed();
        EXPECT_EQ(dialog.txtSeigen->text().toStdString(), typed);
        // The focus stays in the refused box, so the user can correct the text at once.
        EXPECT_TRUE(keyboard::hasFocus(dialog.txtSeigen));
    }
}

TEST_F(IndiheightWindows, ComputeReplacesReadOnlyBooksAndShowsTheList)
{
    putWorkedExample();
    // Books left read-only by the results list, one of them with a stale page.
    for (const char* book : {bas_IndiheightKeisan::kSyuboFile, bas_IndiheightKeisan::kKeisanFile,
                             bas_IndiheightKeisan::kSeikaFile}) {
        // The line "old" marks a book as not rewritten; the check after the run looks for it on
        // the first line of each book.
        text::atomicWriteLines(sitePath(book), {"old"});
        text::setReadOnly(sitePath(book), true);
    }
    frmIndiheightKeisan dialog(nullptr, list);
    dialog.showModeless();
    // The limit is set without pressing Enter, so the run has to read it from the box itself. With
    // 5, the 7 mm difference at P2 is over the limit and gets its × in the list.
    dialog.txtSeigen->setText("5");
    ScopedDialogs dialogs;
    // The run stops at this question with the closure of the forward route. Yes carries it on to
    // the books and the list.
    dialogs->expectMessage(ui::Answer::Yes, "間接水準計算", HasSubstr("往路の閉合差 =  0.008 m"));
    dialog.cmdKeisan->click();
    EXPECT_EQ(dialogs->records()[0].icon, ui::Icon::Question);
    EXPECT_EQ(dialogs->records()[0].buttons, ui::Buttons::YesNo);
    for (const char* book : {bas_IndiheightKeisan::kSyuboFile, bas_IndiheightKeisan::kKeisanFile,
                             bas_IndiheightKeisan::kSeikaFile})
        EXPECT_NE(siteLines(book).at(0), "old") << book;
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->caption(), "間接水準計算");
    EXPECT_NEAR(list->Left(), 8180, 15);
    EXPECT_NEAR(list->Top(), 2100, 15);
    const auto lines = list->lines();
    EXPECT_THAT(lines, ::testing::Contains("  P2               7       × "));
    // The closing message is the last line but one of the list, hence the index size() - 2.
    EXPECT_EQ(lines[lines.size() - 2], "間接水準計算が正常終了しました。");
    EXPECT_TRUE(dialog.isVisible());

    // The list goes with the dialog.
    dialog.cmdCAN->click();
    EXPECT_FALSE(dialog.isLoaded());
    // Either outcome will do: the window is destroyed and the pointer null, or it still exists but
    // is unloaded.
    EXPECT_FALSE(list && list->isLoaded());
}

TEST_F(IndiheightWindows, ADeclinedClosureShowsNoListAndTheDialogStaysReady)
{
    putWorkedExample();
    frmIndiheightKeisan dialog(nullptr, list);
    dialog.showModeless();
    ScopedDialogs dialogs;
    // No text is given here, so only the title and the answer matter; the test above checks the
    // wording of the question.
    dialogs->expectMessage(ui::Answer::No, "間接水準計算");
    dialog.cmdKeisan->click();
    // The list is made only for a run that goes on past the question. A declined run leaves the
    // pointer null although the closure was already computed.
    EXPECT_FALSE(list);
    // The stop must not linger in the shared globals: the same dialog is run again right below and
    // has to get through.
    EXPECT_EQ(site::gs().AbortFlag, 0);
    // Run again and go on: the list comes now.
    dialogs->expectMessage(ui::Answer::Yes, "間接水準計算");
    dialog.cmdKeisan->click();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isVisible());
}

TEST_F(IndiheightWindows, ADataErrorPointsToTheListThatHoldsIt)
{
    Route r = workedRoute();
    // One changed value in the second sight of the first forward set-up is enough to stop the run:
    // the target heights of the direct and reverse sights to P1 no longer agree. The known points
    // stay sound, so the error comes from the observations alone.
    r.forward[0][1].f2 = "1.5002";
    putKnown({{1, "BM1", "10.000"}, {2, "BM2", "12.522"}});
    putData({r});
    frmIndiheightKeisan dialog(nullptr, list);
    dialog.showModeless();
    ScopedDialogs dialogs;
    dialogs->expectMessage(ui::Answer::OK, "エラー", "「計算過程表示」を参照してください。");
    dialog.cmdKeisan->click();
    // The box only points to the list. The sight at fault is named in the list, which therefore
    // has to be shown although the run failed.
    EXPECT_EQ(dialogs->records()[0].icon, ui::Icon::Critical);
    ASSERT_TRUE(list);
    EXPECT_THAT(list->lines(), ::testing::Contains("視準点 [ P1 ] 直・反の目標高が違います。"));
    EXPECT_EQ(list->lines().back(), "間接水準計算を中止します。");
}

// A run that stops, on a data error, a declined closure, a damaged or missing input or a
// full disk, shows one box and leaves the books of the sound run before, and every other
// file, byte for byte.
TEST_F(IndiheightWindows, ARunThatStopsKeepsTheBooksOfTheRunBefore)
{
    putWorkedExample();
    frmIndiheightKeisan dialog(nullptr, list);
    dialog.showModeless();
    dialog.txtSeigen->setText("5");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::Yes, "間接水準計算", HasSubstr("往路の閉合差"));
        dialog.cmdKeisan->click();
        dialogs->verifyAllUsed();
    }
    for (const char* book : {bas_IndiheightKeisan::kSyuboFile, bas_IndiheightKeisan::kKeisanFile,
                             bas_IndiheightKeisan::kSeikaFile})
        ASSERT_TRUE(siteHas(book)) << book;
    // Both input files are kept as bytes, because the cases below damage or remove them and each
    // next case must start from the sound pair again.
    const std::string goodData = testing_support::fileBytes(sitePath(kDataFile));
    const std::string goodKnown = testing_support::fileBytes(sitePath(kKititenFile));
    // Taken after the sound run, so the snapshot holds its books. Comparing whole folders later
    // also catches a stray file that a stopped run leaves behind.
    const auto sound = testing_support::treeState(siteFolder());

    Route mismatched = workedRoute();
    mismatched.forward[0][1].f2 = "1.5002";
    // Declared outside the table because the limit has to outlast the call that sets it. It stays
    // in force through the click and is lifted by the reset below.
    std::optional<testing_support::FileSizeLimit> full;
    const struct {
        const char* what;
        std::function<void()> spoil;
        ui::Answer answer;
        const char* title;
        ::testing::Matcher<const std::string&> box;
    } cases[] = {
        {"targets that do not match", [&] { putData({mismatched}); }, ui::Answer::OK, "エラー",
         ::testing::Eq("「計算過程表示」を参照してください。")},
        {"a declined closure", [] {}, ui::Answer::No, "間接水準計算", HasSubstr("往路の閉合差")},
        {"a folder for the data file",
         [&] {
             // A folder of the same name stands where the file should be, so the path exists but
             // cannot be read as a file.
             std::filesystem::remove(sitePath(kDataFile));
             std::filesystem::create_directory(sitePath(kDataFile));
         },
         ui::Answer::OK, "ｴﾗｰ", HasSubstr("ｴﾗｰが発生しました。")},
        {"no known-point file", [&] { std::filesystem::remove(sitePath(kKititenFile)); }, ui::Answer::OK, "ｴﾗｰ",
         HasSubstr("53  ｴﾗｰが発生しました。")},
        {"a full disk", [&] { full.emplace(64); }, ui::Answer::OK, "ｴﾗｰ",
         HasSubstr("ディスクの空き容量が不足しています。")},
    };
    // The cases share one dialog and one site folder, so a case that failed to restore its inputs
    // would spoil the ones after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(c.answer, c.title, c.box);
            dialog.cmdKeisan->click();
            // Lifted straight after the click. The restoring writes at the end of the loop would
            // otherwise run into the same limit.
            full.reset();
            dialogs->verifyAllUsed();
        }
        // The inputs are what the case changed; every output is as the sound run left it.
        auto expected = sound, now = testing_support::treeState(siteFolder());
        // The inputs are dropped from both sides, as a case may have changed, removed or replaced
        // them by a folder.
        for (const char* input : {kDataFile, kKititenFile}) {
            expected.erase(input);
            now.erase(input);
        }
        EXPECT_EQ(now, expected);
        // The data path may hold a file or the folder from the case above. Either has to go before
        // the sound bytes can be written there.
        std::filesystem::remove_all(sitePath(kDataFile));
        testing_support::putBytes(sitePath(kDataFile), goodData);
        testing_support::putBytes(sitePath(kKititenFile), goodKnown);
    }
}

TEST_F(IndiheightWindows, AMissingKnownPointFileShowsTheCommonErrorBox)
{
    putData({workedRoute()});
    frmIndiheightKeisan dialog(nullptr, list);
    dialog.showModeless();
    ScopedDialogs dialogs;
    dialogs->expectMessage(ui::Answer::OK, "ｴﾗｰ", HasSubstr("53  ｴﾗｰが発生しました。"));
    dialog.cmdKeisan->click();
    // With no known points the run ends before there is anything to list: the common error box is
    // all the user gets, and no abort is left set.
    EXPECT_FALSE(list);
    EXPECT_EQ(site::gs().AbortFlag, 0);
}

// Fills grid rows: {row, name, height}.
struct GridRow {
    int row;
    const char* name;
    const char* height;
};

// The grid takes the column first and then the row. An empty height is entered like any other,
// which makes a point with a name only.
void fill(ui::Grid* grid, std::initializer_list<GridRow> rows)
{
    for (const auto& r : rows) {
        grid->enterText(1, r.row, r.name);
        grid->enterText(2, r.row, r.height);
    }
}

TEST_F(IndiheightWindows, TheKnownPointGridWritesEveryNamedRow)
{
    putKnown({{1, "OLD", "1.000"}});
    frmIndiheightKititen menu;
    menu.showModeless();
    EXPECT_EQ(menu.caption(), "既知点データ作成");
    ScopedDialogs dialogs;
    ScopedModals modals;
    dialogs->expectMessage(ui::Answer::OK, "間接水準測量 既知点データ作成", "今までのデータが失われます。");
    // The script runs while the click below is still waiting on the modal grid, so it must be
    // registered before that click.
    modals.expect<frmIndiheightKititenData>([this](frmIndiheightKititenData& grid) {
        EXPECT_EQ(grid.txtSagyou->toPlainText().toStdString(), "間接試験");
        EXPECT_EQ(grid.txtFileName->text().toStdString(), kKititenFile);
        EXPECT_FALSE(grid.txtFileName->isEnabled());
        EXPECT_FALSE(siteHas(kKititenFile));  // deleted after the OK
        // Rows 1 to 3, a gap, row 5: the point below the gap is written too.
        fill(grid.SS1, {{1, "  BM1", "10.5"}, {2, "水準点一二", "-3"}, {3, "BM3", ""}, {5, "BM5", "7.125"}});
        grid.txtSagyou->setPlainText("新しい作業");
        grid.cmdWrite->click();
        // A successful write closes the grid. The unloaded window can still be read inside this
        // script, and its cells have been emptied.
        EXPECT_FALSE(grid.isLoaded());
        EXPECT_EQ(grid.SS1->GetText(1, 5), "");
    });
    menu.cmdKitiData->click();
    EXPECT_EQ(ui::backColor(menu.SSPanel[1]), 0xFFFF00u);
    // Names lose their leading blanks and fill ten bytes, where 水準点一二 is five characters of two
    // bytes each. Heights get three decimals, so "-3" becomes -3.000, and an empty one stays
    // blank. The empty row 4 gives no line, and BM5 keeps its grid row 5 as its number.
    EXPECT_EQ(siteLines(kKititenFile),
              (std::vector<std::string>{kititenBannerLine(), "作業名 ： 新しい作業", "    0,", "    1, BM1       ,    10.500,",
                                        "    2, 水準点一二,    -3.000,", "    3, BM3       ,          ,",
                                        "    5, BM5       ,     7.125,"}));
    EXPECT_EQ(site::gs().WorkName, "新しい作業");
}

// Known points typed as a surveyor types them, then 書き込み: a name with a character the
// file cannot hold or a height that is no plain number is refused naming the row and
// nothing is written; full-width digits are stored as ASCII.
TEST_F(IndiheightWindows, TypedKnownPointsAreStoredAsTypedOrRefusedNamingTheField)
{
    namespace keyboard = ui::testing::keyboard;
    frmIndiheightKititen menu;
    menu.showModeless();
    ScopedDialogs dialogs;
    ScopedModals modals;
    modals.expect<frmIndiheightKititenData>([&dialogs](frmIndiheightKititenData& grid) {
        // Typed keys go to the window that has the focus, so the grid is made the active window
        // first.
        grid.activateWindow();
        const std::pair<const char*, const char*> cases[] = {
            {"BM𠮷", "1 行目の「既知点名」の「𠮷」は Shift-JIS にない文字"},
            {"12,5", "1 行目の「標　高」の 「12,5」"},
            {"1e3", "1 行目の「標　高」の 「1e3」"},
        };
        for (auto [typed, named] : cases) {
            SCOPED_TRACE(named);
            keyboard::clickInto(grid.SS1);
            grid.SS1->SetActiveCell(1, 1);
            // The expected message decides where the text is typed. For a name it goes straight
            // into the first cell; for a height a valid name is entered first and Tab moves on to
            // the second.
            const bool isName = std::string(named).find("既知点名") != std::string::npos;
            if (!isName) {
                keyboard::type("BM1");
                keyboard::press(Qt::Key_Tab);
            }
            keyboard::type(typed);
            dialogs->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr(named));
            QTest::mouseClick(grid.cmdWrite, Qt::LeftButton);
            dialogs->verifyAllUsed();
            EXPECT_TRUE(grid.isLoaded());
            EXPECT_TRUE(keyboard::hasFocus(grid.SS1));
            // Escape leaves the cell still being edited; clearing both cells then lets the next
            // case start from an empty row.
            keyboard::press(Qt::Key_Escape);
            grid.SS1->ClearRange(1, 1, 2, 1);
        }
        // The work name is the head line of the file: a character it cannot hold, or Enter
        // breaking the line, is refused naming the box.
        // Typed as at the keyboard: a "\r" is the Enter key, which breaks the box's line.
        const auto typeLines = [](std::string_view s) {
            // Each pass types the text before a "\r", presses Enter and cuts both off. "間接\r試験"
            // becomes 間接, Enter, 試験; text without a "\r" skips the loop and is typed whole below.
            for (std::size_t at; (at = s.find('\r')) != std::string_view::npos; s.remove_prefix(at + 1)) {
                ui::testing::keyboard::type(s.substr(0, at));
                ui::testing::keyboard::pressEnter();
            }
            ui::testing::keyboard::type(s);
        };
        for (auto [typed, named] : {std::pair{"間接𠮷", "「作業名」の「𠮷」"}, {"間接\r試験", "「作業名」に改行があります"}}) {
            SCOPED_TRACE(named);
            keyboard::clickInto(grid.txtSagyou);
            keyboard::press(Qt::Key_A, Qt::ControlModifier);
            typeLines(typed);
            dialogs->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr(named));
            QTest::mouseClick(grid.cmdWrite, Qt::LeftButton);
            dialogs->verifyAllUsed();
            EXPECT_TRUE(grid.isLoaded());
            EXPECT_TRUE(keyboard::hasFocus(grid.txtSagyou));
        }
        // The refused text is still in the box, which has kept the focus, so selecting everything
        // and typing replaces it.
        keyboard::press(Qt::Key_A, Qt::ControlModifier);
        keyboard::type("間接試験");
        keyboard::clickInto(grid.SS1);
        grid.SS1->SetActiveCell(1, 1);
        keyboard::type("BM1");
        keyboard::press(Qt::Key_Tab);
        keyboard::type("１２．５");
        QTest::mouseClick(grid.cmdWrite, Qt::LeftButton);
        EXPECT_FALSE(grid.isLoaded());
    });
    menu.cmdKitiData->click();
    // Shows that the script above really ran. Had no grid opened, none of its checks would have
    // been made.
    EXPECT_EQ(modals.pending(), 0u);
    EXPECT_EQ(siteLines(kKititenFile).back(), "    1, BM1       ,    12.500,");
}

TEST_F(IndiheightWindows, CancelKeepsTheOldKnownPointsAndOpensNoGrid)
{
    putKnown({{1, "OLD", "1.000"}});
    frmIndiheightKititen menu;
    menu.showModeless();
    ScopedDialogs dialogs;
    // Cancel at the warning must come before any loss: the old file keeps its line and no grid
    // opens.
    dialogs->expectMessage(ui::Answer::Cancel, "間接水準測量 既知点データ作成");
    menu.cmdKitiData->click();
    EXPECT_EQ(siteLines(kKititenFile).back(), "    1, OLD       ,     1.000,");

    // The grid's own buttons: insert, delete, clear all; ＣＡＮ writes nothing.
    std::filesystem::remove(sitePath(kKititenFile));
    // The file is gone by now, so no warning is scripted for the second click, which goes straight
    // to the grid.
    ScopedModals modals;
    modals.expect<frmIndiheightKititenData>([](frmIndiheightKititenData& grid) {
        // A name takes no comma and no double quote: the record would fall apart.
        grid.SS1->SetActiveCell(1, 1);
        for (int key : {',', '"', 'A'}) {
            // The handler takes the key by reference and sets it to 0 to swallow it, so each pass
            // hands it a copy and compares that with the original key.
            int typed = key;
            grid.SS1->onKeyPress(typed);
            EXPECT_EQ(typed, key == 'A' ? 'A' : 0);
        }
        fill(grid.SS1, {{1, "A", "1"}, {2, "B", "2"}});
        grid.SS1->SetActiveCell(1, 1);
        // Inserting at row 1 pushes A down to row 2 and B to row 3. Deleting row 2 below then
        // takes A out and brings B up to row 2.
        grid.cmdTuika->click();
        EXPECT_EQ(grid.SS1->GetText(1, 2), "A");
        grid.SS1->SetActiveCell(1, 2);
        grid.cmdOneClear->click();
        EXPECT_EQ(grid.SS1->GetText(1, 2), "B");
        grid.cmdAllClear->click();
        EXPECT_EQ(grid.SS1->GetText(1, 2), "");
        // Clearing everything also puts the active cell back from row 2 to the first row.
        EXPECT_EQ(grid.SS1->ActiveRow(), 1);
        grid.cmdCAN->click();
    });
    menu.cmdKitiData->click();
    EXPECT_FALSE(siteHas(kKititenFile));
}

TEST_F(IndiheightWindows, CorrectionOpensTheKnownPointFileInTheViewer)
{
    putKnown({{1, "BM1", "1.000"}});
    site::gs().ViewerPath = "/usr/bin/viewer";
    frmIndiheightKititen menu;
    menu.showModeless();
    // Put in place before the click, so that the launch goes to the test's recorder and not to a
    // real viewer.
    ScopedLauncher launcher;
    menu.cmdKitiMi->click();
    EXPECT_EQ(ui::backColor(menu.SSPanel[2]), 0xFFFF00u);
    menu.cmdEnd->click();
    EXPECT_FALSE(menu.isLoaded());
}

}  // namespace
}  // namespace zv::indiheight::testing
