// The traverse program's books list: which book each row opens, the books made read-only
// at every click, the listings written afresh, the result table, and the raw-data list
// and network diagram it opens and closes.
#include "control/books/bas_T_KansokuDataLis.h"
#include "control/books/bas_T_KititenDataLis.h"
#include "control/files/ReducedObservations.h"
#include "control/forms/frmTrvNet_toDXF.h"
#include "fieldbook/forms/frmT_NamaDataLis.h"
#include "frmI_KekkaLis.h"
#include "PolywalkFixture.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QComboBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

namespace zv::polywalk::tests {
namespace {

using ::testing::HasSubstr;
using site::gs;

// Only the names and the distance vary, so a listing test can tell two records apart by their
// distance alone. The station coordinates are left unset, and a test that needs them fills them in
// afterwards.
control::ReducedObservation sight(const char* station, const char* sighted, double distance)
{
    control::ReducedObservation r;
    r.StationName = station;
    r.InstrumentHeight = 1.45;
    r.SightedName = sighted;
    r.HorizontalAngle = 45.3010;
    r.VerticalAngle = 1.3020;
    r.TargetHeight = 1.6;
    r.SlopeDistance = distance;
    r.Mark = " ";
    return r;
}

// Holds one open books list for each test. Boxes are answered by the scripted dialogs and launches
// are recorded, so a test registers the box it expects before the click that shows it and reads
// the opened paths back through viewed().
class BooksListTest : public PolywalkTest {
protected:
    void SetUp() override
    {
        // The base resets the site state and sets the site folder, so the viewer path has to be
        // set after it.
        PolywalkTest::SetUp();
        gs().ViewerPath = "/usr/bin/viewer";
        list_ = std::make_unique<frmI_KekkaLis>();
        list_->showModeless();
    }
    void TearDown() override
    {
        // The window goes first, so that it is no longer alive when the base resets the site
        // state.
        list_.reset();
        PolywalkTest::TearDown();
    }

    // Clicks the row as the user does (row 1 to 17).
    void click(int row) { list_->List1->itemClicked(list_->List1->item(row - 1)); }
    std::vector<std::string> viewed() const
    {
        std::vector<std::string> paths;
        // The last argument of a launch is taken as the file it opens. Launches add up over the
        // whole test, so an expected list must name those of earlier clicks too.
        for (const auto& l : launcher_.recorder()->launches)
            paths.push_back(l.arguments.back());
        return paths;
    }
    std::string site(const std::string& name) const { return gs().GenbaFolder + name; }
    // Looks at the write bits of owner, group and others: mode 0644 leaves 0200 and is writable,
    // mode 0444 leaves 0. A missing file also gives false, so a false result alone does not prove
    // that the file exists.
    bool readOnly(const std::string& name) const
    {
        struct stat st {};
        return stat((folder() / name).c_str(), &st) == 0 && (st.st_mode & 0222) == 0;
    }

    ui::testing::ScopedDialogs dialogs_;
    ui::testing::ScopedLauncher launcher_;
    std::unique_ptr<frmI_KekkaLis> list_;
};

TEST_F(BooksListTest, TheListHoldsSeventeenRowsWithTwoSeparators)
{
    ASSERT_EQ(list_->List1->count(), 17);
    EXPECT_EQ(list_->List1->item(0)->text().toStdString(), " 1.既知点データリスト");
    EXPECT_EQ(list_->List1->item(5)->text().toStdString(), "");
    EXPECT_EQ(list_->List1->item(15)->text().toStdString(), "");
    EXPECT_EQ(list_->List1->item(16)->text().toStdString(), "15.基準点網図");
    EXPECT_EQ(list_->caption(), "トラバース測量");
}

TEST_F(BooksListTest, EveryClickMarksTheFinishedBooksThatExistReadOnly)
{
    // Eight of the nine books, a listing and another site file.
    const auto& books = frmI_KekkaLis::readOnlyBooks();
    ASSERT_EQ(books.size(), 9u);
    // Stops one short of the end, which leaves the last book missing for the check that a click
    // does not create it.
    for (size_t i = 0; i + 1 < books.size(); ++i)
        writeLines(books[i], {"book"});
    writeLines("T_KansokuData.txt", {"listing"});
    writeLines("I_Kyori.sav", {"1"});
    // Rows 6 and 16 are the blank separators, row 3 is a book: the marking has to happen whichever
    // kind of row is clicked.
    for (int row : {6, 16, 3}) {
        SCOPED_TRACE(row);
        // Lifts the marks of the round before, so that each click has to set them itself.
        for (size_t i = 0; i + 1 < books.size(); ++i)
            text::setReadOnly(folder() / books[i], false);
        click(row);
        for (size_t i = 0; i + 1 < books.size(); ++i)
            EXPECT_TRUE(readOnly(books[i])) << books[i];
        EXPECT_FALSE(exists(books.back().c_str())) << "a missing book is not made";
        EXPECT_FALSE(readOnly("T_KansokuData.txt"));
        EXPECT_FALSE(readOnly("I_Kyori.sav"));
    }
    // The separators open nothing; row 3 opens its book.
    EXPECT_EQ(viewed(), std::vector<std::string>{site("T_Syubo.txt")});
    EXPECT_EQ(list_->rawDataList(), nullptr);
    EXPECT_EQ(list_->networkDiagram(), nullptr);
}

// None of these books is written here, so the paths must be handed over without a look at the
// folder. The paths are compared once at the end, which checks the order and number of launches as
// well.
TEST_F(BooksListTest, EachBookRowHandsItsBookToTheViewerWhetherOrNotItExists)
{
    // Ten of the seventeen rows. Left out are the separators 6 and 16, and rows 1, 2, 5, 15 and
    // 17, which do more than pass on a book and have tests of their own.
    const std::pair<int, const char*> rows[] = {
        {3, "T_Syubo.txt"},           {4, "I_Zyuhuku.txt"},          {7, "T_KititenST_Keisan.txt"},
        {8, "T_KititenM_Keisan.txt"}, {9, "T_KititenGeoid_Keisan.txt"}, {10, "T_KititenTenken.txt"},
        {11, "I_Koutei.txt"},         {12, "I_Kyori.txt"},           {13, "PolywalkKeisan.txt"},
        {14, "Seika_ST.txt"}};
    std::vector<std::string> expected;
    for (const auto& [row, book] : rows) {
        click(row);
        expected.push_back(site(book));
    }
    EXPECT_EQ(viewed(), expected);
}

TEST_F(BooksListTest, WithoutAViewerTheDisplayErrorBoxIsShown)
{
    // Undoes the path that SetUp gave, the only thing that differs from an ordinary click on a
    // book row.
    gs().ViewerPath.clear();
    dialogs_->expectMessage(ui::Answer::OK, "表示エラー", HasSubstr("表示・出力ソフトが指定されていません。"));
    click(13);
    EXPECT_TRUE(viewed().empty());
}

TEST_F(BooksListTest, TheKnownPointListingIsWrittenAfreshAndShownReadOnly)
{
    knownPoints({{"K1", 1000, 2000, 10}, {"K2", 1100, 2000, 12}});
    writeLines(control::bas_T_KititenDataLis::kListFile, {"old"});
    // The earlier listing is read-only, as a previous click leaves it, so the click has to get
    // past the mark to replace the text.
    text::setReadOnly(folder() / control::bas_T_KititenDataLis::kListFile, true);
    click(1);
    const auto listing = lines(control::bas_T_KititenDataLis::kListFile);
    // The old file had one line; more than one shows that the listing was written again.
    ASSERT_GT(listing.size(), 1u);
    EXPECT_THAT(listing, testing::Contains(HasSubstr("K2")));
    EXPECT_TRUE(readOnly(control::bas_T_KititenDataLis::kListFile));
    EXPECT_EQ(viewed(), std::vector<std::string>{site(control::bas_T_KititenDataLis::kListFile)});

    // Without the data file: the common error box, nothing shown, and the listing before
    // stays as it was, read-only.
    std::filesystem::remove(folder() / control::kKnownPointDataFile);
    dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ");
    click(1);
    // Still the one launch of the first click.
    EXPECT_EQ(viewed().size(), 1u);
    EXPECT_TRUE(readOnly(control::bas_T_KititenDataLis::kListFile));
    // Compared with the lines read after the first click, so a run that emptied or half rewrote
    // the listing before failing would show.
    EXPECT_EQ(lines(control::bas_T_KititenDataLis::kListFile), listing);
    EXPECT_EQ(gs().AbortFlag, 1);
}

TEST_F(BooksListTest, TheObservationListingCarriesTheTraverseTitleAndFollowsTheRecords)
{
    knownPoints({{"K1", 1000, 2000, 10}});
    const char* listingFile = control::bas_T_KansokuDataLis::kListFile;
    control::writeReducedObservations(folder(), {sight("K1", "T1", 150.123)});
    click(5);
    auto listing = lines(listingFile);
    // Guards the fixed index below: the title is the fourth line, set in by 45 blanks.
    ASSERT_GT(listing.size(), 3u);
    EXPECT_EQ(listing[3], sp(45) + "トラバース測量 観測データリスト");
    EXPECT_THAT(listing, testing::Contains(HasSubstr("150.123")));
    EXPECT_TRUE(readOnly(listingFile));

    // The records change: the next click lists them, over the read-only listing.
    control::writeReducedObservations(folder(), {sight("K1", "T1", 88.5)});
    click(5);
    listing = lines(listingFile);
    // Distances are printed with three decimals, so 88.5 appears as 88.500.
    EXPECT_THAT(listing, testing::Contains(HasSubstr("88.500")));
    // The old distance must be gone, which shows that the listing is replaced and not added to.
    EXPECT_THAT(listing, testing::Not(testing::Contains(HasSubstr("150.123"))));
    EXPECT_TRUE(readOnly(listingFile));
    EXPECT_EQ(viewed(), (std::vector<std::string>{site(listingFile), site(listingFile)}));

    // Without the records: the common error box, nothing shown, and the listing is
    // read-only all the same.
    std::filesystem::remove(folder() / control::kReducedObservationFile);
    dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ");
    click(5);
    EXPECT_EQ(viewed().size(), 2u);
    // Only the mark is checked here; unlike in the known-point test, the text is not compared.
    EXPECT_TRUE(readOnly(listingFile));
}

TEST_F(BooksListTest, TheResultTableIsShownReadOnlyAfterTheLineSpacingNote)
{
    writeLines("Kani_Seika_Keisen.txt", {"table"});
    dialogs_->expectMessage(ui::Answer::OK, "成果表", "成果表「出力」上の注意\n\n行の間隔を「通常間隔」にしてください。");
    click(15);
    EXPECT_TRUE(readOnly("Kani_Seika_Keisen.txt"));
    EXPECT_EQ(viewed(), std::vector<std::string>{site("Kani_Seika_Keisen.txt")});
    // Stops the test before back() would be called on an empty list of records. The icon is read
    // from the record because the expectation covers only answer, title and text.
    ASSERT_FALSE(dialogs_->records().empty());
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Exclamation);
}

TEST_F(BooksListTest, BothNikonAndTheStandardFormatShowTheSameRawFile)
{
    click(2);
    // Kept to compare with the window after the second click: the same address means that no new
    // one was opened.
    fieldbook::forms::frmT_NamaDataLis* raw = list_->rawDataList();
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->caption(), "観測生データリスト");
    EXPECT_EQ(raw->Combo1->count(), 8);
    for (const char* model : {"ﾆｺﾝ GF-300", "標準ﾌｫｰﾏｯﾄ(APA)"}) {
        // Selects the model by its text, so the test does not depend on the order of the eight
        // entries. The handler is then called by hand, and the two launches expected below are one
        // for each model.
        raw->Combo1->setCurrentIndex(raw->Combo1->findText(QString::fromStdString(model)));
        raw->Combo1_Click();
        EXPECT_EQ(gs().NamaModel, model);
    }
    EXPECT_EQ(viewed(), (std::vector<std::string>{site("Zv_TrvData.dat"), site("Zv_TrvData.dat")}));
    // A second click keeps the open list.
    click(2);
    EXPECT_EQ(list_->rawDataList(), raw);
}

TEST_F(BooksListTest, TheEndButtonClosesTheRawDataListAndTheNetworkDiagramWithTheList)
{
    knownPoints({{"K1", 1000, 2000, 10}, {"K2", 1100, 2000, 12}});
    // The same line seen from both ends. Its length of 100 agrees with the known points, whose X
    // values are 1000 and 1100.
    auto a = sight("K1", "K2", 100), b = sight("K2", "K1", 100);
    a.StationX = 1000, a.StationY = 2000, b.StationX = 1100, b.StationY = 2000;
    control::writeReducedObservations(folder(), {a, b});
    click(2);
    // The bare test site has no identity file for the work details: the window says so
    // and opens all the same.
    dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ");
    click(17);
    // A QPointer turns null when its window is deleted, so the checks after the close hold whether
    // the window is deleted or only unloaded.
    QPointer<fieldbook::forms::frmT_NamaDataLis> raw = list_->rawDataList();
    QPointer<control::forms::frmTrvNet_toDXF> net = list_->networkDiagram();
    ASSERT_TRUE(raw);
    ASSERT_TRUE(net);
    EXPECT_TRUE(net->isLoaded());
    list_->cmdEnd->click();
    // The test still owns the list after its end button, so it can be asked for its state.
    EXPECT_FALSE(list_->isLoaded());
    EXPECT_TRUE(raw.isNull() || !raw->isLoaded());
    EXPECT_TRUE(net.isNull() || !net->isLoaded());
}

}  // namespace
}  // namespace zv::polywalk::tests
