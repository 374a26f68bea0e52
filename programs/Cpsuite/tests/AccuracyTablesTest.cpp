// The accuracy-control tables: the route table with its page breaks and closing lines,
// the adjustment summary by kind, the check-survey block, and the deviation table with
// its OK and OVER against the limits.
#include "bas_T_SeidoKanri.h"
#include "control/files/AccuracyRecords.h"
#include "control/files/AdjustmentKindFile.h"
#include "control/files/EccentricFiles.h"
#include "control/files/HorizontalCheckFiles.h"
#include "control/files/KnownPointData.h"
#include "control/files/KnownPointFiles.h"
#include "control/files/RouteResultFiles.h"
#include "FaultInjection.h"
#include "InstalledSite.h"
#include "ProgramSiteFixture.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Length.h"
#include "ui/testing/ScriptedDialogs.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace zv::cpsuite {
namespace {

using ::testing::HasSubstr;
using site::gs;

// Each test works on its own site in a temporary folder. SetUp writes a small complete set of
// input files, the helpers replace parts of it, and table() reads back what the program wrote. A
// test therefore states only what differs from a site of grade 3 with no routes.
class AccuracyTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::installSite(temp_.path(), {"精度試験", 9, 1000, false});
        gs().GenbaFolder = folder().string() + "/";
        // The tables cannot be made without the era file; the last test removes it to show this.
        site::writeEraFile({"令和", 2018});
        control::resetOldRegulationFlag(folder());
        control::resetEccentricDistances(folder());
        simpleAdjustment(3, {});
        // An empty record file stands for a site without routes; routes() adds the records.
        text::atomicWrite(folder() / control::kAccuracyRecordFile, "");
    }
    // The site state is global, so it is reset before the temporary folder it points to
    // disappears.
    void TearDown() override { site::resetState(); }
    std::filesystem::path folder() const { return temp_.path() / "sites" / "Site1"; }

    // A simple adjustment of grade `grade` whose routes have these direction deviations
    // (seconds) and coordinate deviations 0.05 m.
    void simpleAdjustment(int grade, const std::vector<double>& directions, int kind = 2)
    {
        control::writeAdjustmentKind(folder(), {kind, grade});
        // SetUp has already written such a file, and its records are written one by one, so the
        // old file goes first to keep none of its records.
        text::removeFile(folder() / control::kRouteDeviationFile);
        // Record 1 holds the number of routes and record 2 the figures of the summary. Route r,
        // counted from 1, follows at record r + 2, so three deviations fill records 3 to 5.
        control::writeRouteDeviation(folder(), 1, {static_cast<int16_t>(directions.size()), 0, 0, 0});
        control::writeRouteDeviation(folder(), 2, {4, 0.021, 0.018, 0});
        for (size_t r = 0; r < directions.size(); ++r)
            control::writeRouteDeviation(folder(), static_cast<int>(r) + 3,
                                         {static_cast<int16_t>(r + 1), directions[r], 0.05, 0});
        control::RouteCoordinates xy;
        xy.areaNo = 9;
        xy.gradeCode = grade;
        // The route runs from K1 over P1 to P2. K1 is the one known point written below, which
        // leaves the two new points that the work amount counts.
        xy.routes.push_back({"  1", {{"K1", 0, 0, 100, 0}, {"P1", 100, 0, 100, 0}, {"P2", 200, 0, 0, 0}}});
        control::writeRouteCoordinates(folder(), xy);
        text::atomicWriteLines(folder() / control::kKnownPointDataFile,
                               {"", "作業名 ： 試験", "    0,", "    0, Area =,  9", "    0,    m =,  0.999900", "    0,",
                                "    0, 測点名", control::knownPointDataRow(1, {"1", "K1", 0, 0, 5, 0})});
    }
    // Writes equal records numbered from 1, with closures inside their tolerances, so that tests
    // can vary the number of routes and their length alone.
    void routes(int count, double km = 1.234)
    {
        for (int r = 1; r <= count; ++r) {
            control::SeidoKanriRecord rec;
            rec.RouteNo = static_cast<int16_t>(r);
            rec.RouteType = 1;
            rec.StartName = "K1";
            rec.EndName = "K2";
            rec.LengthKm = km;
            rec.AngleCount = 5;
            rec.SideCount = 4;
            rec.DirClosure = 7;
            rec.DirTolerance = 20;
            rec.PosClosure = 0.012;
            rec.PosTolerance = 0.1;
            control::writeAccuracyRecord(folder(), r, rec);
        }
    }
    std::vector<std::string> table(const char* name) const
    {
        return testing_support::siteFileLines(folder() / name);
    }
    // Returns the index of the first line at or after `from` that contains the part, or npos,
    // which must be ruled out before it is used as an index.
    static size_t find(const std::vector<std::string>& lines, const std::string& part, size_t from = 0)
    {
        for (size_t i = from; i < lines.size(); ++i)
            if (lines[i].find(part) != std::string::npos)
                return i;
        return std::string::npos;
    }

private:
    testing_support::TempFolder temp_;
};

TEST_F(AccuracyTablesTest, WithoutRoutesTheClosingAndCheckBlockFollowTheUnitLine)
{
    bas_T_SeidoKanri::writeAccuracyTables(folder());
    const auto t = table(bas_T_SeidoKanri::kTable1);
    ASSERT_GE(t.size(), 30u);
    // The position is counted in bytes, as std::string::find does, not in print columns.
    EXPECT_EQ(t[3].find("基  準  点  測  量  精  度  管  理  表   その１"), 79u);
    const size_t unit = find(t, "│  km  │");
    ASSERT_EQ(unit, 17u);   // empty line, title group 4, title block 5, head 7
    EXPECT_NE(t[unit - 6].find("簡 易 網 平 均 計 算"), std::string::npos);
    EXPECT_NE(t[unit + 1].find("┠────┴"), std::string::npos);
    EXPECT_NE(t[unit + 2].find("│ 再測率      0 ％ │"), std::string::npos);
    EXPECT_NE(t[unit + 3].find("┗━━━━━"), std::string::npos);
    EXPECT_NE(t[unit + 5].find("点          検          測          量"), std::string::npos);
    // Without routes everything fits on one page, so no form feed may appear.
    EXPECT_EQ(std::count(t.begin(), t.end(), "\f"), 0);
    // Six empty check rows, and every ruled line 201 columns wide.
    EXPECT_EQ(std::count_if(t.begin(), t.end(),
                            [](const std::string& l) { return l.rfind("   ┃" + std::string(12, ' ') + "～ ", 0) == 0; }),
              6);
    for (size_t i = 5; i < t.size(); ++i) {
        if (!t[i].empty()) {
            EXPECT_EQ(text::fun_Str_Length::Str_Length(t[i]), 201) << i << ": " << t[i];
        }
    }
    // Work amount: grade label and the two new points of the routes.
    EXPECT_NE(find(t, "３級基準点    2 点 "), std::string::npos);
}

TEST_F(AccuracyTablesTest, NinthRouteStartsTheSecondPageAndTheLastRouteHasNoSeparator)
{
    // Nine is the smallest number that needs a second page, as eight routes fill the first.
    routes(9);
    bas_T_SeidoKanri::writeAccuracyTables(folder());
    const auto t = table(bas_T_SeidoKanri::kTable1);
    const size_t feed = find(t, "\f");
    ASSERT_NE(feed, std::string::npos);
    const size_t route8 = find(t, "   ┃     8  │K1");
    const size_t route9 = find(t, "   ┃     9  │K1");
    ASSERT_LT(route8, feed);
    ASSERT_GT(route9, feed);
    // The first page must be closed by its bottom border directly before the form feed.
    EXPECT_NE(t[feed - 1].find("┗━━━━┷"), std::string::npos);
    EXPECT_NE(t[route9 - 1].find("│  km  │"), std::string::npos);   // the continuation unit line
    EXPECT_NE(t[route9 + 2].find("┠────┴"), std::string::npos);     // closing right after the route
    // The second route's second line points to the separate sheet; the first carries the summary.
    const size_t route1 = find(t, "   ┃     1  │K1");
    // The figures 4, 0.021 and 0.018 come from record 2 of the deviation file, not from the route.
    EXPECT_NE(t[route1].find("│ V = 0    │   4  │ 0.021│ 0.018│      │"), std::string::npos) << t[route1];
    EXPECT_NE(t[route1 + 1].find("│ 1.234│    5 │    4 │    7 │   20 │ 0.012│ 0.100│      │      │"),
              std::string::npos)
        << t[route1 + 1];
    // A route takes two lines and a separator, so route 2 begins at route1 + 3 and its second line
    // is route1 + 4.
    EXPECT_NE(t[route1 + 4].find("各路線の偏差は、別紙"), std::string::npos);
    for (size_t i = 5; i < t.size(); ++i) {
        // The form feed and the title of the second page are not ruled, so they are left out of
        // the width test.
        if (!t[i].empty() && t[i] != "\f" && t[i].find("精  度  管  理  表") == std::string::npos) {
            EXPECT_EQ(text::fun_Str_Length::Str_Length(t[i]), 201) << i << ": " << t[i];
        }
    }
}

TEST_F(AccuracyTablesTest, TenKilometresAndMorePrintAsterisksNotACutNumber)
{
    // The length has five places and three decimals: 1.234 fits, while 12.345 needs six.
    routes(1, 12.345);
    bas_T_SeidoKanri::writeAccuracyTables(folder());
    const auto t = table(bas_T_SeidoKanri::kTable1);
    const size_t route1 = find(t, "   ┃     1  │K1");
    EXPECT_NE(t[route1 + 1].find("│ *****│"), std::string::npos) << t[route1 + 1];
}

TEST_F(AccuracyTablesTest, WithoutAdjustmentFiguresTheCellsStayEmptyAndNoLineIsLost)
{
    routes(2);
    bas_T_SeidoKanri::writeAccuracyTables(folder());
    const auto simple = table(bas_T_SeidoKanri::kTable1);
    // Only the adjustment files are rewritten, now with kind 0. The two route records stay, so the
    // line counts of both runs can be compared.
    simpleAdjustment(3, {}, 0);
    bas_T_SeidoKanri::writeAccuracyTables(folder());
    const auto checksOnly = table(bas_T_SeidoKanri::kTable1);
    ASSERT_EQ(checksOnly.size(), simple.size());
    const size_t unit = find(checksOnly, "│  km  │");
    EXPECT_NE(checksOnly[unit].find("│ H = 0    │      │      │      │      │"), std::string::npos) << checksOnly[unit];
    const size_t route1 = find(checksOnly, "   ┃     1  │K1");
    EXPECT_NE(checksOnly[route1].find("│ V = 0    │      │      │      │      │"), std::string::npos);
    // The empty cells must keep their width, or the borders to their right would shift.
    EXPECT_EQ(text::fun_Str_Length::Str_Length(checksOnly[unit]), 201);
    EXPECT_EQ(text::fun_Str_Length::Str_Length(checksOnly[route1]), 201);
}

TEST_F(AccuracyTablesTest, RouteDeviationAtItsLimitIsOkOneSecondMoreIsOver)
{
    // The limit printed for these routes is 50 seconds, so the values lie at it, just above it,
    // and below it by less than the rounding.
    simpleAdjustment(3, {50, 51, 49.6});
    bas_T_SeidoKanri::writeAccuracyTables(folder());
    const auto t = table(bas_T_SeidoKanri::kTable2);
    const size_t head = find(t, "各　路　線　の　偏　差");
    ASSERT_NE(head, std::string::npos);
    // The columns are the route number, the direction deviation with its limit, the coordinate
    // deviation with its limit, and the verdict.
    EXPECT_EQ(t[head + 5], std::string(18, ' ') + "    1" + std::string(7, ' ') + "   50" + std::string(5, ' ') + "   50" +
                               std::string(4, ' ') + "     0.050     0.300" + std::string(22, ' ') + "       OK");
    EXPECT_NE(t[head + 6].find("   51     " + std::string("   50")), std::string::npos);
    EXPECT_NE(t[head + 6].find("       OVER"), std::string::npos);
    EXPECT_NE(t[head + 7].find("       OK"), std::string::npos);   // 49.6 rounds to 50
}

// A deviation file holding fewer routes than its head counts is refused naming the file and
// the record where it ends, not with the bare end of the data.
TEST_F(AccuracyTablesTest, ADeviationFileShortOfItsRoutesIsRefusedNamingTheRecord)
{
    simpleAdjustment(3, {50, 51});
    // The head now counts three routes while the file still ends at record 4. The third route
    // would be record 5, the one the message must name.
    control::writeRouteDeviation(folder(), 1, {3, 0, 0, 0});
    try {
        bas_T_SeidoKanri::writeAccuracyTables(folder());
        // Reached only if nothing was thrown; without it the test would pass silently.
        ADD_FAILURE() << "the short file went through";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.description(), std::string(control::kRouteDeviationFile) +
                                       " の 5 番目のレコードを読めません。（路線が 3 本のはずがファイルが 4 番目のレコードで終わっています）");
    }
}

// A direction deviation beyond the integer range is refused naming its record, never
// with the bare overflow.
TEST_F(AccuracyTablesTest, ADeviationBeyondTheIntegerRangeIsRefusedNamingTheRecord)
{
    // 1e6 is beyond 32767, the largest 16-bit integer, though it would fit into 32 bits. As the
    // second route it stands in record 4.
    simpleAdjustment(3, {50, 1e6});
    try {
        bas_T_SeidoKanri::writeAccuracyTables(folder());
        ADD_FAILURE() << "the deviation went through";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.description(), std::string(control::kRouteDeviationFile) +
                                       " の 4 番目のレコードを読めません。（方向角の偏差が整数の範囲を超えています）");
    }
}

TEST_F(AccuracyTablesTest, MissingDeviationsGiveTheFailureBox)
{
    text::removeFile(folder() / control::kRouteDeviationFile);
    ui::testing::ScopedDialogs dialogs;
    dialogs->expectMessage(ui::Answer::OK, "エラー", HasSubstr("* 平均計算結果のファイルがありません。"));
    // Unlike writeAccuracyTables, which throws, this entry point turns a failure into a message
    // box and AbortFlag 1.
    bas_T_SeidoKanri::WriteAccuracyTables();
    EXPECT_EQ(gs().AbortFlag, 1);
    EXPECT_EQ(dialogs->records()[0].icon, ui::Icon::Critical);
}

// The two tables are made before either is written: a disk that fills while they are
// written, at any of several free sizes, leaves both tables before as they were and shows
// the one full-disk box, not the box that sends the user back to the calculations.
TEST_F(AccuracyTablesTest, AFullDiskLeavesBothTablesBeforeWithTheFullDiskBoxAlone)
{
    // Twelve routes make the first table the larger one, which the choice of limits below relies
    // on.
    routes(12);
    bas_T_SeidoKanri::WriteAccuracyTables();
    ASSERT_EQ(gs().AbortFlag, 0);
    const std::string table1 = testing_support::fileBytes(folder() / bas_T_SeidoKanri::kTable1);
    const std::string table2 = testing_support::fileBytes(folder() / bas_T_SeidoKanri::kTable2);
    ASSERT_GT(table1.size(), table2.size());
    // Tables of a run before, of other data.
    text::atomicWriteLines(folder() / bas_T_SeidoKanri::kTable1, {"old 1"});
    text::atomicWriteLines(folder() / bas_T_SeidoKanri::kTable2, {"old 2"});
    // The state of the whole folder is kept, so the comparison covers more than the two tables.
    const auto before = testing_support::treeState(folder());
    // The limits stop at the first byte, one byte short of table 2, with room for table 2 but not
    // for table 1, and one byte short of table 1.
    for (const rlim_t limit : {rlim_t{1}, rlim_t{table2.size() - 1}, rlim_t{table2.size()}, rlim_t{table1.size() - 1}}) {
        SCOPED_TRACE(limit);
        ui::testing::ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, ::testing::_, HasSubstr("ディスクの空き容量が不足しています。"));
        {
            // The limit ends with this block, so the checks after it run without it.
            testing_support::FileSizeLimit full(limit);
            bas_T_SeidoKanri::WriteAccuracyTables();
        }
        dialogs->verifyAllUsed();
        EXPECT_EQ(gs().AbortFlag, 1);
        EXPECT_EQ(testing_support::treeState(folder()), before);
    }
    // Room for both: the two new tables.
    {
        // The limit holds for each file by itself, so the size of the larger table is enough for
        // both.
        testing_support::FileSizeLimit full(table1.size());
        bas_T_SeidoKanri::WriteAccuracyTables();
    }
    EXPECT_EQ(gs().AbortFlag, 0);
    EXPECT_EQ(testing_support::fileBytes(folder() / bas_T_SeidoKanri::kTable1), table1);
    EXPECT_EQ(testing_support::fileBytes(folder() / bas_T_SeidoKanri::kTable2), table2);
}

TEST_F(AccuracyTablesTest, AMissingEraFileIsNamedNotGuessedAt)
{
    // Takes away the file SetUp wrote; all other input stays complete, so only the era file can
    // cause the failure.
    std::filesystem::remove(site::programFile("S_Wareki.sav"));
    ui::testing::ScopedDialogs dialogs;
    dialogs->expectMessage(ui::Answer::OK, "エラー", HasSubstr("設定ファイル S_Wareki.sav が有りません。"));
    bas_T_SeidoKanri::WriteAccuracyTables();
    EXPECT_EQ(gs().AbortFlag, 1);
    EXPECT_EQ(dialogs->records()[0].icon, ui::Icon::Critical);
}

}  // namespace
}  // namespace zv::cpsuite
