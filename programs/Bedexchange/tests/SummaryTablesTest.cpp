// The river summary tables: the two longitudinal tables from the longitudinal results and
// the JACIC bank files, the cross-section table from the station file, and the window as
// the surveyor clicks it from the step panel (the replace question, the base-sheet copies,
// the end message with the page count of each table, the choosers of the tables).
#include "bas_K_JyudanSeirihyo.h"
#include "bas_RivsectionSeirihyo.h"
#include "BedexchangeState.h"
#include "corridor/ResultHeads.h"
#include "FaultInjection.h"
#include "frmJ_KekkaLis.h"
#include "frmJ_Seirihyo.h"
#include "frmK_JACIC.h"
#include "InstalledSite.h"
#include "MDIK_JACIC.h"
#include "river/JacicFiles.h"
#include "river/KDataFile.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "site/ProgramSettings.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <filesystem>
#include <gmock/gmock.h>

namespace zv::bedexchange {
namespace {

namespace keyboard = zv::ui::testing::keyboard;

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ui::Answer;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;

// Builds the input files of the river summary tables in a temporary installation, then either
// calls WriteTables and WriteTable directly or drives the window that calls them. Direct tests
// read the CSV files back line by line and check headings, rounding, page breaks and missing
// input. Window tests script the expected message boxes before the click or key that raises them,
// then look at the files, the focus and the recorded program starts. A module reports a missing
// result file in its return value and other faults by throwing, while the window turns both into
// message boxes. Global site state is shared, so the fixture sets it up and clears it around each
// test.
constexpr const char* kTitle = "縦・横断成果整理表作成";

// A marker row of the longitudinal results: section distance, thalweg, left and right
// added distances, inland heights, levees, lowest, mean and planned bed, planned high
// water level, planned embankment, pile heads.
river::RiverProfileValues marker(const std::string& name, std::initializer_list<double> values)
{
    // The numbers are taken by position, fifteen in a full row, so leaving one out shifts those
    // behind it. In {0, 1000, 995.4, ...} the third number is the left added distance. Numbers
    // omitted at the end keep the default of the struct.
    river::RiverProfileValues v;
    v.marker = name;
    int i = 0;
    for (double x : values)
        v.values[i++] = x;
    return v;
}

class SummaryTables : public testing_support::TempFolderTest {
protected:
    void SetUp() override
    {
        testing_support::installSite(folder() / "inst", {"整理表の作業", 8, 1000, true});
        // Needs the installed site of the line above, and makes it the current one before the
        // program state is reset.
        site::bas_GenbaKanri::ReadCurrentSite();
        resetBedexchangeState();
        // The headings take the era name from this file; a table written without it fails with an
        // error naming S_Wareki.sav.
        site::writeEraFile({"令和", 2018});
    }
    void TearDown() override
    {
        // The frame goes first, while the state its windows work with still exists. Left to the
        // destructor of the fixture, it would outlive the resets below.
        frame_.reset();
        resetBedexchangeState();
        site::resetState();
    }

    fs::path site() const { return testing_support::installedSiteFolder(folder() / "inst"); }
    fs::path program() const { return testing_support::installedProgramFolder(folder() / "inst"); }
    // Gives text lines without their ends, so a check of encoding or line ends has to use
    // fileBytes instead.
    std::vector<std::string> lines(const char* name) const { return text::readLines(site() / name); }
    bool has(const char* name) const { return text::findFile(site(), name).has_value(); }

    void writeMarkers(const std::vector<river::RiverProfileValues>& rows)
    {
        // The river name is stored with the markers, and the window proposes it when it opens.
        // Markers must therefore be written before openTables in a test that relies on the name.
        river::writeRiverProfile(site(), "一級河川　天竜川", rows);
    }
    // `count` markers 100 m apart, every value set.
    void writeMarkers(int count)
    {
        std::vector<river::RiverProfileValues> rows;
        // The first marker has a section distance of 0, the others 100. The added distances of
        // thalweg and both banks are all 100 * i, so No.21 has 2100 three times.
        for (int i = 0; i < count; ++i)
            rows.push_back(marker("No." + std::to_string(i), {i ? 100.0 : 0.0, 100.0 * i, 100.0 * i, 100.0 * i, 10, 10,
                                                               15, 15, 5, 6, 5.5, 12, 16, 14, 14}));
        writeMarkers(rows);
    }
    void writeBanks(const std::string& left, const std::string& right)
    {
        testing_support::putBytes(site() / river::jacic::kLeftBankFile,
                                  text::toCp932("8505050001,天竜川水系,天竜川,左岸\r\n" + left));
        testing_support::putBytes(site() / river::jacic::kRightBankFile,
                                  text::toCp932("8505050001,天竜川水系,天竜川,右岸\r\n" + right));
    }
    // Sets names and thalweg distances and nothing more. That is enough for the longitudinal
    // tables, which refuse to run when the station file is missing.
    void writeStations(int count)
    {
        std::vector<river::KDataRecord> records(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            records[static_cast<size_t>(i)].StationName = "No." + std::to_string(i);
            records[static_cast<size_t>(i)].ThalwegTD = 100.0 * i;
        }
        river::writeKDataRecords(site(), records);
    }
    void installSheets()
    {
        // The installation made in SetUp lacks these sheets. A test that skips this call gets the
        // message about missing base sheets.
        for (const char* sheet : {"K_JyudanSeirihyo1.xls", "K_JyudanSeirihyo2.xls", "RivsectionSeirihyo.xls"})
            fs::copy_file(fs::path(ZV_BEDEXCHANGE_DATA) / sheet, program() / sheet, fs::copy_options::overwrite_existing);
    }

    // The program started as the surveyor starts it, at the summary-table step.
    frmJ_Seirihyo* openTables()
    {
        // The frame stays in the member because the returned window belongs to its panel. The
        // panel returns null once the window is closed, so a pointer kept from here must not be
        // used after that.
        frame_ = std::make_unique<MDIK_JACIC>();
        frame_->showFrame();
        EXPECT_TRUE(frame_->isLoaded());
        frame_->panel()->cmdSeirihyou->click();
        return frame_->panel()->summaryTables();
    }

    std::unique_ptr<MDIK_JACIC> frame_;
};

TEST_F(SummaryTables, TableOneHasAMarkerRowUnderEightHeadingLinesAndAnUnnamedRowKeepsOnlyItsThalwegAndHeights)
{
    // The three rows cover the cases of the format. In the first, 995.4 becomes 995, 1004.5
    // becomes 1004, 15.1234 becomes 15.123 and the right levee of 0 stays empty. The second has no
    // name and loses its section distance, bank distances and pile heads. The third has heights of
    // 0 throughout and keeps its distances.
    writeMarkers({marker("No.0", {0, 1000, 995.4, 1004.5, 10, 11, 15.1234, 0, 5, 6, 5.5, 12.25, 16, 14.25, 14.5}),
                  marker("", {50, 1050, 1040, 1060, 10, 11, 15.2, 15.3, 5, 6, 5.6, 12.3, 16.1, 14, 14}),
                  marker("No.1", {150, 1200, 1190, 1210, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})});
    writeBanks("", "");
    writeStations(1);
    const auto r = bas_K_JyudanSeirihyo::WriteTables(site(), 19.04);
    EXPECT_EQ(r.missingResult, "");
    EXPECT_EQ(r.SeirihyoPageA, 1);
    // The structure table counts one page even when the bank files hold no structure.
    EXPECT_EQ(r.SeirihyoPageB, 1);
    EXPECT_THAT(lines(kSeirihyo1File),
                ElementsAre("縦 断 測 量 成 果 整 理 表 （１）,,,,,,,,,,,,,,,", "令和  19 年度測量,,,,,,,,,,,,,,,",
                            ",,,,,,,,,,,,,,,", "距 離 標 杭 諸 元,,,,,縦 断 成 果,,,,計  画  諸  量,,,,,,",
                            ",,,左岸距離,右岸距離,,,,,,,,,,,",
                            "距離標,流心区,流心区,標追加距,標追加距,距離標高,,堤防高,,計画　,計画高,計画高,計画　, 計画, 計画,計画",
                            "No.,間距離,間追加,離　　　,離　　　,左 岸,右 岸,左 岸,右 岸,河床高,水敷高,水位高,築堤高,　　河床,　　高水,",
                            ",      m,距離 m,      m,      m,m,m,m,m,m,m,m,m,勾配,勾配,粗度",
                            // Distances whole, halves to even; heights of 0 left empty.
                            "No.0, 0, 1000, 995, 1004,14.250,14.500,15.123,,5.500,,12.250,16.000,,,",
                            ",, 1050,,,,,15.200,15.300,5.600,,12.300,16.100,,,",
                            "No.1, 150, 1200, 1190, 1210,,,,,,,,,,,"));
    // CP932, lines ended CR LF.
    const std::string first = text::toCp932("縦 断 測 量 成 果 整 理 表 （１）,,,,,,,,,,,,,,,\r\n");
    EXPECT_EQ(testing_support::fileBytes(site() / kSeirihyo1File).substr(0, first.size()), first);
}

TEST_F(SummaryTables, TheFiscalYearOfTheLongitudinalTablesStartsInApril)
{
    writeMarkers(1);
    writeBanks("", "");
    writeStations(1);
    const struct {
        // The year stands before the point and the month in the two decimals, so 19.1 is the
        // number 19.10 and means October, not January. January to March belong to the fiscal year
        // before: 19.03 gives 18, 19.04 gives 19, and 1.01 gives 0. The cross-section table prints
        // the calendar year and month instead.
        double month;
        const char* year1;
        const char* year2;
        const char* crossYear;
    } cases[] = {
        {19.03, "令和  18 年度測量,,,,,,,,,,,,,,,", "令和  18 年度測量,,,,,,,", "令和  19 年  3 月測量"},
        {19.04, "令和  19 年度測量,,,,,,,,,,,,,,,", "令和  19 年度測量,,,,,,,", "令和  19 年  4 月測量"},
        {19.1, "令和  19 年度測量,,,,,,,,,,,,,,,", "令和  19 年度測量,,,,,,,", "令和  19 年  10 月測量"},
        {1.01, "令和  0 年度測量,,,,,,,,,,,,,,,", "令和  0 年度測量,,,,,,,", "令和  1 年  1 月測量"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        // The tables of the pass before are still there, so each pass also shows that a new run
        // replaces them.
        bas_K_JyudanSeirihyo::WriteTables(site(), c.month);
        bas_RivsectionSeirihyo::WriteTable(site(), "浜松河川国道事務所", c.month, "天竜川");
        EXPECT_EQ(lines(kSeirihyo1File).at(1), c.year1);
        EXPECT_EQ(lines(kSeirihyo2File).at(2), c.year2);
        EXPECT_THAT(lines(kRivsectionSeirihyoFile).at(1), HasSubstr(std::string(",,,,,,") + c.crossYear));
    }
}

TEST_F(SummaryTables, TwentyThreeMarkersMakeTwoPagesAndFiftyStructuresOneTable)
{
    writeMarkers(23);
    std::string left, right;
    // The right heights are 0 to show that this table prints 0.000 where table one would leave the
    // cell empty.
    for (int i = 0; i < 50; ++i) {
        left += "構造物" + std::to_string(i) + ",No." + std::to_string(i) + "L,12.500,5.100\r\n";
        right += "構造物" + std::to_string(i) + ",No." + std::to_string(i) + "R,0.000,0\r\n";
    }
    writeBanks(left, right);
    writeStations(1);
    const auto r = bas_K_JyudanSeirihyo::WriteTables(site(), 19.04);
    EXPECT_EQ(r.SeirihyoPageA, 2);
    EXPECT_EQ(r.SeirihyoPageB, 1);
    const auto t1 = lines(kSeirihyo1File);
    // A page holds 8 heading lines and 22 markers. The 23rd marker opens a second page with its
    // own headings: 8 + 22 + 8 + 1 = 39 lines. No.21, the last marker of page one, is at index 8 +
    // 21 = 29, the headings repeat from 30 to 37, and No.22 is at 38.
    ASSERT_EQ(t1.size(), 8u + 22 + 8 + 1);
    EXPECT_EQ(t1[29], "No.21, 100, 2100, 2100, 2100,14.000,14.000,15.000,15.000,5.500,,12.000,16.000,,,");
    EXPECT_EQ(t1[30], t1[0]);
    EXPECT_EQ(t1[37], t1[7]);
    EXPECT_THAT(t1[38], ::testing::StartsWith("No.22,"));

    const auto t2 = lines(kSeirihyo2File);
    // This table does not break at 22 rows: all 50 structures follow a single set of 6 heading
    // lines.
    ASSERT_EQ(t2.size(), 6u + 50);
    EXPECT_THAT(std::vector<std::string>(t2.begin(), t2.begin() + 7),
                ElementsAre("縦 断 測 量 成 果 整 理 表 （２）,,,,,,,", "[ 河川構造物縦断測量結果 ],,,,,,,,",
                            "令和  19 年度測量,,,,,,,", ",,,,,,,,",
                            "左岸距離標,距離標からの,河川構造物名,高さ,,右岸距離標,距離標からの,河川構造物名,高さ",
                            "No.,距離(m),,m,,No.,距離(m),,m",
                            // Zero is written in this table.
                            "No.0L,12.500,構造物0,5.100,,No.0R,0.000,構造物0,0.000"));
}

TEST_F(SummaryTables, CrossSectionRowsTakeDifferencesAgainstTheStationBefore)
{
    river::KDataRecord a;
    a.StationName = "No.0";
    a.ThalwegTD = 1000;
    a.LeftBankTD = 995;
    a.RightBankTD = 1004;
    a.PileSpacing = 120.5;
    a.LeftLeveeHeight = 15.123;
    a.LowestBed = 5.25;
    a.MeanBed = 6.5;
    a.LeftInland = 11;
    a.RightInland = 11.456;
    a.LeftLeveeToe = 12;
    river::KDataRecord b;
    b.StationName = "No.1";
    b.ThalwegTD = 1200;
    // Against No.0 the left bank gives 1190.6 - 995 = 195.6, written as 196, and the right bank
    // 1003 - 1004 = -1. The heights are left unset, so their cells come out empty.
    b.LeftBankTD = 1190.6;
    b.RightBankTD = 1003;
    river::KDataRecord c = b;
    c.StationName = "No.2";
    c.ThalwegTD = 1350;
    // Lies 0.00005 m beyond the station before, just under the 0.0001 from which a difference
    // counts. The right bank is copied from b and differs by exactly 0, so both cells stay empty.
    c.LeftBankTD = 1190.60005;
    std::vector<river::KDataRecord> records{a, b, c};
    // These copies share the distances of No.2, so their section distance is 0, which is written
    // as a number, unlike a bank difference of 0. They bring the total to 23 stations, one more
    // than a page holds.
    for (int i = 3; i < 23; ++i) {
        river::KDataRecord more = c;
        more.StationName = "No." + std::to_string(i);
        records.push_back(more);
    }
    river::writeKDataRecords(site(), records);
    const auto r = bas_RivsectionSeirihyo::WriteTable(site(), "浜松河川国道事務所", 19.03, "天竜川");
    EXPECT_EQ(r.missingResult, "");
    EXPECT_EQ(r.SeirihyoPageA, 2);
    const auto t = lines(kRivsectionSeirihyoFile);
    // Five heading lines and 22 stations fill the first page, so the headings repeat at index 27
    // and No.22 stands at 32.
    ASSERT_EQ(t.size(), 5u + 22 + 5 + 1);
    EXPECT_THAT(std::vector<std::string>(t.begin(), t.begin() + 8),
                ElementsAre("横 断 測 量 成 果 整 理 表 （１）,,,,,,,,,,,,,,,",
                            ",,,,,,河川名：天竜川,,,事務所名：浜松河川国道事務所,,,,,,令和  19 年  3 月測量",
                            "距離標,流心区間距離,,距離標間距離,,左右岸,現況堤防高,,最深河床高,平均河床高,現況高水敷高,,堤内地盤高,,堤防法尻高,",
                            "No.,区間距離,追加距離,左岸,右岸,杭間距離,左岸,右岸,河床高,河床高,左岸,右岸,左岸,右岸,左岸,右岸",
                            ",m,m,m,m,m,m,m,m,m,m,m,m,m,m,m",
                            // The first station against itself: distance 0, no bank distances.
                            "No.0, 0, 1000,,,120.500,15.12,,5.25,6.50,,,11.00,11.46,12.00,",
                            // A negative bank difference is written.
                            "No.1, 200, 1200, 196,-1,,,,,,,,,,,",
                            // A difference below 0.0001 is not.
                            "No.2, 150, 1350,,,,,,,,,,,,,"));
    EXPECT_EQ(t[27], t[0]);
    EXPECT_THAT(t[32], ::testing::StartsWith("No.22, 0, 1350,"));
}

TEST_F(SummaryTables, AMissingResultFileWritesNothingAndAShortRightBankFileChangesNoTable)
{
    writeMarkers(1);
    // Bank files and markers are complete here, so the missing station file alone decides the
    // result. It is reported by name in missingResult, with AbortFlag at 1, and not by an
    // exception.
    writeBanks("天竜橋,No.2L,12.500,5.100\r\n", "天竜橋,No.2R,7.250,5.200\r\n");
    // Without the station file neither module writes.
    auto r = bas_K_JyudanSeirihyo::WriteTables(site(), 19.04);
    EXPECT_EQ(r.missingResult, "河川横断");
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_EQ(bas_RivsectionSeirihyo::WriteTable(site(), "事務所", 19.04, "川").missingResult, "河川横断");
    EXPECT_FALSE(has(kSeirihyo1File));
    EXPECT_FALSE(has(kRivsectionSeirihyoFile));

    writeStations(1);
    fs::remove(site() / river::kRiverProfileFile);
    r = bas_K_JyudanSeirihyo::WriteTables(site(), 19.04);
    EXPECT_EQ(r.missingResult, "河川縦断");
    EXPECT_FALSE(has(kSeirihyo1File));

    writeMarkers(1);
    r = bas_K_JyudanSeirihyo::WriteTables(site(), 19.04);
    EXPECT_EQ(r.missingResult, "");
    // A successful run puts the flag back to 0 after the two refused ones.
    EXPECT_EQ(site::gs().AbortFlag, 0);
    const std::string table1 = testing_support::fileBytes(site() / kSeirihyo1File);
    const std::string table2 = testing_support::fileBytes(site() / kSeirihyo2File);

    // Two left structures, one right: the pairs would be wrong, so neither table changes.
    writeMarkers(3);
    writeBanks("天竜橋,No.2L,12.500,5.100\r\n第一堰,No.4L,3.000,7.250\r\n", "天竜橋,No.2R,7.250,5.200\r\n");
    EXPECT_THROW(bas_K_JyudanSeirihyo::WriteTables(site(), 19.04), text::RuntimeError);
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_EQ(testing_support::fileBytes(site() / kSeirihyo1File), table1);
    EXPECT_EQ(testing_support::fileBytes(site() / kSeirihyo2File), table2);

    // Without the era file the headings cannot be written: the fault names the file.
    writeBanks("", "");
    fs::remove(site::programFile("S_Wareki.sav"));
    try {
        bas_RivsectionSeirihyo::WriteTable(site(), "事務所", 19.04, "川");
        ADD_FAILURE() << "wrote without an era";
    } catch (const text::RuntimeError& e) {
        EXPECT_THAT(std::string(e.description()), HasSubstr("S_Wareki.sav"));
    }
    // The cross-section table was never written in this test: its first call found no station file
    // and this one fails at the heading.
    EXPECT_FALSE(has(kRivsectionSeirihyoFile));
}

TEST_F(SummaryTables, TheWindowAsksThenCopiesTheSheetsWritesTheTablesAndCountsEachTablesPages)
{
    // The counts differ on purpose in the end message: 23 markers make two pages, while one
    // structure and three stations make one page each.
    writeMarkers(23);
    writeBanks("天竜橋,No.2L,12.500,5.100\r\n", "天竜橋,No.2R,7.250,5.200\r\n");
    writeStations(3);
    installSheets();
    testing_support::putBytes(site() / kSeirihyo1File, "edited");
    // A workbook under the name without a number, which the run deletes. The new copies of the
    // longitudinal sheets are called (1) and (2), so this one would otherwise stay beside them.
    testing_support::putBytes(site() / "河川縦断成果整理表.xls", "old book");

    frmJ_Seirihyo* w = openTables();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->caption(), "河川縦・横断成果整理表作成");
    EXPECT_EQ(w->lblNengetu->text().toStdString(), "[ 令和19年1月 → 19.01 ]");
    EXPECT_EQ(w->txtSagyou->text().toStdString(), "整理表の作業");
    EXPECT_FALSE(w->txtSagyou->isEnabled());
    EXPECT_EQ(w->txtKasenMei->toPlainText().toStdString(), "一級河川　天竜川");

    // Each box is asked for in turn.
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力データ", "事務所名を入力してください。");
        // The boxes are checked one after the other, and the first empty one ends the attempt with
        // a single message. With both empty, the office is the one asked for.
        w->cmdStart->click();
    }
    w->txtZimusyo->setText("浜松河川国道事務所");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力データ", "測量年月を入力してください。");
        w->cmdStart->click();
    }
    // March, so the longitudinal tables written further down must carry the fiscal year 18.
    w->txtNen->setText("19.03");
    // Cancel at the question leaves every file as it was.
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Cancel, kTitle, "今までの 編集済み縦・横断成果整理表 が失われます。");
        w->cmdStart->click();
    }
    EXPECT_EQ(testing_support::fileBytes(site() / kSeirihyo1File), "edited");
    EXPECT_TRUE(has("河川縦断成果整理表.xls"));
    EXPECT_FALSE(has("河川横断成果整理表.xls"));

    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, kTitle, "今までの 編集済み縦・横断成果整理表 が失われます。");
        dialogs->expectMessage(Answer::OK, kTitle,
                               AllOf(HasSubstr("( K_JyudanSeirihyo1.csv ) が  2ﾍﾟｰｼﾞ分作成されました。"),
                                     HasSubstr("( K_JyudanSeirihyo2.csv ) が  1ﾍﾟｰｼﾞ分作成されました。"),
                                     HasSubstr("( RivsectionSeirihyo.csv )   が  1ﾍﾟｰｼﾞ分作成されました。"),
                                     HasSubstr("基本シートを  2 ,（ 1） ﾍﾟｰｼﾞ分作成して終了します。")));
        w->cmdStart->click();
        // The records are read inside the block, while the scripted dialogs still exist. Index 0
        // is the replace question, index 1 the end message.
        ASSERT_EQ(dialogs->records().size(), 2u);
        EXPECT_EQ(dialogs->records()[1].icon, ui::Icon::Information);
    }
    EXPECT_EQ(lines(kSeirihyo1File).size(), 8u + 22 + 8 + 1);
    EXPECT_EQ(lines(kSeirihyo1File)[1], "令和  18 年度測量,,,,,,,,,,,,,,,");
    EXPECT_EQ(lines(kSeirihyo2File).back(), "No.2L,12.500,天竜橋,5.100,,No.2R,7.250,天竜橋,5.200");
    EXPECT_THAT(lines(kRivsectionSeirihyoFile).at(1), HasSubstr("河川名：一級河川　天竜川,,,事務所名：浜松河川国道事務所,"));
    EXPECT_FALSE(has("河川縦断成果整理表.xls"));
    const struct {
        const char* sheet;
        const char* copy;
    } copies[] = {{"K_JyudanSeirihyo1.xls", "河川縦断成果整理表(1).xls"},
                  {"K_JyudanSeirihyo2.xls", "河川縦断成果整理表(2).xls"},
                  {"RivsectionSeirihyo.xls", "河川横断成果整理表.xls"}};
    // The copies are the sheets of the program folder byte for byte; the run does not fill in any
    // table data.
    for (const auto& c : copies)
        EXPECT_EQ(testing_support::fileBytes(site() / c.copy), testing_support::fileBytes(program() / c.sheet)) << c.copy;

    // The choosers open the tables or the copies in the spreadsheet program.
    site::writeExcelPath("/usr/bin/calc");
    // Records the program starts, so the test can read the program and its arguments afterwards.
    ScopedLauncher launcher;
    const auto& started = launcher.recorder()->launches;
    w->cmdCSV->click();
    ASSERT_NE(w->chooser(), nullptr);
    EXPECT_EQ(w->chooser()->caption(), "CSV計算書の表示");
    // Placed below its button, to the pixel.
    EXPECT_NEAR(w->chooser()->Left(), w->Left() + 930, 15);
    EXPECT_NEAR(w->chooser()->Top(), w->Top() + 7940, 15);
    // One chooser form serves both buttons, and the button that opened it decides what is started:
    // after cmdCSV the choice opens a CSV table, after cmdXLS a workbook copy. A choice also
    // closes the chooser, so chooser() is null until the next button opens it again.
    w->chooser()->cmdJyudan2->click();
    EXPECT_EQ(w->chooser(), nullptr);
    w->cmdXLS->click();
    ASSERT_NE(w->chooser(), nullptr);
    EXPECT_EQ(w->chooser()->caption(), "基本シートの表示");
    EXPECT_NEAR(w->chooser()->Left(), w->Left() + 2630, 15);
    w->chooser()->cmdOudan->click();
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0].program, "/usr/bin/calc");
    EXPECT_EQ(started[0].arguments.back(), site::gs().GenbaFolder + "K_JyudanSeirihyo2.csv");
    EXPECT_EQ(started[1].arguments.back(), site::gs().GenbaFolder + "河川横断成果整理表.xls");

    w->cmdCSV->click();
    ASSERT_NE(w->chooser(), nullptr);
    // Closing the window with its chooser still open must also put SeirihyoViewMode back to 0.
    w->cmdEnd->click();
    EXPECT_EQ(frame_->panel()->summaryTables(), nullptr);
    EXPECT_EQ(bs().SeirihyoViewMode, 0);
}

// A missing result file stops the run after its question and before anything changes:
// the user's edited workbooks and the earlier tables stay byte for byte.
// The office and the month typed as a surveyor types them, Enter walking to the river name:
// an office with a comma (a cell more in the tables) and a month that is no era
// year.month are refused naming the box as it is left, and no table is written;
// full-width digits are taken as ASCII.
TEST_F(SummaryTables, TheWindowRefusesAnOfficeOrMonthTheTablesCannotHold)
{
    namespace keyboard = ui::testing::keyboard;
    writeMarkers(3);
    writeBanks("", "");
    writeStations(3);
    installSheets();
    frmJ_Seirihyo* w = openTables();
    ASSERT_NE(w, nullptr);
    ScopedDialogs dialogs;
    // The message is announced before Enter is pressed, because the box appears while the key is
    // handled. Focus staying in the box shows that Enter did not move on, and the next value can
    // then be typed over the refused one.
    const auto refused = [&](QLineEdit* box, const char* typed, const std::string& named) {
        keyboard::retypeInto(box, typed);
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(named));
        keyboard::pressEnter();
        dialogs->verifyAllUsed();
        EXPECT_TRUE(keyboard::hasFocus(box)) << typed;
        EXPECT_FALSE(has(kSeirihyo1File)) << typed;
    };
    keyboard::clickInto(w->txtZimusyo);
    refused(w->txtZimusyo, "浜松,河川国道事務所", "「事務所名」に「,」は使えません");
    keyboard::retypeInto(w->txtZimusyo, "浜松河川国道事務所");
    keyboard::pressEnter();
    // The values fail for different reasons: a comma for the point, text behind the number, three
    // decimals, a month of 13 and a month of 0.
    for (const char* typed : {"19,03", "19.03年", "19.031", "19.13", "19.00"})
        refused(w->txtNen, typed, std::string("「実測年月」の 「") + typed + "」");
    keyboard::retypeInto(w->txtNen, "１９．０３");
    keyboard::pressEnter();
    EXPECT_EQ(w->txtNen->text().toStdString(), "19.03");
    // The question appears although this test put no earlier table into the site.
    dialogs->expectMessage(Answer::OK, kTitle, "今までの 編集済み縦・横断成果整理表 が失われます。");
    dialogs->expectMessage(Answer::OK, kTitle, HasSubstr("作成されました。"));
    // Unlike click(), a mouse click moves the focus to the button, so the box last typed in is
    // left as it would be by a user.
    QTest::mouseClick(w->cmdStart, Qt::LeftButton);
    dialogs->verifyAllUsed();
    EXPECT_TRUE(has(kSeirihyo1File));
}

TEST_F(SummaryTables, AMissingResultEndsTheRunWithTheEditedWorkbooksUnchanged)
{
    // No writeStations here: the station file is the missing result.
    writeMarkers(2);
    writeBanks("", "");
    installSheets();
    for (const char* f : {"河川縦断成果整理表(1).xls", "河川縦断成果整理表(2).xls", "河川横断成果整理表.xls",
                          "河川縦断成果整理表.xls", kSeirihyo1File, kSeirihyo2File, kRivsectionSeirihyoFile})
        testing_support::putBytes(site() / f, std::string("edited ") + f);
    // Taken before the window opens, so the comparison covers the opening as well as the refused
    // run.
    const auto before = testing_support::treeState(site());
    frmJ_Seirihyo* w = openTables();
    ASSERT_NE(w, nullptr);
    w->txtZimusyo->setText("事務所");
    w->txtNen->setText("19.04");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, kTitle, HasSubstr("失われます"));
        // The question comes first and is answered with OK; the missing file is found after that.
        // The run must therefore not delete a workbook before it has checked its input.
        dialogs->expectMessage(Answer::OK, "エラー", HasSubstr("河川横断の結果ファイルがありません。"));
        w->cmdStart->click();
        EXPECT_EQ(dialogs->pending(), 0u);
    }
    EXPECT_EQ(testing_support::treeState(site()), before);
    // The module sets the flag to 1 for a missing result; the window clears it again and stays
    // open for another try.
    EXPECT_EQ(site::gs().AbortFlag, 0);
    EXPECT_NE(frame_->panel()->summaryTables(), nullptr);
}

// A bank file with a marker of more than 1000 bytes is damage: the run ends with the
// error box naming the file and the line, and the structure table stays as it was.
TEST_F(SummaryTables, AnEndlessMarkerInABankFileIsRefusedNamingTheLine)
{
    writeMarkers(2);
    writeBanks("天竜橋," + std::string(1001, 'A') + ",12.500,5.100\r\n", "天竜橋,No.2R,7.250,5.200\r\n");
    writeStations(2);
    installSheets();
    testing_support::putBytes(site() / kSeirihyo2File, "edited");
    frmJ_Seirihyo* w = openTables();
    ASSERT_NE(w, nullptr);
    w->txtZimusyo->setText("事務所");
    w->txtNen->setText("19.04");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, kTitle, HasSubstr("失われます"));
        // The title is in half-width characters here, unlike the full-width one for a missing
        // result file.
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("JACIC_Jyudan構造物左岸.csv の 2 行目を読めません。"));
        w->cmdStart->click();
        EXPECT_EQ(dialogs->pending(), 0u);
    }
    EXPECT_EQ(testing_support::fileBytes(site() / kSeirihyo2File), "edited");
}

TEST_F(SummaryTables, MissingSheetsAreToldAfterTheTablesAreWritten)
{
    writeMarkers(2);
    writeBanks("", "");
    writeStations(2);
    // Stands for the workbook of an earlier run. It has to go even though no sheet is there to
    // replace it.
    testing_support::putBytes(site() / "河川横断成果整理表.xls", "edited");
    frmJ_Seirihyo* w = openTables();
    ASSERT_NE(w, nullptr);
    w->txtZimusyo->setText("事務所");
    w->txtNen->setText("19.04");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, kTitle, HasSubstr("失われます"));
        // The three missing sheets are told in one box, one line each. The run goes on to its end
        // message, since the tables do not depend on the sheets.
        dialogs->expectMessage(Answer::OK, kTitle,
                               "基本シート ( K_JyudanSeirihyo1.xls ) がプログラムフォルダにありません。\n"
                               "基本シート ( K_JyudanSeirihyo2.xls ) がプログラムフォルダにありません。\n"
                               "基本シート ( RivsectionSeirihyo.xls ) がプログラムフォルダにありません。");
        dialogs->expectMessage(Answer::OK, kTitle, HasSubstr("作成終了"));
        w->cmdStart->click();
        EXPECT_EQ(dialogs->pending(), 0u);
    }
    EXPECT_TRUE(has(kSeirihyo1File));
    EXPECT_TRUE(has(kRivsectionSeirihyoFile));
    // The copy of a form the program folder lacks is not left from an earlier run.
    EXPECT_FALSE(has("河川横断成果整理表.xls"));
}

TEST_F(SummaryTables, AFullDiskLeavesTheTablesOfAnEarlierRunWhole)
{
    writeMarkers(3);
    writeBanks("天竜橋,No.2L,12.500,5.100\r\n", "天竜橋,No.2R,7.250,5.200\r\n");
    writeStations(3);
    for (const char* table : {kSeirihyo1File, kSeirihyo2File, kRivsectionSeirihyoFile})
        testing_support::putBytes(site() / table, "an earlier run\r\n");
    const auto before = testing_support::treeState(site());
    {
        // Less room than the heading lines of any table need.
        testing_support::FileSizeLimit full(150);
        EXPECT_THROW(bas_K_JyudanSeirihyo::WriteTables(site(), 19.04), text::RuntimeError);
        EXPECT_THROW(bas_RivsectionSeirihyo::WriteTable(site(), "事務所", 19.04, "天竜川"), text::RuntimeError);
    }
    EXPECT_EQ(testing_support::treeState(site()), before);
}

TEST_F(SummaryTables, EnterLeadsThroughTheBoxesAndCutsTheRiverNameToThirtyFourColumns)
{
    frmJ_Seirihyo* w = openTables();
    ASSERT_NE(w, nullptr);
    keyboard::clickInto(w->txtZimusyo);
    // Enter passes an empty office and an empty month without a message; empty boxes are asked for
    // at the start button.
    keyboard::pressEnter();
    ASSERT_TRUE(keyboard::hasFocus(w->txtNen));
    keyboard::pressEnter();
    // Eighteen double-width characters are 36 columns: the last one goes.
    keyboard::retypeInto(w->txtKasenMei, "一二三四五六七八九十一二三四五六七八");
    keyboard::pressEnter();
    EXPECT_EQ(w->txtKasenMei->toPlainText().toStdString(), "一二三四五六七八九十一二三四五六七");
    EXPECT_TRUE(keyboard::hasFocus(w->cmdStart));
    // Enter on the start button starts: the office left empty is asked for first.
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "入力データ", "事務所名を入力してください。");
    keyboard::pressEnter();
}

TEST_F(SummaryTables, AnotherStepClosesTheWindowWithItsChooser)
{
    frmJ_Seirihyo* w = openTables();
    ASSERT_NE(w, nullptr);
    // The river name comes from the longitudinal results, and this site has none.
    EXPECT_EQ(w->txtKasenMei->toPlainText().toStdString(), "");
    w->cmdXLS->click();
    ASSERT_NE(w->chooser(), nullptr);
    // Choosing another step closes the window together with its open chooser, and no question is
    // asked.
    frame_->panel()->cmdKekka->click();
    EXPECT_EQ(frame_->panel()->summaryTables(), nullptr);
    EXPECT_NE(frame_->panel()->resultList(), nullptr);
}

}  // namespace
}  // namespace zv::bedexchange
