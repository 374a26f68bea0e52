// The grid editor of "KaniData.dat": the sections each write appends, the fixed-width
// rows, the refusals of what the file cannot carry, and closing (end line, a file with
// nothing but its head removed). The file it builds is read back by the adjustment's
// reader.
#include "control/files/SimpleNetworkFiles.h"
#include "frmKaniData.h"
#include "QuicknetFixture.h"
#include "text/Cp932.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::quicknet::tests {
namespace {

using ::testing::HasSubstr;

// Gives each test its own editor window, shown modeless on the site that QuicknetFixture sets up.
// The helpers work on whichever tab is current, so a test that types on another tab has to select
// it before typeRow().
class SimpleNetworkEditorTest : public QuicknetFixture {
protected:
    void SetUp() override
    {
        QuicknetFixture::SetUp();
        editor_ = std::make_unique<frmKaniData>();
        editor_->showModeless();
    }
    // The base fixture goes last, because unloading the window still uses its dialog script. A
    // window that the test already closed skips the question, since an expectation queued for it
    // would never be used.
    void TearDown() override
    {
        // The unique_ptr owns the window. If unload() deleted it as well, reset() below would free
        // it a second time.
        editor_->setDeleteOnUnload(false);
        if (editor_->isLoaded()) {
            dialogs_->expectMessage(ui::Answer::Yes, "簡易網データ作成");
            editor_->unload();
        }
        editor_.reset();
        QuicknetFixture::TearDown();
    }
    // Types the cells of one row of the current tab's grid.
    void typeRow(int row, const std::vector<std::string>& cells)
    {
        // Grid columns count from 1, so cells[0] goes into column 1. A list shorter than the row
        // leaves the remaining columns untouched. The ASSERT leaves only this helper, not the
        // calling test.
        ui::Grid* grid = editor_->currentGrid();
        for (size_t c = 0; c < cells.size(); ++c)
            ASSERT_TRUE(grid->enterText(static_cast<int>(c) + 1, row, cells[c])) << row << "/" << c + 1 << " " << cells[c];
    }
    void write(int tab)
    {
        // The tab is selected first because the button writes the section of the current tab: 0
        // known points, 1 junctions, 2 a route.
        editor_->SSTab->setCurrentIndex(tab);
        editor_->cmdKakikomi->click();
    }
    void closeWithYes()
    {
        // The answer is queued before the click, as the question comes up while the click is still
        // being handled. Afterwards the window is unloaded, so TearDown() asks nothing more.
        dialogs_->expectMessage(ui::Answer::Yes, "簡易網データ作成", "簡易網平均データ作成 を終了しますか ？");
        editor_->cmdEnd->click();
        dialogs_->verifyAllUsed();
        EXPECT_FALSE(editor_->isLoaded());
    }

    std::unique_ptr<frmKaniData> editor_;
};

TEST_F(SimpleNetworkEditorTest, OpensOnANewFileWithTheSiteValues)
{
    EXPECT_EQ(editor_->caption(), "簡易網平均データ作成");
    EXPECT_EQ(editor_->txtSagyou->text().toStdString(), "簡易網試験");
    EXPECT_EQ(editor_->txtArea->text().toStdString(), "9");
    EXPECT_FALSE(editor_->txtArea->isEnabled());
    EXPECT_EQ(editor_->txtFileName->text().toStdString(), "KaniData.dat");
    EXPECT_EQ(editor_->txtRosen->text().toStdString(), "1");
    EXPECT_EQ(editor_->SSTab->currentIndex(), 0);
    EXPECT_EQ(editor_->LineNo, 1);
    EXPECT_EQ(editor_->SS1->MaxCols(), 6);
    EXPECT_EQ(editor_->SS3->MaxCols(), 7);
    EXPECT_EQ(editor_->SS3->colHeader(7), "(球面距離)");
}

// Each tab's list ends at the first row without a name: a row typed below it, or values
// without a name above named rows, are refused naming the row and the column, and nothing
// is written.
TEST_F(SimpleNetworkEditorTest, ARowLeftOutBelowTheFirstEmptyNameIsRefused)
{
    namespace keyboard = ui::testing::keyboard;
    // `rows` pairs a grid row number with its texts from column 1 on, so a case can leave rows
    // out. `named` is the row the refusal has to point at.
    struct Case {
        int tab;
        std::vector<std::pair<int, std::vector<std::string>>> rows;
        const char* named;
    };
    // In the first case row 2 is wholly blank with row 3 filled below it. In the second, row 2 has
    // a value in column 2 but no name. Both have to name row 2, the place of the gap, and not row
    // 3.
    const Case cases[] = {
        {0, {{1, {"K1", "R1", "30.102", "1000", "-2000.5"}}, {3, {"K9", "R9", "1", "1", "1"}}}, "2 行目の"},
        {2, {{1, {"K1", "1"}}, {2, {"", "5"}}, {3, {"K3"}}}, "2 行目の"},
    };
    // The cases can share one window: each uses the grid of its own tab, and a refused write
    // leaves no file for the next one to trip over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        editor_->SSTab->setCurrentIndex(c.tab);
        ui::Grid* grid = editor_->currentGrid();
        QApplication::setActiveWindow(editor_.get());
        grid->SetFocus();
        for (const auto& [row, texts] : c.rows)
            for (size_t i = 0; i < texts.size(); ++i) {
                // The texts go in by key strokes, with Tab leaving each cell, so the refusal is
                // tested on cells filled the way a user fills them. An empty text just tabs on.
                grid->SetActiveCell(static_cast<int>(i) + 1, row);
                keyboard::type(texts[i]);
                keyboard::press(Qt::Key_Tab);
            }
        // A valid route number makes sure that the refusal comes from the grid and not from the
        // number box.
        if (c.tab == 2)
            editor_->txtRosen->setText("1");
        dialogs_->expectMessage(ui::Answer::OK, "入力エラー",
                                ::testing::HasSubstr(std::string(c.named) + "「" + grid->colHeader(1) + "」が空欄です"));
        editor_->cmdKakikomi->click();
        // The focus goes back to the grid, so the missing name can be typed straight away.
        EXPECT_TRUE(keyboard::hasFocus(grid));
        EXPECT_FALSE(std::filesystem::exists(dataFile()));
    }
}

TEST_F(SimpleNetworkEditorTest, AKnownPointWriteGivesTheHeadAndRowsOf76Characters)
{
    editor_->txtSagyou->setText("第１工区");
    // The empty height has to stay nine blanks in the file. A 0.000 there would read as a measured
    // height.
    typeRow(1, {"K1", "R1", "30.102", "1000", "-2000.5", ""});
    typeRow(2, {"K2", "R2", "210.3", "-123456.789", "999999", "-9999"});
    write(0);
    const auto lines = dataLines();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "                    ※※  簡易網データ作成  ※※           [ KaniData.dat ]");
    EXPECT_EQ(lines[1], "作業名 ： 第１工区");
    EXPECT_EQ(lines[2], "    1,");
    EXPECT_EQ(lines[3], "    2, AREA = 9");
    EXPECT_EQ(lines[4], "    3,");
    EXPECT_EQ(lines[5], "    4, 測点名      視点名         T            X            Y          H       [ 既知点データ ]");
    EXPECT_EQ(lines[6], "    5, K1        , R1        ,  30.1020,    1000.000,   -2000.500,         ,");
    EXPECT_EQ(lines[7], "    6, K2        , R2        , 210.3000, -123456.789,  999999.000,-9999.000,");
    EXPECT_EQ(lines[6].size(), 76u);
    EXPECT_EQ(lines[7].size(), 76u);
    // The write also stores the work name in the global site values, not just in the file.
    EXPECT_EQ(site::gs().WorkName, "第１工区");
    // The two rows took 5 and 6, so 7 is the next number.
    EXPECT_EQ(editor_->LineNo, 7);
    // The whole grid is cleared, the rows below the blank one too.
    EXPECT_EQ(editor_->SS1->GetText(1, 1), "");
    EXPECT_EQ(editor_->SS1->GetText(1, 4), "");

    // A second known-point write starts a second head and the numbering again at 5.
    typeRow(1, {"K3", "R3", "1", "2", "3", "4"});
    // The write appends: 8 old lines, 6 of a new head and 1 row make 15. The second title is
    // therefore at index 8 and the new row at index 14.
    write(0);
    const auto again = dataLines();
    ASSERT_EQ(again.size(), 15u);
    EXPECT_EQ(again[8], lines[0]);
    EXPECT_EQ(again[14].substr(0, 9), "    5, K3");
}

// "1000,5" typed into a known point's X is refused naming the column and row (never written
// as 10005), "−１２．５" typed with the input method is -12.5.
TEST_F(SimpleNetworkEditorTest, TypedCellsAreStoredAsTypedOrRefused)
{
    // Only the first three cells are filled. The X cell, column 4, is typed separately below.
    typeRow(1, {"K1", "R1", "30.102"});
    QApplication::setActiveWindow(editor_.get());
    editor_->SS1->SetFocus();
    editor_->SS1->SetActiveCell(4, 1);
    // No key is pressed to leave the cell, so the write has to deal with a text that is still
    // being edited.
    ui::testing::keyboard::type("1000,5");
    dialogs_->expectMessage(ui::Answer::OK, "入力エラー",
                            ::testing::HasSubstr("1 行目の「" + editor_->SS1->colHeader(4) + "」の 「1000,5」"));
    write(0);
    EXPECT_FALSE(std::filesystem::exists(siteFolder() / "KaniData.dat"));
    ui::testing::keyboard::retypeInto(editor_->SS1, "−１２．５");
    write(0);
    // Index 6 is the first row below the six head lines. The full-width text became -12.500, while
    // the untouched Y and H stay blank.
    EXPECT_EQ(dataLines().at(6), "    5, K1        , R1        ,  30.1020,     -12.500,            ,         ,");
}

// The work name heads the file: "𠮷" would be written as "?", so it is refused naming the
// box and nothing is written.
TEST_F(SimpleNetworkEditorTest, AWorkNameTheFileCannotHoldIsRefused)
{
    // The row itself is valid, so the work name is the one thing left to refuse.
    typeRow(1, {"K1", "R1", "30.102", "1000", "2000", ""});
    QApplication::setActiveWindow(editor_.get());
    ui::testing::keyboard::clickInto(editor_->txtSagyou);
    ui::testing::keyboard::retypeInto(editor_->txtSagyou, "𠮷田工区");
    dialogs_->expectMessage(ui::Answer::OK, "入力エラー", HasSubstr("「作業名」"));
    write(0);
    dialogs_->verifyAllUsed();
    EXPECT_FALSE(std::filesystem::exists(dataFile()));
    EXPECT_TRUE(ui::testing::keyboard::hasFocus(editor_->txtSagyou));
    // "吉" differs from "𠮷" only in form but exists in the file's character set. The same grid row
    // now goes through untyped, which shows that the refusal kept it.
    ui::testing::keyboard::retypeInto(editor_->txtSagyou, "吉田工区");
    write(0);
    EXPECT_EQ(dataLines().at(1), "作業名 ： 吉田工区");
}

// Runs the three sections in order with empty grids, to fix what each contributes without data: 6
// lines, then 2, then 2. The numbers run on from one section to the next, 1 to 8.
TEST_F(SimpleNetworkEditorTest, EmptyWritesGiveTheirHeadsAlone)
{
    write(0);
    EXPECT_EQ(dataLines().size(), 6u);
    // Four of the six head lines are numbered, so the next number is 5.
    EXPECT_EQ(editor_->LineNo, 5);
    write(1);
    auto lines = dataLines();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[6], "    5,           ,           ,  仮T    ,     仮X    ,     仮Y    ,   仮H   ,   [ 交点データ ]");
    EXPECT_EQ(lines[7], "    6,           ,           ,         ,            ,            ,         ,   [ 観測データ ]");
    write(2);
    lines = dataLines();
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[8], "    7,   1,路線     器械高    水平角    高低角  平面距離   目標高 (球面距離)");
    EXPECT_EQ(lines[9], "    8,");
    // A written route moves the number on by one, in the field and in its box, ready for the next
    // route.
    EXPECT_EQ(editor_->RouteNo, 2);
    EXPECT_EQ(editor_->txtRosen->text().toStdString(), "2");
}

TEST_F(SimpleNetworkEditorTest, AnEmptyJunctionWriteAppendsExactlyTwoLines)
{
    // Starting at 9 shows the step to two digits: the number stays right-aligned in five columns.
    // With no known points written before, the file holds just the junction lines.
    editor_->LineNo = 9;
    write(1);
    const auto lines = dataLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(0, 6), "    9,");
    EXPECT_EQ(lines[1].substr(0, 6), "   10,");
    EXPECT_EQ(editor_->LineNo, 11);
}

// The route number typed into its box as a surveyor types it, then 書き込み: a whole
// number of 1 to 999 is the route head's number (full-width digits as ASCII); anything
// else is refused naming the box, never read by its leading digits, and nothing is written.
TEST_F(SimpleNetworkEditorTest, RouteNumbersAreWholeNumbersOfOneTo999OrRefusedNamingTheBox)
{
    struct Case {
        const char* typed;
        const char* head;     // "" refused
        const char* message;  // what the refusal says
    };
    // 999 and 1000 stand on either side of the upper limit, 0 just below the lower one. "12a",
    // "12,5" and "12.7" would all pass as 12 if the leading digits were enough.
    const Case cases[] = {
        {"3", "   3", ""},
        {"999", " 999", ""},
        {"１２", "  12", ""},
        {"12a", "", "「路線」の 「12a」 は数値として読めません。"},
        {"12,5", "", "「路線」の 「12,5」 は数値として読めません。"},
        {"12.7", "", "「路線」の 「12.7」 は小数以下 0 桁までで入力してください。"},
        {"0", "", "「路線」の 「0」 は入力できる範囲を外れています。\n\n1 ～ 999 で入力してください。"},
        {"1000", "", "「路線」の 「1000」 は入力できる範囲を外れています。"},
        {"-2", "", "「路線」の 「-2」 は入力できる範囲を外れています。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts without a file, so the three lines counted below are its own. Removing
        // a file that does not exist does no harm.
        std::filesystem::remove(dataFile());
        editor_->SSTab->setCurrentIndex(2);
        typeRow(1, {"R1"});
        ui::testing::keyboard::clickInto(editor_->txtRosen);
        ui::testing::keyboard::retypeInto(editor_->txtRosen, c.typed);
        if (*c.head == '\0')
            dialogs_->expectMessage(ui::Answer::OK, "入力エラー", HasSubstr(c.message));
        // The button gets real mouse press and release events here, straight after typing in the
        // box, instead of a call to click().
        QTest::mouseClick(editor_->cmdKakikomi, Qt::LeftButton);
        dialogs_->verifyAllUsed();
        if (*c.head == '\0') {
            EXPECT_FALSE(std::filesystem::exists(dataFile()));
            EXPECT_EQ(editor_->SS3->GetText(1, 1), "R1");   // the route stays to be corrected
            EXPECT_TRUE(ui::testing::keyboard::hasFocus(editor_->txtRosen));
            continue;
        }
        const auto lines = dataLines();
        // The route head, the row "R1" and the closing numbered line.
        ASSERT_EQ(lines.size(), 3u);
        // The head begins with five columns of line number and a comma, so the route number stands
        // at offset 6, right-aligned in four columns: "１２" gives "  12".
        EXPECT_EQ(lines[0].substr(6, 4), c.head);
        // stoi skips the leading blanks. After 999 the window offers 1000, which it would itself
        // refuse, but the next case types over it.
        EXPECT_EQ(editor_->RouteNo, std::stoi(c.head) + 1);
    }
    // An emptied box holds no route number either.
    std::filesystem::remove(dataFile());
    typeRow(1, {"R1"});
    ui::testing::keyboard::clickInto(editor_->txtRosen);
    ui::testing::keyboard::retypeInto(editor_->txtRosen, "");
    // An empty box is answered with a different caption and text from a wrong number.
    dialogs_->expectMessage(ui::Answer::OK, "簡易網データ作成", "路線番号は 1 ～ 999 で入力してください。");
    QTest::mouseClick(editor_->cmdKakikomi, Qt::LeftButton);
    EXPECT_FALSE(std::filesystem::exists(dataFile()));
}

TEST_F(SimpleNetworkEditorTest, NamesWithDelimitersAndWorkNamesWithLineBreaksAreRefused)
{
    struct Case {
        int tab, col;
        const char* name;
    };
    // The comma separates the fields of a row, so "K,1" would be read as two. The cases cover both
    // name columns of the known points, the second of the junctions and the single one of the
    // routes.
    const Case cases[] = {{0, 1, "K,1"}, {0, 2, "R\"1"}, {1, 2, "A,B"}, {2, 1, "P\"2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor_->SSTab->setCurrentIndex(c.tab);
        // Row 1 is valid, so the message has to find row 2. On the route tab column 2 takes a
        // number instead of a name, hence "1.5".
        typeRow(1, {"OK1", c.tab == 2 ? "1.5" : "OK2"});
        typeRow(2, {"N1", c.tab == 2 ? "1.5" : "N2"});
        // SetText() places the name without typing it, so it is the check made by the write that
        // is tested.
        editor_->currentGrid()->SetText(c.col, 2, c.name);
        dialogs_->expectMessage(ui::Answer::OK, "簡易網データ作成", HasSubstr("2 行目"));
        editor_->cmdKakikomi->click();
        dialogs_->verifyAllUsed();
        EXPECT_FALSE(std::filesystem::exists(dataFile()));
        EXPECT_EQ(editor_->currentGrid()->GetText(c.col, 2), c.name);
        // A refused write uses up no line number.
        EXPECT_EQ(editor_->LineNo, 1);
        // The next case may use the same grid, which has to be empty again.
        editor_->cmdAllClear->click();
    }
    // The known-point grid is empty, and an empty section may be written, so only the work name
    // can cause this refusal. Its line break would split the second line of the file in two.
    editor_->SSTab->setCurrentIndex(0);
    editor_->txtSagyou->setText("第１\n工区");
    dialogs_->expectMessage(ui::Answer::OK, "入力エラー", HasSubstr("「作業名」に改行があります。"));
    editor_->cmdKakikomi->click();
    dialogs_->verifyAllUsed();
    EXPECT_FALSE(std::filesystem::exists(dataFile()));
}

TEST_F(SimpleNetworkEditorTest, ARouteRowIs76CharactersAndAFullWidthNameKeepsItsTenCharacters)
{
    editor_->SSTab->setCurrentIndex(2);
    editor_->txtRosen->setText("5");
    // A row with nothing but a name, as a reference point has, still gets all its commas and blank
    // fields.
    typeRow(1, {"K2"});
    typeRow(2, {"K1", "1.5", "120.3045", "-2.1", "250.123", "1.6", "250.456"});
    ui::Grid* grid = editor_->SS3;
    grid->SetText(1, 3, "一二三四五六七八九十");
    write(2);
    const auto lines = dataLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], "    2, K2        ,        ,         ,         ,         ,        ,         ,");
    EXPECT_EQ(lines[2], "    3, K1        ,   1.500, 120.3045,  -2.1000,  250.123,   1.600,  250.456,");
    EXPECT_EQ(lines[2].size(), 76u);
    // The 38 are UTF-8 bytes, not characters: 6 for the number and its comma, 1 blank, ten
    // characters of 3 bytes, and the comma.
    EXPECT_EQ(lines[3].substr(0, 38), "    4, 一二三四五六七八九十,");
    // The raw bytes are checked too. The comma right behind the tenth character shows that the
    // name was neither cut to ten columns nor padded.
    EXPECT_EQ(text::readBytes(dataFile()).find(text::toCp932("一二三四五六七八九十,")) != std::string::npos, true);
}

TEST_F(SimpleNetworkEditorTest, ClosingWithYesAndNoWriteLeavesNoFileAndNoKeepsTheWindow)
{
    // The first answer is No: the window, the typed row and the missing file all have to stay as
    // they are. closeWithYes() then closes the same window, and the typed but unwritten row still
    // creates no file.
    dialogs_->expectMessage(ui::Answer::No, "簡易網データ作成", "簡易網平均データ作成 を終了しますか ？");
    typeRow(1, {"K1"});
    editor_->cmdEnd->click();
    dialogs_->verifyAllUsed();
    EXPECT_TRUE(editor_->isLoaded());
    EXPECT_EQ(editor_->SS1->GetText(1, 1), "K1");
    EXPECT_FALSE(std::filesystem::exists(dataFile()));
    closeWithYes();
    EXPECT_FALSE(std::filesystem::exists(dataFile()));
}

TEST_F(SimpleNetworkEditorTest, OnlyAnEmptyJunctionWriteIsRemovedOnClosing)
{
    // The file now holds two head lines and no data, which is what closing removes.
    write(1);
    closeWithYes();
    EXPECT_FALSE(std::filesystem::exists(dataFile()));
}

TEST_F(SimpleNetworkEditorTest, AWholeNetworkReadsBackThroughTheAdjustmentReader)
{
    typeRow(1, {"K1", "R1", "30.102", "1000", "2000", "50"});
    typeRow(2, {"K2", "R2", "150", "1100", "2300", "52.5"});
    write(0);
    write(1);
    editor_->SSTab->setCurrentIndex(2);
    // The first name of a route is its back reference and the last its fore reference. The rows
    // between are stations, so these five rows give three stations.
    typeRow(1, {"R1"});
    typeRow(2, {"K1", "1.5", "100.203", "2", "200", "1.6", "200.01"});
    typeRow(3, {"A", "1.45", "190", "-1.3", "150", "1.3"});
    typeRow(4, {"K2", "", "85.4512"});
    typeRow(5, {"R2"});
    write(2);
    closeWithYes();
    const auto lines = dataLines();
    // 6 head lines, 2 known points, 2 junction lines, the route head, 5 route rows, the route's
    // closing line and the end line make 18. Two of them carry no number, so the end line is 16.
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines.back(), "   16," + std::string(52, ' ') + ",*** DATA END ***,");

    const auto data = control::readNetworkData(siteFolder());
    EXPECT_EQ(data.workNameLine, "作業名 ： 簡易網試験");
    EXPECT_EQ(data.areaNo, 9);
    ASSERT_EQ(data.knownPoints.size(), 2u);
    EXPECT_EQ(data.knownPoints[1], (control::NetworkPoint{"K2", "R2", 150, 1100, 2300, 52.5}));
    // The two junction lines are there but hold no names, and the reader has to take them as no
    // junctions.
    EXPECT_TRUE(data.junctions.empty());
    ASSERT_EQ(data.routes.size(), 1u);
    const auto& route = data.routes[0];
    EXPECT_EQ(route.number, 1);
    EXPECT_EQ(route.backReference, "R1");
    EXPECT_EQ(route.foreReference, "R2");
    ASSERT_EQ(route.stations.size(), 3u);
    EXPECT_EQ(route.stations[0], (control::RouteStation{"K1", 1.5, 100.203, 2, 200, 1.6, 200.01}));
    EXPECT_EQ(route.stations[2].name, "K2");
    // The angle comes back as the figure that was typed. The reader does not convert it.
    EXPECT_DOUBLE_EQ(route.stations[2].angle, 85.4512);
}

TEST_F(SimpleNetworkEditorTest, RowButtonsActOnTheActiveRowOfTheCurrentTab)
{
    editor_->SSTab->setCurrentIndex(1);
    typeRow(1, {"J1"});
    typeRow(2, {"J2"});
    editor_->SS2->SetActiveCell(1, 2);
    // Inserts an empty row at the active row 2 and pushes J2 down to row 3.
    editor_->cmdTuika->click();
    EXPECT_EQ(editor_->SS2->GetText(1, 2), "");
    EXPECT_EQ(editor_->SS2->GetText(1, 3), "J2");
    editor_->SS2->SetActiveCell(1, 1);
    // Takes row 1 out altogether: the rows below move up, so the empty row is now first and J2
    // second.
    editor_->cmdOneClear->click();
    EXPECT_EQ(editor_->SS2->GetText(1, 1), "");
    EXPECT_EQ(editor_->SS2->GetText(1, 2), "J2");
    editor_->cmdAllClear->click();
    EXPECT_EQ(editor_->SS2->GetText(1, 2), "");
    EXPECT_EQ(editor_->SS2->ActiveRow(), 1);
    // Inserting and removing rows must not leave the grid longer or shorter than it began.
    EXPECT_EQ(editor_->SS2->MaxRows(), frmKaniData::kJunctionRows);
}

}  // namespace
}  // namespace zv::quicknet::tests
