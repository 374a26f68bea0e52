// Sections typed by hand from the step panel's "断面データ 作成": the warning before the old
// sections go, the entry grid and the file it builds, which the calculation then reads.
#include "frmUniflowcalc.h"
#include "hydraulics/forms/frmUniflowcalcData.h"
#include "InstalledSite.h"
#include "MDIUniflowcalc.h"
#include "river/RivsectionKekkaFile.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <gmock/gmock.h>

namespace zv::uniflowcalc::tests {
namespace {

using ui::Answer;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedModals;
using Grid = hydraulics::forms::frmUniflowcalcData;
using ::testing::HasSubstr;
namespace keyboard = ui::testing::keyboard;

// Gives each test a site installed in its own temporary folder and a loaded program frame, so that
// a click on the panel's button takes the whole path from the warning to the grid and the file.
class UniflowcalcSectionEntry : public testing_support::TempFolderTest {
protected:
    void SetUp() override
    {
        testing_support::installSite(folder() / "inst", {"等流試験", 9, 1000, true});
        frame_ = std::make_unique<MDIUniflowcalc>();
        frame_->showFrame();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // frame that did not load.
        ASSERT_TRUE(frame_->isLoaded());
        panel_ = frame_->panel();
    }
    void TearDown() override
    {
        // The windows go before the site state is reset, so none of them outlives the state it
        // reads.
        frame_.reset();
        site::resetState();
    }
    // The same file that cmdData_Click looks for and removes, and that the grid writes.
    std::filesystem::path sections() const
    {
        return testing_support::installedSiteFolder(folder() / "inst") / river::kSectionResultFile;
    }

    // Fills the grid directly, without key presses. Points go into rows from 1 on, distance in
    // column 1 and height in column 2; r moves on after the height, so three points fill rows 1 to
    // 3. A pair of empty strings leaves an empty row. Nothing is written until cmdWrite is
    // clicked.
    static void type(Grid& g, const std::string& station, const std::string& td,
                     const std::vector<std::pair<std::string, std::string>>& points)
    {
        g.txtSTA->setText(QString::fromStdString(station));
        g.txt_TD->setText(QString::fromStdString(td));
        int r = 1;
        for (const auto& [d, e] : points) {
            g.SS1->SetText(1, r, d);
            g.SS1->SetText(2, r++, e);
        }
    }

    std::unique_ptr<MDIUniflowcalc> frame_;
    frmUniflowcalc* panel_ = nullptr;
};

TEST_F(UniflowcalcSectionEntry, OldSectionsGoOnlyAfterOkAndTheGridBuildsANewFile)
{
    EXPECT_TRUE(panel_->cmdData->isEnabled());
    text::atomicWriteLines(sections(), {"古い川", ",,,,,,,,,*** DATA END ***"});
    {
        // The Cancel case has a scope of its own, so its scripted box is finished with before
        // those of the OK case are set up.
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Cancel, "河川横断データ作成", "今までの断面データが失われます。");
        panel_->cmdData->click();
    }
    EXPECT_EQ(text::readLines(sections()).at(0), "古い川");

    ScopedDialogs dialogs;
    ScopedModals modals;
    // The boxes are listed in the order they come: the warning, the refusal of the empty grid,
    // then the question on closing, answered first with No and then with Yes.
    dialogs->expectMessage(Answer::OK, "河川横断データ作成", "今までの断面データが失われます。");
    dialogs->expectMessage(Answer::OK, "河川横断データ作成", "断面の点が入力されていません。\n\n書き込みを中止します。");
    dialogs->expectMessage(Answer::No, "河川横断データ作成", "河川横断データ作成 を終了しますか");
    dialogs->expectMessage(Answer::Yes, "河川横断データ作成", "河川横断データ作成 を終了しますか");
    // The click on cmdData blocks in showModal, so everything done in the grid has to be handed
    // over beforehand as a function that runs while the grid is open.
    modals.expect<Grid>([&](Grid& g) {
        EXPECT_EQ(g.txtSagyou->text().toStdString(), "等流試験");
        EXPECT_EQ(g.txtFileName->text().toStdString(), "RivsectionKekka.sav");
        // 3050 is the left position cmdData_Click passes to the grid. At 15 units a pixel it gives
        // 203 by whole-number division, and 2100 gives 140.
        EXPECT_EQ(g.pos(), QPoint(3050 / 15, 2100 / 15));
        EXPECT_FALSE(std::filesystem::exists(sections()));   // the old file is gone
        g.txtKasenMei->setText("新しい川");
        g.txtSTA->setText("No.0");
        g.cmdWrite->click();                                // an empty grid writes nothing
        EXPECT_FALSE(std::filesystem::exists(sections()));
        type(g, "No.0", "", {{"0", "5"}, {"4", "1.5"}, {"10", "5"}});
        g.cmdWrite->click();
        // A successful write empties the station and the points, ready for the next section.
        EXPECT_EQ(g.txtSTA->text().toStdString(), "");
        EXPECT_EQ(g.SS1->GetText(1, 1), "");
        // The river's name is the first line of the file and goes in with the first section; the
        // changed name must not appear in the lines expected below.
        g.txtKasenMei->setText("別の川");                    // written once only
        type(g, "No.1", "50", {{"0", "6"}, {"10", "6"}});
        g.cmdWrite->click();
        g.cmdEnd->click();   // "いいえ" keeps the window
        EXPECT_TRUE(g.isLoaded());
        g.cmdEnd->click();
    });
    panel_->cmdData->click();
    EXPECT_EQ(modals.pending(), 0u);
    // The station is padded to 13 characters, and an empty distance between stations is written as
    // 0.000. The first and last points appear twice, once in a line starting with 63, so the three
    // points of No.0 give five lines. The end line comes once, after the last section.
    EXPECT_EQ(text::readLines(sections()),
              (std::vector<std::string>{"新しい川", "No.0         ,     0.000,         ,         ,         ,",
                                        "63,         0,         5", "  ,         0,         5",
                                        "  ,         4,       1.5", "  ,        10,         5",
                                        "63,        10,         5", "99,          ,",
                                        "No.1         ,    50.000,         ,         ,         ,",
                                        "63,         0,         6", "  ,         0,         6",
                                        "  ,        10,         6", "63,        10,         6", "99,          ,",
                                        ",,,,,,,,,*** DATA END ***"}));
}

// The points end at the first row with both cells empty: a point typed below it is
// refused naming the row and the columns, and nothing is written.
TEST_F(UniflowcalcSectionEntry, APointLeftOutBelowTheFirstEmptyRowIsRefused)
{
    ScopedDialogs dialogs;
    ScopedModals modals;
    dialogs->expectMessage(Answer::OK, "河川横断データ作成", "今までの断面データが失われます。");
    modals.expect<Grid>([&](Grid& g) {
        g.txtKasenMei->setText("新しい川");
        // Row 3 is empty and the point 10, 5 stands in row 4. The refusal names row 3, the gap,
        // and the grid makes that row active.
        type(g, "No.0", "", {{"0", "5"}, {"4", "1.5"}, {"", ""}, {"10", "5"}});
        // This box is expected from inside the function because its text uses the column headers
        // of the open grid.
        dialogs->expectMessage(Answer::OK, "入力エラー",
                               HasSubstr("3 行目の「" + g.SS1->colHeader(1) + "」・「" + g.SS1->colHeader(2) + "」が空欄です"));
        g.cmdWrite->click();
        EXPECT_FALSE(std::filesystem::exists(sections()));
        EXPECT_EQ(g.SS1->ActiveRow(), 3);
        dialogs->expectMessage(Answer::Yes, "河川横断データ作成", "河川横断データ作成 を終了しますか");
        g.cmdEnd->click();
    });
    // With an old file in place the warning comes first, and its removal lets the check above show
    // that the refused write made no new one.
    text::atomicWriteLines(sections(), {"古い川", ",,,,,,,,,*** DATA END ***"});
    panel_->cmdData->click();
    EXPECT_EQ(modals.pending(), 0u);
}

// The distances and heights go into comma-separated lines as typed: a comma (an extra
// item for the reader) or anything else that is no number is refused naming the column
// and row, as is a station longer than its field; full-width digits are kept as their
// ASCII reading.
TEST_F(UniflowcalcSectionEntry, TypedCellsAreStoredAsTypedOrRefused)
{
    ScopedDialogs dialogs;
    ScopedModals modals;
    modals.expect<Grid>([&](Grid& g) {
        g.txtKasenMei->setText("新しい川");
        g.txtSTA->setText("No.0");
        // The cells are typed by keyboard here, not set by SetText as in type(), so the checks
        // made on leaving a cell take part.
        g.SS1->SetFocus();
        g.SS1->SetActiveCell(1, 1);
        keyboard::type("10,5");
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("1 行目の「距　離」の 「10,5」"));
        keyboard::press(Qt::Key_Tab);
        // The refused Tab leaves the cursor in column 1; after the full-width entry is accepted,
        // the same key moves it to column 2.
        EXPECT_EQ(g.SS1->ActiveCol(), 1);
        keyboard::retypeInto(g.SS1, "１０");
        keyboard::press(Qt::Key_Tab);
        EXPECT_EQ(g.SS1->GetText(1, 1), "10");
        EXPECT_EQ(g.SS1->ActiveCol(), 2);
        keyboard::type("1e3");
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("1 行目の「標　高」の 「1e3」"));
        // The cell is still being edited when the button is clicked: a write has to check the open
        // cell too, not only those left by Tab.
        g.cmdWrite->click();
        EXPECT_FALSE(std::filesystem::exists(sections()));
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("「測点」に「,」は使えません"));
        keyboard::retypeInto(g.SS1, "5");
        g.txtSTA->setText("No,0");
        g.cmdWrite->click();
        EXPECT_FALSE(std::filesystem::exists(sections()));
        // Beyond the 13 columns of the section's head line: refused, never cut.
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("「測点」の 「No.123+45.6789」 は長すぎて"));
        keyboard::clickInto(g.txtSTA);
        // This station has 14 characters, one more than the field holds.
        keyboard::retypeInto(g.txtSTA, "No.123+45.6789");
        g.cmdWrite->click();
        EXPECT_FALSE(std::filesystem::exists(sections()));
        dialogs->expectMessage(Answer::Yes, "河川横断データ作成", "河川横断データ作成 を終了しますか");
        g.cmdEnd->click();
    });
    // Set up after the function above but expected first: the function adds its own boxes only
    // once the grid is open, and the warning comes before that.
    dialogs->expectMessage(Answer::OK, "河川横断データ作成", "今までの断面データが失われます。");
    text::atomicWriteLines(sections(), {"古い川", ",,,,,,,,,*** DATA END ***"});
    panel_->cmdData->click();
    EXPECT_EQ(modals.pending(), 0u);
}

// There is no old file here, so no warning is expected, only the question on closing. Opening and
// ending the grid must not create a file by itself.
TEST_F(UniflowcalcSectionEntry, ClosingBeforeAnyWriteLeavesNoFile)
{
    ScopedDialogs dialogs;
    ScopedModals modals;
    dialogs->expectMessage(Answer::Yes, "河川横断データ作成", "河川横断データ作成 を終了しますか");
    modals.expect<Grid>([](Grid& g) { g.cmdEnd->click(); });
    panel_->cmdData->click();
    EXPECT_FALSE(std::filesystem::exists(sections()));
}

}  // namespace
}  // namespace zv::uniflowcalc::tests
