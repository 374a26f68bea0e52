// The area-calculation data window as a surveyor runs it from the main window: block and
// parcel numbers typed, a category chosen, the corners picked in the plot, each parcel
// appended to the site's parcel file.
#include "FaultInjection.h"
#include "frmGR_Kukaku.h"
#include "frmL_AreaData.h"
#include "InstalledSite.h"
#include "parcel/AreaRecords.h"
#include "parcel/forms/frmAreaKeisanPage.h"
#include "plot/PlotGeometry.h"
#include "ProgramSiteFixture.h"
#include "RefusedEntries.h"
#include "site/Globals.h"
#include "SitePoints.h"
#include "TempFolder.h"
#include "text/LegacyText.h"
#include "ui/PictureBox.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::replotting {
namespace {

using ::testing::ElementsAre;
using ui::Answer;
using ui::testing::ScopedDialogs;

const char* const kBanner = "            ※※  座標面積計算 データ作成  ※※           [ Parcelmaker.dat ]";

class AreaDataWindow : public testing_support::ProgramSiteFixture<frmGR_Kukaku> {
protected:
    AreaDataWindow() : ProgramSiteFixture(9, "区画整理作業") {}
    frmGR_Kukaku& main() { return *frame; }
    void pick(int no)
    {
        const auto& e = main().points.at(static_cast<size_t>(no - 1));
        const plot::PicturePoint p = plot::toPicture(main().map, main().AxisMode, e.X, e.Y);
        main().Picture1_MouseMove(0, 0, p.x, p.y);
        main().Picture1_MouseDown(1, 0, p.x, p.y);
        main().Picture1_MouseUp(1, 0, p.x, p.y);
    }
    frmL_AreaData* open()
    {
        testing_support::putSitePoints({{1, "K1", 0, 0}, {2, "K2", 0, 20}, {3, "K3", 20, 20}, {4, "K4", 20, 0}});
        main().cmdHyouzi_Click();
        main().K_AreaData->trigger();
        return main().areaDataWindow();
    }
    // The window opened with the corners 1, 2 and 3 picked, and made active for typing.
    frmL_AreaData* openOnThreeCorners()
    {
        frmL_AreaData* w = open();
        if (w) {
            for (int no : {1, 2, 3})
                pick(no);
            w->activateWindow();
        }
        return w;
    }
    // A button clicked with the mouse, as the surveyor leaves a box for it.
    static void click(QPushButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
    }
    void write(frmL_AreaData* w, const char* block, const char* parcelNo, const char* category,
               std::initializer_list<int> picks)
    {
        w->txtTiban->setText(block);
        w->txtEdaban->setText(parcelNo);
        w->Combo1->setEditText(QString::fromUtf8(category));
        for (int no : picks) pick(no);
        w->cmdWrite_Click();
    }
};

TEST_F(AreaDataWindow, AppendsParcelsNumberedFromOneWithoutTheRepeatedFirstPoint)
{
    frmL_AreaData* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(site::gs().PlotTool, 125);
    EXPECT_TRUE(w->Option2->isChecked());
    write(w, "12", "", "宅地", {1, 2, 3, 4, 1});
    write(w, "12", "3", "    ", {2, 3, 4});
    // A file that did not exist gets its title lines, though the window adds by default.
    EXPECT_THAT(lines("Parcelmaker.dat"),
                ElementsAre(kBanner, "作業名 ： 区画整理作業", "D00,    1,12             ,1,宅地",
                            "B01,    1,K1             ,", "B01,    2,K2             ,", "B01,    3,K3             ,",
                            "B01,    4,K4             ,", "D99,", "D00,    2,12-3           ,1,",
                            "B01,    2,K2             ,", "B01,    3,K3             ,", "B01,    4,K4             ,",
                            "D99,"));
    EXPECT_TRUE(w->txtTiban->text().isEmpty());
    EXPECT_EQ(w->List1->count(), 0);

    // Reopened, the window numbers from 1 again and adds no title lines.
    w->cmdEND_Click();
    EXPECT_EQ(site::gs().PlotTool, 0);
    main().K_AreaData->trigger();
    w = main().areaDataWindow();
    write(w, "7", "", "", {});
    const auto all = lines("Parcelmaker.dat");
    ASSERT_EQ(all.size(), 15u);
    EXPECT_EQ(all[13], "D00,    1,7              ,1,");
    EXPECT_EQ(all[14], "D99,");
}

// The block and parcel numbers and the category go unquoted into the comma-separated
// parcel file: one typed with a comma or a character the file cannot hold is refused
// naming its box as 書き込み is clicked, and nothing is written.
TEST_F(AreaDataWindow, ATypedCommaOrACharacterTheFileCannotHoldIsRefusedNamingTheBox)
{
    namespace keyboard = ui::testing::keyboard;
    frmL_AreaData* w = openOnThreeCorners();
    ASSERT_NE(w, nullptr);
    entry_refusals::expectRefusedOnClick(
        w->cmdWrite,
        {{w->txtTiban, "12,3", "「街区No」に「,」は使えません", "12"},
         {w->txtEdaban, "𠮷", "「画地No」の「𠮷」は Shift-JIS にない文字"},
         {w->Combo1->lineEdit(), "宅,地", "「地目」に「,」は使えません"}},
        [&] { EXPECT_FALSE(std::filesystem::exists(siteFolder() / "Parcelmaker.dat")); });
    click(w->cmdWrite);
    EXPECT_EQ(lines("Parcelmaker.dat").at(2), "D00,    1,12             ,1,");
}

// The area records keep the land category in 15 bytes: the box takes no more than 15
// characters, and a full-width category wider than 15 bytes is refused naming 地目, so
// that the parcel file and the area records hold the category the surveyor saw.
TEST_F(AreaDataWindow, ACategoryIsHeldToTheFifteenBytesOfTheAreaRecords)
{
    namespace keyboard = ui::testing::keyboard;
    frmL_AreaData* w = openOnThreeCorners();
    ASSERT_NE(w, nullptr);
    keyboard::clickInto(w->txtTiban);
    keyboard::retypeInto(w->txtTiban, "7");
    QLineEdit* category = w->Combo1->lineEdit();
    ASSERT_NE(category, nullptr);
    keyboard::clickInto(category);
    keyboard::retypeInto(category, "公衆用道路予定地等");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー",
                               ::testing::AllOf(::testing::HasSubstr("「地目」の 「公衆用道路予定地等」 は長すぎて"),
                                                ::testing::HasSubstr("半角 15 文字（全角 7 文字）以内")));
        click(w->cmdWrite);
        dialogs->verifyAllUsed();
        EXPECT_TRUE(keyboard::hasFocus(category));
        EXPECT_FALSE(std::filesystem::exists(siteFolder() / "Parcelmaker.dat"));
    }
    keyboard::retypeInto(category, "ABCDEFGHIJKLMNOPQ");
    EXPECT_EQ(w->Combo1->currentText().toStdString(), "ABCDEFGHIJKLMNO");
    click(w->cmdWrite);
    EXPECT_EQ(lines("Parcelmaker.dat").at(2), "D00,    1,7              ,1,ABCDEFGHIJKLMNO");
    main().K_AreaKeisan->trigger();
    parcel::forms::frmAreaKeisanPage* settings = main().areaSettings();
    ASSERT_NE(settings, nullptr);
    click(settings->cmdKeisan);
    const std::vector<parcel::AreaRecord> records = parcel::readAreaRecords(siteFolder() / parcel::AreaRecordFileName);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].category, "ABCDEFGHIJKLMNO");
}

TEST_F(AreaDataWindow, NewFileAsksBeforeDeletingAndStartsWithTitles)
{
    frmL_AreaData* w = open();
    write(w, "1", "", "田", {1, 2, 3});
    std::filesystem::path area = siteFolder() / "Area.sav";
    { text::TextWriter(area).close(); }
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Cancel, "座標面積データ作成", "既存のデータが失われます。");
        w->Option1->click();
    }
    EXPECT_TRUE(std::filesystem::exists(area));
    write(w, "2", "", "畑", {1, 2, 3});
    auto all = lines("Parcelmaker.dat");
    ASSERT_EQ(all.size(), 14u);
    EXPECT_EQ(all[7], kBanner);   // the title lines again before the second parcel
    // OK: the parcels before and their areas stay until the first new parcel is written,
    // which replaces the file whole and takes the areas with it.
    const auto before = testing_support::treeState(siteFolder());
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "座標面積データ作成", "既存のデータが失われます。");
        w->Option1->click();
    }
    EXPECT_EQ(testing_support::treeState(siteFolder()), before);
    // A disk without room for the new file: one box, every file as it was, the parcel kept
    // for another try.
    {
        testing_support::SmallDisk disk(siteFolder(), 0);
        if (disk.available()) {
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("ディスクの空き容量が不足しています。"));
            write(w, "3", "", "畑", {1, 2, 3});
            dialogs->verifyAllUsed();
            EXPECT_EQ(testing_support::treeState(siteFolder()), before);
            EXPECT_EQ(w->txtTiban->text(), "3");
            w->cmdClear_Click();
        }
    }
    write(w, "3", "", "畑", {1, 2, 3});
    EXPECT_FALSE(std::filesystem::exists(area));
    all = lines("Parcelmaker.dat");
    ASSERT_EQ(all.size(), 7u);
    EXPECT_EQ(all[0], kBanner);
    EXPECT_EQ(all[2], "D00,    3,3              ,1,畑");
    // The parcels after it are added to the new file.
    write(w, "4", "", "畑", {1, 2, 3});
    all = lines("Parcelmaker.dat");
    ASSERT_EQ(all.size(), 12u);
    EXPECT_EQ(all[7], "D00,    4,4              ,1,畑");

    // No block number: nothing written.
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力データ", "街区Noを入力してください。");
        write(w, "", "1", "畑", {1, 2});
    }
    EXPECT_EQ(lines("Parcelmaker.dat").size(), 12u);
}

}  // namespace
}  // namespace zv::replotting

namespace zv::replotting {
namespace {

// The red lines of the window's picks (the trail from corner to corner and the pick line
// from the last corner to the pointer) go with the window, by its end button or by its
// close box: the plot shows no line that leads nowhere.
TEST_F(AreaDataWindow, ThePickLineGoesWithTheWindow)
{
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "the close box" : "終了");
        frmL_AreaData* w = open();
        ASSERT_NE(w, nullptr);
        pick(1);
        pick(2);
        main().Picture1_MouseMove(0, 0, 100, 100);
        ASSERT_FALSE(main().Picture1->overlay().empty());
        if (closeBox)
            w->close();
        else
            w->cmdEND_Click();
        EXPECT_FALSE(w->isVisible());
        EXPECT_TRUE(main().Picture1->overlay().empty());
        // The pointer moving on draws no line again.
        main().Picture1_MouseMove(0, 0, 200, 200);
        EXPECT_TRUE(main().Picture1->overlay().empty());
    }
}

}  // namespace
}  // namespace zv::replotting
