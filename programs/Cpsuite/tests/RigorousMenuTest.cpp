// The rigorous adjustment's data form: the grade choice and its accuracies, the refusals
// that write nothing, and the creation with its kind file and fixed direction.
#include "control/files/AdjustmentKindFile.h"
#include "control/files/bas_T_GenmituData.h"
#include "control/files/EccentricFiles.h"
#include "control/files/HorizontalCheckFiles.h"
#include "control/files/KnownPointData.h"
#include "control/files/KnownPointFiles.h"
#include "control/files/ReducedObservations.h"
#include "control/files/SimpleNetworkFiles.h"
#include "control/forms/frmKaniKeisan.h"
#include "FaultInjection.h"
#include "frmT_GenmituData.h"
#include "frmT_Heikin.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace zv::cpsuite {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using site::gs;

// Gives each test a fresh site folder holding a small network: K1 and K2 as known points, P1 as
// the new point, and a kind file naming grade 3. The forms reach it through the shared state gs(),
// and the tests check results by reading the files back through folder(). A message box has to be
// announced to dialogs_ before the call that raises it.
class RigorousMenuTest : public ::testing::Test {
protected:
    // The reset comes first because the lines after it write into the shared state it clears.
    void SetUp() override {
        site::resetState();
        // The state keeps the folder as text ending in a slash, while folder() gives the same
        // place as a path. Both must name one directory, since what the forms write is read back
        // through folder().
        gs().GenbaFolder = temp_.path().string() + "/";
        // The blanks around the name are part of the test input: the form's box is expected to
        // show it trimmed, and so is the heading of the data file.
        gs().WorkName = "  試験作業  ";
        // The one distance S fills both the slope and the ellipsoid distance, so the two agree in
        // the seeded records.
        auto sight = [](const char* station, const char* sighted, double H, double S) {
            control::ReducedObservation r;
            r.StationName = station;
            r.SightedName = sighted;
            r.HorizontalAngle = H;
            r.SlopeDistance = S;
            r.EllipsoidDistance = S;
            r.Mark = " ";
            return r;
        };
        // K1 takes K2 as its zero direction and sees P1 at 30, and P1 takes K1 as zero and sees K2
        // at 90. Only the sight from K1 to P1 carries a distance, 100; the other three carry 0.
        control::writeReducedObservations(folder(), {sight("K1", "K2", 0, 0), sight("K1", "P1", 30, 100), sight("P1", "K1", 0, 0),
                                                     sight("P1", "K2", 90, 0)});
        // Seven heading lines stand before the point rows. K1 and K2 differ only in the first
        // coordinate, 1000 against 1500, and in height.
        text::atomicWriteLines(folder() / control::kKnownPointDataFile,
                               {"", "作業名 ： 試験", "    0,", "    0, Area =,  9", "    0,    m =,  0.999900", "    0,", "    0, 測点名",
                                control::knownPointDataRow(1, {"1", "K1", 1000, 2000, 5, 0}),
                                control::knownPointDataRow(2, {"2", "K2", 1500, 2000, 6, 0})});
        control::writeComputedNewPoints(folder(), {"P1"});
        // Kind 0 with grade 3 is stored as "0,3", a pair that a creation replaces. A test can
        // therefore tell from the bytes whether the kind was recorded.
        control::writeAdjustmentKind(folder(), {0, 3});
        gs().GradeCode = 3;  // carried over from the checks
    }
    // The state still names this test's temporary folder, so it is cleared before the next test
    // can pick it up.
    void TearDown() override { site::resetState(); }
    std::filesystem::path folder() const { return temp_.path(); }
    bool exists(const char* name) const { return text::findFile(folder(), name).has_value(); }
    // Selects the entry and then runs the click handler directly, so its effects are in place on
    // return. The grade must be spelled as in the list, full-width digits included: findText gives
    // -1 for an unknown text, and that index clears the selection.
    static void choose(frmT_GenmituData& w, const char* grade) {
        w.Combo1->setCurrentIndex(w.Combo1->findText(ui::qs(grade)));
        w.Combo1_Click();
    }

    testing_support::TempFolder temp_;
    ui::testing::ScopedDialogs dialogs_;
};

// One form goes through all four choices, so each has to undo the one before. The free choice must
// empty and unlock the boxes that grade 23 filled, and the next grade must fill and lock them
// again.
TEST_F(RigorousMenuTest, EachGradeSetsItsAccuraciesAndOnlyTheFreeChoiceIsTyped) {
    frmT_GenmituData w;
    w.showModeless();
    EXPECT_EQ(w.Combo1->count(), 12);
    // The state already carries grade 3, yet the list opens with nothing selected. The creation
    // test below relies on this difference.
    EXPECT_EQ(w.Combo1->currentIndex(), -1);
    EXPECT_EQ(w.txtSagyou->text(), "試験作業");
    // Only mt varies between the fixed grades listed here. The values of ms and mg are the same
    // for them, 1.00 and 5.00, so the loop derives those from the typed flag.
    const struct {
        const char* grade;
        const char* mt;
        int code;
        bool typed;
    } cases[] = {{"甲３地籍図根多角測量", "13.50", 23, false},
                 {"等級以外の計算", "", 5, true},
                 {"１級基準点測量", "1.80", 1, false},
                 {"地籍図根三角測量", "3.50", 20, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grade);
        choose(w, c.grade);
        EXPECT_EQ(w.txtMt->text().toStdString(), c.mt);
        EXPECT_EQ(w.txtMs->text().toStdString(), c.typed ? "" : "1.00");
        EXPECT_EQ(w.txtMg->text().toStdString(), c.typed ? "" : "5.00");
        EXPECT_EQ(gs().GradeCode, c.code);
        EXPECT_EQ(w.txtMt->isEnabled(), c.typed);
    }
}

// Takes the two refusals in the order the form reaches them, first the missing grade and then an
// accuracy left out. Both leave the form open for another try.
TEST_F(RigorousMenuTest, CreationNeedsAGradeChosenHereAndAccuraciesAboveNothing) {
    frmT_GenmituData w;
    w.showModeless();
    // A grade only carried over from the checks is not a choice.
    dialogs_->expectMessage(ui::Answer::OK, "エラー", "計算の等級を選択してください。");
    w.cmdSakusei_Click();
    // The free choice supplies no accuracies. With mt and ms typed, mg is the one value still
    // lacking when creation is pressed again.
    choose(w, "等級以外の計算");
    w.txtMt->setText("2.0");
    w.txtMs->setText("1.0");
    dialogs_->expectMessage(ui::Answer::OK, "エラー", HasSubstr("を入力してください。"));
    w.cmdSakusei_Click();
    // Choosing the free grade has already put code 5 into the shared state, but the file keeps the
    // pair from SetUp. The kind is recorded only after the entries have been accepted.
    EXPECT_EQ(text::readBytes(folder() / control::kAdjustmentKindFile), "0,3\r\n");
    EXPECT_FALSE(exists(control::bas_T_GenmituData::kDataFile));
    EXPECT_TRUE(w.isLoaded());
}

// Follows one creation from a refused name to the written file. The same form and fixed-direction
// window are used throughout, which shows that a refusal keeps the other entries.
TEST_F(RigorousMenuTest, CreationRecordsTheKindAndGradeAndWritesTheFixedDirection) {
    frmT_GenmituData w;
    w.showModeless();
    choose(w, "甲３地籍図根多角測量");
    w.Command3_Click();
    frmT_1tenData* fixed = w.fixedWindow();
    ASSERT_NE(fixed, nullptr);
    // Eleven characters, one more than the name column takes. The later K123456789 has exactly ten
    // and is the longest ASCII name accepted.
    fixed->Text1->setText("K1234567890");
    fixed->Text2->setText("K2");
    fixed->Text3->setText("-10.3000");
    // Setting the text from code does not move the focus, so the handler that marks the box is
    // called by hand.
    fixed->Text3_LostFocus();
    EXPECT_EQ(ui::backColor(fixed->Text3), 0x00FFFFu);  // marked, still passed on
    // A name beyond its 10 columns is refused, not cut into what may be another point.
    dialogs_->expectMessage(ui::Answer::OK, "入力エラー", AllOf(HasSubstr("「測点名」"), HasSubstr("半角 10 文字")));
    w.cmdSakusei_Click();
    EXPECT_TRUE(w.isLoaded());
    EXPECT_FALSE(exists(control::bas_T_GenmituData::kDataFile));
    fixed->Text1->setText("K123456789");
    dialogs_->expectMessage(ui::Answer::OK, "厳密網平均データ作成", HasSubstr("**  厳密網平均データ作成 終了  **"));
    w.cmdSakusei_Click();
    EXPECT_FALSE(w.isLoaded());
    // The window may be gone or merely closed after a creation. It is asked for again through the
    // form because the pointer taken earlier may no longer be valid.
    EXPECT_TRUE(!w.fixedWindow() || !w.fixedWindow()->isLoaded());
    EXPECT_EQ(text::readBytes(folder() / control::kAdjustmentKindFile), "1,23\r\n");
    EXPECT_EQ(gs().AdjustKind, 1);
    // Reads the file with the program's own reader, so the check covers the values that later
    // steps receive and not just the text layout.
    const auto d = control::bas_T_GenmituData::readRigorousData(folder());
    EXPECT_EQ(d.accuracies.mt, 13.5);
    ASSERT_EQ(d.fixed.size(), 1u);
    EXPECT_EQ(d.fixed[0].station, "K123456789");  // the full 10 columns, as typed
    // The direction stays in its degrees.minutes-seconds form: -10.3000 is read back as -10.3, not
    // turned into -10.5 decimal degrees.
    EXPECT_EQ(d.fixed[0].angle, -10.3);
    EXPECT_EQ(d.workNameLine, "作業名 ： 試験作業");
}

// Typed accuracies and the fixed direction are numbers (the direction degrees.minutes
// seconds), the names go unquoted into the data file, the work name heads it: each refusal names its field and
// nothing is written; full-width digits are taken as ASCII.
TEST_F(RigorousMenuTest, TypedAccuraciesAndTheFixedDirectionFollowTheEntryRule) {
    namespace keyboard = ui::testing::keyboard;
    // Each case gives one box the text under test and the other boxes sound values, so the message
    // can only concern that box.
    struct Case {
        const char* box;  // the object name of the box typed last
        const char* typed;
        const char* named;  // "" when written
    };
    // The case that gets written must stay last. The folder is shared by all cases, and once the
    // data file exists the check that a refusal wrote none would fail. Among the refusals, 10.6000
    // would mean 60 minutes, and 1e300 is turned down although it reads as a number.
    const Case cases[] = {
        {"txtMt", "2,0", "「mt」の 「2,0」"},
        {"txtMs", "1a.0", "「ms」の 「1a.0」"},
        {"txtMg", "1e300", "「γ」の 「1e300」"},
        {"Text1", "K,1", "「測点名」に「,」"},
        {"Text2", "𠮷2", "「視準点名」の「𠮷」"},
        {"Text2", "視準点視準点", "「視準点名」の 「視準点視準点」 は長すぎて"},  // 12 bytes in CP932
        {"Text3", "10.6000", "「固定方向角」の 「10.6000」"},
        {"Text3", "10,3", "「固定方向角」の 「10,3」"},
        {"txtSagyou", "𠮷田工区", "「作業名」の「𠮷」"},  // the file's head would hold "?"
        {"Text3", "１０．３０００", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        frmT_GenmituData w;
        w.showModeless();
        choose(w, "等級以外の計算");
        w.Command3_Click();
        frmT_1tenData* fixed = w.fixedWindow();
        ASSERT_NE(fixed, nullptr);
        // The sound work name is spelled with 吉, which CP932 can hold. The refused one uses the
        // variant 𠮷, which it cannot.
        const std::pair<QLineEdit*, const char*> boxes[] = {{w.txtMt, "2.0"},    {w.txtMs, "1.0"},  {w.txtMg, "10"},
                                                            {fixed->Text1, "K1"}, {fixed->Text2, "K2"}, {fixed->Text3, "10.3"},
                                                            {w.txtSagyou, "吉田工区"}};
        QLineEdit* last = nullptr;
        for (const auto& [box, sound] : boxes) {
            // The box under test is skipped here and typed after the loop, so it still has the
            // focus when the button is pressed.
            if (box->objectName() == c.box) {
                last = box;
                continue;
            }
            keyboard::clickInto(box);
            keyboard::retypeInto(box, sound);
        }
        // Catches a case whose box name matches none of the seven boxes, before the null pointer
        // is used.
        ASSERT_NE(last, nullptr);
        keyboard::clickInto(last);
        keyboard::retypeInto(last, c.typed);
        if (*c.named)
            dialogs_->expectMessage(ui::Answer::OK, "入力エラー", HasSubstr(c.named));
        else
            dialogs_->expectMessage(ui::Answer::OK, "厳密網平均データ作成", HasSubstr("終了"));
        // A real mouse click brings in the focus change a user would cause, unlike the direct
        // handler calls in the other tests.
        QTest::mouseClick(w.cmdSakusei, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(exists(control::bas_T_GenmituData::kDataFile), !*c.named);
        if (!*c.named) {
            const auto d = control::bas_T_GenmituData::readRigorousData(folder());
            ASSERT_EQ(d.fixed.size(), 1u);
            EXPECT_EQ(d.fixed[0].angle, 10.3);
        }
        // A refusal leaves the fixed-direction window open, so it is closed before the next case
        // opens its own.
        if (fixed->isLoaded())
            fixed->unload();
    }
}

// The kind and grade are written before the data are built. With the new-point list gone, the kind
// file changes from "0,3" to "1,2" although no data file appears, so a recorded kind is no proof
// that data exist.
TEST_F(RigorousMenuTest, AFailedCreationKeepsTheFormOpenAfterTheKindWasRecorded) {
    text::removeFile(folder() / control::kComputedNewPointFile);
    frmT_GenmituData w;
    w.showModeless();
    choose(w, "２級基準点測量");
    dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ");
    w.cmdSakusei_Click();
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(text::readBytes(folder() / control::kAdjustmentKindFile), "1,2\r\n");
    EXPECT_FALSE(exists(control::bas_T_GenmituData::kDataFile));
}

// The data the surveyor edited after a creation stay as they are when a second creation
// stops, on a cut observation record file, a missing new-point list or a full disk: one box,
// the form open, every file of the site as before.
TEST_F(RigorousMenuTest, AStoppedCreationLeavesTheEditedDataAsTheyWere) {
    {
        // The first creation runs in its own scope, so its form is gone before the cases start. It
        // also leaves kind 1 and grade 2 in the kind file.
        frmT_GenmituData w;
        w.showModeless();
        choose(w, "２級基準点測量");
        dialogs_->expectMessage(ui::Answer::OK, "厳密網平均データ作成", HasSubstr("終了"));
        w.cmdSakusei_Click();
        // Settles the expectation of the first creation here, so that an unused one is not
        // mistaken for a box of the cases below.
        dialogs_->verifyAllUsed();
    }
    const auto dataFile = folder() / control::bas_T_GenmituData::kDataFile;
    auto edited = text::readLines(dataFile);
    // The added line makes the file differ from what a creation would produce. Without it, a file
    // wrongly written anew could still compare equal.
    edited.push_back("    1, K1        ,          ,   0.0000, 追加入力");
    text::atomicWriteLines(dataFile, edited);
    // The two input files are kept as bytes, because the cases damage them and the end of each
    // round puts them back.
    const std::string records = text::readBytes(folder() / control::kReducedObservationFile);
    const std::string newPoints = text::readBytes(folder() / control::kComputedNewPointFile);

    // Held outside the table so that a case can switch its restriction on and the loop can lift it
    // at the right moment.
    std::optional<testing_support::FileSizeLimit> limit;
    std::optional<testing_support::SmallDisk> disk;
    // In each row, spoil sets up the obstacle and tells whether that worked, and box is a piece of
    // the message expected from the creation.
    const struct {
        const char* what;
        std::function<bool()> spoil;
        const char* box;
    } cases[] = {
        {"an observation record file cut short",
         [&] {
             // Cutting ten bytes off the end leaves the last record incomplete, while the file
             // itself is still there to be opened.
             std::filesystem::resize_file(folder() / control::kReducedObservationFile, records.size() - 10);
             return true;
         },
         ""},
        {"no new-point list",
         [&] {
             std::filesystem::remove(folder() / control::kComputedNewPointFile);
             return true;
         },
         "ファイルが見つかりません。"},
        // Room for the kind file, not for the data beside it.
        {"a file of the run past the room left", [&] { limit.emplace(64); return true; },
         "ディスクの空き容量が不足しています。"},
        {"a full disk",
         [&] {
             disk.emplace(folder(), 0);
             return disk->available();
         },
         "ディスクの空き容量が不足しています。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.spoil()) {
            // The disk object exists even when the mount failed, so it is cleared before the case
            // is skipped.
            disk.reset();
            continue;  // this machine does not let a test mount a small disk
        }
        // Taken after the obstacle is in place, so the damage done by the test itself does not
        // count as a change.
        const auto before = testing_support::treeState(folder());
        frmT_GenmituData w;
        w.showModeless();
        // The grade must be the one used in the first creation. The kind is recorded before the
        // data are built, and only the same grade keeps that file's content unchanged for the
        // comparison.
        choose(w, "２級基準点測量");
        // Together with the comparison after the run, this count shows that the stop raised
        // exactly one box.
        const size_t shown = dialogs_->records().size();
        dialogs_->expectMessage(ui::Answer::OK, ::testing::_, HasSubstr(c.box));
        w.cmdSakusei_Click();
        // Lifted right after the run, so that the test's own writes at the end of the round are
        // not held to the limit.
        limit.reset();
        dialogs_->verifyAllUsed();
        EXPECT_EQ(dialogs_->records().size(), shown + 1);
        EXPECT_TRUE(w.isLoaded());
        EXPECT_EQ(testing_support::treeState(folder()), before);
        EXPECT_EQ(text::readLines(dataFile), edited);
        // Removed only after the comparisons, which have to look at the folder as the run left it,
        // and before the restoring writes, which need room.
        disk.reset();
        text::atomicWrite(folder() / control::kReducedObservationFile, records);
        text::atomicWrite(folder() / control::kComputedNewPointFile, newPoints);
    }
}

// Follows the kind through both choices. The grade 3 carried in the state is written next to each
// kind, so the file goes from "0,3" to "2,3" and then to "1,3".
TEST_F(RigorousMenuTest, TheKindChooserRecordsTheKindWithTheGradeAndTheSubMenuFollowsIt) {
    frmT_Heikin chooser;
    chooser.showModeless();
    EXPECT_EQ(gs().GradeCode, 3);
    chooser.cmdKani_Click();
    EXPECT_EQ(text::readBytes(folder() / control::kAdjustmentKindFile), "2,3\r\n");
    EXPECT_EQ(ui::backColor(chooser.SSPanel[2]), 0xFFFF00u);
    ASSERT_NE(chooser.subMenu(), nullptr);
    EXPECT_EQ(chooser.subMenu()->caption(), "簡易網平均計算");
    dialogs_->expectMessage(ui::Answer::OK, "簡易網平均計算",
                            "平均データが作成されていません。\n\n「平均データ作成」 からやり直してください。");
    chooser.subMenu()->cmdkeisan_Click();
    // The mode is set even though the run stopped at the missing data.
    EXPECT_EQ(gs().SolutionMode, 11);

    // Choosing again closes the former sub-menu and opens the new kind's.
    chooser.cmdGenmitu_Click();
    // Lets pending events run, so that the sub-menu asked for next is the one that remains after
    // the former has closed.
    QApplication::processEvents();
    ASSERT_NE(chooser.subMenu(), nullptr);
    EXPECT_TRUE(chooser.subMenu()->isLoaded());
    EXPECT_EQ(chooser.subMenu()->caption(), "厳密網平均計算");
    EXPECT_EQ(text::readBytes(folder() / control::kAdjustmentKindFile), "1,3\r\n");
    dialogs_->expectMessage(ui::Answer::OK, "厳密網平均計算",
                            "平均データが作成されていません。\n\n「平均データ作成」 からやり直してください。");
    chooser.subMenu()->cmdkeisan_Click();

    // "終了" leaves the file as it was.
    chooser.cmdEnd_Click();
    // Leaving clears the kind in memory only; the file still says 1.
    EXPECT_EQ(gs().AdjustKind, 0);
    EXPECT_EQ(text::readBytes(folder() / control::kAdjustmentKindFile), "1,3\r\n");
}

TEST_F(RigorousMenuTest, TheRigorousDataAreReplacedOnlyAfterTheQuestion) {
    // The content is not valid adjustment data. Its presence is enough to raise the question, and
    // its wording shows later whether the file was touched.
    text::atomicWriteLines(folder() / control::bas_T_GenmituData::kDataFile, {"former data"});
    frmT_Heikin chooser;
    chooser.showModeless();
    chooser.cmdGenmitu_Click();
    frmT_HeikinKeisan* menu = chooser.subMenu();
    ASSERT_NE(menu, nullptr);
    dialogs_->expectMessage(ui::Answer::Cancel, "厳密網平均データ作成", "今までの平均データが失われます。");
    menu->cmdData_Click();
    EXPECT_TRUE(exists(control::bas_T_GenmituData::kDataFile));
    // Cancel stops before the form is created, so there is no window to close either.
    EXPECT_EQ(menu->rigorousDataForm(), nullptr);
    EXPECT_EQ(dialogs_->records().back().buttons, ui::Buttons::OKCancel);

    // The former data stay until a creation goes through and replaces them.
    dialogs_->expectMessage(ui::Answer::OK, "厳密網平均データ作成", "今までの平均データが失われます。");
    menu->cmdData_Click();
    EXPECT_EQ(text::readLines(folder() / control::bas_T_GenmituData::kDataFile), std::vector<std::string>{"former data"});
    ASSERT_NE(menu->rigorousDataForm(), nullptr);
    EXPECT_TRUE(menu->rigorousDataForm()->isLoaded());
    EXPECT_EQ(ui::backColor(menu->SSPanel[1]), 0xFF80FFu);

    // Pressing it again while the form is open gives an open form, not a vanishing one.
    dialogs_->expectMessage(ui::Answer::OK, "厳密網平均データ作成", "今までの平均データが失われます。");
    menu->cmdData_Click();
    // Any closing left over from the second press happens here, so the check sees the form that is
    // really left standing.
    QApplication::processEvents();
    ASSERT_NE(menu->rigorousDataForm(), nullptr);
    EXPECT_TRUE(menu->rigorousDataForm()->isLoaded());

    // With data, the run form opens without a box; another button closes the data form.
    text::atomicWriteLines(folder() / control::bas_T_GenmituData::kDataFile,
                           {"", "作業名 ： 試験", "    1,", "    2,     9,  3.50,  1.00,  5.00,",
                            "    3,           ,           ,              ,         ,    ,** DATA END **,"});
    menu->cmdkeisan_Click();
    QApplication::processEvents();
    EXPECT_TRUE(!menu->rigorousDataForm() || !menu->rigorousDataForm()->isLoaded());
    EXPECT_EQ(gs().SolutionMode, 11);
    ASSERT_NE(menu->rigorousRunForm(), nullptr);
    EXPECT_TRUE(menu->rigorousRunForm()->isLoaded());
    // The name comes from the data file just written. The state holds 試験作業, so a form that took
    // its heading from there would show the longer name.
    EXPECT_EQ(menu->rigorousRunForm()->txtSagyou->text().toStdString(), "試験");
}

// Opening the simple kind's data menu destroys nothing, so no question is asked even though
// KaniData.dat is present. The same button under the rigorous kind does ask.
TEST_F(RigorousMenuTest, TheSimpleKindOpensItsOwnDataMenuWithoutAQuestion) {
    control::SimpleNetworkData former;
    former.workNameLine = "作業名 ： 試験";
    former.areaNo = 9;
    control::writeNetworkLines(folder(), control::networkDataLines(former));
    frmT_Heikin chooser;
    chooser.showModeless();
    chooser.cmdKani_Click();
    frmT_HeikinKeisan* menu = chooser.subMenu();
    ASSERT_NE(menu, nullptr);
    menu->cmdData_Click();
    EXPECT_TRUE(dialogs_->records().empty());
    EXPECT_TRUE(exists("KaniData.dat"));
    ASSERT_NE(menu->simpleDataMenu(), nullptr);
    EXPECT_TRUE(menu->simpleDataMenu()->isLoaded());
    EXPECT_EQ(menu->rigorousDataForm(), nullptr);

    // The run, with the input present, opens the run form that stores the adjusted
    // coordinates, and closes the data menu.
    menu->cmdkeisan_Click();
    QApplication::processEvents();
    EXPECT_TRUE(!menu->simpleDataMenu() || !menu->simpleDataMenu()->isLoaded());
    ASSERT_NE(menu->simpleRunForm(), nullptr);
    EXPECT_TRUE(menu->simpleRunForm()->isLoaded());
    EXPECT_TRUE(menu->simpleRunForm()->storeAdjustedXY);
    EXPECT_EQ(gs().SolutionMode, 11);

    // Without the input, the message instead of the form.
    text::removeFile(folder() / "KaniData.dat");
    dialogs_->expectMessage(ui::Answer::OK, "簡易網平均計算", HasSubstr("平均データが作成されていません。"));
    menu->cmdkeisan_Click();
    QApplication::processEvents();
    EXPECT_TRUE(!menu->simpleRunForm() || !menu->simpleRunForm()->isLoaded());
}

}  // namespace
}  // namespace zv::cpsuite
