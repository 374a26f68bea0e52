// The Parcelmaker program as a surveyor runs it: the parcel data menu at start, a new
// parcel set, parcels written from the point list, and the menu counting them.
#include "FaultInjection.h"
#include "MDIKakuti.h"
#include "parcel/forms/frmParcelmaker.h"
#include "parcel/forms/frmParcelmakerIn.h"
#include "plot/frmGR_Kakuti.h"
#include "plot/PointListPanel.h"
#include "ProgramSiteFixture.h"
#include "site/Globals.h"
#include "SitePoints.h"
#include "TestFiles.h"
#include "text/LegacyText.h"
#include "ui/PictureBox.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <tuple>

namespace zv::parcelmaker {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ui::Answer;
using ui::testing::ScopedDialogs;
namespace keyboard = ui::testing::keyboard;

const std::string kBanner = std::string(9, ' ') + "※※  画地データ作成  ※※       [ Parcelmaker.dat ]";

class ParcelmakerProgram : public testing_support::ProgramSiteFixture<MDIKakuti> {
protected:
    ParcelmakerProgram() : ProgramSiteFixture(9, "画地作業") {}

    void registerPoints(int count)
    {
        std::vector<testing_support::SitePoint> points;
        for (int i = 1; i <= count; ++i)
            points.push_back({i, "T" + std::to_string(i), i * 10.0, (i % 2) * 7.0});
        testing_support::putSitePoints(points);
    }
    parcel::forms::frmParcelmaker& menu() { return *frame->parcelMenu(); }
    parcel::forms::frmParcelmakerIn& entry()
    {
        EXPECT_NE(menu().entryWindow(), nullptr);
        return *menu().entryWindow();
    }
    // Adds points by clicking their lines in the point list (registration order).
    void listPick(const std::vector<int>& points)
    {
        entry().points->cmdList_Click();
        for (int p : points) {
            entry().points->List1->setCurrentRow(p - 1);
            entry().points->List1_Click();
        }
    }
    void write(const std::string& name, const std::string& category, bool closed, const std::vector<int>& points)
    {
        entry().txtKakutiMei->setText(QString::fromStdString(name));
        entry().txtKakutiMei_LostFocus();
        entry().Combo1->setCurrentText(QString::fromStdString(category));
        (closed ? entry().Option1 : entry().Option2)->setChecked(true);
        listPick(points);
        entry().cmdWrite_Click();
    }
};

TEST_F(ParcelmakerProgram, StartsWithTheMenu)
{
    ASSERT_TRUE(frame->isLoaded());
    EXPECT_EQ(frame->caption(), "画地データ作成  " + siteFolder().string() + "/");
    ASSERT_NE(frame->parcelMenu(), nullptr);
    EXPECT_TRUE(menu().isLoaded());
    EXPECT_EQ(menu().caption(), "画地データ作成");
    EXPECT_EQ(menu().txtWorkName->text().toStdString(), "画地作業");
    EXPECT_EQ(menu().txtFileName->text().toStdString(), "Parcelmaker.dat");
    EXPECT_EQ(menu().txtClosed->text().toStdString(), "0");
    menu().cmdEnd_Click();
    EXPECT_TRUE(frame->isLoaded());
}

// Enter in the name moves to the category with its text chosen, so that the category
// typed next replaces the one shown.
TEST_F(ParcelmakerProgram, EnterFromTheNameChoosesTheCategoryTextForTyping)
{
    registerPoints(3);
    ScopedDialogs dialogs;
    menu().cmdSinki_Click();
    entry().Combo1->setEditText("宅地");
    keyboard::clickInto(entry().txtKakutiMei);
    keyboard::enterInto(entry().txtKakutiMei, "abc");
    ASSERT_TRUE(keyboard::hasFocus(entry().Combo1));
    EXPECT_EQ(entry().Combo1->lineEdit()->selectedText().toStdString(), "宅地");
    keyboard::type("畑");
    EXPECT_EQ(entry().Combo1->currentText().toStdString(), "畑");
}

// The name and the category typed as a surveyor types them: a comma (an item more on the
// parcel's start line) and a character the file cannot hold are refused naming the field,
// as Enter leaves the name or 書き込み is clicked, and no parcel is written.
TEST_F(ParcelmakerProgram, ANameOrCategoryTheParcelFileCannotHoldIsRefused)
{
    registerPoints(4);
    ScopedDialogs dialogs;
    menu().cmdSinki_Click();
    const auto parcels = [this] { return std::filesystem::exists(siteFolder() / "Parcelmaker.dat") ? lines("Parcelmaker.dat").size() : 0u; };
    const std::size_t before = parcels();
    keyboard::clickInto(entry().txtKakutiMei);
    for (auto [typed, named] : {std::pair{"1,2", "「画地名」に「,」は使えません"}, {"𠮷", "「画地名」の「𠮷」"}}) {
        keyboard::retypeInto(entry().txtKakutiMei, typed);
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(named));
        keyboard::pressEnter();
        dialogs->verifyAllUsed();
        EXPECT_TRUE(keyboard::hasFocus(entry().txtKakutiMei)) << typed;
    }
    keyboard::retypeInto(entry().txtKakutiMei, "一番");
    keyboard::pressEnter();
    ASSERT_TRUE(keyboard::hasFocus(entry().Combo1));
    keyboard::retypeInto(entry().Combo1, "田,畑");
    entry().Option1->setChecked(true);
    listPick({1, 2, 3});
    dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("「地目」に「,」は使えません"));
    QTest::mouseClick(entry().cmdWrite, Qt::LeftButton);
    dialogs->verifyAllUsed();
    EXPECT_EQ(parcels(), before);
    keyboard::clickInto(entry().Combo1);
    keyboard::retypeInto(entry().Combo1, "田");
    QTest::mouseClick(entry().cmdWrite, Qt::LeftButton);
    dialogs->verifyAllUsed();
    EXPECT_GT(parcels(), before);
}

// Refused as 書き込み is clicked with the mouse, straight from the box being typed: a
// character the file cannot hold in the name or the category names its field and writes
// nothing. A name wider than its 15 columns is cut as the box is left, in the box, so
// that the name written is the one shown.
TEST_F(ParcelmakerProgram, AClickOnWriteRefusesWhatTheFileCannotHoldAndAWideNameIsCutInView)
{
    registerPoints(3);
    ScopedDialogs dialogs;
    menu().cmdSinki_Click();
    entry().activateWindow();
    QTest::mouseClick(entry().Option1, Qt::LeftButton);
    ASSERT_TRUE(entry().Option1->isChecked());
    for (auto [name, category, named] : {std::tuple{"𠮷田", "田", "「画地名」の「𠮷」"},
                                         {"一番", "𠮷地", "「地目」の「𠮷」"},
                                         {"一番", "畑,田", "「地目」に「,」は使えません"}}) {
        SCOPED_TRACE(name + std::string(" ") + category);
        // The box typed last is the one 書き込み is clicked from.
        keyboard::clickInto(entry().Combo1);
        keyboard::retypeInto(entry().Combo1, "田");
        keyboard::clickInto(entry().txtKakutiMei);
        keyboard::retypeInto(entry().txtKakutiMei, name);
        if (std::string(category) != "田") {
            keyboard::pressEnter();
            keyboard::retypeInto(entry().Combo1, category);
        }
        listPick({1, 2, 3});
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(named));
        QTest::mouseClick(entry().cmdWrite, Qt::LeftButton);
        dialogs->verifyAllUsed();
        EXPECT_FALSE(std::filesystem::exists(siteFolder() / "Parcelmaker.dat"));
        // The refused box has the focus back: emptied, it may be left again.
        keyboard::retypeInto(keyboard::focused(), "");
        entry().cmdCan_Click();
    }
    keyboard::clickInto(entry().Combo1);
    keyboard::retypeInto(entry().Combo1, "田");
    keyboard::clickInto(entry().txtKakutiMei);
    keyboard::retypeInto(entry().txtKakutiMei, "あいうえおかきくけこ");
    keyboard::pressEnter();
    EXPECT_EQ(entry().txtKakutiMei->text().toStdString(), "あいうえおかき ");
    listPick({1, 2});
    QTest::mouseClick(entry().cmdWrite, Qt::LeftButton);
    dialogs->verifyAllUsed();
    EXPECT_THAT(lines("Parcelmaker.dat"), ElementsAre(kBanner, "作業名 ： 画地作業", "D00,    1,あいうえおかき ,1,田",
                                                      "B01,    1,T1             ,", "B01,    2,T2             ,", "D99,"));
}

TEST_F(ParcelmakerProgram, NewSetWritesTheTitlesAndEachParcelAsABlock)
{
    registerPoints(9);
    ScopedDialogs dialogs;
    menu().cmdSinki_Click();
    EXPECT_FALSE(menu().isLoaded());
    ASSERT_NE(plot::frmGR_Kakuti::current(), nullptr);
    write("abc", " 田 ", true, {1, 2, 3, 4, 1});
    write("五文字の名", "[残地]", false, {1, 2, 3, 1});
    write("空", "", true, {});
    write("一点", "", true, {7});

    // After a write neither route type is chosen: the next parcel needs its own.
    dialogs->expectMessage(Answer::OK, "入力データ", "路線の種類を選択してください。");
    entry().txtKakutiMei->setText("名");
    entry().cmdWrite_Click();
    dialogs->expectMessage(Answer::OK, "入力データ", "画地名を入力してください。");
    entry().txtKakutiMei->setText("   ");
    entry().txtKakutiMei_LostFocus();
    EXPECT_EQ(entry().txtKakutiMei->text().toStdString(), "");
    entry().Option1->setChecked(true);
    entry().cmdWrite_Click();

    EXPECT_THAT(lines("Parcelmaker.dat"),
                ElementsAre(kBanner, "作業名 ： 画地作業", "D00,    1,abc            ,1,田",
                            "B01,    1,T1             ,", "B01,    2,T2             ,", "B01,    3,T3             ,",
                            "B01,    4,T4             ,", "D99,", "D00,    2,五文字の名     ,2,[残地]",
                            "B01,    1,T1             ,", "B01,    2,T2             ,", "B01,    3,T3             ,",
                            "D99,", "D00,    3,空             ,1,", "D99,", "D00,    4,一点           ,1,", "D99,"));

    // Back at the menu the parcels are counted; opening the entry again numbers anew.
    plot::frmGR_Kakuti* plot = plot::frmGR_Kakuti::current();
    entry().cmdEnd_Click();
    EXPECT_FALSE(plot->isLoaded());
    ASSERT_TRUE(menu().isLoaded());
    EXPECT_EQ(menu().txtClosed->text().toStdString(), "3");
    EXPECT_EQ(menu().txtOpen->text().toStdString(), "1");
    menu().cmdTuika_Click();
    write("次", "", true, {5, 6, 7});
    EXPECT_EQ(lines("Parcelmaker.dat").at(17), "D00,    1,次             ,1,");
}

TEST_F(ParcelmakerProgram, NewSetAsksBeforeTheOldParcelsGo)
{
    putLines("Parcelmaker.dat", {kBanner, "作業名 ： 画地作業", "D00,    1,古い           ,1,", "D99,"});
    registerPoints(1);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::Cancel, "画地データ作成", "今までの画地データが失われます。");
    menu().cmdSinki_Click();
    EXPECT_TRUE(std::filesystem::exists(siteFolder() / "Parcelmaker.dat"));
    EXPECT_EQ(menu().entryWindow(), nullptr);
    // OK: the parcels before stay until the first new parcel is written; an entry closed
    // without one leaves them as they were.
    const auto before = testing_support::treeState(siteFolder());
    dialogs->expectMessage(Answer::OK, "画地データ作成", "今までの画地データが失われます。");
    menu().cmdSinki_Click();
    EXPECT_NE(menu().entryWindow(), nullptr);
    EXPECT_EQ(testing_support::treeState(siteFolder()), before);
    entry().cmdEnd_Click();
    EXPECT_EQ(testing_support::treeState(siteFolder()), before);
    EXPECT_EQ(menu().txtClosed->text().toStdString(), "1");
}

// The plot beside the entry shows the parcels of the set being made: after "追 加 作 成"
// those of the file with it, after "新 規 作 成" none of the file's old ones (the file
// keeps them until the first new parcel replaces it), then what has been written.
TEST_F(ParcelmakerProgram, ANewSetsPlotShowsNoneOfTheOldParcels)
{
    putLines("Parcelmaker.dat", {kBanner, "作業名 ： 画地作業", "D00,    1,古い           ,1,", "B01,    1,T1             ,",
                                 "B01,    2,T2             ,", "B01,    3,T3             ,", "D99,"});
    registerPoints(4);
    menu().cmdEnd_Click();
    frame->parcelMenu()->showMenu();
    const auto labelled = [](const std::string& name) {
        const plot::frmGR_Kakuti* plot = plot::frmGR_Kakuti::current();
        EXPECT_TRUE(plot && plot->isLoaded());
        if (!plot)
            return false;
        for (const auto& p : plot->Picture1->primitives())
            if (p.kind == ui::PictureBox::Primitive::Kind::Text && text::trimmed(p.text) == name)
                return true;
        return false;
    };
    menu().cmdTuika_Click();
    EXPECT_TRUE(labelled("古い"));
    entry().cmdEnd_Click();

    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "画地データ作成", "今までの画地データが失われます。");
    menu().cmdSinki_Click();
    EXPECT_FALSE(labelled("古い"));
    plot::frmGR_Kakuti::current()->Toolbar1->click();   // 全体表示: drawn again, still none
    EXPECT_FALSE(labelled("古い"));
    EXPECT_TRUE(std::filesystem::exists(siteFolder() / "Parcelmaker.dat"));

    write("新", "", true, {2, 3, 4});
    plot::frmGR_Kakuti::current()->Toolbar1->click();
    EXPECT_TRUE(labelled("新"));
    EXPECT_FALSE(labelled("古い"));
}

// The first parcel of a new set replaces the file before whole: a disk without room for
// it leaves the parcels before with the one full-disk box and the parcel on the screen;
// with room the file holds the new set alone.
TEST_F(ParcelmakerProgram, ANewSetOnAFullDiskKeepsTheParcelsBefore)
{
    putLines("Parcelmaker.dat", {kBanner, "作業名 ： 画地作業", "D00,    1,古い           ,1,", "D99,"});
    registerPoints(4);
    menu().cmdEnd_Click();
    frame->parcelMenu()->showMenu();
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "画地データ作成", "今までの画地データが失われます。");
    menu().cmdSinki_Click();
    const auto before = testing_support::treeState(siteFolder());
    {
        testing_support::SmallDisk disk(siteFolder(), 0);
        if (!disk.available())
            GTEST_SKIP() << "this machine does not let a test mount a small disk";
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("ディスクの空き容量が不足しています。"));
        write("新", "", true, {1, 2, 3});
        dialogs->verifyAllUsed();
        EXPECT_EQ(testing_support::treeState(siteFolder()), before);
        EXPECT_EQ(entry().txtKakutiMei->text().toStdString(), "新" + std::string(13, ' '));
        EXPECT_EQ(entry().List3->count(), 3);
    }
    entry().cmdCan_Click();
    write("新", "", true, {1, 2, 3});
    write("次", "", true, {2, 3, 4});
    EXPECT_THAT(lines("Parcelmaker.dat"),
                ElementsAre(kBanner, "作業名 ： 画地作業", "D00,    1,新             ,1,", "B01,    1,T1             ,",
                            "B01,    2,T2             ,", "B01,    3,T3             ,", "D99,",
                            "D00,    2,次             ,1,", "B01,    2,T2             ,", "B01,    3,T3             ,",
                            "B01,    4,T4             ,", "D99,"));
}

TEST_F(ParcelmakerProgram, OpeningTheMenuEndsTheFilesLastLine)
{
    // A file from another tool without its last line break: the next block must still
    // start on a line of its own.
    testing_support::putBytes(siteFolder() / "Parcelmaker.dat", text::toCp932(kBanner + "\r\n作業名 ： 画地作業\nD00,    1,古い           ,2,\r\nD99,"));
    registerPoints(3);
    menu().cmdEnd_Click();
    frame->parcelMenu()->showMenu();
    EXPECT_EQ(menu().txtOpen->text().toStdString(), "1");
    menu().cmdTuika_Click();
    write("新", "", true, {1, 2, 3});
    const auto all = lines("Parcelmaker.dat");
    ASSERT_EQ(all.size(), 9u);
    EXPECT_EQ(all[3], "D99,");
    EXPECT_EQ(all[4], "D00,    1,新             ,1,");
}

// Opening the menu on a full disk: a file whose lines all end already is left alone
// without a box; one whose last line needs its end keeps its bytes, with the one box.
TEST_F(ParcelmakerProgram, OpeningTheMenuOnAFullDiskLeavesTheFileWhole)
{
    const std::string tidy = text::toCp932(kBanner + "\r\n作業名 ： 画地作業\r\nD00,    1,古い           ,2,\r\nD99,\r\n");
    for (const std::string& bytes : {tidy, tidy.substr(0, tidy.size() - 2)}) {
        const bool ended = bytes == tidy;
        SCOPED_TRACE(ended);
        testing_support::putBytes(siteFolder() / "Parcelmaker.dat", bytes);
        menu().cmdEnd_Click();
        testing_support::SmallDisk disk(siteFolder(), 0);
        if (!disk.available())
            GTEST_SKIP() << "this machine does not let a test mount a small disk";
        const auto before = testing_support::treeState(siteFolder());
        ScopedDialogs dialogs;
        if (!ended)
            dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("ディスクの空き容量が不足しています。"));
        frame->parcelMenu()->showMenu();
        dialogs->verifyAllUsed();
        EXPECT_EQ(testing_support::treeState(siteFolder()), before);
        EXPECT_EQ(menu().txtOpen->text().toStdString(), "1");
    }
}

}  // namespace
}  // namespace zv::parcelmaker
