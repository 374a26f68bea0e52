// The plane-system conversion entry window: the system choices and their origins, the
// question before the picker, the file it rewrites.
#include "EntryWindowFixture.h"
#include "forms/frmT_TrvLis.h"
#include "geodesy/forms/frmZoneswitch_Data.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

namespace zv::geodesy::forms {
namespace {

using ui::Answer;
using ui::testing::ScopedDialogs;

// Tests for a window that writes its whole file at once. show() opens the window and w() refers to
// the one now open. A successful write closes it, so a test that writes twice has to call show()
// again. Globals such as the area number must be set before show(), because the window takes its
// source system from them.
class ZoneswitchWindowTest : public zv::forms::testing::EntryWindowTest<frmZoneswitch_Data> {
protected:
    void SetUp() override {
        EntryWindowTest::SetUp();
        // The blanks around the name must not reach the box or the file.
        site::gs().WorkName = " W ";
    }
    // Chooses the list item of system n, as a click in the list does.
    static void choose(QComboBox* combo, int n) {
        // The lists hold systems 1 to 19 at positions 0 to 18, so system 13 is item 12.
        combo->setCurrentIndex(n - 1);
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is raised by hand to make the window react.
        emit combo->activated(n - 1);
    }
    // Despite sharing its name with this method, the namespace can still be used as
    // text::readLines in the tests: a name before :: is looked up among namespaces and types only.
    std::string text(const QLineEdit* box) const { return box->text().toStdString(); }
};

TEST_F(ZoneswitchWindowTest, SiteOfSystemNineShowsItsOriginAndNoTarget) {
    show();
    EXPECT_EQ(w().caption(), "座標系座標変換 データ作成");
    EXPECT_EQ(w().Width(), 6225);
    EXPECT_EQ(w().Height(), 7410);
    EXPECT_EQ(w().txtSagyou->toPlainText().toStdString(), "W");
    EXPECT_EQ(text(w().txtArea), "9");
    EXPECT_EQ(text(w().txtFileName), "Zoneswitch.dat");
    EXPECT_EQ(w().Combo1->currentText().toStdString(), "9");
    // Degrees are padded to three places, minutes and seconds to two, so the origins line up: 36
    // degrees becomes " 36° 0′ 0″".
    EXPECT_EQ(text(w().txtB1), " 36° 0′ 0″");
    EXPECT_EQ(text(w().txtL1), "139°50′ 0″");
    EXPECT_EQ(w().Combo2->currentText().toStdString(), "");
    EXPECT_EQ(text(w().txtB2), "");
    // 0 stands for "no target chosen yet", matching the empty second list and its empty origin
    // boxes.
    EXPECT_EQ(w().targetSystem(), 0);
    // These boxes show derived values; the user changes them only by way of the two lists.
    for (QWidget* box : {w().txtB1, w().txtL1, w().txtB2, w().txtL2, w().txtArea, w().txtFileName})
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
    ASSERT_EQ(w().Combo1->count(), 19);
    EXPECT_EQ(w().Combo1->itemText(0).toStdString(), " 1");
    EXPECT_EQ(w().Combo2->itemText(18).toStdString(), "19");
    // 17 is this window's number in the table of picker callers. A write removes the entry again.
    EXPECT_EQ(site::gs().TrvLisCaller, 17);
    EXPECT_EQ(site::gs().InputRow, 1);
}

TEST_F(ZoneswitchWindowTest, ChoosingSystemsShowsTheirOrigins) {
    show();
    choose(w().Combo1, 1);
    EXPECT_EQ(w().sourceSystem(), 1);
    EXPECT_EQ(text(w().txtB1), " 33° 0′ 0″");
    EXPECT_EQ(text(w().txtL1), "129°30′ 0″");
    choose(w().Combo2, 13);
    EXPECT_EQ(w().targetSystem(), 13);
    EXPECT_EQ(text(w().txtB2), " 44° 0′ 0″");
    EXPECT_EQ(text(w().txtL2), "144°15′ 0″");
    // Text typed without choosing an item changes nothing.
    w().Combo2->setEditText("5");
    // setEditText neither chooses an item nor leaves the box as a user would, so the target stays
    // at 13.
    EXPECT_EQ(w().targetSystem(), 13);
}

TEST_F(ZoneswitchWindowTest, ExampleBlockIsWrittenByteForByte) {
    show();
    // Only the target is chosen; the source remains the site's system 9.
    choose(w().Combo2, 10);
    type(1, 1, "P1");
    type(2, 1, "-123.456");
    type(3, 1, "45.6");
    w().cmdWrite->click();
    // Names fill ten columns and coordinates fifteen with three decimals, so the typed 45.6
    // becomes nine blanks and 45.600.
    const std::string expected = text::toCp932(
        ",         ※※  座標系座標変換 データ作成  ※※           [ Zoneswitch.dat ]\r\n"
        "作業名 ： W\r\n"
        "    0, AREA =,  9,   ---→   , 10,\r\n"
        "    0,\r\n"
        "    1, P1        ,       -123.456,         45.600,\r\n");
    EXPECT_EQ(text::readBytes(folder() / "Zoneswitch.dat"), expected);
    // A successful write closes the window and withdraws its entry from the picker's caller table.
    EXPECT_FALSE(w().isLoaded());
    EXPECT_EQ(::zv::forms::trvLisCallers().find(17), nullptr);
}

// The points typed as a tired surveyor types, with the input method on: what is no
// coordinate of its column, or a name the comma-separated file cannot hold, is refused
// naming the column and row and nothing is written; full-width digits are written as
// their ASCII reading.
TEST_F(ZoneswitchWindowTest, TypedPointsAreStoredAsTypedOrRefused) {
    show();
    choose(w().Combo2, 10);
    typeRow(w().SS1, 1, {"P1", "－１２３．４５６", "４５．６"});
    // These inputs would slip through a lenient number reader: "1e2" could pass as 100, "1-0" as 1
    // and "45.6y" as 45.6. Each must be refused as a whole. The write that follows expects the
    // values of row 1 to be in place again.
    expectTypedCellsRefused(w().SS1,
                            {{2, 1, "1841,468", "1 行目の「Ｘ(m)」の 「1841,468」 は数値として読めません"},
                             {3, 1, "1e2", "1 行目の「Ｙ(m)」の 「1e2」"},
                             {2, 1, "1-0", "1 行目の「Ｘ(m)」の 「1-0」"},
                             {3, 1, "45.6y", "1 行目の「Ｙ(m)」の 「45.6y」"},
                             {2, 1, "1000000", "1 行目の「Ｘ(m)」の 「1000000」 は入力できる範囲を外れています"},
                             {1, 1, "P,1", "1 行目の「測点名」に「,」は使えません"},
                             {1, 1, "𠮷", "1 行目の「測点名」の「𠮷」"}},
                            "Zoneswitch.dat");
    w().cmdWrite->click();
    const auto lines = text::readLines(folder() / "Zoneswitch.dat");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[4], "    1, P1        ,       -123.456,         45.600,");
}

// A system typed into a list rather than chosen from it is what the window shows, so it
// is what it writes: never the system chosen before, and what is no system number is
// refused naming the list.
TEST_F(ZoneswitchWindowTest, TypedSystemsAreWrittenAsShownOrRefused) {
    namespace keyboard = ui::testing::keyboard;
    show();
    // The combo boxes receive keys and focus only in an active window.
    QApplication::setActiveWindow(&w());
    // A valid target is chosen first, so that falling back to it would show up as a written file
    // with 10 in it.
    choose(w().Combo2, 10);
    for (const auto& [combo, typed, named] :
         {std::tuple{w().Combo2, "abc", "「変換座標系」の 「abc」 は数値として読めません"},
          std::tuple{w().Combo2, "25", "「変換座標系」の 「25」 は入力できる範囲を外れています"},
          std::tuple{w().Combo1, "9.5", "「元座標系」の 「9.5」"}}) {
        SCOPED_TRACE(typed);
        // The valid text is kept and typed back at the end of the round, so the next round has
        // just its own list to be refused for.
        const std::string before = combo->currentText().toStdString();
        keyboard::clickInto(combo);
        keyboard::retypeInto(combo, typed);
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr(named));
            w().cmdWrite->click();
        }
        EXPECT_TRUE(keyboard::hasFocus(combo));
        EXPECT_FALSE(std::filesystem::exists(folder() / "Zoneswitch.dat"));
        keyboard::retypeInto(combo, before);
    }
    keyboard::retypeInto(w().Combo1, "１１");
    // Clicking into the other list leaves the first one. That is the moment the typed full-width
    // 11 is taken over and its origin appears.
    keyboard::clickInto(w().Combo2);
    EXPECT_EQ(w().sourceSystem(), 11);
    EXPECT_EQ(text(w().txtB1), " 44° 0′ 0″");
    keyboard::retypeInto(w().Combo2, "9");
    // click() does not move the focus, so the target list is still being edited here. The write
    // has to read the text on display, 9, and not the earlier choice of 10.
    w().cmdWrite->click();
    EXPECT_EQ(text::readLines(folder() / "Zoneswitch.dat").at(2), "    0, AREA =, 11,   ---→   ,  9,");
}

TEST_F(ZoneswitchWindowTest, PointsEndAtTheFirstEmptyNameAndASecondWriteReplacesTheFile) {
    show();
    type(1, 1, "A");
    type(1, 2, "B");
    w().cmdWrite_Click();
    auto lines = text::readLines(folder() / "Zoneswitch.dat");
    // Four heading lines and the two points A and B.
    ASSERT_EQ(lines.size(), 6u);
    // Five columns for the number, a comma, a blank and ten columns for the name make the 17
    // characters compared.
    EXPECT_EQ(lines[5].substr(0, 17), "    2, B         ");

    // The first write closed the window, so it is opened anew with an empty grid.
    show();
    type(1, 1, "Z");
    w().cmdWrite_Click();
    lines = text::readLines(folder() / "Zoneswitch.dat");
    // Five lines, the heading and Z. Appending would have left A and B in the file.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[4], "    1, Z         ,               ,               ,");
}

// A row typed below the first row without a name, or coordinates without a name above
// named rows, are refused naming the row and the column; the file stays as it was.
TEST_F(ZoneswitchWindowTest, ARowLeftOutBelowTheFirstEmptyNameIsRefused) {
    // The column title is taken from the grid itself, so the expected message follows the heading
    // the user sees.
    const std::string name = "「" + show().SS1->colHeader(1) + "」が空欄です";
    // In the first case rows 1, 2 and 4 are filled, which makes row 3 the gap. In the second, row
    // 2 has coordinates without a name while row 3 is named. Both would lose points if the list
    // simply ended at the first empty name.
    expectGapsRefused([](frmZoneswitch_Data& w) { return w.SS1; },
                      {
                          {{{1, {"A", "1", "2"}}, {2, {"B"}}, {4, {"D"}}}, "3 行目の" + name},
                          {{{1, {"A"}}, {2, {"", "5", "6"}}, {3, {"C"}}}, "2 行目の" + name},
                      },
                      "Zoneswitch.dat");
}

TEST_F(ZoneswitchWindowTest, LocalSiteWithoutTargetWritesZeroForBoth) {
    // Set before show(), as the window derives its source system and origin from the area when it
    // opens.
    site::gs().AreaNo = 0;
    show();
    EXPECT_EQ(w().Combo1->currentText().toStdString(), "0");
    EXPECT_EQ(text(w().txtB1), "  0° 0′ 0″");
    EXPECT_EQ(text(w().txtL1), "  0° 0′ 0″");
    w().cmdWrite_Click();
    const auto lines = text::readLines(folder() / "Zoneswitch.dat");
    // The four heading lines alone: a grid without points may still be written. The target not
    // chosen goes out as 0.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], "    0, AREA =,  0,   ---→   ,  0,");
}

TEST_F(ZoneswitchWindowTest, PickerOpensWithoutQuestionOnTheSitesSystem) {
    // The site and the source list both stand at system 9, so the stored coordinates fit and there
    // is nothing to ask.
    writePoints({{1, "T1", 10.5, 20.25, 0, 0}}, 1);
    show();
    w().cmdTrvLis->click();   // a box here would fail the test
    ::zv::forms::frmT_TrvLis* picker = ::zv::forms::frmT_TrvLis::current();
    ASSERT_TRUE(picker && picker->isLoaded());
    EXPECT_NEAR(picker->Left(), 9300, 15);
    EXPECT_NEAR(picker->Top(), 1100, 15);
    // The row buttons are locked while the picker supplies points.
    EXPECT_FALSE(w().cmdTuika->isEnabled());
    picker->List1->setCurrentRow(0);
    picker->List1_Click();
    EXPECT_EQ(w().SS1->GetText(1, 1), "T1             ");
    EXPECT_EQ(w().SS1->GetText(2, 1), "10.500");
    EXPECT_EQ(w().SS1->GetText(3, 1), "20.250");
    w().cmdWrite_Click();
    // The picked name is longer in the grid than in the file, where it is fitted to ten columns.
    EXPECT_EQ(text::readLines(folder() / "Zoneswitch.dat").at(4), "    1, T1        ,         10.500,         20.250,");
    // The write closes the picker along with its window. The pointer is still used here, so the
    // test relies on the picker being unloaded, not destroyed.
    EXPECT_FALSE(picker->isLoaded());
}

TEST_F(ZoneswitchWindowTest, OtherSourceSystemAsksBeforeThePicker) {
    writePoints({{1, "T1", 0, 0, 0, 0}}, 1);
    show();
    // 10 differs from the site's system 9, so coordinates from the site's point file would belong
    // to another system than the one on display.
    choose(w().Combo1, 10);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::No, "座標ファイルより入力",
                               "現場フォルダの座標系と元座標系が違います。\n\n座標ファイルを使用しますか。？");
        w().cmdTrvLis_Click();
        EXPECT_EQ(dialogs->records().at(0).icon, ui::Icon::Exclamation);
        EXPECT_EQ(dialogs->records().at(0).buttons, ui::Buttons::YesNo);
    }
    // After No the picker stays closed, and the row buttons must not have been locked on the way.
    EXPECT_TRUE(::zv::forms::frmT_TrvLis::current() == nullptr || !::zv::forms::frmT_TrvLis::current()->isLoaded());
    EXPECT_TRUE(w().cmdTuika->isEnabled());

    ScopedDialogs dialogs;
    // Only the answer is given this time, since text, icon and buttons were checked in the first
    // round.
    dialogs->expectMessage(Answer::Yes);
    w().cmdTrvLis_Click();
    ASSERT_TRUE(::zv::forms::frmT_TrvLis::current() && ::zv::forms::frmT_TrvLis::current()->isLoaded());
    EXPECT_FALSE(w().cmdTuika->isEnabled());
}

// A source system typed that is no system is refused naming the list before the picker
// asks anything: never a question about, or a picker for, the system chosen before.
TEST_F(ZoneswitchWindowTest, ASourceSystemThatIsNoSystemIsRefusedBeforeThePicker) {
    namespace keyboard = ui::testing::keyboard;
    writePoints({{1, "T1", 0, 0, 0, 0}}, 1);
    // The two values catch two ways of using a stale choice: with the site's own system the picker
    // would open at once, with 10 the question about differing systems would appear. The cast
    // gives both elements the type int, which the braced list needs.
    for (const int chosenBefore : {static_cast<int>(site::gs().AreaNo), 10}) {
        SCOPED_TRACE(chosenBefore);
        show();
        QApplication::setActiveWindow(&w());
        choose(w().Combo1, chosenBefore);
        keyboard::clickInto(w().Combo1);
        keyboard::retypeInto(w().Combo1, "abc");
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr("「元座標系」の 「abc」 は数値として読めません"));
            w().cmdTrvLis->click();
        }
        // The refusal sends the focus back to the list it named.
        EXPECT_TRUE(keyboard::hasFocus(w().Combo1));
        EXPECT_TRUE(::zv::forms::frmT_TrvLis::current() == nullptr || !::zv::forms::frmT_TrvLis::current()->isLoaded());
        EXPECT_TRUE(w().cmdTuika->isEnabled());
        // Puts a valid system back before the next round opens its window.
        keyboard::retypeInto(w().Combo1, std::to_string(chosenBefore));
    }
}

TEST_F(ZoneswitchWindowTest, RowButtons) {
    show();
    type(1, 1, "A");
    type(1, 2, "B");
    site::gs().InputRow = 3;
    w().SS1->SetActiveCell(2, 1);
    // The row is inserted above A, which moves to row 2. InputRow stays at 3 and the cursor at
    // column 2 of row 1.
    w().cmdTuika->click();
    EXPECT_EQ(w().SS1->GetText(1, 1), "");
    EXPECT_EQ(w().SS1->GetText(1, 2), "A");
    EXPECT_EQ(site::gs().InputRow, 3);
    EXPECT_EQ(w().SS1->ActiveRow(), 1);
    EXPECT_EQ(w().SS1->ActiveCol(), 2);

    // Deleting the blank row brings A back up, lowers InputRow from 3 to 2 and returns the cursor
    // to the first column.
    w().cmdOneClear->click();
    EXPECT_EQ(w().SS1->GetText(1, 1), "A");
    EXPECT_EQ(site::gs().InputRow, 2);
    EXPECT_EQ(w().SS1->ActiveCol(), 1);

    w().cmdAllClear->click();
    EXPECT_EQ(w().SS1->GetText(1, 1), "");
    EXPECT_EQ(w().SS1->GetText(1, 2), "");
    EXPECT_EQ(site::gs().InputRow, 1);
}

TEST_F(ZoneswitchWindowTest, UnwritableFileShowsTheErrorBoxAndKeepsTheWindow) {
    show();
    // Redirected after show(), so the window opens normally and only the write finds no folder.
    site::gs().GenbaFolder = (folder() / "gone").string() + "/";
    type(1, 1, "A");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK);
    w().cmdWrite_Click();
    EXPECT_EQ(dialogs->records().at(0).icon, ui::Icon::Critical);
    // Unlike a successful write, a failed one leaves the window open with its points, so nothing
    // typed is lost.
    EXPECT_TRUE(w().isLoaded());
    EXPECT_EQ(w().SS1->GetText(1, 1), "A");
}

}  // namespace
}  // namespace zv::geodesy::forms
