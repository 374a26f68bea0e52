// The contents window: a new table of each kind (with the question before an edited
// table is replaced and the missing order data), and the printing notes.
#include "control/files/KnownPointData.h"
#include "control/files/KnownPointFiles.h"
#include "control/files/RecordBookFiles.h"
#include "frmT_Mokuzi.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QRadioButton>

#include <gtest/gtest.h>

namespace zv::cpsuite {
namespace {

using site::gs;

// Drives frmT_Mokuzi through its two radio buttons in a temporary site folder: Option1 builds the
// table of the kind given to the constructor, and Option2 shows the printing notes and then starts
// the viewer on that table's file. The fixture supplies the grade, one known point and a page
// list; the order data is added by the tests that need it. The boxes are scripted, so each
// expected one is queued before the click that raises it, in the order of appearance.
class ContentsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        site::resetState();
        gs().GenbaFolder = folder().string() + "/";
        gs().GradeCode = 2;
        write(control::kKnownPointDataFile, {"", "作業名 ： 試験", "    0,", "    0, Area =,  9", "    0,    m =,  0.999900",
                                             "    0,", "    0, 測点名", control::knownPointDataRow(1, {"1", "K1", 0, 0, 0, 0})});
        write(control::kRecordBookPageList, {"1,K1        ,", "2,S1        ,"});
    }
    void TearDown() override {
        // Checked before the reset, so a test that queued a box which never appeared fails here.
        dialogs_->verifyAllUsed();
        site::resetState();
    }
    std::filesystem::path folder() const { return temp_.path(); }
    void write(const std::string& name, const std::vector<std::string>& lines) {
        text::atomicWriteLines(folder() / name, lines);
    }
    testing_support::TempFolder temp_;
    ui::testing::ScopedDialogs dialogs_;
    ui::testing::ScopedLauncher launcher_;
};

TEST_F(ContentsWindowTest, NewFormIsWrittenAndAnEditedOneIsReplacedOnlyAfterOK) {
    frmT_Mokuzi w(1);
    w.showModeless();
    dialogs_->expectMessage(ui::Answer::OK, "目次作成", "目次が作成されました。");
    w.Option1->click();
    EXPECT_EQ(text::readLines(folder() / "T_Mokuzi.txt").size(), 77u);
    write("T_Mokuzi.txt", {"edited"});
    dialogs_->expectMessage(ui::Answer::Cancel, "目次用紙", "今までの 「 編集済み目次 」 が失われます。");
    w.Option1->click();
    EXPECT_EQ(text::readLines(folder() / "T_Mokuzi.txt"), std::vector<std::string>{"edited"});
    // The refused choice is also unselected, so the window does not show a new form as chosen
    // while the old table stands.
    EXPECT_FALSE(w.Option1->isChecked());
    dialogs_->expectMessage(ui::Answer::OK, "目次用紙");
    dialogs_->expectMessage(ui::Answer::OK, "目次作成");
    w.Option1->click();
    EXPECT_EQ(text::readLines(folder() / "T_Mokuzi.txt").size(), 77u);
}

TEST_F(ContentsWindowTest, BookContentsNeedTheOrderData) {
    frmT_Mokuzi w(3);
    w.showModeless();
    dialogs_->expectMessage(ui::Answer::OK, "データエラー",
                            "目次を出力するデータ 「 T_KiboData.dat 」 がありません。\n\n「 観測記簿の作成 」 「 指定した出力順で作成 」 "
                            "より\n\n観測記簿を作成してからやり直してください。");
    // The stop closes this window for good, which is why the run with order data below needs a
    // second one.
    w.Option1->click();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(gs().AbortFlag, 1);
    EXPECT_FALSE(text::findFile(folder(), "T_KiboMokuzi.txt").has_value());

    // The order is the reverse of the page list's, where K1 has page 1 and S1 page 2, so the table
    // shows which file decides what.
    control::writeOrderData(folder(), "試験", {"S1", "K1"});
    frmT_Mokuzi again(3);
    again.showModeless();
    dialogs_->expectMessage(ui::Answer::OK, "目次作成");
    again.Option1->click();
    const auto lines = text::readLines(folder() / "T_KiboMokuzi.txt");
    ASSERT_EQ(lines.size(), 77u);
    // Cutting at the double bar compares the left part of the line alone. S1 comes first with page
    // 2: the order is the order data's, the number the page list's. K1, a known point, has an
    // empty cell where S1 has ②.
    EXPECT_EQ(lines[10].substr(0, lines[10].find("┃┃")), "            ┃ ② │S1              │   2");
    EXPECT_EQ(lines[12].substr(0, lines[12].find("┃┃")), "            ┃    │K1              │   1");
    // Nobody has edited this table since it was written, yet the question comes: an existing file
    // is enough to raise it.
    dialogs_->expectMessage(ui::Answer::OK, "観測記簿の目次", "今までの 「 編集済み 観測記簿目次 」 が失われます。");
    dialogs_->expectMessage(ui::Answer::OK, "目次作成");
    again.Option1->click();
}

TEST_F(ContentsWindowTest, AMissingPageListGivesTheErrorBoxAndClosesTheWindow) {
    control::writeOrderData(folder(), "試験", {"S1"});
    // The page list from SetUp serves kind 3 and does not help kind 2, so the order data alone
    // cannot save this run.
    frmT_Mokuzi w(2);
    w.showModeless();
    dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ");
    w.Option1->click();
    EXPECT_FALSE(w.isLoaded());
}

TEST_F(ContentsWindowTest, PrintingNotesBeforeTheViewer) {
    gs().ViewerPath = "/usr/bin/viewer";
    struct Case {
        int kind;
        const char* text;
        const char* file;
    };
    for (const Case c : {Case{1, "目次「出力」上の注意\n\n(1).行の間隔を「通常間隔」にしてください。", "T_Mokuzi.txt"},
                         Case{2, "目次「出力」上の注意\n\n(1).既知点の等級を追加入力してください。\n(2).行の間隔を「通常間隔」にしてください。",
                              "T_SyuboMokuzi.txt"},
                         Case{3, "目次「出力」上の注意\n\n(1).既知点の等級を追加入力してください。\n(2).行の間隔を「通常間隔」にしてください。",
                              "T_KiboMokuzi.txt"}}) {
        frmT_Mokuzi w(c.kind);
        w.showModeless();
        dialogs_->expectMessage(ui::Answer::OK, "目次編集", c.text);
        w.Option2->click();
        // No table was written in this test, so the launch does not depend on one. The recorder
        // keeps the launches of the earlier kinds, hence the last entry.
        EXPECT_EQ(launcher_.recorder()->launches.back().arguments.back(), gs().GenbaFolder + c.file);
    }
}

}  // namespace
}  // namespace zv::cpsuite
