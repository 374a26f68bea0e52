// The accuracy-control tables, the mean-result table and the variation table against
// old results of the levelling program.
#include "bas_Level_HeikinSeika.h"
#include "bas_Level_SeidoKanri.h"
#include "calc/fun_Dbl_Format.h"
#include "control/files/LevelCheckFiles.h"
#include "control/files/LevelResultFiles.h"
#include "FaultInjection.h"
#include "frmHeightnet.h"
#include "HeightnetFixture.h"
#include "HeightnetSteps.h"
#include "site/InstallationSettings.h"
#include "text/RuntimeError.h"
#include "ui/testing/ScriptedDialogs.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

namespace zv::heightnet::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class LevelResultTablesTest : public HeightnetTest {
protected:
    void SetUp() override
    {
        HeightnetTest::SetUp();
        site::gs().GenbaFolder = siteFolder().string() + "/";
        site::writeEraFile({"平成", 1988});
    }
    void writeChecks(int grade, int count)
    {
        control::LevelCheckResults r{grade, {}};
        for (int i = 1; i <= count; ++i)
            r.routes.push_back({static_cast<int16_t>(i), 1.5, -2.5, 47.9});
        control::writeLevelCheckResults(siteFolder(), r);
    }
    void writeObservers(int count)
    {
        std::vector<control::LevelHensaRecord> records(1);
        records[0].observerCount = static_cast<int16_t>(count);
        for (int i = 1; i <= count; ++i) {
            control::LevelHensaRecord o;
            o.observer = "観測" + std::to_string(i);
            o.distance = 2.0;
            o.sections = 4;
            o.sigma = 1.23;
            o.positive = 2;
            records.push_back(o);
        }
        control::LevelHensaRecord last;
        last.totalDistance = 12.345;
        last.totalSigma = 0.87;
        last.m0 = 1.5;
        records.push_back(last);
        control::writeLevelHensa(siteFolder(), records);
    }
    // The pages of a table, split at its form-feed lines.
    std::vector<std::vector<std::string>> pages(const char* file) const
    {
        std::vector<std::vector<std::string>> out(1);
        for (const auto& l : text::readLines(sitePath(file))) {
            if (l == "\f")
                out.emplace_back();
            else
                out.back().push_back(l);
        }
        return out;
    }
    static long countWith(const std::vector<std::string>& lines, const std::string& part)
    {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
};

TEST_F(LevelResultTablesTest, AccuracyTablePutsNineRowsOnAPage)
{
    writeChecks(1, 5);
    writeObservers(12);
    const auto run = bas_Level_SeidoKanri::WriteAccuracyTable(siteFolder());
    ASSERT_TRUE(run.written);
    EXPECT_EQ(run.grade, 1);
    const auto p = pages(bas_Level_SeidoKanri::kTableFile);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(countWith(p[0], "    年  月"), 9);
    EXPECT_EQ(countWith(p[1], "    年  月"), 3);
    // The check routes fill rows 1 to 5; the work amount names the grade and distance.
    EXPECT_EQ(countWith(p[0], "   ┃   1  │   1.500  │  -2.5  │  47.9  │    年  月  │   2.000  │     4│   1.23 │     2  │"), 1);
    EXPECT_EQ(countWith(p[0], "   ┃   5  │"), 1);
    EXPECT_EQ(countWith(p[0], "   ┃      │          │        │        │    年  月"), 4);
    EXPECT_EQ(countWith(p[0], " １級水準  12.345 ㎞"), 1);
    EXPECT_EQ(countWith(p[1], "観測の標準偏差    │       1.50"), 1);
    EXPECT_EQ(countWith(p[1], "の１㎞当たりの標準偏差 │                0.87"), 1);
    EXPECT_EQ(countWith(p[1], "主 要 機 器 名 称 番 号"), 1);
}

TEST_F(LevelResultTablesTest, GradeThreeLeavesTheDoubleRunFiguresBlank)
{
    writeChecks(3, 1);
    writeObservers(1);
    ASSERT_TRUE(bas_Level_SeidoKanri::WriteAccuracyTable(siteFolder()).written);
    const auto lines = text::readLines(sitePath(bas_Level_SeidoKanri::kTableFile));
    EXPECT_EQ(countWith(lines, "  │   2.000  │     4│        │        │        │        │        │        │"), 1);
    EXPECT_EQ(countWith(lines, "の１㎞当たりの標準偏差 │" + std::string(36, ' ') + "│"), 1);
    EXPECT_EQ(countWith(lines, "観測の標準偏差    │       1.50"), 1);
}

TEST_F(LevelResultTablesTest, MissingInputsWriteNoTable)
{
    EXPECT_FALSE(bas_Level_SeidoKanri::WriteAccuracyTable(siteFolder()).written);
    writeChecks(2, 1);
    EXPECT_FALSE(bas_Level_SeidoKanri::WriteAccuracyTable(siteFolder()).written);
    EXPECT_FALSE(siteHas(bas_Level_SeidoKanri::kTableFile));
}

TEST_F(LevelResultTablesTest, WithoutTheEraFileTheAccuracyStepNamesIt)
{
    writeChecks(1, 5);
    writeObservers(3);
    frmHeightnet panel(state, nullptr, makeHeightnetSteps(nullptr, state));
    panel.showModeless();
    std::filesystem::remove(programFolder() / "S_Wareki.sav");
    {
        ui::testing::ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "エラー",
                               "設定ファイル S_Wareki.sav が有りません。\n\nZorvatrineメイン画面の「設定」「西暦 → "
                               "和暦（元号）換算」で設定してください。");
        panel.cmdSeido->click();
    }
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_FALSE(siteHas(bas_Level_SeidoKanri::kTableFile));

    site::writeEraFile({"令和", 2018});
    ui::testing::ScopedDialogs dialogs;
    dialogs->expectMessage(ui::Answer::OK, "精度管理表作成", "**  作成 終了  **");
    panel.cmdSeido->click();
    EXPECT_TRUE(siteHas(bas_Level_SeidoKanri::kTableFile));
}

// A table that cannot be made, for a missing accuracy record file or a full disk, shows
// one box and leaves the table before byte for byte, after the question to replace it.
TEST_F(LevelResultTablesTest, AnAccuracyTableThatCannotBeMadeKeepsTheTableBefore)
{
    writeChecks(1, 2);
    writeObservers(2);
    frmHeightnet panel(state, nullptr, makeHeightnetSteps(nullptr, state));
    panel.showModeless();
    {
        ui::testing::ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "精度管理表作成", "**  作成 終了  **");
        panel.cmdSeido->click();
        dialogs->verifyAllUsed();
    }
    const std::string table = testing_support::fileBytes(sitePath(bas_Level_SeidoKanri::kTableFile));
    ASSERT_FALSE(table.empty());
    const std::string records = testing_support::fileBytes(sitePath(control::kLevelHensaFile));

    std::optional<testing_support::FileSizeLimit> full;
    const struct {
        const char* what;
        std::function<void()> spoil;
        const char* title;
        ::testing::Matcher<const std::string&> box;
    } cases[] = {
        {"no accuracy records", [&] { std::filesystem::remove(sitePath(control::kLevelHensaFile)); }, "エラー",
         ::testing::Eq(bas_Level_SeidoKanri::failureText())},
        {"a full disk", [&] { full.emplace(64); }, "ｴﾗｰ", HasSubstr("ディスクの空き容量が不足しています。")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        {
            ui::testing::ScopedDialogs dialogs;
            dialogs->expectMessage(ui::Answer::OK, "精度管理表作成", HasSubstr("既存の精度管理表が書き換えられます。"));
            dialogs->expectMessage(ui::Answer::OK, c.title, c.box);
            panel.cmdSeido->click();
            full.reset();
            dialogs->verifyAllUsed();
        }
        EXPECT_EQ(site::gs().AbortFlag, 1);
        EXPECT_EQ(testing_support::fileBytes(sitePath(bas_Level_SeidoKanri::kTableFile)), table);
        testing_support::putBytes(sitePath(control::kLevelHensaFile), records);
    }
}

// A check route whose number, closure or limit its cell cannot hold (a closure of metres
// comes of a height typed wrong) is refused naming the route before either table is
// begun, never printed cut to other digits; the values at the cells' ends still print.
TEST_F(LevelResultTablesTest, ARouteBeyondTheTableCellsIsRefusedNamingIt)
{
    writeObservers(2);
    const struct {
        int16_t number;
        double closure, limit;
        const char* refused;   // nullptr: written
    } cases[] = {
        {7, 12345.6, 47.9, "点検路線 7 の閉合差"},      // "12345.6" would print as "12345."
        {7, -1000.0, 47.9, "点検路線 7 の閉合差"},
        {7, 1e300, 47.9, "点検路線 7 の閉合差"},
        {7, -2.5, 1000.0, "点検路線 7 の許容範囲"},
        {12345, -2.5, 47.9, "点検路線 12345 の番号"},
        {9999, 9999.9, 999.9, nullptr},
        {-999, -999.9, -99.9, nullptr},
    };
    for (const int grade : {1, 5}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(grade) + " / " + std::to_string(c.number) + " / " + std::to_string(c.closure) + " / " +
                         std::to_string(c.limit));
            control::LevelCheckResults r{grade, {{1, 1.5, -2.5, 47.9}, {c.number, 1.5, c.closure, c.limit}}};
            control::writeLevelCheckResults(siteFolder(), r);
            const auto run = bas_Level_SeidoKanri::WriteAccuracyTable(siteFolder());
            const char* file = grade == 5 ? bas_Level_SeidoKanri::kSimpleTableFile : bas_Level_SeidoKanri::kTableFile;
            if (!c.refused) {
                EXPECT_TRUE(run.written);
                EXPECT_EQ(countWith(text::readLines(sitePath(file)), std::to_string(c.number)), 1);
                std::filesystem::remove(sitePath(file));
                continue;
            }
            EXPECT_FALSE(run.written);
            ASSERT_TRUE(run.fault.has_value());
            EXPECT_EQ(run.fault->number(), text::err::Overflow);
            EXPECT_EQ(run.fault->description(), std::string("オーバーフローしました。\n") + c.refused +
                                                    "が精度管理表の欄に入りません。点検計算の結果を確かめてください。");
            EXPECT_FALSE(siteHas(file));
        }
    }
}

// Through the panel's button: the common error box names the route and the table of the
// run before stays byte for byte.
TEST_F(LevelResultTablesTest, TheAccuracyStepShowsTheRouteBeyondItsCellAndKeepsTheTableBefore)
{
    writeChecks(1, 2);
    writeObservers(2);
    frmHeightnet panel(state, nullptr, makeHeightnetSteps(nullptr, state));
    panel.showModeless();
    {
        ui::testing::ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "精度管理表作成", "**  作成 終了  **");
        panel.cmdSeido->click();
        dialogs->verifyAllUsed();
    }
    const std::string table = testing_support::fileBytes(sitePath(bas_Level_SeidoKanri::kTableFile));
    control::writeLevelCheckResults(siteFolder(), {1, {{1, 1.5, -2.5, 47.9}, {2, 1.5, 123456.7, 47.9}}});
    {
        ui::testing::ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "精度管理表作成", HasSubstr("既存の精度管理表が書き換えられます。"));
        dialogs->expectMessage(ui::Answer::OK, "ｴﾗｰ", HasSubstr("点検路線 2 の閉合差が精度管理表の欄に入りません。"));
        panel.cmdSeido->click();
        dialogs->verifyAllUsed();
    }
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_EQ(testing_support::fileBytes(sitePath(bas_Level_SeidoKanri::kTableFile)), table);
}

TEST(LevelSimpleTableCells, RoundClosuresHalfUpAndFloorLimits)
{
    const struct {
        double mm;
        std::string closure, limit;
    } cases[] = {{-2.5, "    -2", "    -3"}, {2.5, "     3", "     2"}, {47.9, "    48", "    47"}, {0.04, "     0", "     0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(bas_Level_SeidoKanri::simpleClosureCell(c.mm), c.closure) << c.mm;
        EXPECT_EQ(bas_Level_SeidoKanri::simpleLimitCell(c.mm), c.limit) << c.mm;
    }
}

TEST_F(LevelResultTablesTest, SimpleTableHoldsThirtyTwoCheckRoutesAPage)
{
    writeChecks(5, 33);
    ASSERT_TRUE(bas_Level_SeidoKanri::WriteAccuracyTable(siteFolder()).written);
    const auto p = pages(bas_Level_SeidoKanri::kSimpleTableFile);
    ASSERT_EQ(p.size(), 3u);  // two pages, each closed by a form feed
    EXPECT_EQ(countWith(p[0], "┃   17   │   1.500  │     47     │    -2    ┃"), 1);
    EXPECT_EQ(countWith(p[1], "          ┃   33   │   1.500  │     47     │    -2    ┃     "), 1);
    EXPECT_EQ(countWith(p[1], "┃   34"), 0);
    EXPECT_EQ(countWith(p[1], "簡  易  水  準  測  量  精  度  管  理  表"), 1);
    EXPECT_TRUE(p[2].empty());
}

void writeResults(const std::filesystem::path& file, double referenceDate, int decimals,
                  const std::vector<std::pair<std::string, double>>& points)
{
    std::vector<std::string> l{"水準試験", control::levelResultHeaderLine(decimals, referenceDate),
                               control::levelResultRouteLine("R1")};
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0)
            l.push_back(control::levelResultDistanceLine(0.5));
        try {
            l.push_back(control::levelResultPointLine(points[i].first, points[i].second, decimals));
        } catch (const text::RuntimeError&) {
            // A height wider than the suite's column, as the results of an earlier survey
            // placed in the site may hold it: digit groups wider than the field.
            l.push_back("2, " + control::levelName10(points[i].first) + "," +
                        calc::fun_Dbl_Format::Dbl_Format(points[i].second, 16, decimals));
        }
    }
    text::atomicWriteLines(file, l);
}

TEST_F(LevelResultTablesTest, MeanResultTableIsDatedByTheReferenceDateOrTheCalculation)
{
    writeResults(sitePath(control::kLevelResultFile), 2024.0401, 4, {{"A", 10.0}, {"N1", 11.2345}});
    auto run = bas_Level_HeikinSeika1::WriteMeanResultTable(siteFolder(), 3, 2025.0115);
    ASSERT_TRUE(run.written);
    auto lines = text::readLines(sitePath(kMeanResultTable));
    EXPECT_THAT(lines, Contains(std::string(77, ' ') + "観測の基準日 ： 2024年 4月 1日"));
    EXPECT_THAT(lines, Contains(std::string(39, ' ') + "３　級  水　準　測　量　平　均　成　果　表"));
    EXPECT_THAT(lines, Contains("            ┃                        │( R1 )        │       km     │        m       │                ┃"));
    EXPECT_THAT(lines, Contains("            ┃                        │  A           ├───────┤      10.0000   │                ┃"));
    EXPECT_THAT(lines, Contains("            ┃                        ├───────┤      0.500   ├────────┼────────┨"));
    EXPECT_THAT(lines, Contains("            ┃                        │  N1          ├───────┤      11.2345   │                ┃"));
    // One page filled to 62 rows and closed.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "\f"), 0);
    EXPECT_THAT(lines.back(), StartsWith("            ┗"));

    writeResults(sitePath(control::kLevelResultFile), 0, 3, {{"A", 10.0}});
    run = bas_Level_HeikinSeika1::WriteMeanResultTable(siteFolder(), 5, 2025.0115);
    lines = text::readLines(sitePath(kMeanResultTable));
    EXPECT_THAT(lines, Contains(std::string(85, ' ') + "調製 ： 2025年 1月15日"));
    EXPECT_THAT(lines, Contains("            ┃                        │  A           ├───────┤      10.000    │                ┃"));
}

TEST_F(LevelResultTablesTest, PointEndingAFullPageStartsTheNext)
{
    std::vector<std::pair<std::string, double>> points;
    for (int i = 1; i <= 40; ++i)
        points.push_back({"P" + std::to_string(i), 10.0 + i});
    writeResults(sitePath(control::kLevelResultFile), 0, 4, points);
    ASSERT_TRUE(bas_Level_HeikinSeika1::WriteMeanResultTable(siteFolder(), 1, 2025.0115).written);
    const auto p = pages(kMeanResultTable);
    ASSERT_EQ(p.size(), 2u);
    // The route takes 2 rows, then point and distance rows: P30's distance is row 62,
    // P31 row 63, and the next row moves to a new page headed by P31 again.
    const std::string p31 = "            ┃                        │  P31         │              │      41.0000   │                ┃";
    EXPECT_THAT(p[0], Contains(HasSubstr("P31         ├")));
    EXPECT_THAT(p[1], Contains(p31));
    EXPECT_THAT(p[1], Contains(HasSubstr("P40")));
}

TEST(LevelFiscalYear, MarchBelongsToTheYearBefore)
{
    EXPECT_EQ(bas_Level_HeikinSeika2::FiscalYearText(2005.0331, "平成", 1988), "平成16");
    EXPECT_EQ(bas_Level_HeikinSeika2::FiscalYearText(2005.0401, "平成", 1988), "平成17");
    EXPECT_EQ(bas_Level_HeikinSeika2::FiscalYearText(2019.0101, "令和", 2018), "令和 0");
    EXPECT_EQ(bas_Level_HeikinSeika2::FiscalYearText(0, "令和", 2018), "令和  ");   // an old file without its date
}

TEST_F(LevelResultTablesTest, VariationTableSetsNewHeightsBesideOldOnes)
{
    const struct {
        int decimals;
        std::string firstRow, secondRow, noOld;
    } cases[] = {
        {3, "│A         ├────┤    10.003  │    10.001  │   2    │", "├────┤    10.004  │    10.001  │   4    │",
         "    12.000  │     ---    │        │"},
        {4, "│A         ├────┤    10.0025 │    10.0000 │   2.5  │", "├────┤    10.0035 │    10.0000 │   3.5  │",
         "    12.0000 │     ---    │        │"},
    };
    for (const auto& c : cases) {
        const double h = c.decimals == 3 ? 10.003 : 10.0025;
        const double h2 = c.decimals == 3 ? 10.004 : 10.0035;
        // The 3-decimal heights differ by 2.5 and 3.5 mm from their own rounding.
        const double old1 = c.decimals == 3 ? 10.0005 : 10.0;
        const double old2 = c.decimals == 3 ? 10.0005 : 10.0;
        writeResults(sitePath(control::kLevelResultFile), 2005.0315, c.decimals, {{"A", h}, {"B", h2}, {"C", 12.0}});
        writeResults(sitePath(control::kLevelOldResultFile), 2001.0601, 4, {{"A", old1}, {"B", old2}, {"C", 0}});
        auto run = bas_Level_HeikinSeika2::WriteVariationTable(siteFolder(), 1);
        ASSERT_TRUE(run.written) << (run.fault ? run.fault->what() : "");
        auto lines = text::readLines(sitePath(kVariationTable));
        EXPECT_THAT(lines, Contains(HasSubstr("│(平成16年度)│(平成13年度)│"))) << c.decimals;
        // An old file whose reference date is 0 leaves its year blank.
        writeResults(sitePath(control::kLevelOldResultFile), 0, 4, {{"A", old1}, {"B", old2}, {"C", 0}});
        run = bas_Level_HeikinSeika2::WriteVariationTable(siteFolder(), 1);
        ASSERT_TRUE(run.written) << (run.fault ? run.fault->what() : "");
        EXPECT_THAT(text::readLines(sitePath(kVariationTable)), Contains(HasSubstr("│(平成16年度)│(平成  年度)│")));
        writeResults(sitePath(control::kLevelOldResultFile), 2001.0601, 4, {{"A", old1}, {"B", old2}, {"C", 0}});
        run = bas_Level_HeikinSeika2::WriteVariationTable(siteFolder(), 1);
        lines = text::readLines(sitePath(kVariationTable));
        EXPECT_THAT(lines, Contains(HasSubstr(c.firstRow))) << c.decimals;
        EXPECT_THAT(lines, Contains(HasSubstr(c.secondRow))) << c.decimals;
        EXPECT_THAT(lines, Contains(HasSubstr(c.noOld))) << c.decimals;
    }
}

TEST_F(LevelResultTablesTest, VariationPointEndingAFullPageStartsTheNextWithItsOldHeight)
{
    std::vector<std::pair<std::string, double>> fresh, old;
    for (int i = 1; i <= 40; ++i) {
        fresh.push_back({"P" + std::to_string(i), 10.0 + i});
        old.push_back({"P" + std::to_string(i), 10.0 + i - 0.001});
    }
    writeResults(sitePath(control::kLevelResultFile), 2005.0315, 4, fresh);
    writeResults(sitePath(control::kLevelOldResultFile), 2001.0601, 4, old);
    const auto run = bas_Level_HeikinSeika2::WriteVariationTable(siteFolder(), 1);
    ASSERT_TRUE(run.written) << (run.fault ? run.fault->what() : "");
    const auto p = pages(kVariationTable);
    ASSERT_EQ(p.size(), 2u);
    // This table holds 60 rows: P30 stands on row 61, and the next row moves to a new
    // page headed by P30 again, the old height beside the new one.
    EXPECT_THAT(p[0], Contains(HasSubstr("│P30       ├────┤    40.0000 │    39.9990 │")));
    EXPECT_THAT(p[1], Contains(HasSubstr("│P30       │        │    40.0000 │    39.9990 │")));
    EXPECT_THAT(p[1], Contains(HasSubstr("│P40       ├────┤    50.0000 │    49.9990 │")));
}

TEST_F(LevelResultTablesTest, VariationTableRefusesAnOldFileWithFewerLines)
{
    writeResults(sitePath(control::kLevelResultFile), 2005.0315, 4, {{"A", 10.0}, {"B", 11.0}});
    writeResults(sitePath(control::kLevelOldResultFile), 2001.0601, 4, {{"A", 9.9}});
    auto run = bas_Level_HeikinSeika2::WriteVariationTable(siteFolder(), 1);
    EXPECT_FALSE(run.written);
    EXPECT_EQ(run.abortFlag, 1);
    ASSERT_TRUE(run.fault.has_value());
    // Named at the old file's last line (4: the title, the header, R1, A), with the line of
    // the new file that found nothing beside it.
    EXPECT_EQ(run.fault->description(),
              "Level_Seika_Old.dat の 4 行目を読めません。（Level_Seika_New.dat の距離の行に当たる行の前でファイルが終わっています）");
    // Cut after A's distance line: B is the point missing.
    auto old = text::readLines(sitePath(control::kLevelOldResultFile));
    old.push_back(control::levelResultDistanceLine(0.5));
    text::atomicWriteLines(sitePath(control::kLevelOldResultFile), old);
    run = bas_Level_HeikinSeika2::WriteVariationTable(siteFolder(), 1);
    EXPECT_FALSE(run.written);
    ASSERT_TRUE(run.fault.has_value());
    EXPECT_EQ(run.fault->description(),
              "Level_Seika_Old.dat の 5 行目を読めません。（Level_Seika_New.dat の点「B」の行に当たる行の前でファイルが終わっています）");
}

// A variation its cell cannot hold (an old height with a digit too many) is refused naming
// the point before the table is begun, never printed cut to other digits or left to the
// bare overflow; the variations at the cells' ends still print.
TEST_F(LevelResultTablesTest, AVariationBeyondItsCellIsRefusedNamingThePoint)
{
    const struct {
        int decimals;
        double oldHeight;    // of B, whose new height is 10
        const char* cell;    // nullptr: refused
    } cases[] = {
        {3, 10.0 - 12.345, nullptr},   // 12345 mm would print as "1234"
        {3, 11.0, nullptr},            // -1000 mm
        {3, 123456.789, nullptr},
        {3, 10.0 - 9.999, "9999"},
        {3, 10.999, "-999"},
        {4, 9.0, nullptr},             // 1000.0 mm takes "1 000.0"
        {4, 10.9999, "-999.9"},
        {4, 9.0001, " 999.9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.decimals) + " / " + std::to_string(c.oldHeight));
        writeResults(sitePath(control::kLevelResultFile), 2005.0315, c.decimals, {{"A", 10.0}, {"B", 10.0}});
        writeResults(sitePath(control::kLevelOldResultFile), 2001.0601, 4, {{"A", 10.0}, {"B", c.oldHeight}});
        std::filesystem::remove(sitePath(kVariationTable));
        const auto run = bas_Level_HeikinSeika2::WriteVariationTable(siteFolder(), 1);
        if (c.cell) {
            ASSERT_TRUE(run.written) << (run.fault ? run.fault->description() : "");
            EXPECT_THAT(text::readLines(sitePath(kVariationTable)), Contains(HasSubstr("│" + std::string(c.cell) + "  ")));
            continue;
        }
        EXPECT_FALSE(run.written);
        ASSERT_TRUE(run.fault.has_value());
        EXPECT_EQ(run.fault->description(),
                  "オーバーフローしました。\n点「B」の変動量が成果表の欄に入りません。新旧の成果の標高を確かめてください。");
        EXPECT_FALSE(siteHas(kVariationTable));
    }
}

TEST_F(LevelResultTablesTest, VariationTableNeedsAReferenceDate)
{
    writeResults(sitePath(control::kLevelResultFile), 0, 4, {{"A", 10.0}});
    writeResults(sitePath(control::kLevelOldResultFile), 2001.0601, 4, {{"A", 9.0}});
    const auto run = bas_Level_HeikinSeika2::WriteVariationTable(siteFolder(), 1);
    EXPECT_EQ(run.abortFlag, 0);
    EXPECT_FALSE(siteHas(kVariationTable));
}

}  // namespace
}  // namespace zv::heightnet::testing
