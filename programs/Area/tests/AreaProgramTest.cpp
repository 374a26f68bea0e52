// The Area program as a surveyor runs it: the chooser, the quick area grid, and the step
// panel with the parcel data menu, parcel entry by list and plot picks, the calculation
// and its books.
#include "FaultInjection.h"
#include "frmAreaKeisan.h"
#include "frmAreaKeisan2.h"
#include "frmArea計算.h"
#include "MDIArea.h"
#include "parcel/AreaRecords.h"
#include "parcel/bas_ZArea_Keisan.h"
#include "parcel/forms/frmAreaKeisanPage.h"
#include "parcel/forms/frmParcelmaker.h"
#include "parcel/forms/frmParcelmakerIn.h"
#include "plot/frmGR_Kakuti.h"
#include "plot/PlotGeometry.h"
#include "plot/PointListPanel.h"
#include "ProgramSiteFixture.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "SitePoints.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>

namespace zv::area {
namespace {

namespace keyboard = zv::ui::testing::keyboard;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ui::Answer;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;

const std::string kBanner = std::string(9, ' ') + "※※  画地データ作成  ※※       [ Parcelmaker.dat ]";

class AreaProgram : public testing_support::ProgramSiteFixture<MDIArea> {
protected:
    AreaProgram() : ProgramSiteFixture(9, "面積作業") {}

    // Points 1 to 10 with 6 left empty; 5, 8, 9 and 10 are the corners of a 10 m square.
    void registerPoints()
    {
        testing_support::putSitePoints({{1, "A1", -50, -50}, {2, "A2", 50, 50}, {3, "A3", 30, -40}, {4, "A4", -30, 40},
                                        {5, "K5", 0, 0}, {7, "A7", 20, 20}, {8, "K8", 0, 10}, {9, "K9", 10, 10},
                                        {10, "K10", 10, 0}});
    }
    frmAreaKeisan& stepPanel()
    {
        frame->chooser()->cmdAri_Click();
        EXPECT_NE(frame->stepPanel(), nullptr);
        return *frame->stepPanel();
    }
    // From the step panel: data, "新 規 作 成", the entry window with the plot.
    parcel::forms::frmParcelmakerIn& newParcels()
    {
        stepPanel().cmdData_Click();
        parcel::forms::frmParcelmaker* menu = frame->parcelMenu();
        EXPECT_NE(menu, nullptr);
        menu->cmdSinki_Click();
        EXPECT_EQ(frame->parcelMenu(), nullptr);
        EXPECT_NE(menu->entryWindow(), nullptr);
        return *menu->entryWindow();
    }
    void pick(int pointNo)
    {
        plot::frmGR_Kakuti* plot = plot::frmGR_Kakuti::current();
        ASSERT_NE(plot, nullptr);
        const auto& e = plot->data.entries.at(static_cast<size_t>(pointNo - 1));
        const plot::PicturePoint p = plot::toPicture(plot->map, plot->orientation, e.X, e.Y);
        plot->Picture1_MouseMove(0, 0, p.x, p.y);
        plot->Picture1_MouseDown(1, 0, p.x, p.y);
        plot->Picture1_MouseUp(1, 0, p.x, p.y);
    }
    static std::vector<std::string> listLines(const QListWidget* list)
    {
        std::vector<std::string> out;
        for (int i = 0; i < list->count(); ++i)
            out.push_back(list->item(i)->text().toStdString());
        return out;
    }
};

TEST_F(AreaProgram, StartsWithTheChooser)
{
    ASSERT_TRUE(frame->isLoaded());
    EXPECT_EQ(frame->caption(), "座標面積計算  " + siteFolder().string() + "/");
    ASSERT_NE(frame->chooser(), nullptr);
    EXPECT_EQ(frame->chooser()->caption(), "座標面積計算");
    EXPECT_EQ(frame->stepPanel(), nullptr);
    EXPECT_EQ(frame->quickGrid(), nullptr);
}

TEST_F(AreaProgram, QuickGridShowsTheAreaUntilTheGridIsCleared)
{
    frame->chooser()->cmdNasi_Click();
    EXPECT_EQ(frame->chooser(), nullptr);
    frmAreaKeisan2* grid = frame->quickGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(grid->txtArea->isVisible());
    const char* rows[][3] = {{"1", "0", "0"}, {"2", "0", "10"}, {"3", "10", "10"}, {"4", "10", "0"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            grid->SS1->SetText(c + 1, r + 1, rows[r][c]);
    grid->cmdAreaKeisan_Click();
    EXPECT_TRUE(grid->txtArea->isVisible());
    EXPECT_EQ(grid->txtArea->text().toStdString(), "         100.0000000 ㎡");
    // An edit leaves the result as it was until "面積" is pressed again.
    grid->SS1->SetText(3, 4, "20");
    EXPECT_EQ(grid->txtArea->text().toStdString(), "         100.0000000 ㎡");
    grid->cmdAllClear_Click();
    EXPECT_FALSE(grid->txtArea->isVisible());
    EXPECT_EQ(grid->SS1->GetText(2, 2), "");
    // "計算書付き" from the menu closes the grid and shows the step panel.
    frame->Ari_Click();
    EXPECT_EQ(frame->quickGrid(), nullptr);
    EXPECT_NE(frame->stepPanel(), nullptr);
}

// A 10 x 12,5 square typed through the keyboard is refused naming the cell, never taken as
// a 10 x 125 one; typed with full-width digits it is the 10 x 12.5 square.
TEST_F(AreaProgram, QuickGridTakesTheTypedNumberOrRefusesIt)
{
    frame->chooser()->cmdNasi_Click();
    frmAreaKeisan2* grid = frame->quickGrid();
    ASSERT_NE(grid, nullptr);
    const char* rows[][3] = {{"1", "0", "0"}, {"2", "0", "10"}, {"3", "10", "10"}, {"4", "10", "0"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            grid->SS1->SetText(c + 1, r + 1, rows[r][c]);
    QApplication::setActiveWindow(grid->window());
    grid->SS1->SetFocus();
    grid->SS1->SetActiveCell(2, 3);
    keyboard::type("12,5");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("3 行目の「" + grid->SS1->colHeader(2) + "」の 「12,5」"));
    grid->cmdAreaKeisan->click();
    EXPECT_FALSE(grid->txtArea->isVisible());
    keyboard::retypeInto(grid->SS1, "１２．５");
    grid->cmdAreaKeisan->click();
    grid->SS1->SetText(2, 4, "12.5");
    grid->cmdAreaKeisan->click();
    EXPECT_EQ(grid->txtArea->text().toStdString(), "         125.0000000 ㎡");
}

// The corners end at the first row with all three cells empty: a corner typed below it
// (the square's fourth, after a blank row) is refused naming the row, and no area is shown
// (the area of three corners would be 50); with the gap closed the square's 100 comes out.
TEST_F(AreaProgram, QuickGridRefusesACornerLeftOutBelowTheFirstEmptyRow)
{
    frame->chooser()->cmdNasi_Click();
    frmAreaKeisan2* grid = frame->quickGrid();
    ASSERT_NE(grid, nullptr);
    const char* rows[][3] = {{"1", "0", "0"}, {"2", "0", "10"}, {"3", "10", "10"}, {"", "", ""}, {"4", "10", "0"}};
    QApplication::setActiveWindow(grid->window());
    grid->SS1->SetFocus();
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c) {
            grid->SS1->SetActiveCell(c + 1, r + 1);
            keyboard::type(rows[r][c]);
            keyboard::press(Qt::Key_Tab);
        }
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー",
                               HasSubstr("4 行目の「" + grid->SS1->colHeader(1) + "」・「" + grid->SS1->colHeader(2) +
                                         "」・「" + grid->SS1->colHeader(3) + "」が空欄です。\n\nこの行から下に入力された行は計算に入りません。"));
        grid->cmdAreaKeisan->click();
    }
    EXPECT_FALSE(grid->txtArea->isVisible());
    EXPECT_EQ(grid->SS1->ActiveRow(), 4);
    grid->SS1->DeleteRows(4, 1);
    grid->cmdAreaKeisan->click();
    EXPECT_EQ(grid->txtArea->text().toStdString(), "         100.0000000 ㎡");
}

TEST_F(AreaProgram, CalculationNeedsTheParcelFile)
{
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "座標面積計算", "データファイルがありません。\n\n「データ作成」 からやり直してください。");
    stepPanel().cmdKeisan_Click();
    EXPECT_EQ(frame->settingsWindow(), nullptr);
}

TEST_F(AreaProgram, ParcelPickedInThePlotThenComputedAndShown)
{
    registerPoints();
    ScopedDialogs dialogs;
    ScopedLauncher launcher;
    parcel::forms::frmParcelmakerIn& in = newParcels();
    plot::frmGR_Kakuti* plot = plot::frmGR_Kakuti::current();
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(site::gs().PlotMode, 11);
    EXPECT_TRUE(plot->maximised());

    in.txtKakutiMei->setText("一番");
    in.txtKakutiMei_LostFocus();
    in.Combo1->setCurrentText("宅地");
    in.Option1->setChecked(true);
    for (int p : {5, 8, 9, 5})
        pick(p);
    EXPECT_THAT(listLines(in.List3), ElementsAre("    5|K5             ", "    8|K8             ",
                                                 "    9|K9             ", "    5|K5             "));
    in.cmdWrite_Click();
    EXPECT_EQ(site::gs().InputRow, 1);
    EXPECT_FALSE(in.Option1->isChecked());
    EXPECT_EQ(in.txtKakutiMei->text().toStdString(), "");

    EXPECT_THAT(lines("Parcelmaker.dat"),
                ElementsAre(kBanner, "作業名 ： 面積作業", "D00,    1,一番           ,1,宅地",
                            "B01,    5,K5             ,", "B01,    8,K8             ,", "B01,    9,K9             ,",
                            "D99,"));

    // "終了" brings the menu back with the count of closed parcels.
    in.cmdEnd_Click();
    EXPECT_FALSE(plot->isLoaded());
    parcel::forms::frmParcelmaker* menu = frame->parcelMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->txtClosed->text().toStdString(), "1");
    EXPECT_EQ(menu->txtOpen->text().toStdString(), "0");
    EXPECT_EQ(menu->txtWorkName->text().toStdString(), "面積作業");

    frame->stepPanel()->cmdKeisan_Click();
    EXPECT_EQ(frame->parcelMenu(), nullptr);
    parcel::forms::frmAreaKeisanPage* settings = frame->settingsWindow();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->Option1->isChecked());
    EXPECT_TRUE(settings->Option3->isChecked());
    EXPECT_EQ(settings->txtPage->text().toStdString(), "1");
    settings->cmdKeisan_Click();
    site::forms::frmKaniGosa* results = frame->resultList();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->caption(), "座標面積計算");
    EXPECT_THAT(results->lines(), Contains(" 計算が正常に終了しました。"));
    EXPECT_THAT(results->lines(), Contains(HasSubstr("一番")));
    const auto recs = parcel::readAreaRecords(siteFolder() / parcel::AreaRecordFileName);
    ASSERT_EQ(recs.size(), 1u);
    EXPECT_DOUBLE_EQ(recs[0].area, 50.0);

    // The book is made read-only and handed to the viewer.
    frame->stepPanel()->cmdKekka_Click();
    EXPECT_EQ(frame->settingsWindow(), nullptr);
    EXPECT_EQ(frame->resultList(), nullptr);
    const auto perms = std::filesystem::status(siteFolder() / "Area.txt").permissions();
    EXPECT_EQ(perms & std::filesystem::perms::owner_write, std::filesystem::perms::none);
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_THAT(launcher.recorder()->launches[0].arguments, Contains(HasSubstr("Area.txt")));

    // The next run replaces the read-only book.
    frame->stepPanel()->cmdKeisan_Click();
    frame->settingsWindow()->Option4->setChecked(true);
    frame->settingsWindow()->cmdKeisan_Click();
    EXPECT_THAT(lines("Area.txt"), Contains(HasSubstr("面 積      50.0000000")));
}

TEST_F(AreaProgram, AddingToAMissingFileStartsItWithItsTitles)
{
    registerPoints();
    ScopedDialogs dialogs;
    stepPanel().cmdData_Click();
    frame->parcelMenu()->cmdTuika_Click();
    parcel::forms::frmParcelmakerIn* in = frame->parcelEntry();
    ASSERT_NE(in, nullptr);
    in->txtKakutiMei->setText("二番");
    in->Combo1->setCurrentText("  畑 ");
    in->Option2->setChecked(true);
    in->points->cmdList_Click();
    // Registration order: 1, 2, 3, 4, 5, 7, ... (the empty record 6 is not listed).
    for (int row : {4, 6}) {
        in->points->List1->setCurrentRow(row);
        in->points->List1_Click();
    }
    dialogs->expectMessage(Answer::OK, "エラー", "登録されていません。");
    in->AddPoint(6);
    EXPECT_THAT(listLines(in->List3), ElementsAre("    5|K5             ", "    8|K8             "));
    in->cmdWrite_Click();
    // The calculation passes over the first two lines unread: without them this parcel
    // would lose its start.
    EXPECT_THAT(lines("Parcelmaker.dat"),
                ElementsAre(kBanner, "作業名 ： 面積作業", "D00,    1,二番           ,2,畑",
                            "B01,    5,K5             ,", "B01,    8,K8             ,", "D99,"));
}

TEST_F(AreaProgram, AParcelHoldsFiveHundredAndOnePointsWithAWarningFromTheFiveHundredth)
{
    registerPoints();
    ScopedDialogs dialogs;
    parcel::forms::frmParcelmakerIn& in = newParcels();
    for (int i = 1; i <= 499; ++i)
        in.AddPoint(1 + i % 5);
    EXPECT_TRUE(dialogs->records().empty());
    for (int i = 0; i < 3; ++i)
        dialogs->expectMessage(Answer::OK, "エラー", "画地点 Over Flow Max=500点");
    in.AddPoint(7);
    in.AddPoint(8);
    EXPECT_EQ(site::gs().InputRow, 502);
    in.AddPoint(9);   // refused: no slot is left
    EXPECT_EQ(site::gs().InputRow, 502);
    EXPECT_EQ(site::gs().AreaPickList[501], "    8");
    EXPECT_EQ(listLines(in.List3).back(), "    8|K8             ");
}

// The first page typed as a surveyor types it, then 計算開始: what is no whole page is
// refused naming the box and nothing is calculated; a page typed full-width is taken as
// its ASCII reading.
TEST_F(AreaProgram, ATypedPageThatIsNoWholeNumberIsRefusedNamingTheBox)
{
    registerPoints();
    putLines("Parcelmaker.dat", {kBanner, "作業名 ： 面積作業", "D00,    1,四角           ,1,", "B01,    5,K5             ,",
                                 "B01,    8,K8             ,", "B01,    9,K9             ,", "B01,   10,K10            ,",
                                 "D99,"});
    stepPanel().cmdKeisan_Click();
    parcel::forms::frmAreaKeisanPage* settings = frame->settingsWindow();
    ASSERT_NE(settings, nullptr);
    for (const char* typed : {"3,5", "3a", "3.5", "１ｅ２"}) {
        SCOPED_TRACE(typed);
        keyboard::clickInto(settings->txtPage);
        keyboard::retypeInto(settings->txtPage, typed);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("「計算書のページ」"));
        QTest::mouseClick(settings->cmdKeisan, Qt::LeftButton);
        EXPECT_EQ(dialogs->records().size(), 1u);
        EXPECT_EQ(frame->resultList(), nullptr);
        EXPECT_FALSE(std::filesystem::exists(siteFolder() / "Area.txt"));
        EXPECT_TRUE(keyboard::hasFocus(settings->txtPage));
    }
    keyboard::retypeInto(settings->txtPage, "１２");
    QTest::mouseClick(settings->cmdKeisan, Qt::LeftButton);
    ASSERT_NE(frame->resultList(), nullptr);
    EXPECT_THAT(frame->resultList()->lines(), Contains(" 計算が正常に終了しました。"));
    EXPECT_THAT(lines("Area.txt"), Contains(std::string(100, ' ') + "Page  12"));
}

TEST_F(AreaProgram, DataErrorIsShownWithTheResultList)
{
    registerPoints();
    putLines("Parcelmaker.dat", {kBanner, "作業名 ： 面積作業", "D00,    1,空き           ,1,", "B01,    5,K5             ,",
                                 "B01,    6,               ,", "B01,    9,K9             ,", "D99,"});
    ScopedDialogs dialogs;
    stepPanel().cmdKeisan_Click();
    dialogs->expectMessage(Answer::OK, "座標面積計算", "データエラー 計算結果を参照してください。");
    frame->settingsWindow()->cmdKeisan_Click();
    EXPECT_EQ(site::gs().AbortFlag, 1);
    ASSERT_NE(frame->resultList(), nullptr);
    EXPECT_THAT(frame->resultList()->lines(), Contains("空き 登録No[ 6 ]は"));
    EXPECT_THAT(frame->resultList()->lines(), Contains(std::string(14, ' ') + "座標 File に登録されていません。"));
}

// A boundary point cut short by a hand edit ("B01,") is refused with the common box naming
// the file and line; it used to read as point 0 and take the next point's line with it.
TEST_F(AreaProgram, APointRowCutShortIsRefusedNamingFileAndLine)
{
    registerPoints();
    putLines("Parcelmaker.dat", {kBanner, "作業名 ： 面積作業", "D00,    1,四角           ,1,", "B01,    5,K5             ,",
                                 "B01,", "B01,    9,K9             ,", "B01,   10,K10            ,", "D99,"});
    const auto file = siteFolder() / parcel::AreaRecordFileName;
    ScopedDialogs dialogs;
    stepPanel().cmdKeisan_Click();
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("Parcelmaker.dat の 5 行目を読めません。（項目が 4 個のはずが 2 個です）"));
    frame->settingsWindow()->cmdKeisan_Click();
    // No area of the damaged parcel is recorded (a run-time fault keeps the records of
    // the parcels before it, here none).
    EXPECT_EQ(testing_support::fileBytes(file).find(text::toCp932("四角")), std::string::npos);
    EXPECT_EQ(site::gs().AbortFlag, 1);
}

// A corner row whose commas became tabs (a spreadsheet's text export) is refused naming
// file and line: the corner was once passed over as an unknown record and the 10 m
// square given as 50 m² without a word. No book and no area record is written.
TEST_F(AreaProgram, ACornerRowWithTabsForCommasIsRefusedNamingFileAndLine)
{
    registerPoints();
    putLines("Parcelmaker.dat", {kBanner, "作業名 ： 面積作業", "D00,    1,四角           ,1,", "B01,    5,K5             ,",
                                 "B01\t    8\tK8             \t", "B01,    9,K9             ,", "B01,   10,K10            ,",
                                 "D99,"});
    const auto file = siteFolder() / parcel::AreaRecordFileName;
    ScopedDialogs dialogs;
    stepPanel().cmdKeisan_Click();
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ",
                           HasSubstr("Parcelmaker.dat の 5 行目を読めません。（カンマのはずの所にタブがあります）"));
    frame->settingsWindow()->cmdKeisan_Click();
    dialogs->verifyAllUsed();
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_EQ(testing_support::fileBytes(file).find(text::toCp932("四角")), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(siteFolder() / parcel::bas_ZArea_Keisan::BookFileName));
}

TEST_F(AreaProgram, AFullDiskIsNamedAndThePreviousAreaRecordsStay)
{
    registerPoints();
    putLines("Parcelmaker.dat", {kBanner, "作業名 ： 面積作業", "D00,    1,四角           ,1,", "B01,    5,K5             ,",
                                 "B01,    8,K8             ,", "B01,    9,K9             ,", "B01,   10,K10            ,",
                                 "D99,"});
    const auto file = siteFolder() / parcel::AreaRecordFileName;
    parcel::writeAreaRun(file, {{"前回", "", 7, 0, 0}});
    const std::string before = testing_support::fileBytes(file);
    ScopedDialogs dialogs;
    stepPanel().cmdKeisan_Click();
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", "ｴﾗｰ番号  61  ｴﾗｰが発生しました。\n\nディスクの空き容量が不足しています。");
    {
        // Room for less than one record.
        testing_support::FileSizeLimit full(parcel::AreaRecordBytes);
        frame->settingsWindow()->cmdKeisan_Click();
    }
    EXPECT_EQ(testing_support::fileBytes(file), before);
    EXPECT_EQ(site::gs().AbortFlag, 1);
}

// The two books and Area.sav belong to one run: a disk that fills at any of them, whatever
// room it leaves, keeps the three of the run before, with the one full-disk box; room for
// the largest gives the three of the new run.
TEST_F(AreaProgram, AFullDiskAtAnyFreeSizeLeavesTheBooksAndRecordsAllOldOrAllNew)
{
    registerPoints();
    const std::vector<std::string> outputs{parcel::bas_ZArea_Keisan::BookFileName,
                                           parcel::bas_ZArea_Keisan::SummaryFileName, parcel::AreaRecordFileName};
    const auto state = [&] {
        std::map<std::string, std::string> m;
        for (const auto& f : outputs)
            m[f] = testing_support::fileBytes(siteFolder() / f);
        return m;
    };
    const auto put = [&](const std::map<std::string, std::string>& m) {
        for (const auto& [f, bytes] : m) {
            std::filesystem::remove(siteFolder() / f);
            testing_support::putBytes(siteFolder() / f, bytes);
        }
    };
    ScopedDialogs dialogs;
    putLines("Parcelmaker.dat", {kBanner, "作業名 ： 面積作業", "D00,    1,前回           ,1,", "B01,    5,K5             ,",
                                 "B01,    8,K8             ,", "B01,    9,K9             ,", "B01,   10,K10            ,",
                                 "D99,"});
    stepPanel().cmdKeisan_Click();
    frame->settingsWindow()->cmdKeisan_Click();
    ASSERT_EQ(site::gs().AbortFlag, 0);
    const std::map<std::string, std::string> before = state();
    // The new run has a second parcel: every output grows.
    putLines("Parcelmaker.dat", {kBanner, "作業名 ： 面積作業", "D00,    1,四角           ,1,", "B01,    5,K5             ,",
                                 "B01,    8,K8             ,", "B01,    9,K9             ,", "B01,   10,K10            ,",
                                 "D99,", "D00,    2,三角           ,1,", "B01,    5,K5             ,", "B01,    9,K9             ,",
                                 "B01,   10,K10            ,", "D99,"});
    frame->settingsWindow()->cmdKeisan_Click();
    ASSERT_EQ(site::gs().AbortFlag, 0);
    const std::map<std::string, std::string> after = state();
    size_t largest = 0;
    for (const auto& f : outputs) {
        ASSERT_NE(before.at(f), after.at(f)) << f;
        largest = std::max(largest, after.at(f).size());
    }
    // Just below and at each new file's size, so that each in turn is the first that does
    // not fit, and room for all.
    std::vector<rlim_t> limits{1};
    for (const auto& f : outputs) {
        limits.push_back(after.at(f).size() - 1);
        limits.push_back(after.at(f).size());
    }
    limits.push_back(largest + 1);
    for (const rlim_t limit : limits) {
        SCOPED_TRACE(limit);
        put(before);
        const bool fits = limit >= largest;
        if (!fits)
            dialogs->expectMessage(Answer::OK, "ｴﾗｰ", "ｴﾗｰ番号  61  ｴﾗｰが発生しました。\n\nディスクの空き容量が不足しています。");
        {
            testing_support::FileSizeLimit full(limit);
            frame->settingsWindow()->cmdKeisan_Click();
        }
        dialogs->verifyAllUsed();
        EXPECT_EQ(site::gs().AbortFlag, fits ? 0 : 1);
        EXPECT_EQ(state(), fits ? after : before);
    }
}

// On a real disk that fills up the three files count together, as on a surveyor's full USB
// stick: whichever is written last does not fit, and the books before it stay those of the
// run before beside the old Area.sav; a disk with room for all takes the three new ones.
TEST_F(AreaProgram, ASmallDiskFillingAtAnyFileLeavesTheBooksAndRecordsAllOldOrAllNew)
{
    registerPoints();
    const std::vector<std::string> outputs{parcel::bas_ZArea_Keisan::BookFileName,
                                           parcel::bas_ZArea_Keisan::SummaryFileName, parcel::AreaRecordFileName};
    const auto state = [&] {
        std::map<std::string, std::string> m;
        for (const auto& f : outputs)
            m[f] = testing_support::fileBytes(siteFolder() / f);
        return m;
    };
    ScopedDialogs dialogs;
    putLines("Parcelmaker.dat", {kBanner, "作業名 ： 面積作業", "D00,    1,前回           ,1,", "B01,    5,K5             ,",
                                 "B01,    8,K8             ,", "B01,    9,K9             ,", "B01,   10,K10            ,",
                                 "D99,"});
    stepPanel().cmdKeisan_Click();
    frame->settingsWindow()->cmdKeisan_Click();
    ASSERT_EQ(site::gs().AbortFlag, 0);
    const std::map<std::string, std::string> before = state();
    std::vector<std::string> parcels{kBanner, "作業名 ： 面積作業"};
    for (int i = 1; i <= 60; ++i)
        parcels.insert(parcels.end(), {"D00," + std::string(5 - std::to_string(i).size(), ' ') + std::to_string(i) +
                                           ",P" + std::to_string(i) + std::string(14 - std::to_string(i).size(), ' ') +
                                           ",1,",
                                       "B01,    5,K5             ,", "B01,    8,K8             ,",
                                       "B01,    9,K9             ,", "B01,   10,K10            ,", "D99,"});
    putLines("Parcelmaker.dat", parcels);
    const auto beforeParcels = testing_support::treeState(siteFolder());
    frame->settingsWindow()->cmdKeisan_Click();
    ASSERT_EQ(site::gs().AbortFlag, 0);
    const std::map<std::string, std::string> after = state();
    std::vector<std::uintmax_t> sizes;
    for (const auto& f : outputs)
        sizes.push_back(after.at(f).size());
    for (const auto& [f, bytes] : before)
        testing_support::putBytes(siteFolder() / f, bytes);
    ASSERT_TRUE(testing_support::treeState(siteFolder()) == beforeParcels);
    for (const std::uintmax_t free : testing_support::fillingFreeSizes(sizes)) {
        SCOPED_TRACE(free);
        testing_support::SmallDisk disk(siteFolder(), free);
        if (!disk.available())
            GTEST_SKIP() << "this machine does not let a test mount a small disk";
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", "ｴﾗｰ番号  61  ｴﾗｰが発生しました。\n\nディスクの空き容量が不足しています。");
        frame->settingsWindow()->cmdKeisan_Click();
        dialogs->verifyAllUsed();
        EXPECT_EQ(site::gs().AbortFlag, 1);
        EXPECT_TRUE(testing_support::treeState(siteFolder()) == beforeParcels) << "all old";
    }
    testing_support::SmallDisk roomy(siteFolder(), 1 << 20);
    frame->settingsWindow()->cmdKeisan_Click();
    EXPECT_EQ(site::gs().AbortFlag, 0);
    EXPECT_EQ(state(), after);
}

TEST_F(AreaProgram, QuickGridFromTheMenuLeavesTheStepsWindowsOpen)
{
    stepPanel().cmdData_Click();
    ASSERT_NE(frame->parcelMenu(), nullptr);
    frame->Nasi_Click();
    EXPECT_EQ(frame->stepPanel(), nullptr);
    EXPECT_NE(frame->quickGrid(), nullptr);
    EXPECT_NE(frame->parcelMenu(), nullptr);
}

TEST_F(AreaProgram, StepEndClosesTheProgram)
{
    stepPanel().cmdEnd_Click();
    EXPECT_FALSE(frame->isLoaded());
}

TEST_F(AreaProgram, ToolbarStartsThePointFileProgram)
{
    ScopedLauncher launcher;
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", HasSubstr("Pointregistry"));
    frame->Toolbar1_ButtonClick();
}

}  // namespace
}  // namespace zv::area
