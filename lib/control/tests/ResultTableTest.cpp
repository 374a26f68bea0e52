// The result-table data of the simple adjustment and the traverse: the attribute file,
// the comment lines, the ruled page primitives and the table with "Kani_Seika.sav".
#include "control/adjust/GeoidModel.h"
#include "control/books/bas_Kani_Seika_Keisen.h"
#include "control/books/bas_T_Seika.h"
#include "control/files/ApproxHeightFile.h"
#include "control/files/AttributeDataFiles.h"
#include "control/files/bas_T_SeikaComment.h"
#include "control/files/RouteResultFiles.h"
#include "control/files/SimpleNetworkFiles.h"
#include "FaultInjection.h"
#include "site/GenbaKanriFile.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Length.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::control {
namespace {

using testing_support::TempFolder;

class ResultTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        site::resetState();
        auto& g = site::gs();
        g.GenbaFolder = temp_.path().string() + "/";
        g.ProgramFolder = g.GenbaFolder;
        g.WorkName = "基準点測量";
        g.AreaNo = 9;
        site::GenbaInfo info;
        info.Trvmax = 1000;
        info.AreaNo = 9;
        info.WorkName = "基準点測量";
        info.PlanningBody = "関東地方整備局";
        site::writeGenbaInfo(temp_.path(), info);
        site::writeGeoidPathFile({"g1", "g2", "g3", "ジオイド2024"});
    }
    std::filesystem::path folder() const { return temp_.path(); }
    std::vector<std::string> lines(const char* name) const { return text::readLines(temp_.path() / name); }

    TempFolder temp_;
};

// ---- Trv_ZokuseiData.dat -------------------------------------------------------------

TEST_F(ResultTableTest, AttributeFileHasFourHeadLinesAndRowsOf87Columns)
{
    writeAttributeFile(folder(), "基準点測量", 9,
                       {{"K1", "", "", "0:地上", "2:その他", ""},
                        {"P1", "23:３級基準点", "1.20", "1:地中", "0:標石", "A-123"},
                        {"P2", ":", "", "0:地上", "1:金属標", ""},
                        {"", "23:３級基準点", "", "", "", ""},
                        {"P9", "23:３級基準点", "", "", "", ""}},
                       {{"P1", "20240512"}, {"K1", "2024051234"}});
    const auto l = lines(kAttributeFile);
    ASSERT_EQ(l.size(), 7u);   // the blank number ends the rows
    EXPECT_EQ(l[0], "         ※※  基準点属性データ作成  ※※       [ Trv_ZokuseiData.dat ]");
    EXPECT_EQ(l[1], "作業名 ： 基準点測量");
    EXPECT_EQ(l[2], "Area =,  9");
    EXPECT_EQ(l[4], "K1        ,              ,       , 0:地上  , 2:その他,           ,          ,202405123,");
    EXPECT_EQ(l[5], "P1        , 23:３級基準点,   1.20, 1:地中  , 0:標石  , A-123     ,          , 20240512,");
    // A grade beginning with ":" is no grade; no date gives nine blanks.
    EXPECT_EQ(l[6], "P2        , 00:等級以外　,       , 0:地上  , 1:金属標, " + std::string(10, ' ') + ",          ," +
                        std::string(9, ' ') + ",");
    for (size_t i = 4; i < l.size(); ++i)
        EXPECT_EQ(text::fun_Str_Length::Str_Length(l[i]), 87) << l[i];

    const auto records = readAttributeFile(folder());
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1].name, "P1");
    EXPECT_EQ(records[1].grade, "23:３級基準点");
    EXPECT_EQ(records[1].pillar, "1.20");
    EXPECT_EQ(records[1].markerNo, "A-123");
    EXPECT_EQ(records[1].date, "20240512");
    EXPECT_EQ(records[2].date, "");
}

TEST_F(ResultTableTest, GradeTextsFollowTheAdjustmentGrade)
{
    EXPECT_EQ(gradeTextOf(3), "23:３級基準点");
    EXPECT_EQ(gradeTextOf(5), "00:等級以外　");
    EXPECT_EQ(gradeTextOf(20), "25:図根三角点");
    EXPECT_EQ(gradeTextOf(26), "31:乙３多角点");
    EXPECT_EQ(gradeTextOf(7), "");
    EXPECT_EQ(attributeGradeCells().size(), 17u);
    EXPECT_EQ(attributeGradeChoices().size(), 12u);
}

TEST_F(ResultTableTest, SimpleInputGivesKnownPointsThenEachStationOnce)
{
    SimpleNetworkData data;
    data.workNameLine = simpleWorkNameLine("基準点測量");
    data.areaNo = 9;
    data.knownPoints = {{"K1", "K2", 0, 0, 0, 0}, {"K2", "K1", 0, 0, 0, 0}};
    NetworkRoute r1{1, "K2", {{"K1", 0, 0, 0, 0, 0, 0}, {"P1", 0, 0, 0, 0, 0, 0}, {"J1", 0, 0, 0, 0, 0, 0}}, "P9"};
    NetworkRoute r2{2, "P1", {{"J1", 0, 0, 0, 0, 0, 0}, {"P2", 0, 0, 0, 0, 0, 0}, {"K2", 0, 0, 0, 0, 0, 0}}, "K1"};
    data.routes = {r1, r2};
    writeNetworkLines(folder(), networkDataLines(data));
    const auto start = simpleAttributeRows(folder(), "23:３級基準点");
    EXPECT_EQ(start.areaNo, 9);
    std::vector<std::string> names, grades;
    for (const auto& r : start.rows) {
        names.push_back(r.name);
        grades.push_back(r.grade);
        EXPECT_EQ(r.burial, "0:地上");
        EXPECT_EQ(r.marker, "2:その他");
    }
    EXPECT_EQ(names, (std::vector<std::string>{"K1", "K2", "P1", "J1", "P9", "P2"}));
    EXPECT_EQ(grades[1], "");
    EXPECT_EQ(grades[2], "23:３級基準点");
}

// The attribute table holds 700 points: a network of more, or a file of more rows, is
// refused saying the limit (and the file's line), never with a bare subscript error.
TEST_F(ResultTableTest, MoreThanSevenHundredAttributeRowsAreRefusedSayingTheLimit)
{
    SimpleNetworkData data;
    data.workNameLine = simpleWorkNameLine("基準点測量");
    data.areaNo = 9;
    data.knownPoints = {{"K1", "K2", 0, 0, 0, 0}, {"K2", "K1", 0, 0, 0, 0}};
    NetworkRoute route{1, "K2", {{"K1", 0, 0, 0, 0, 0, 0}}, "K2"};
    for (int i = 1; i <= 699; ++i)
        route.stations.push_back({"P" + std::to_string(i), 0, 0, 0, 0, 0, 0});
    data.routes = {route};
    writeNetworkLines(folder(), networkDataLines(data));
    try {
        simpleAttributeRows(folder(), "23:３級基準点");
        ADD_FAILURE() << "701 points taken";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::Subscript);
        EXPECT_EQ(e.description(), "基準点属性データの点は 700 点までです。（簡易網平均データに 701 点あります）");
    }

    std::vector<AttributeRow> rows;
    for (int i = 1; i <= 701; ++i)
        rows.push_back({"P" + std::to_string(i), "23:３級基準点", "", "0:地上", "2:その他", ""});
    writeAttributeFile(folder(), "基準点測量", 9, rows, {});
    try {
        readAttributeFile(folder());
        ADD_FAILURE() << "701 rows read";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::Subscript);
        // The four head lines, 700 rows, then the one past the limit.
        EXPECT_EQ(e.description(), "Trv_ZokuseiData.dat の 705 行目を読めません。（基準点属性データの点は 700 点までです）");
    }
    rows.pop_back();
    writeAttributeFile(folder(), "基準点測量", 9, rows, {});
    EXPECT_EQ(readAttributeFile(folder()).size(), 700u);
}

// ---- Seika_Comment.dat ---------------------------------------------------------------

TEST_F(ResultTableTest, CommentsReadWholeLinesAndPackIntoSlots)
{
    bas_T_SeikaComment::writeCommentFile(folder(), {"", "", "", "", "観測は、ＧＮＳＳ, ＴＳ併用"});
    const auto file = bas_T_SeikaComment::readCommentFile(folder());
    ASSERT_TRUE(file);
    EXPECT_EQ((*file)[4], "観測は、ＧＮＳＳ, ＴＳ併用");   // the comma stays in its line
    const auto packed = bas_T_SeikaComment::LoadComments(folder());
    EXPECT_EQ(packed[0], text::padRight("観測は、ＧＮＳＳ, ＴＳ併用", 86));
    for (size_t i = 1; i < 5; ++i)
        EXPECT_EQ(packed[i], std::string(86, ' '));
}

TEST_F(ResultTableTest, LongCommentIsCutAt86ColumnsWithoutSplittingACharacter)
{
    std::string text = "あ";
    for (int i = 0; i < 44; ++i)
        text += "い";   // 90 columns
    bas_T_SeikaComment::writeCommentFile(folder(), {"x" + text, "", "", "", ""});
    const auto packed = bas_T_SeikaComment::LoadComments(folder());
    EXPECT_EQ(text::fun_Str_Length::Str_Length(packed[0]), 86);
    EXPECT_EQ(packed[0].substr(packed[0].size() - 1), " ");   // the crossing character gave way to a blank
}

TEST_F(ResultTableTest, NoCommentFileMeansNoCommentLines)
{
    const auto packed = bas_T_SeikaComment::LoadComments(folder());
    for (const auto& s : packed)
        EXPECT_EQ(s, std::string(86, ' '));
    EXPECT_FALSE(bas_T_SeikaComment::readCommentFile(folder()));
}

// ---- Page primitives -----------------------------------------------------------------

std::vector<std::string> written(const std::filesystem::path& file) { return text::readLines(file); }

TEST_F(ResultTableTest, FillingFromLine53EndsAt55WithStAnd54Without)
{
    text::TextWriter f(folder() / "t.txt");
    bas_T_Seika::Page page(f);
    page.lineCount = 53;
    bas_T_Seika::FillPage(page);
    EXPECT_EQ(page.lineCount, 55);
    page.lineCount = 53;
    bas_T_Seika::FillPageNoSt(page);
    EXPECT_EQ(page.lineCount, 54);
    page.lineCount = 0;
    bas_T_Seika::FillPageNoSt(page);
    EXPECT_EQ(page.lineCount, 54);
}

TEST_F(ResultTableTest, PointRowLeavesTheHeightCellBlankForANotComputedHeight)
{
    {
        text::TextWriter f(folder() / "t.txt");
        bas_T_Seika::Page page(f);
        bas_T_Seika::PrintPointRow(page, "P1", 1234.5678, -98765.4321, 8888.888);
        bas_T_Seika::PrintPointRow(page, "P2", 0, 0, 8888.8895);
        bas_T_Seika::PrintStRow(page, 123.4564, 35.5);
        EXPECT_EQ(page.lineCount, 3);
        f.close();
    }
    const auto l = written(folder() / "t.txt");
    EXPECT_EQ(l[0], "               ┃P1        │    1 234.568 │  -98 765.432 ├──────┼──────┤            ┃");
    EXPECT_EQ(l[1], "               ┃P2        │        0.000 │        0.000 ├──────┼──────┤  8 888.890 ┃");
    EXPECT_EQ(l[2], "               ┠─────┼───────┼───────┤    123.456 │  35 30  0  ├──────┨");
    EXPECT_EQ(text::fun_Str_Length::Str_Length(l[0]), 103);
    EXPECT_EQ(text::fun_Str_Length::Str_Length(l[2]), 103);
}

TEST_F(ResultTableTest, NameRowCarriesTheUnitsOnlyOnAPagesFirstLine)
{
    {
        text::TextWriter f(folder() / "t.txt");
        bas_T_Seika::Page page(f);
        bas_T_Seika::PrintNameRow(page, "  1");
        EXPECT_EQ(page.lineCount, 2);
        bas_T_Seika::PrintNameRow(page, "2");
        EXPECT_EQ(page.lineCount, 5);
        f.close();
    }
    const auto l = written(folder() / "t.txt");
    EXPECT_EQ(l[0], "               ┃( 1 )     │         m    │         m    │       m    │    ° ′ ″│       m    ┃");
    EXPECT_EQ(l[2], "               ┠─────┼───────┼───────┤            │            ├──────┨");
    EXPECT_EQ(l[3], "               ┃( 2 )     │              │              ├──────┼──────┤            ┃");
}

TEST_F(ResultTableTest, HeadAndFootOfAPlaneSystemAndOfALocalOne)
{
    auto& g = site::gs();
    g.AdjustKind = 2;
    g.GradeCode = 3;
    g.PageNo = 1;
    bas_T_SeikaComment::writeCommentFile(folder(), {"ＴＳ測量による。", "", "", "", ""});
    {
        text::TextWriter f(folder() / "t.txt");
        bas_T_Seika::Page page(f);
        bas_T_Seika::PrintTableHead(page, 2024, 5, 7);
        bas_T_Seika::PrintTableFoot(page, 0.99993);
        f.close();
    }
    auto l = written(folder() / "t.txt");
    ASSERT_EQ(l.size(), 18u);
    EXPECT_EQ(l[0], std::string(100, ' ') + "Page   1");
    EXPECT_EQ(l[3], std::string(46, ' ') + "３  級  基  準  点  成  果  表");
    EXPECT_EQ(l[6], std::string(78, ' ') + "世界測地系(測地成果2024)");
    EXPECT_EQ(l[7], std::string(72, ' ') + "ジオイド・モデル：ジオイド2024");
    EXPECT_EQ(text::fun_Str_Length::Str_Length(l[7]), 102);
    EXPECT_EQ(l[8], std::string(83, ' ') + "調製 2024年 5月 7日");
    EXPECT_EQ(l[14], "               ┗━━━━━┷━━━━━━━┷━━━━━━━┷━━━━━━┷━━━━━━┷━━━━━━┛");
    EXPECT_EQ(l[15], "                第  9 座標系            縮尺係数：0.999930            網平均計算の種類：簡易網平均計算");
    EXPECT_EQ(l[16], "               （計画機関名：関東地方整備局）");
    EXPECT_EQ(l[17], "               " + text::padRight("ＴＳ測量による。", 86));

    // System 0, a traverse: no datum or geoid line, no scale factor, no comments, and a
    // blank planning body keeps its room.
    site::GenbaInfo info = site::readGenbaInfo(folder());
    info.AreaNo = 0;
    info.PlanningBody = "";
    site::writeGenbaInfo(folder(), info);
    g.AreaNo = 0;
    g.AdjustKind = 3;
    g.GradeCode = 5;
    {
        text::TextWriter f(folder() / "t.txt");
        bas_T_Seika::Page page(f);
        bas_T_Seika::PrintTableHead(page, 2024, 12, 25);
        bas_T_Seika::PrintTableFoot(page, 1);
        f.close();
    }
    l = written(folder() / "t.txt");
    ASSERT_EQ(l.size(), 17u);
    EXPECT_EQ(l[3], std::string(46, ' ') + "ト  ラ  バ  ー  ス  成  果  表");
    EXPECT_EQ(l[6], "");
    EXPECT_EQ(l[7], "");
    EXPECT_EQ(l[8], std::string(83, ' ') + "調製 2024年12月25日");
    EXPECT_EQ(l[15], "                第  0 座標系" + std::string(43, ' ') + "網平均計算の種類：トラバース計算");
    EXPECT_EQ(l[16], "               （計画機関名：" + std::string(20, ' ') + "）");
}

TEST_F(ResultTableTest, ScaleFactorOfALocalSystemIsOneWithoutReadingFurther)
{
    text::atomicWriteLines(folder() / kRouteCoordinateFile, {"0,3,2024,5,7", "damaged"});
    EXPECT_EQ(bas_T_Seika::ResultScaleFactor(folder()), 1);
}

// ---- The simple-adjustment table -----------------------------------------------------

// A route of `n` points along X, 100 m apart, in system 9 near 36°N 139°50'E.
RouteXY straightRoute(const std::string& label, const std::string& prefix, int n)
{
    RouteXY r{label, {}};
    for (int i = 0; i < n; ++i)
        r.points.push_back({prefix + std::to_string(i + 1), -30000.0 + 100 * i, -20000.0, i + 1 < n ? 100.0 : 0,
                            i + 1 < n ? 0.0 : 0});
    return r;
}

void writeRoutes(const std::filesystem::path& folder, int areaNo, int grade, const std::vector<RouteXY>& routes)
{
    RouteCoordinates xy{areaNo, grade, 2024, 5, 7, routes};
    writeRouteCoordinates(folder, xy);
    std::vector<RouteH> heights;
    for (const auto& r : routes) {
        RouteH h{r.label, {}};
        for (size_t i = 0; i < r.points.size(); ++i)
            h.points.push_back({r.points[i].name, i == 1 ? kNotComputed : 10.0 + static_cast<double>(i)});
        heights.push_back(h);
    }
    writeRouteHeights(folder, heights);
}

TEST_F(ResultTableTest, SimpleTableWritesTheResultFileAndRepeatsAPointAfterAPageBreak)
{
    site::gs().AdjustKind = 2;
    writeRoutes(folder(), 0, 3, {straightRoute("  1", "A", 30), straightRoute("  2", "B", 3)});
    EXPECT_FALSE(bas_Kani_Seika_Keisen::usesGeoidModel(folder()));
    bas_Kani_Seika_Keisen::MakeResultTable(folder(), nullptr);

    const auto results = bas_Kani_Seika_Keisen::readSimpleResults(folder());
    EXPECT_EQ(results.areaNo, 0);
    EXPECT_EQ(results.adjustKind, 2);
    EXPECT_EQ(results.gradeCode, 3);
    EXPECT_EQ(results.workName, "基準点測量");
    ASSERT_EQ(results.lines.size(), 35u);
    EXPECT_EQ(results.lines[1].H, kNotComputed);
    EXPECT_TRUE(results.lines[30].routeEnd);
    EXPECT_EQ(results.lines[31].name, "B1");
    const auto raw = lines(bas_Kani_Seika_Keisen::kResultFile);
    EXPECT_EQ(raw[1], "\"A1        \",-30000,-20000,10,0");
    EXPECT_EQ(raw[31], ",,,,");

    const auto table = lines(bas_Kani_Seika_Keisen::kTableFile);
    EXPECT_EQ(table[0], "");
    // The name row, then point/S-T pairs: A27's row is line 54, its S/T row would be 55,
    // so A27 starts the next page again, under the unit row.
    int pages = 0;
    std::vector<size_t> a27;
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i] == "\f")
            ++pages;
        if (table[i].find("┃A27") != std::string::npos)
            a27.push_back(i);
    }
    EXPECT_EQ(pages, 1);
    ASSERT_EQ(a27.size(), 2u);
    EXPECT_EQ(table[a27[1] - 1],
              "               ┃          │         m    │         m    │       m    │    ° ′ ″│       m    ┃");
    EXPECT_NE(table[a27[1] + 1].find("100.000"), std::string::npos);
    // Every body line is one of the page's 103-column rows.
    for (const auto& line : table) {
        if (line.rfind("               ┃", 0) == 0 || line.rfind("               ┠", 0) == 0) {
            EXPECT_EQ(text::fun_Str_Length::Str_Length(line), 103) << line;
        }
    }
}

// The table and its data file are one run's: a disk that fills at either, whatever room
// it leaves, keeps both of the run before; room for both gives both new.
TEST_F(ResultTableTest, AFullDiskLeavesTheSimpleTableAndItsDataFileBothOldOrBothNew)
{
    site::gs().AdjustKind = 2;
    writeRoutes(folder(), 0, 3, {straightRoute("  1", "A", 30), straightRoute("  2", "B", 3)});
    bas_Kani_Seika_Keisen::MakeResultTable(folder(), nullptr);
    const std::string table = testing_support::fileBytes(folder() / bas_Kani_Seika_Keisen::kTableFile);
    const std::string data = testing_support::fileBytes(folder() / bas_Kani_Seika_Keisen::kResultFile);
    ASSERT_LT(data.size(), table.size());
    for (const size_t limit : {size_t{1}, data.size() - 1, data.size(), table.size() - 1, table.size()}) {
        SCOPED_TRACE(limit);
        text::atomicWriteLines(folder() / bas_Kani_Seika_Keisen::kTableFile, {"old table"});
        text::atomicWriteLines(folder() / bas_Kani_Seika_Keisen::kResultFile, {"old data"});
        const auto before = testing_support::treeState(folder());
        int error = 0;
        {
            testing_support::FileSizeLimit full(limit);
            error = testing_support::errorNumberOf([&] { bas_Kani_Seika_Keisen::MakeResultTable(folder(), nullptr); });
        }
        if (limit >= table.size()) {
            EXPECT_EQ(error, 0);
            EXPECT_EQ(testing_support::fileBytes(folder() / bas_Kani_Seika_Keisen::kTableFile), table);
            EXPECT_EQ(testing_support::fileBytes(folder() / bas_Kani_Seika_Keisen::kResultFile), data);
        } else {
            EXPECT_EQ(error, text::err::DiskFull);
            EXPECT_EQ(testing_support::treeState(folder()), before);
        }
    }
}

TEST_F(ResultTableTest, GeoidHeightsComeFromTheModelInAPlaneSystem)
{
    site::gs().AdjustKind = 2;
    writeRoutes(folder(), 9, 4, {straightRoute("  1", "A", 2)});
    EXPECT_TRUE(bas_Kani_Seika_Keisen::usesGeoidModel(folder()));
    geoid::GeoidGrid model(2101, 1601);
    for (int r = 1; r <= model.rows(); ++r)
        for (int c = 1; c <= model.columns(); ++c)
            model(r, c) = 40.125;
    bas_Kani_Seika_Keisen::MakeResultTable(folder(), &model);
    const auto results = bas_Kani_Seika_Keisen::readSimpleResults(folder());
    ASSERT_EQ(results.lines.size(), 3u);
    EXPECT_NEAR(results.lines[0].N, 40.125, 1e-9);

    // A traverse whose known points have no heights uses no model.
    writeRoutes(folder(), 9, 5, {straightRoute("1", "A", 2)});
    writeApproxHeightState(folder(), ApproxHeightsNone);
    EXPECT_FALSE(bas_Kani_Seika_Keisen::usesGeoidModel(folder()));
}

TEST_F(ResultTableTest, RouteStartingPastTheBodyBeginsANewPage)
{
    site::gs().AdjustKind = 2;
    // 27 points: the name row (2 lines), 26 point and S/T pairs and the last point leave
    // the count at 55, so the next route starts a page.
    writeRoutes(folder(), 0, 3, {straightRoute("  1", "A", 27), straightRoute("  3", "C", 2)});
    bas_Kani_Seika_Keisen::MakeResultTable(folder(), nullptr);
    const auto table = lines(bas_Kani_Seika_Keisen::kTableFile);
    size_t ff = 0, c = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i] == "\f")
            ff = i;
        if (table[i].find("( 3 )") != std::string::npos)
            c = i;
    }
    ASSERT_NE(ff, 0u);
    EXPECT_GT(c, ff);
    // The new page's first name row carries the units.
    EXPECT_NE(table[c].find("│         m    │"), std::string::npos);
}

}  // namespace
}  // namespace zv::control
