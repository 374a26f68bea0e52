// The earthwork program as the surveyor clicks it: the frame and its step panel, the
// entry window writing EarthvolumeData.dat, the computation window with its result list,
// and the book in the viewer.
#include "EarthvolumeFixture.h"
#include "frmEarthvolume.h"
#include "frmEarthvolumeData.h"
#include "frmEarthvolumeKeisan.h"
#include "MDIEarthvolume.h"
#include "ProgramSiteFixture.h"
#include "route/AxialineResults.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "TestFiles.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <gmock/gmock.h>

namespace zv::earthvolume::tests {
namespace {

namespace keyboard = zv::ui::testing::keyboard;

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ui::Answer;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;
using ui::testing::ScopedModals;

// Drives the real frame and its step panel on a site folder, so each test goes through the same
// buttons as the program. The windows are reached through panel_, and the work name given here is
// the one the entry window first shows.
class EarthvolumeWindows : public testing_support::ProgramSiteFixture<MDIEarthvolume> {
protected:
    EarthvolumeWindows() : ProgramSiteFixture(9, "土量試験") {}

    void SetUp() override
    {
        // The base creates the frame, so it has to run before the panel can be fetched.
        ProgramSiteFixture::SetUp();
        ASSERT_TRUE(frame->isLoaded());
        panel_ = frame->panel();
        ASSERT_NE(panel_, nullptr);
    }

    // Reads the file anew on each call, so a test sees what is on disk at that moment.
    std::vector<std::string> dataLines() const { return text::readLines(siteFolder() / kDataFile); }

    // Chooses the work item as a click on its entry of the list.
    static void chooseItem(frmEarthvolumeData& f, const std::string& item)
    {
        // Setting the index from code does not emit activated, which Qt sends for a user's choice,
        // so the signal is sent by hand to reach the same handler. A failed ASSERT_GE leaves just
        // this helper, not the calling test.
        const int i = f.Combo1->findText(QString::fromStdString(item));
        ASSERT_GE(i, 0) << item;
        f.Combo1->setCurrentIndex(i);
        emit f.Combo1->activated(i);
    }
    static void station(frmEarthvolumeData& f, const char* name, const char* td)
    {
        f.txtSTA->setText(name);
        f.txtTD->setText(td);
    }

    // Opens the entry window from the panel, lets `drive` fill it, and closes it with Yes.
    void enterData(const std::function<void(frmEarthvolumeData&)>& drive)
    {
        // The click on cmdData does not return until the modal window is closed, so what happens
        // inside it must be registered beforehand. No pending script afterwards proves that the
        // window really opened.
        ScopedModals modals;
        modals.expect<frmEarthvolumeData>([&](frmEarthvolumeData& f) {
            drive(f);
            // The closing question is scripted after drive has returned, so a dialog script that
            // drive set up for itself has already gone out of scope.
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::Yes, "土量データ作成", "土量データ作成 を終了しますか ？");
            f.cmdEnd->click();
            EXPECT_FALSE(f.isLoaded());
        });
        panel_->cmdData->click();
        EXPECT_EQ(modals.pending(), 0u);
    }

    frmEarthvolume* panel_ = nullptr;
};

// A comma typed into the station, the TD or the work item would add an item to its line,
// an area beyond its column would be written as asterisks, a station name beyond its 10
// columns and a work item beyond its 30 would be cut unseen, a work name with a character
// CP932 cannot hold would head the file with "?": each is refused naming the box, and
// nothing is written; full-width digits are stored as their ASCII reading.
TEST_F(EarthvolumeWindows, TypedValuesAreStoredAsTypedOrRefused)
{
    using Box = QLineEdit* (*)(frmEarthvolumeData&);
    // The boxes are given as functions because the window they belong to does not exist until
    // enterData opens it, and each case gets a new one.
    const Box td = [](frmEarthvolumeData& f) { return f.txtTD; };
    const Box sta = [](frmEarthvolumeData& f) { return f.txtSTA; };
    const Box area = [](frmEarthvolumeData& f) { return f.txt_A; };
    const Box work = [](frmEarthvolumeData& f) { return f.txtSagyou; };
    const Box item = [](frmEarthvolumeData& f) { return f.Combo1->lineEdit(); };
    struct Case {
        Box box;
        const char* typed;
        const char* field;  // nullptr: stored
        const char* sound;  // what the box is given back after a refusal
    };
    // Each row names the box, the text typed, the field expected in the message and an acceptable
    // value to put back. Several boxes meet the same three hazards: a comma, a character outside
    // CP932, and text wider than the column.
    const Case cases[] = {
        {td, "12,5", "TD", "0"},
        {sta, "NO,1", "測点", "NO.0"},
        {sta, "NO.𠮷", "測点", "NO.0"},
        {sta, "NO.12+5.000", "測点", "NO.0"},  // 11 columns: the station line holds 10
        {area, "1e300", "断面積", "0"},
        {area, "１０．５", nullptr, nullptr},
        {work, "𠮷田工事", "作業名", "土量"},  // the file's head would hold "?田工事"
        {item, "C  機械,掘削", "工種", "C  機械掘削"},
        {item, "C  𠮷掘削", "工種", "C  機械掘削"},
        {item, "C  機械掘削ＡＢＣＤＥＦＧＨＩＪ", "工種", "C  機械掘削"},  // 31 columns
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A file left by the case before would bring up the question about losing old data and
        // would spoil the check that nothing was written.
        std::filesystem::remove(siteFolder() / kDataFile);
        enterData([&](frmEarthvolumeData& f) {
            // The other boxes get acceptable values first, so a refusal can come from the box
            // under test alone.
            station(f, "NO.0", "0");
            f.Option1->click();
            chooseItem(f, "C  機械掘削");
            f.txt_A->setText("3");
            QLineEdit* box = c.box(f);
            keyboard::clickInto(box);
            keyboard::retypeInto(box, c.typed);
            ScopedDialogs dialogs;
            if (c.field) {
                // The message must quote the name of the field in its brackets, so a refusal for
                // another box would not pass.
                dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(std::string("「") + c.field + "」"));
                f.cmdWrite->click();
                // The focus returns to the refused box, where the user can correct it at once.
                EXPECT_TRUE(keyboard::hasFocus(box));
                EXPECT_FALSE(std::filesystem::exists(siteFolder() / kDataFile));
                // Puts an acceptable value back before enterData closes the window, where the
                // closing question is the one dialog expected.
                box->setText(c.sound);
            } else {
                f.cmdWrite->click();
                // The full-width "１０．５" reaches the file as 10.50.
                EXPECT_THAT(dataLines(), ::testing::Contains(HasSubstr("10.50")));
            }
        });
    }
}

// Compares the captions in panel order, full-width blanks included.
TEST_F(EarthvolumeWindows, FrameShowsTheFiveSteps)
{
    EXPECT_EQ(frame->caption(), "土量計算  " + site::gs().GenbaFolder);
    EXPECT_EQ(panel_->caption(), "土量計算");
    std::vector<std::string> captions;
    for (QPushButton* b : {panel_->cmdData, panel_->cmdDataHyozi, panel_->cmdKeisan, panel_->cmdKekka, panel_->cmdEnd})
        captions.push_back(b->text().toStdString());
    EXPECT_THAT(captions, ElementsAre("データ 作成", "データ 修正・出力", "土　量　計　算", "計算結果表示・出力", "終了"));
}

// Goes through the four entry layouts in one opening of the window, two blocks for each of two
// stations, and then compares the complete file. This also shows where station lines are written
// and where they are not.
TEST_F(EarthvolumeWindows, EntriesOfEveryKindAreWrittenAsEntered)
{
    enterData([&](frmEarthvolumeData& f) {
        EXPECT_EQ(f.txtSagyou->text().toStdString(), "土量試験");
        // The file name is shown but cannot be changed by the user.
        EXPECT_FALSE(f.txtFileName->isEnabled());
        f.txtSagyou->setText("市道１号線改良");
        station(f, "NO.0", "0");
        // The mode has to be chosen before the item, since both together decide which input frame
        // opens.
        f.Option1->click();
        chooseItem(f, "C  機械掘削");
        EXPECT_TRUE(f.fra_11->isVisibleTo(&f));
        EXPECT_EQ(f.lblSuuryo->text().toStdString(), "断面積 ：");
        // The area and centroid typed with Enter alone; Enter on 書き込み writes.
        keyboard::clickInto(f.txt_A);
        // Enter carries the focus from the area to the centroid and on to the write button, which
        // the assertion below confirms before Enter is pressed once more.
        keyboard::enterInto(f.txt_A, "10.5");
        keyboard::enterInto(f.txt_Zusin, "-2");
        ASSERT_TRUE(keyboard::hasFocus(f.cmdWrite));
        keyboard::pressEnter();
        EXPECT_TRUE(f.txt_A->text().isEmpty());
        // Writing also empties the item, so the next block has to name its own.
        EXPECT_TRUE(f.Combo1->currentText().isEmpty());

        // The station stays NO.0, so this block joins the one before it: the expected file has a
        // single S line above both.
        f.Option2->click();
        chooseItem(f, "W  不陸整正");
        EXPECT_TRUE(f.fra_22->isVisibleTo(&f));
        EXPECT_FALSE(f.fra_11->isVisibleTo(&f));
        keyboard::clickInto(f.txt_S1);
        keyboard::enterInto(f.txt_S1, "-3");
        keyboard::enterInto(f.txt_S2, "4");
        // Enter in the second distance has moved the focus to the write button, so this key press
        // writes the block.
        keyboard::pressEnter();
        // The two distances stay for the next station.
        EXPECT_EQ(f.txt_S1->text().toStdString(), "-3");

        // The changed station makes the next write close NO.0 with a blank K line and put a
        // separator and a new S line before the block. The coordinate mode is still checked, so
        // choosing the item is enough to open the grid.
        station(f, "NO.1", "20");
        chooseItem(f, "B  路床盛土");
        EXPECT_TRUE(f.fra_21->isVisibleTo(&f));
        // The second corner lies at 0,0 on purpose; it has to be kept as a point and not taken for
        // an empty row.
        const char* cells[][2] = {{"-5", "1"}, {"0", "0"}, {"5", "1"}, {"0", "-2"}};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 2; ++c)
                ASSERT_TRUE(f.SS1->enterText(c + 1, r + 1, cells[r][c]));
        f.cmdWrite->click();
        // The polygon grid is emptied by a write, unlike the two distances above.
        EXPECT_TRUE(f.SS1->GetText(1, 1).empty());

        // Still under NO.1, so this block adds no further station line.
        chooseItem(f, "L  盛土法面整形");
        EXPECT_TRUE(f.fra_23->isVisibleTo(&f));
        ASSERT_TRUE(f.SS3->enterText(1, 1, "2"));
        ASSERT_TRUE(f.SS3->enterText(2, 1, "10"));
        ASSERT_TRUE(f.SS3->enterText(1, 2, "5"));
        ASSERT_TRUE(f.SS3->enterText(2, 2, "14"));
        f.cmdWrite->click();
    });
    // Fills an item of 11 columns up to the 30 of the heading.
    const std::string pad(19, ' ');
    EXPECT_THAT(dataLines(),
                ElementsAre("           ※※  土量計算データ作成  ※※       [ EarthvolumeData.dat ]",
                            "作業名 ： 市道１号線改良", std::string(75, '='),
                            "S,測点=,NO.0      ,TD=,0         ,L=,0.00      ,R=,0.00      ,A=,0.00      ",
                            "K,　　断面積,　図心位置, ---, C  機械掘削" + pad + " ,数値データ", "D,     10.50,     -2.00,",
                            "K,　　距　離,　　標　高, ---, W  不陸整正" + pad + " ,座標データ", "D,     -3.00,          ,",
                            "D,      4.00,          ,", "K,          ,          ,,,", std::string(75, '='),
                            "S,測点=,NO.1      ,TD=,20        ,L=,0.00      ,R=,0.00      ,A=,0.00      ",
                            "K,　　距　離,　　標　高, ---, B  路床盛土" + pad + " ,座標データ", "D,    -5.000,     1.000,",
                            "D,     0.000,     0.000,", "D,     5.000,     1.000,", "D,     0.000,    -2.000,",
                            "D,          ,          ,", "K,　　距　離,　　標　高, ---, L  盛土法面整形" + std::string(15, ' ') + " ,座標データ",
                            "D,     2.000,    10.000,", "D,     5.000,    14.000,", "K,          ,          ,,,",
                            std::string(75, '='), "S,,,,,,,,,,** DATA END **,"));
    // The name typed in the window replaces the shared work name as well as heading the file.
    EXPECT_EQ(site::gs().WorkName, "市道１号線改良");
    // What was written computes: the polygon keeps its corner on the centreline (10 m2;
    // the three other corners alone would make 15).
    const EntryData d = readEntryData(siteFolder() / kDataFile);
    ASSERT_EQ(d.stations.size(), 2u);
    // The three outer corners make a triangle 10 wide and 3 high, area 15; the corner at 0,0 cuts
    // a notch 10 wide and 1 deep, area 5, out of its top.
    EXPECT_DOUBLE_EQ(d.stations[1].blocks[0].value, 10.0);
}

// The corners of a polygon end at the first row without a distance: corners typed below
// an empty row are refused naming it, and nothing is written; without the gap all four
// corners reach the file.
TEST_F(EarthvolumeWindows, ACornerBelowAnEmptyRowIsRefusedNamingTheRow)
{
    enterData([&](frmEarthvolumeData& f) {
        station(f, "NO.1", "20");
        f.Option2->click();
        chooseItem(f, "B  路床盛土");
        ASSERT_TRUE(f.fra_21->isVisibleTo(&f));
        // Row 3 is left out, so the first two corners are followed by a gap and the last two lie
        // below it.
        const struct {
            int row;
            const char* distance;
            const char* height;
        } corners[] = {{1, "-5", "1"}, {2, "0", "0"}, {4, "5", "1"}, {5, "0", "-2"}};
        // The keys go to the focused widget of the active window, so the entry window is made
        // active before the grid is clicked.
        QApplication::setActiveWindow(&f);
        keyboard::clickInto(f.SS1);
        for (const auto& c : corners) {
            // Each corner starts in column 1 of its own row; Tab then moves on to the elevation in
            // column 2.
            f.SS1->SetActiveCell(1, c.row);
            keyboard::type(c.distance);
            keyboard::press(Qt::Key_Tab);
            keyboard::type(c.height);
            keyboard::press(Qt::Key_Tab);
        }
        {
            ScopedDialogs dialogs;
            // The row named is the empty one, 3, and not row 4 where the stray corner begins.
            dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("3 行目の「"));
            f.cmdWrite->click();
            // Checked here so that the message is tied to this write and not to a later step.
            dialogs->verifyAllUsed();
        }
        EXPECT_TRUE(f.isLoaded());
        EXPECT_FALSE(std::filesystem::exists(siteFolder() / kDataFile));
        // Clearing at row 3 closes the gap: the corners from rows 4 and 5 then follow directly on
        // the first two, and the next write takes all four.
        f.SS1->SetActiveCell(1, 3);
        f.cmdOneClear->click();
        f.cmdWrite->click();
    });
    // Looks for the four corner rows without regard to their order or to the other lines of the
    // file.
    EXPECT_THAT(dataLines(), ::testing::IsSupersetOf({"D,    -5.000,     1.000,", "D,     0.000,     0.000,",
                                                     "D,     5.000,     1.000,", "D,     0.000,    -2.000,"}));
}

// Each step fills in what the message before asked for, so the steps build on one another and
// their order is the order of the checks: station, added distance, input type, work item.
TEST_F(EarthvolumeWindows, EntryChecksNameWhatIsMissing)
{
    enterData([&](frmEarthvolumeData& f) {
        struct Step {
            std::function<void()> fill;
            const char* message;
        };
        const Step steps[] = {
            {[] {}, "測点を入力してください。"},
            {[&] { f.txtSTA->setText("NO.3"); }, "追加距離を入力してください。"},
            {[&] { f.txtTD->setText("60"); }, "入力タイプを選択してください。\n\n数値入力  or  座標入力"},
            {[&] { f.Option1->click(); }, "工種を入力してください。"},
        };
        for (const Step& s : steps) {
            s.fill();
            // A new script for each step, so records().at(0) is the message of this step.
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "エラー", s.message);
            f.cmdWrite->click();
            EXPECT_EQ(dialogs->records().at(0).icon, ui::Icon::Critical);
            // A refused entry raises the shared abort flag, besides showing the message.
            EXPECT_EQ(site::gs().AbortFlag, 1);
        }
        EXPECT_FALSE(std::filesystem::exists(siteFolder() / kDataFile));
        // A typed name gets its entry frame first, then is written.
        f.Combo1->setEditText("B3 盛土");
        // The text was set without the signal of a choice, so no input frame is open yet. This
        // first click opens the frame for the letter B and writes nothing; the second one, with
        // the area filled in, writes.
        f.cmdWrite->click();
        EXPECT_TRUE(f.fra_11->isVisibleTo(&f));
        EXPECT_FALSE(std::filesystem::exists(siteFolder() / kDataFile));
        f.txt_A->setText("3");
        f.cmdWrite->click();
    });
    const auto l = dataLines();
    // Banner, work name, separator, station, heading and data row make six, and the data end adds
    // three. The heading is therefore at index 4.
    ASSERT_EQ(l.size(), 9u);
    EXPECT_EQ(l[4], "K,　　断面積,　図心位置, ---, B3 盛土" + std::string(23, ' ') + " ,数値データ");
}

// Follows the link to the centreline through its states: refused without results, then listed and
// picked from, then taken off again.
TEST_F(EarthvolumeWindows, StationsPickedFromTheCentreline)
{
    enterData([&](frmEarthvolumeData& f) {
        {
            // No computed centreline: the box stays unchecked.
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "土量データ作成", "中心線が計算されていません。");
            f.Check1->click();
            // The click had checked the box, so the refusal has to take the mark back; otherwise
            // the next click would uncheck it instead of trying again.
            EXPECT_FALSE(f.Check1->isChecked());
            EXPECT_FALSE(f.FrameRDdata->isVisibleTo(&f));
        }
        // The results are written while the window is open, so the second click must read them at
        // that moment and not rely on what was found at opening.
        route::writeAxialineRecords(siteFolder().string() + "/",
                                      {centrelineRecord(5, "BP", 0), centrelineRecord(14, "KA-1", 12.345, -250, 80),
                                       centrelineRecord(1, "NO.1", 20, -250, 80, 7.655)});
        f.Check1->click();
        ASSERT_TRUE(f.FrameRDdata->isVisibleTo(&f));
        ASSERT_EQ(f.List2->count(), 3);
        EXPECT_EQ(f.List2->item(1)->text().toStdString(), "KA-1      ");
        // Emits the list's click signal directly, in place of a mouse click on the third entry.
        emit f.List2->itemClicked(f.List2->item(2));
        // The entries are padded to 10 columns, but the station box receives the name without its
        // blanks.
        EXPECT_EQ(f.txtSTA->text().toStdString(), "NO.1");
        EXPECT_EQ(f.txtTD->text().toStdString(), "20.00");
        f.Option1->click();
        chooseItem(f, "C1 機械床堀");
        f.txt_A->setText("4");
        f.cmdWrite->click();
        // Unlinking returns the curve values to 0.
        f.Check1->click();
        // The values return to 0 for stations still to come; the station line already written
        // keeps those of the picked point.
        EXPECT_THAT(f.curveValues(), ElementsAre("0.00", "0.00", "0.00"));
    });
    // The record's radius of -250 is written without its sign and the spiral length 7.655 is
    // rounded to 7.66.
    EXPECT_EQ(dataLines()[3], "S,測点=,NO.1      ,TD=,20.00     ,L=,7.66      ,R=,250.00    ,A=,80.00     ");
}

// The first closing is answered with No and must leave the window open; enterData then closes it
// with Yes. No entry was written, so not even a heading may appear on disk.
TEST_F(EarthvolumeWindows, ClosingRightAwayLeavesNoFileAndNoKeepsTheWindow)
{
    enterData([&](frmEarthvolumeData& f) {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::No, "土量データ作成", "土量データ作成 を終了しますか ？");
        f.cmdEnd->click();
        EXPECT_TRUE(f.isLoaded());
    });
    EXPECT_FALSE(std::filesystem::exists(siteFolder() / kDataFile));
}

// Takes both answers in turn: Cancel must leave the old file and open no window, while OK lets the
// entry start afresh.
TEST_F(EarthvolumeWindows, NewDataAsksBeforeTheOldFileGoes)
{
    text::atomicWriteLines(siteFolder() / kDataFile, {"old"});
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Cancel, "土量データ作成", "今までの「土量計算データ」が失われます。");
        // No window is announced here, and the empty list of shown ones proves that Cancel stopped
        // the step before it opened any.
        ScopedModals modals;
        panel_->cmdData->click();
        EXPECT_TRUE(modals.shown().empty());
    }
    EXPECT_EQ(dataLines(), std::vector<std::string>{"old"});
    EXPECT_EQ(ui::backColor(panel_->SSPanel1), ui::vbGreen);
    ScopedDialogs dialogs;
    // This question comes up inside enterData, at its click on the panel button, so it has to be
    // scripted before that call.
    dialogs->expectMessage(Answer::OK, "土量データ作成", "今までの「土量計算データ」が失われます。");
    bool gone = false;
    // Looks at the disk from inside the open window: the old file is removed before the entry
    // begins, not at the first write.
    enterData([&](frmEarthvolumeData&) { gone = !std::filesystem::exists(siteFolder() / kDataFile); });
    EXPECT_TRUE(gone);
}

// Follows one set of data from the missing file through entry, both computation methods and the
// read-only book, so each part depends on the state the one before has left.
TEST_F(EarthvolumeWindows, ComputationListsItsRunAndTheBookOpensReadOnly)
{
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "土量計算", HasSubstr("データファイルがありません。"));
        panel_->cmdKeisan->click();
        // Without a data file the step ends with its message and the computation window is not
        // opened.
        EXPECT_EQ(panel_->computationWindow(), nullptr);
    }
    enterData([&](frmEarthvolumeData& f) {
        f.Option1->click();
        // Both items get areas 10 and 14 at stations 20 apart, so each volume is (10 + 14) / 2 ×
        // 20 = 240.
        for (auto [name, td, a] : {std::tuple{"NO.0", "0", "10"}, std::tuple{"NO.1", "20", "14"}}) {
            station(f, name, td);
            chooseItem(f, "C  機械掘削");
            f.txt_A->setText(a);
            f.cmdWrite->click();
            chooseItem(f, "B  路床盛土");
            f.txt_A->setText(a);
            f.cmdWrite->click();
        }
    });
    panel_->cmdKeisan->click();
    frmEarthvolumeKeisan* k = panel_->computationWindow();
    ASSERT_NE(k, nullptr);
    EXPECT_FALSE(k->ProgressBar1->isVisibleTo(k));
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "土量計算", "計算の方法を選択してください。");
        k->cmdKeisan->click();
        // The refusal comes before the list is created, so resultList() still gives null.
        EXPECT_EQ(k->resultList(), nullptr);
    }
    k->Option1->click();
    k->cmdKeisan->click();
    site::forms::frmKaniGosa* list = k->resultList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->caption(), "土量計算");
    // The items are reported in the order they were first entered, C before B, each with its
    // letter moved behind the name.
    EXPECT_THAT(list->lines(), ElementsAre(" 機械掘削 C                     処理終了", " 路床盛土 B                     処理終了", "",
                                           " 土量計算が正常終了しました。", ""));
    EXPECT_THAT(text::readLines(siteFolder() / K::kBook), ::testing::Contains(HasSubstr("  240.0│")));

    // The results step closes the computation and its list, then shows the book.
    QPointer<site::forms::frmKaniGosa> listGuard(list);
    // Records the start of the viewer, so the test can check the program's arguments afterwards.
    ScopedLauncher launcher;
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "土量計算", HasSubstr("(1).プリンタ設定で、印刷の向きを「A4横」にしてください。"));
    panel_->cmdKekka->click();
    EXPECT_EQ(panel_->computationWindow(), nullptr);
    // Either outcome is accepted: the list object destroyed, or still there but unloaded. The
    // guarded pointer makes the question possible in both cases.
    EXPECT_TRUE(!listGuard || !listGuard->isLoaded());
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_THAT(launcher.recorder()->launches[0].arguments, ElementsAre((siteFolder() / K::kBook).string()));
    // The book is handed to the viewer with its write permission removed, so the run below has to
    // replace a read-only file.
    const auto perms = std::filesystem::status(siteFolder() / K::kBook).permissions();
    EXPECT_EQ(perms & std::filesystem::perms::owner_write, std::filesystem::perms::none);

    // A second run replaces the read-only book, by the other method.
    panel_->cmdKeisan->click();
    // The results step closed the earlier window, so the old pointer must not be used again and is
    // fetched anew.
    k = panel_->computationWindow();
    ASSERT_NE(k, nullptr);
    k->Option2->click();
    k->cmdKeisan->click();
    ASSERT_NE(k->resultList(), nullptr);
    // With centroids and curve values at 0 there is nothing to correct, so the simple method also
    // gives 240.
    EXPECT_THAT(text::readLines(siteFolder() / K::kBook), ::testing::Contains(HasSubstr("     240.0│")));
}

}  // namespace
}  // namespace zv::earthvolume::tests

namespace zv::earthvolume::tests {
namespace {

// Checks that a failed write ends in the error box alone, for either method, and leaves neither a
// list nor work files behind.
TEST_F(EarthvolumeWindows, ABookThatCannotBeWrittenShowsTheErrorBoxAndNoList)
{
    text::atomicWriteLines(siteFolder() / kDataFile, entryFile({{"NO.0", "0", "0.00", "0.00", "0.00", {area("C  機械掘削", 10)}},
                                                                {"NO.1", "20", "0.00", "0.00", "0.00", {area("C  機械掘削", 14)}}}));
    // A folder bearing the book's name makes it impossible to write a file there.
    std::filesystem::create_directory(siteFolder() / K::kBook);
    panel_->cmdKeisan->click();
    frmEarthvolumeKeisan* k = panel_->computationWindow();
    ASSERT_NE(k, nullptr);
    for (QRadioButton* method : {k->Option1, k->Option2}) {
        method->click();
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("ｴﾗｰが発生しました。"));
        k->cmdKeisan->click();
        // The raised flag is what makes cmdKeisan_Click return before it creates the list.
        EXPECT_EQ(site::gs().AbortFlag, 1);
        EXPECT_EQ(k->resultList(), nullptr);
        // The bar is hidden after the error as well, because that happens before the flag is
        // looked at.
        EXPECT_FALSE(k->ProgressBar1->isVisibleTo(k));
    }
    // The work files have to be cleaned up on the failing path too.
    for (const char* w : K::kWorkFiles)
        EXPECT_FALSE(std::filesystem::exists(siteFolder() / w)) << w;
}

}  // namespace
}  // namespace zv::earthvolume::tests

namespace zv::earthvolume::tests {
namespace {

// A number another tool printed as "not a number" would read as 0 and drop the station's
// volume from the total: the run stops at the line, and no book is made from it.
TEST_F(EarthvolumeWindows, ANumberSpelledNaNStopsTheRunNamingItsLineAndMakesNoBook)
{
    // Three spellings from different tools; each gets its own data file and its own computation
    // window.
    for (const char* spelling : {"NaN", "-Inf", "1.#QNAN"}) {
        SCOPED_TRACE(spelling);
        std::vector<std::string> lines = entryFile({{"NO.0", "0", "0.00", "0.00", "0.00", {area("C  機械掘削", 10)}},
                                                    {"NO.1", "20", "0.00", "0.00", "0.00", {area("C  機械掘削", 14)}}});
        std::size_t nanLine = 0;
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (const auto at = lines[i].find("14.00"); at != std::string::npos) {
                // The text 14.00 occurs just in NO.1's area row. Its five characters are replaced
                // inside the line, so the commas stay and the number alone is damaged.
                lines[i].replace(at, 5, spelling);
                // Counted from 1, as the error message counts.
                nanLine = i + 1;
            }
        ASSERT_NE(nanLine, 0u);
        text::atomicWriteLines(siteFolder() / kDataFile, lines);
        // Without a book from before, finding one after the run would mean that this run made it.
        std::filesystem::remove(siteFolder() / K::kBook);
        panel_->cmdKeisan->click();
        frmEarthvolumeKeisan* k = panel_->computationWindow();
        ASSERT_NE(k, nullptr);
        for (QRadioButton* method : {k->Option1, k->Option2}) {
            method->click();
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "ｴﾗｰ",
                                   HasSubstr("EarthvolumeData.dat の " + std::to_string(nanLine) + " 行目を読めません。"));
            k->cmdKeisan->click();
            EXPECT_EQ(k->resultList(), nullptr);
            // Checked after each method, since both must stop at the bad line before a book
            // appears.
            EXPECT_FALSE(std::filesystem::exists(siteFolder() / K::kBook));
            for (const char* w : K::kWorkFiles)
                EXPECT_FALSE(std::filesystem::exists(siteFolder() / w)) << w;
        }
        // Closes the computation window so that the next spelling starts from the panel again.
        k->cmdEnd->click();
    }
}

}  // namespace
}  // namespace zv::earthvolume::tests
