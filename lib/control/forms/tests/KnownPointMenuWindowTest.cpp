// The known-point menus: which window each button opens, what it closes, and the build
// of the known-point data file with its messages.
#include "control/files/KnownPointData.h"
#include "control/files/KnownPointFiles.h"
#include "control/forms/frmT_Kititen.h"
#include "control/forms/frmT_KititenData.h"
#include "control/forms/frmT_KititenDataFile.h"
#include "control/forms/frmT_KititenDataIn.h"
#include "control/forms/frmT_KititenKeisan.h"
#include "control/forms/frmT_KititenM.h"
#include "control/forms/frmT_KititenST.h"
#include "FaultInjection.h"
#include "forms/frmT_TrvLis.h"
#include "KnownPointFixture.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "ui/Colors.h"
#include "ui/Controls.h"

#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

namespace zv::control::forms {
namespace {

using site::gs;
using testing::KnownPointWindowTest;
using ::testing::HasSubstr;

class KnownPointMenuTest : public KnownPointWindowTest {
protected:
    // menu_ is constructed with the fixture, before SetUp runs, but it is shown only after the
    // base class has reset the globals and set the site folder.
    void SetUp() override {
        KnownPointWindowTest::SetUp();
        menu_.showModeless();
    }
    frmT_Kititen menu_;
};

TEST_F(KnownPointMenuTest, CalculationsNeedTheEntryFile) {
    dialogs_->expectMessage(ui::Answer::OK, "既知点データ",
                            "既知点データがありません。\n\n「既知点データ作成」から実行してください。");
    // The box is opened and answered inside the click, so its expectation has to be queued before
    // it. The refusal shows in three places: the icon, AbortFlag and the calculation menu that was
    // never created.
    menu_.cmdKitiMi_Click();
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Exclamation);
    EXPECT_EQ(gs().AbortFlag, 1);
    EXPECT_EQ(menu_.calculationMenu(), nullptr);
    EXPECT_EQ(ui::backColor(menu_.SSPanel[2]), 0xFFFF00u);

    // The same menu object accepts the click once the entry file exists, so the check is made at
    // each click and not once when the menu opens.
    writeEntries(2);
    menu_.cmdKitiMi_Click();
    ASSERT_NE(menu_.calculationMenu(), nullptr);
    EXPECT_TRUE(menu_.calculationMenu()->isLoaded());
}

TEST_F(KnownPointMenuTest, EachButtonClosesTheWindowsOfTheOthers) {
    menu_.cmdKitiData_Click();
    ASSERT_NE(menu_.dataMenu(), nullptr);
    menu_.dataMenu()->cmdKitiData_Click();  // no entry file yet: no question
    // A QPointer turns null when its object is destroyed. That lets the test ask below whether the
    // windows were really deleted, where a plain pointer would dangle.
    QPointer<frmT_KititenData> data = menu_.dataMenu();
    QPointer<frmT_KititenDataIn> entry = data->entryWindow();
    ASSERT_FALSE(entry.isNull());
    // The point list is opened from the entry window on a folder with a one-point file. While the
    // list is up, the entry window's cmdTuika button is disabled.
    writePointFile("T1", 1, 2, 3);
    entry->cmdTrvLis->click();
    ASSERT_NE(::zv::forms::frmT_TrvLis::current(), nullptr);
    EXPECT_FALSE(entry->cmdTuika->isEnabled());

    // Opening the data file window has to take down the whole chain opened by the other button:
    // the data menu, its entry window and the point list.
    menu_.cmdKititenDataFile_Click();
    EXPECT_TRUE(data.isNull());
    EXPECT_TRUE(entry.isNull());
    // The list counts as closed either when it no longer exists or when it exists but is unloaded.
    // The null test comes first, so isLoaded() is not called on a null pointer.
    EXPECT_TRUE(::zv::forms::frmT_TrvLis::current() == nullptr || !::zv::forms::frmT_TrvLis::current()->isLoaded());
    ASSERT_NE(menu_.dataFileWindow(), nullptr);

    // The calculation menu opens only with an entry file, and none has been written so far in this
    // test.
    writeEntries(2);
    menu_.cmdKitiMi_Click();
    QPointer<frmT_KititenKeisan> keisan = menu_.calculationMenu();
    keisan->cmdKititenST_Click();
    QPointer<frmT_KititenST> st = keisan->stWindow();
    ASSERT_FALSE(st.isNull());
    // Ending the top menu must destroy the calculation menu and also the ST window opened from it,
    // two levels down.
    menu_.cmdEnd_Click();
    EXPECT_TRUE(keisan.isNull());
    EXPECT_TRUE(st.isNull());
    EXPECT_FALSE(menu_.isLoaded());
}

TEST_F(KnownPointMenuTest, DataMenuAsksBeforeDroppingTheEntryFile) {
    menu_.cmdKitiData_Click();
    frmT_KititenData* data = menu_.dataMenu();
    // The file is written after the data menu is open, so the question depends on the folder at
    // the time of the click.
    writeEntries(2);
    dialogs_->expectMessage(ui::Answer::Cancel, "既知点データ作成", "今までのデータが失われます。");
    data->cmdKitiData_Click();
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Exclamation);
    // Cancel leaves both sides untouched: the entry file stays and no entry window opens. The
    // second click answers OK and checks the reverse.
    EXPECT_TRUE(exists(control::kKnownPointEntryFile));
    EXPECT_EQ(data->entryWindow(), nullptr);
    EXPECT_EQ(ui::backColor(data->SSPanel[1]), 0xFF80FFu);

    dialogs_->expectMessage(ui::Answer::OK, "既知点データ作成", "今までのデータが失われます。");
    data->cmdKitiData_Click();
    EXPECT_FALSE(exists(control::kKnownPointEntryFile));
    ASSERT_NE(data->entryWindow(), nullptr);
    EXPECT_EQ(gs().TrvLisCaller, 11);
}

class KnownPointCalculationMenuTest : public KnownPointWindowTest {};

TEST_F(KnownPointCalculationMenuTest, LocalSystemOffersOnlyTheStCalculation) {
    // Area number 0 stands for the local system. It replaces the fixture's 9 before the menu is
    // constructed, so the buttons are enabled or disabled from the new value.
    gs().AreaNo = 0;
    frmT_KititenKeisan menu;
    menu.showModeless();
    EXPECT_TRUE(menu.cmdKititenST->isEnabled());
    EXPECT_FALSE(menu.cmdKititenM->isEnabled());
    EXPECT_FALSE(menu.cmdKititenGeoid->isEnabled());
}

TEST_F(KnownPointCalculationMenuTest, MoreThanHundredPointsOpenNoCalculation) {
    // 101 is the first count above the limit, and 100 below is the last one accepted. Both go
    // through the same open menu, so the rows are counted at each click.
    writeEntries(101);
    frmT_KititenKeisan menu;
    menu.showModeless();
    dialogs_->expectMessage(ui::Answer::OK, "既知点データ", "DATA OVER FLOW  既知点数  MAX = 100点");
    menu.cmdKititenM_Click();
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Critical);
    EXPECT_EQ(gs().AbortFlag, 1);
    EXPECT_EQ(menu.scaleWindow(), nullptr);

    writeEntries(100);
    menu.cmdKititenM_Click();
    ASSERT_NE(menu.scaleWindow(), nullptr);
    EXPECT_EQ(menu.scaleWindow()->List2->count(), 100);
    // Another calculation closes it.
    QPointer<frmT_KititenM> scale = menu.scaleWindow();
    // Each calculation replaces the one before: ST destroys the scale window, then the geoid
    // button destroys ST.
    menu.cmdKititenST_Click();
    EXPECT_TRUE(scale.isNull());
    EXPECT_EQ(ui::backColor(menu.SSPanel[1]), 0xFF80FFu);
    QPointer<frmT_KititenST> st = menu.stWindow();
    menu.cmdKititenGeoid_Click();
    EXPECT_TRUE(st.isNull());
    ASSERT_NE(menu.geoidWindow(), nullptr);
    EXPECT_EQ(menu.geoidWindow()->List2->count(), 100);
    EXPECT_EQ(ui::backColor(menu.SSPanel[3]), 0xFF80FFu);
}

class KnownPointDataFileTest : public KnownPointWindowTest {
protected:
    void SetUp() override {
        KnownPointWindowTest::SetUp();
        window_.showModeless();
    }
    frmT_KititenDataFile window_;
};

TEST_F(KnownPointDataFileTest, LocalSystemBuildsWithNeutralValues) {
    gs().AreaNo = 0;
    writeEntries(2);
    dialogs_->expectMessage(ui::Answer::OK, "既知点データファイル作成", "**  既知点データファイル作成 終了  **");
    // No scale or geoid calculation ran before this build. In the local system the build supplies
    // the neutral values itself, factor 1 and height 0, and writes them to the two mean value
    // files too.
    window_.cmdKitiData_Click();
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Information);
    const auto data = lines(control::kKnownPointDataFile);
    ASSERT_GE(data.size(), 9u);
    EXPECT_EQ(data[4], "    0,    m =,  1.000000");
    // Compared as raw bytes, so the leading blanks and the CR LF ending are checked as well as the
    // number.
    EXPECT_EQ(text::readBytes(folder() / control::kMeanScaleFactorFile), "  1.000000\r\n");
    EXPECT_EQ(text::readBytes(folder() / control::kMeanGeoidFile), "  0.000,1\r\n");
}

TEST_F(KnownPointDataFileTest, HundredAndOneRowsLeaveNoDataFile) {
    gs().AreaNo = 0;
    // The build with 100 rows succeeds and leaves a data file. The refused build with 101 must
    // therefore remove that earlier file, and not merely write none.
    writeEntries(100);
    dialogs_->expectMessage(ui::Answer::OK, "既知点データファイル作成", "**  既知点データファイル作成 終了  **");
    window_.cmdKitiData_Click();
    EXPECT_EQ(control::readKnownPointRows(folder()).size(), 100u);

    writeEntries(101);
    dialogs_->expectMessage(ui::Answer::OK, "既知点データ", "DATA OVER FLOW  既知点数  MAX = 100点");
    window_.cmdKitiData_Click();
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Critical);
    EXPECT_FALSE(exists(control::kKnownPointDataFile));
}

TEST_F(KnownPointDataFileTest, PlaneSystemNamesTheMissingCalculation) {
    struct Case {
        const char* present;   // the last file written before the build
        const char* text;
    };
    // The cases build on each other in one folder. With nothing there the entry file is missed,
    // with entries the scale factor is missed, and with both the geoid height is missed.
    const Case cases[] = {
        {nullptr, "既知点データがありません。\n\n「既知点データ作成」から実行してください。"},
        {control::kKnownPointEntryFile,
         "平均縮尺係数が計算されていません。\n\n「既知点に関する計算」、「平均縮尺係数の計算」\n\nを実行してください。"},
        {control::kMeanScaleFactorFile,
         "平均ジオイド高が計算されていません。\n\n「既知点に関する計算」、「平均ジオイド高の計算」\n\n を実行してください。"},
    };
    for (const Case& c : cases) {
        // A std::string must not be built from a null pointer, so the first case becomes an empty
        // name and writes no file.
        const std::string present = c.present ? c.present : "";
        if (present == control::kKnownPointEntryFile) writeEntries(2);
        if (present == control::kMeanScaleFactorFile) control::writeMeanScaleFactor(folder(), 0.99995);
        dialogs_->expectMessage(ui::Answer::OK, "既知点データファイル作成", c.text);
        window_.cmdKitiData_Click();
        EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Exclamation);
        EXPECT_FALSE(exists(control::kKnownPointDataFile));
    }
    EXPECT_EQ(ui::backColor(window_.SSPanel[1]), 0xFF80FFu);
}

// An entry file that ends on a part of the column heading closing its header was cut,
// not written without points: the build stops in the common box naming the file and the
// line where it ends, and the data file and the scale and geoid files of the build before
// stay as they were, in a plane system and in the local one.
TEST_F(KnownPointDataFileTest, EntriesCutInsideTheirHeaderAreTheCommonErrorAndWriteNothing) {
    for (const int areaNo : {9, 0}) {
        SCOPED_TRACE(areaNo);
        gs().AreaNo = static_cast<int16_t>(areaNo);
        writeEntries(2);
        control::writeMeanScaleFactor(folder(), 0.99995);
        text::atomicWriteLines(folder() / control::kMeanGeoidFile, {" 36.500,1"});
        dialogs_->expectMessage(ui::Answer::OK, "既知点データファイル作成", "**  既知点データファイル作成 終了  **");
        // This build succeeds, so there is a data file from before whose survival can be checked.
        window_.cmdKitiData_Click();
        const std::string entries = text::readBytes(folder() / control::kKnownPointEntryFile);
        // The entry file holds CP932 bytes, so the heading is converted to CP932 before it is
        // searched for.
        const size_t heading = entries.find(text::toCp932("    0, 測点名"));
        ASSERT_NE(heading, std::string::npos);
        // The 13 bytes are the searched text itself: four blanks, the 0, the comma and a blank
        // make 7, and three characters of two bytes make 6. The file thus ends right after the
        // first column name.
        text::atomicWrite(folder() / control::kKnownPointEntryFile, entries.substr(0, heading + 13));
        // Taken after the cut, so a difference later can only come from the refused build.
        const auto before = testing_support::treeState(folder());
        dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ", HasSubstr("T_Kititen.dat の 6 行目を読めません。（見出しの途中でファイルが終わっています）"));
        window_.cmdKitiData_Click();
        // Checked inside the loop, so a box that did not appear is reported for the area number
        // that missed it.
        dialogs_->verifyAllUsed();
        EXPECT_EQ(testing_support::treeState(folder()), before);
    }
}

TEST_F(KnownPointDataFileTest, LocalSystemWithoutEntryFileIsTheCommonError) {
    gs().AreaNo = 0;
    // Unlike a plane system, which names the step to run first, the local system reports a missing
    // entry file in the common error box. Only the error number label is matched, not the number.
    dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ", HasSubstr("ｴﾗｰ番号"));
    window_.cmdKitiData_Click();
    EXPECT_EQ(gs().AbortFlag, 1);
    EXPECT_FALSE(exists(control::kKnownPointDataFile));
}

}  // namespace
}  // namespace zv::control::forms
