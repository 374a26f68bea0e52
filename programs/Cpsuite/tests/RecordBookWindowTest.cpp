// The record-book windows: the order picked with ranges and written to the order file,
// the menu of the specified order, and the book window in both orders.
#include "control/books/bas_T_Kibo.h"
#include "control/files/EccentricFiles.h"
#include "control/files/KnownPointData.h"
#include "control/files/KnownPointFiles.h"
#include "control/files/RecordBookFiles.h"
#include "control/files/ReducedObservations.h"
#include "FaultInjection.h"
#include "frmT_Kibo.h"
#include "frmT_KiboData.h"
#include "frmT_KiboDataIn.h"
#include "KiboOrder.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace zv::cpsuite {
namespace {

using site::gs;
namespace keyboard = ui::testing::keyboard;

// Each entry is one position of the order: a station name, the range marker, or an empty string
// for a position with nothing in it.
std::vector<std::string> positions(std::initializer_list<const char*> picks) {
    std::vector<std::string> p;
    for (const char* s : picks) p.push_back(s);
    return p;
}

// Puts a blank after each name, the last one too, so {"T1", "T2"} becomes "T1 T2 " and the
// expected texts need that final blank. Names are trimmed, so padding is not compared.
std::string joined(const std::vector<std::string>& names) {
    std::string s;
    for (const auto& n : names) s += text::trimmed(n) + " ";
    return s;
}

TEST(KiboOrderTest, RangesAreFilledInByCountingUp) {
    struct Case {
        std::vector<std::string> picks;
        const char* names;
    };
    // Counting works on the number at the end of the name, not on its characters: P-8 goes on to
    // P-9 and then P-10, gaining a digit. Names outside a range are taken as picked, repeats
    // included, and an empty position ends the order, so T7 after it is dropped.
    const Case cases[] = {
        {positions({"T1", kRangeMarker, "T4"}), "T1 T2 T3 T4 "},
        {positions({"T1", kRangeMarker, "T2"}), "T1 T2 "},
        {positions({"A", "T1", "A"}), "A T1 A "},
        {positions({"P-8", kRangeMarker, "P-11", "K1", kRangeMarker, "K3"}), "P-8 P-9 P-10 P-11 K1 K2 K3 "},
        {positions({"T1", "", "T7"}), "T1 "},
        // A station named like the marker is a marker.
        {positions({"T1", "連続ﾃﾞｰﾀ", "T3"}), "T1 T2 T3 "},
    };
    for (const auto& c : cases) {
        const OrderExpansion e = expandOrder(c.picks);
        EXPECT_FALSE(e.rangeNeverEnds);
        EXPECT_EQ(joined(e.names), c.names);
    }
}

TEST(KiboOrderTest, ARangeWithoutItsEndOrAtTheStartFails) {
    // Four ways to miss the end: counting up from T5 never meets T2, a marker in last place has no
    // end name, a second marker stands where the end name belongs, and AB has no number to count
    // up.
    for (const auto& picks : {positions({"T5", kRangeMarker, "T2"}), positions({"T1", kRangeMarker}),
                              positions({"T1", kRangeMarker, kRangeMarker, "T3"}), positions({"AB", kRangeMarker, "AC"})}) {
        const OrderExpansion e = expandOrder(picks);
        EXPECT_TRUE(e.rangeNeverEnds);
        // The expansion has to give up by itself; without a bound, counting up from T5 in search
        // of T2 would go on for ever.
        EXPECT_LE(e.names.size(), 30000u);
    }
    // A marker in first place has no name before it to count from. This case is raised as a
    // subscript error and not reported through rangeNeverEnds, so callers have to handle both.
    try {
        expandOrder(positions({kRangeMarker, "T3"}));
        ADD_FAILURE() << "no error";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::Subscript);
    }
}

// Heights and distance are the same in each sight, so the records differ only in their names and
// the tests can concentrate on order.
control::ReducedObservation sight(const char* station, const char* target) {
    control::ReducedObservation r;
    r.StationName = station;
    r.SightedName = target;
    r.InstrumentHeight = r.TargetHeight = 1.5;
    r.SlopeDistance = 100;
    r.Mark = " ";
    return r;
}

// Sets up a site with four stations, T1 to T4, whose sights are stored in that order, and lets the
// tests drive the windows by clicks. Message boxes are answered from a script and viewer starts
// are recorded, so a test can check which file would have been opened.
class RecordBookWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        site::resetState();
        gs().GenbaFolder = folder().string() + "/";
        // The surrounding blanks are deliberate test data: the windows show the name trimmed,
        // while the order file keeps it as it stands here.
        gs().WorkName = "  観測記簿 ";
        // T2 observes twice but must appear once in the station list and get one page in the book.
        control::writeReducedObservations(folder(), {sight("T1", "T2"), sight("T2", "T1"), sight("T2", "T3"),
                                                     sight("T3", "T2"), sight("T4", "T3")});
        write(control::kKnownPointDataFile, {"", "作業名 ： 試験", "    0,", "    0, Area =,  9", "    0,    m =,  0.999900",
                                             "    0,", "    0, 測点名",
                                             control::knownPointDataRow(1, {"1", "T1", 2000, 2000, 30, 0})});
        write(control::kMeanGeoidFile, {" 36.500,1"});
        write(control::kEccentricDistanceFile, {" ,"});
    }
    void TearDown() override {
        // Fails a test whose scripted message never appeared, so tests need not check each box
        // themselves.
        dialogs_->verifyAllUsed();
        site::resetState();
    }
    std::filesystem::path folder() const { return temp_.path(); }
    void write(const std::string& name, const std::vector<std::string>& lines) {
        text::atomicWriteLines(folder() / name, lines);
    }
    bool exists(const char* name) const { return text::findFile(folder(), name).has_value(); }
    std::vector<std::string> pageList() const { return text::readLines(folder() / control::kRecordBookPageList); }
    // Selecting an item in code is not a mouse click, so the click handler is called by hand. A
    // failed ASSERT leaves only this helper; the calling test goes on.
    void pick(frmT_KiboDataIn& w, const char* name) {
        const auto items = w.List2->findItems(ui::qs(name), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name;
        w.List2->setCurrentItem(items.front());
        w.List2_Click();
    }
    std::vector<std::string> listRows(QListWidget* list) const {
        std::vector<std::string> rows;
        for (int k = 0; k < list->count(); ++k) rows.push_back(list->item(k)->text().toStdString());
        return rows;
    }

    testing_support::TempFolder temp_;
    ui::testing::ScopedDialogs dialogs_;
    ui::testing::ScopedLauncher launcher_;
};

TEST_F(RecordBookWindowTest, PicksWithARangeAreWrittenNumberedWithTheEndLine) {
    frmT_KiboDataIn w;
    w.showModeless();
    EXPECT_EQ(w.txtSagyou->text().toStdString(), "観測記簿");
    EXPECT_EQ(w.txtFileMei->text().toStdString(), "T_KiboData.dat");
    EXPECT_FALSE(w.txtFileMei->isEnabled());
    // The file is headed with the site's work name: typing into the box changes nothing,
    // so what is written is what the box shows.
    keyboard::clickInto(w.txtSagyou);
    keyboard::type("Other");
    EXPECT_EQ(w.txtSagyou->text().toStdString(), "観測記簿");
    EXPECT_EQ(listRows(w.List2), (std::vector<std::string>{"T1", "T2", "T3", "T4"}));
    // Before the first pick, List1 holds guidance text instead of positions, so its row count says
    // nothing about how many names were picked.
    EXPECT_EQ(w.List1->item(3)->text().toStdString(), "右のリストから");
    pick(w, "T1");
    w.cmdSpace->click();
    // The marker button is off directly after a marker and comes back with the next name, which
    // keeps two markers from following each other.
    EXPECT_FALSE(w.cmdSpace->isEnabled());
    pick(w, "T4");
    EXPECT_TRUE(w.cmdSpace->isEnabled());
    // OrderNext is the 1-based number of the next free position: T1, the marker and T4 fill 1 to
    // 3, which leaves 4.
    EXPECT_EQ(w.OrderNext, 4);
    EXPECT_EQ(listRows(w.List1), (std::vector<std::string>{"T1", kRangeMarker, "T4"}));
    w.cmdWrite->click();
    EXPECT_FALSE(w.isLoaded());
    // Three picks become four rows because the range is expanded on writing. Names are padded to
    // ten characters, and the end line takes the number after the last name, here 5.
    EXPECT_EQ(text::readLines(folder() / control::kOrderDataFile),
              (std::vector<std::string>{"      ※※  観測記簿出力データ作成  ※※   [ T_KiboData.dat ]", "作業名 ：   観測記簿 ",
                                        "    0,", "    1, T1        ,", "    2, T2        ,", "    3, T3        ,",
                                        "    4, T4        ,", "    5,,** DATA END **"}));
}

TEST_F(RecordBookWindowTest, DeletingAndClearingPositions) {
    frmT_KiboDataIn w;
    w.showModeless();
    w.cmdOneClear->click();  // nothing to delete
    EXPECT_EQ(w.OrderNext, 1);
    for (const char* n : {"T1", "T2", "T3"}) pick(w, n);
    w.cmdOneClear->click();
    EXPECT_EQ(w.OrderNext, 3);
    // The list ends with the freed position.
    EXPECT_EQ(listRows(w.List1), (std::vector<std::string>{"T1", "T2", ""}));
    // Twenty picks on top of the two that are left, yet the list stops at 13 rows with a name in
    // the last one. Its length is therefore not the length of the order.
    for (int k = 0; k < 20; ++k) pick(w, "T4");
    EXPECT_EQ(w.List1->count(), 13);
    EXPECT_EQ(w.List1->item(12)->text().toStdString(), "T4");
    w.cmdAllClear->click();
    EXPECT_EQ(w.OrderNext, 1);
    // An emptied list goes back to ten rows, not to none; OrderNext is what tells that nothing is
    // picked.
    EXPECT_EQ(w.List1->count(), 10);
    // Option 9 shows the names in name order.
    w.cmdSorted->click();
    EXPECT_TRUE(w.fraSort->isVisible());
    // Choosing an option closes the sort frame and shows List3 in place of List2. The helper
    // pick() searches List2, so it does not follow this switch.
    w.Option9->click();
    EXPECT_FALSE(w.fraSort->isVisible());
    EXPECT_TRUE(w.List3->isVisible());
    EXPECT_FALSE(w.List2->isVisible());
}

TEST_F(RecordBookWindowTest, ARangeThatNeverEndsKeepsThePicksAndWritesNothing) {
    frmT_KiboDataIn w;
    w.showModeless();
    pick(w, "T4");
    w.cmdSpace->click();
    pick(w, "T1");
    dialogs_->expectMessage(ui::Answer::OK, "エラー", "連続データ前・後の測点名がおかしい ？\n\n再度入力してください。");
    w.cmdWrite->click();
    EXPECT_TRUE(w.isLoaded());
    // The window stays open with its three positions, so the order can be corrected without
    // picking it again.
    EXPECT_EQ(w.OrderNext, 4);
    EXPECT_FALSE(exists(control::kOrderDataFile));
    // A marker first: the common error box, nothing written.
    w.cmdAllClear->click();
    w.cmdSpace->click();
    pick(w, "T2");
    // This is the order for which expandOrder() throws instead of setting rangeNeverEnds, hence a
    // different box from the one above.
    dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ");
    w.cmdWrite->click();
    EXPECT_FALSE(exists(control::kOrderDataFile));
}

TEST_F(RecordBookWindowTest, NewOrderDataAsksBeforeTheOldFileGoes) {
    control::writeOrderData(folder(), "試験", {"T3"});
    frmT_KiboData menu;
    menu.showModeless();
    dialogs_->expectMessage(ui::Answer::Cancel, "観測記簿データ作成", "今までのデータが失われます。");
    menu.cmdData->click();
    EXPECT_TRUE(exists(control::kOrderDataFile));
    EXPECT_EQ(menu.entryWindow(), nullptr);
    dialogs_->expectMessage(ui::Answer::OK, "観測記簿データ作成");
    menu.cmdData->click();
    // The old file goes as soon as the question is answered with OK, before anything new is
    // written. Leaving the entry window after that leaves the site without order data.
    EXPECT_FALSE(exists(control::kOrderDataFile));
    ASSERT_NE(menu.entryWindow(), nullptr);
    // "ＣＡＮ" writes nothing.
    menu.entryWindow()->Command1->click();
    EXPECT_FALSE(exists(control::kOrderDataFile));
    // Another button closes an open entry window.
    menu.cmdData->click();
    // The order file is gone by now, so no question is scripted for this opening. QPointer turns
    // null when Qt destroys the window, which proves it was deleted and not merely hidden.
    QPointer<frmT_KiboDataIn> entry = menu.entryWindow();
    gs().ViewerPath = "/usr/bin/viewer";
    menu.cmdDataSyuusei->click();
    EXPECT_TRUE(entry.isNull());
    ASSERT_EQ(launcher_.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher_.recorder()->launches[0].arguments.back(), gs().GenbaFolder + "T_KiboData.dat");
}

TEST_F(RecordBookWindowTest, BookInHandbookOrderEnablesTheDisplayButton) {
    frmT_Kibo w;
    w.showModeless();
    EXPECT_EQ(w.txtSagyou->text().toStdString(), "観測記簿");
    // The buttons open up in stages: choosing the order enables the start button, and a finished
    // book enables the display button.
    EXPECT_FALSE(w.cmdKaisi->isEnabled());
    EXPECT_FALSE(w.cmdKekka->isEnabled());
    w.Option2->click();
    EXPECT_TRUE(w.cmdKaisi->isEnabled());
    // An old book marked read-only is replaced.
    write(control::bas_T_Kibo::kBookFile, {"old"});
    text::setReadOnly(folder() / control::bas_T_Kibo::kBookFile, true);
    dialogs_->expectMessage(ui::Answer::OK, "観測記簿", "**  作成 終了  **");
    w.cmdKaisi->click();
    EXPECT_TRUE(w.cmdKekka->isEnabled());
    // One row per station, made of the page number and the name padded to ten characters. T2 has
    // two sights but a single page.
    EXPECT_EQ(pageList(), (std::vector<std::string>{"1,T1        ,", "2,T2        ,", "3,T3        ,", "4,T4        ,"}));
    gs().ViewerPath = "/usr/bin/viewer";
    w.cmdKekka->click();
    struct stat st {};
    // This has to be an ASSERT: st starts zeroed, so after a failed stat() the test of the write
    // bits below would pass without looking at the file.
    ASSERT_EQ(stat((folder() / control::bas_T_Kibo::kBookFile).c_str(), &st), 0);
    // 0222 covers the write bits of owner, group and others; a zero result means none of them may
    // write the book.
    EXPECT_EQ(st.st_mode & 0222, 0u);
    ASSERT_EQ(launcher_.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher_.recorder()->launches[0].arguments.back(), gs().GenbaFolder + "T_Kibo.txt");
    // Made again, the read-only book is replaced.
    dialogs_->expectMessage(ui::Answer::OK, "観測記簿");
    w.cmdKaisi->click();
}

// The book and its page list of the run before stay, byte for byte and read-only, until a
// new pair replaces them: a missing input or a full disk at any free size shows one box.
TEST_F(RecordBookWindowTest, ABookThatCannotBeMadeLeavesTheBookAndPageListBefore) {
    frmT_Kibo w;
    w.showModeless();
    w.Option2->click();
    dialogs_->expectMessage(ui::Answer::OK, "観測記簿", "**  作成 終了  **");
    w.cmdKaisi->click();
    dialogs_->verifyAllUsed();
    // The bytes of a good pair serve twice: their sizes set the disk limits below, and their
    // contents are what the last run has to reproduce.
    const std::string book = testing_support::fileBytes(folder() / control::bas_T_Kibo::kBookFile);
    const std::string pages = testing_support::fileBytes(folder() / control::kRecordBookPageList);
    const std::string eccentric = testing_support::fileBytes(folder() / control::kEccentricDistanceFile);
    // The book has to be made writable before the old text can go in, and read-only again
    // afterwards, so that each case starts from the state a finished run leaves.
    const auto putOld = [&] {
        text::setReadOnly(folder() / control::bas_T_Kibo::kBookFile, false);
        write(control::bas_T_Kibo::kBookFile, {"old book"});
        text::setReadOnly(folder() / control::bas_T_Kibo::kBookFile, true);
        write(control::kRecordBookPageList, {"old pages"});
    };
    struct Case {
        const char* name;
        rlim_t sizeLimit;   // a full disk: no file grows past this (0: none)
        const char* box;
    };
    // The limits fall at the points where the outcome could change: nothing fits, the page list
    // fits exactly but the book does not, and the book lacks a single byte. The case without a
    // limit fails on a missing input instead.
    const Case cases[] = {
        {"no eccentric distances", 0, "ｴﾗｰ番号  53"},
        {"full disk, no room", 1, "ディスクの空き容量が不足しています。"},
        {"full disk, room for the page list", pages.size(), "ディスクの空き容量が不足しています。"},
        {"full disk, just short of the book", book.size() - 1, "ディスクの空き容量が不足しています。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        putOld();
        if (!c.sizeLimit) std::filesystem::remove(folder() / control::kEccentricDistanceFile);
        // Taken after the input is removed, so its absence counts as the expected state. Comparing
        // the whole folder also catches a leftover temporary file or a half-replaced pair.
        const auto before = testing_support::treeState(folder());
        dialogs_->expectMessage(ui::Answer::OK, ::testing::_, ::testing::HasSubstr(c.box));
        {
            // The limit exists only for the cases that have one and ends with this block, because
            // putting the eccentric file back below needs to write again.
            std::optional<testing_support::FileSizeLimit> full;
            if (c.sizeLimit) full.emplace(c.sizeLimit);
            w.cmdKaisi->click();
        }
        dialogs_->verifyAllUsed();
        EXPECT_EQ(gs().AbortFlag, 1);
        EXPECT_EQ(testing_support::treeState(folder()), before);
        testing_support::putBytes(folder() / control::kEccentricDistanceFile, eccentric);
    }
    // Room for both: the new pair replaces the old, read-only book too.
    putOld();
    dialogs_->expectMessage(ui::Answer::OK, "観測記簿", "**  作成 終了  **");
    {
        // The limit applies to each file, not to their sum, so the length of the book is enough
        // for both. One byte less failed in the last case above.
        testing_support::FileSizeLimit full(book.size());
        w.cmdKaisi->click();
    }
    EXPECT_EQ(testing_support::fileBytes(folder() / control::bas_T_Kibo::kBookFile), book);
    EXPECT_EQ(testing_support::fileBytes(folder() / control::kRecordBookPageList), pages);
}

TEST_F(RecordBookWindowTest, BookInSpecifiedOrderIsMadeFromTheMenu) {
    frmT_Kibo w;
    w.showModeless();
    w.Option1->click();
    ASSERT_NE(w.orderMenu(), nullptr);
    // In the specified order the book is started from the order menu's own button, so the start
    // button of this window stays off.
    EXPECT_FALSE(w.cmdKaisi->isEnabled());
    // Without order data the book fails: the common error box, no completion.
    dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("53"));
    w.orderMenu()->cmdKeisan->click();
    EXPECT_EQ(gs().AbortFlag, 1);
    EXPECT_FALSE(w.cmdKekka->isEnabled());
    // T9 has no observations and gets no page. The other two keep the picked order, T4 before T2,
    // and are numbered without a gap.
    control::writeOrderData(folder(), "試験", {"T4", "T2", "T9"});
    dialogs_->expectMessage(ui::Answer::OK, "観測記簿", "**  作成 終了  **");
    w.orderMenu()->cmdKeisan->click();
    EXPECT_TRUE(w.cmdKekka->isEnabled());
    // A finished book closes the menu, whereas the failed run above left it open to be used again.
    EXPECT_FALSE(w.orderMenu()->isLoaded());
    EXPECT_EQ(pageList(), (std::vector<std::string>{"1,T4        ,", "2,T2        ,"}));
    // The handbook order closes the menu.
    w.Option1->click();
    QPointer<frmT_KiboData> menu = w.orderMenu();
    w.Option2->click();
    EXPECT_TRUE(menu.isNull());
    EXPECT_EQ(w.cmdKaisi->text().toStdString(), "作成開始");
}

}  // namespace
}  // namespace zv::cpsuite
