// The coordinates of longitudinal and cross-section points: rounded heights, the SIMA
// file, points on main points, the names, and the stops.
#include "bas_StakecoordsKeisan.h"
#include "route/AlignmentSima.h"
#include "StakecoordsFixture.h"
#include "TestFiles.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace zv::stakecoords::tests {
namespace {

namespace K = bas_StakecoordsKeisan;

TEST(StakecoordsRoundedHeights, Pairs)
{
    struct Case {
        double a1, h1, a2, h2, pitch;
        bool both, section;
        std::vector<std::pair<double, double>> points;
    };
    const Case cases[] = {
        {0, 9.7, 25, 12.2, 1.0, false, false, {{3, 10}, {13, 11}, {23, 12}}},
        {0, 9.7, 25, 12.2, 0.5, false, false, {{3, 10}, {8, 10.5}, {13, 11}, {18, 11.5}, {23, 12}}},
        {0, 12.2, 25, 9.7, 1.0, false, false, {{2, 12}, {12, 11}, {22, 10}}},
        // The first point on a multiple comes out itself, unless change points stand for it.
        {0, 10.0, 8, 10.8, 1.0, false, false, {{0, 10}}},
        {0, 10.0, 8, 10.8, 1.0, true, false, {}},
        {0, 10.00004, 8, 10.8, 1.0, false, false, {{0, 10.00004}}},
        {0, 10.00004, 8, 10.8, 1.0, false, true, {{0, 10}}},
        // A level pair off a multiple gives nothing; the second point never comes out.
        {0, 10.3, 8, 10.3, 1.0, false, false, {}},
        {0, 9.5, 8, 11.0, 1.0, false, false, {{8.0 / 3, 10}}},
    };
    for (const auto& c : cases) {
        const auto got = K::RoundedHeights(c.a1, c.h1, c.a2, c.h2, c.pitch, c.both, c.section);
        ASSERT_EQ(got.size(), c.points.size()) << c.h1 << " " << c.h2 << " " << c.pitch;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].first, c.points[i].first, 1e-9);
            EXPECT_NEAR(got[i].second, c.points[i].second, 1e-9);
        }
    }
}

TEST(StakecoordsNames, HeightTextsAndNumbering)
{
    EXPECT_EQ(K::heightText(12.5), "12.5");
    EXPECT_EQ(K::heightText(13), "13");
    EXPECT_EQ(K::heightText(10.234), "10.234");
    EXPECT_EQ(K::heightText(-0.5), "-0.5");
    std::vector<std::string> names = {"NO.512.5", "J13", "NO.512.5", "NO.512.5", "J13", "J14"};
    K::NumberDuplicateNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"NO.512.5-1", "J13-1", "NO.512.5-2", "NO.512.5-3", "J13-2", "J14"}));
}

class Stakecoords : public StakecoordsSite {
protected:
    K::Outcome calculate(int target, int kind = 1, double pitch = 1.0, int sign = 1)
    {
        K::Options o;
        o.calcTarget = target;
        o.kind = kind;
        o.pitch = pitch;
        o.sectionSign = sign;
        EXPECT_FALSE(K::CheckInputs(site_, o));
        return K::Calculate(site_, site::gs().WorkName, o);
    }
};

// The file: head, longitudinal points on the centreline, section points on the normal
// at their station, the closing line.
TEST_F(Stakecoords, SimaFileOfBothParts)
{
    writeData({{0, 0, 0}, {100, 0, 7}});
    computeCentreline();
    writeProfile({{"NO.0", 0, 9.7}, {"NO.1", 25, 12.2}});
    writeSections({{"NO.1", {{-5, 10.5}, {0, 11.0}, {5, 12.5}}}});
    const K::Outcome out = calculate(3);
    EXPECT_EQ(out.abort, 0);
    EXPECT_TRUE(out.boxes.empty());
    const std::vector<std::string> expected = {
        "G00,01,試験作業,",
        "Z00,** 縦・横断点座標データ **,",
        "A00,",
        "A01,    1,J10            ,       3.000,       0.000,   10.000,",
        "A01,    2,J11            ,      13.000,       0.000,   11.000,",
        "A01,    3,J12            ,      23.000,       0.000,   12.000,",
        // Offsets lie to the right of the direction of increasing chainage (+Y here).
        "A01,    4,NO.111         ,      20.000,       0.000,   11.000,",
        "A01,    5,NO.112         ,      20.000,       3.333,   12.000,",
        "A99,",
    };
    EXPECT_EQ(simLines(), expected);
    EXPECT_EQ(out.list.back(), "");
    EXPECT_NE(std::find(out.list.begin(), out.list.end(), " 縦断点 3点 計算終了"), out.list.end());
    EXPECT_NE(std::find(out.list.begin(), out.list.end(), " 測点 [ NO.1       ]   2点 計算終了"), out.list.end());
    // River data lies the other way.
    calculate(2, 1, 1.0, -1);
    EXPECT_EQ(simLines()[4], "A01,    2,NO.112         ,      20.000,      -3.333,   12.000,");
}

// A profile row on a main point takes that point's coordinates, and the rows after it
// their own.
TEST_F(Stakecoords, LongitudinalPointsArePairedByChainage)
{
    writeData({{0, 0, 0}, {200, 0, 1, 0, 100}, {200, 200, 7}});
    computeCentreline();
    writeProfile({{"A", 90, 10}, {"BC", 100, 11}, {"B", 110, 12}});
    ASSERT_EQ(calculate(1, 2).abort, 0);
    const auto lines = simLines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[3], "A01,    1,J10            ,      90.000,       0.000,   10.000,");
    EXPECT_EQ(lines[4], "A01,    2,J11            ,     100.000,       0.000,   11.000,");
    EXPECT_EQ(lines[5], "A01,    3,J12            ,     109.983,       0.500,   12.000,");
    // The centreline result file now holds the recomputed walk.
    EXPECT_TRUE(record("+10"));
}

// Profile rows carry chainages rounded to the millimetre: a row that rounding away from a
// main point, from the BP or from the EP takes that point, and every row gets its own
// point number. A curve of radius R from (0, 0) through IP (200, 0) to (200, 200): BC at
// 200 - R, centre (200 - R, R), SP a quarter of πR on, EC half of it, EP 200 - R beyond
// (chainages worked with mpmath). The rows lie 0.03 to 0.43 mm before or after them.
TEST_F(Stakecoords, RowsARoundingFromMainPointsAndTheEndsTakeThosePoints)
{
    const double h = std::sqrt(0.5);
    const std::pair<double, double> bp{0, 0}, bc100{100, 0}, sp100{100 + 100 * h, 100 - 100 * h}, ec100{200, 100},
        ep{200, 200};
    struct Case {
        double R;
        const char* startTD;
        std::vector<Row> rows;
        std::vector<std::pair<double, double>> at;   // the exact place of each row's point
    };
    const Case cases[] = {
        // SP 178.53982, EC 257.07963, EP 357.07963: rows after them, the last past the EP.
        {100, "0",
         {{"BP", 0, 10}, {"BC1", 100, 11}, {"+10.5", 130.5, 12}, {"SP1", 178.540, 13}, {"EC1", 257.080, 14},
          {"EP", 357.080, 15}},
         {bp, bc100, {100 + 100 * std::sin(0.305), 100 - 100 * std::cos(0.305)}, sp100, ec100, ep}},
        // SP 178.32521, EC 257.65043, EP 356.65043: rows before them.
        {101, "0",
         {{"BP", 0, 10}, {"SP1", 178.325, 13}, {"EC1", 257.650, 14}, {"EP", 356.650, 15}},
         {bp, {99 + 101 * h, 101 - 101 * h}, {200, 101}, ep}},
        // The BP at 0.0004: a row at 0 before it; SP 178.54022, EP 357.08003.
        {100, "0.0004", {{"BP", 0, 10}, {"SP1", 178.540, 13}, {"EP", 357.080, 15}}, {bp, sp100, ep}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("R " + std::to_string(c.R) + " from " + c.startTD);
        writeData({{0, 0, 0}, {200, 0, 1, 0, c.R}, {200, 200, 7}}, {}, 1, c.startTD);
        computeCentreline();
        writeProfile(c.rows);
        const K::Outcome out = calculate(1, 2);
        ASSERT_EQ(out.abort, 0);
        EXPECT_TRUE(out.boxes.empty());
        const auto lines = simLines();
        ASSERT_EQ(lines.size(), c.rows.size() + 4);
        for (size_t k = 0; k < c.rows.size(); ++k) {
            const auto items = text::lineItems(lines[k + 3]);
            ASSERT_GE(items.size(), 6u) << lines[k + 3];
            EXPECT_EQ(text::Val(items[1]), static_cast<double>(k + 1)) << lines[k + 3];
            EXPECT_NEAR(text::Val(items[3]), c.at[k].first, 0.0005) << c.rows[k].name;
            EXPECT_NEAR(text::Val(items[4]), c.at[k].second, 0.0005) << c.rows[k].name;
        }
        const std::string count = " 縦断点 " + std::to_string(c.rows.size()) + "点 計算終了";
        EXPECT_NE(std::find(out.list.begin(), out.list.end(), count), out.list.end());
        // The rewritten centreline holds one record at each main point, no plus stake beside it.
        for (const auto& r : records())
            if (r.Code == 2) {
                EXPECT_EQ(text::trimmed(r.STA), "+10.5");
            }
    }
}

// A row truly off the route (1 mm beyond an end) stops the part naming it; the files of
// the run before stay.
TEST_F(Stakecoords, RowsOffTheRouteStopNamingTheRow)
{
    struct Case {
        Row row;
        const char* text;
    };
    const Case cases[] = {
        {{"EP", 357.081, 15},
         "縦断測点 「 EP 」 （追加距離 357.081） は中心線の範囲（0.000 ～ 357.080）にありません。\n\n"
         "双方のデータを確認してください。\n\n縦断点座標計算を中止します。"},
        {{"NO.0", -0.001, 15},
         "縦断測点 「 NO.0 」 （追加距離 -0.001） は中心線の範囲（0.000 ～ 357.080）にありません。\n\n"
         "双方のデータを確認してください。\n\n縦断点座標計算を中止します。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.name);
        writeData({{0, 0, 0}, {200, 0, 1, 0, 100}, {200, 200, 7}});
        computeCentreline();
        const std::string centreline = testing_support::fileBytes(site_ / route::kAxialineResultFile);
        writeProfile({{"A", 50, 10}, c.row});
        testing_support::putBytes(site_ / "Stakecoords.sim", "earlier run\r\n");
        const K::Outcome out = calculate(1, 2);
        EXPECT_EQ(out.abort, 1);
        ASSERT_EQ(out.boxes.size(), 1u);
        EXPECT_EQ(out.boxes[0].text, c.text);
        EXPECT_EQ(testing_support::fileBytes(site_ / "Stakecoords.sim"), "earlier run\r\n");
        EXPECT_EQ(testing_support::fileBytes(site_ / route::kAxialineResultFile), centreline);
        EXPECT_EQ(out.list.back(), " 縦断点座標計算を中止しました。");
    }
}

// The alignment SIMA export reads the BP record and the curve values of the IP records:
// after the recomputation it describes the same alignment as the centreline program's
// file did, route by route.
TEST_F(Stakecoords, AlignmentExportIsTheSameAfterTheRecomputation)
{
    // A circular curve turning right, a symmetric clothoid turning left, a plus stake.
    writeData({{0, 0, 0}, {300, 0, 1, 0, 100}, {300, 400, 2, 80, 150}, {600, 400, 7}}, {30.5});
    computeCentreline();
    const std::vector<std::string> before = route::makeAlignmentSima(site_, "試験路線", 9);
    auto has = [](const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    ASSERT_TRUE(has(before, "F00,2,1,／ 中心線（曲線含み） ／,3,"));
    ASSERT_TRUE(has(before, "C01,0,         -100.0000,"));
    ASSERT_TRUE(has(before, "C02,             80.0000,          0.0000,         -150.0000,"));

    writeProfile({{"NO.0", 0, 10.0}, {"NO.1", 20, 10.5}, {"NO.2", 40, 11.0}});
    const K::Outcome out = calculate(1, 2);
    ASSERT_EQ(out.abort, 0);
    ASSERT_TRUE(out.boxes.empty());
    EXPECT_EQ(route::makeAlignmentSima(site_, "試験路線", 9), before);
}

// The rewrite leaves what the readers of the centreline file need: the width stakes the
// centreline program made, and a station that a plus stake stands on once in the export.
TEST_F(Stakecoords, RecomputationKeepsTheWidthStakesAndNamesEachPointOnce)
{
    writeData({{0, 0, 0}, {300, 0, 1, 0, 100}, {300, 400, 7}});
    // The stakes with their widths: at 30.5 and at the station 40.
    std::vector<std::string> lines = text::readLines(site_ / route::kAxialineDataFile);
    auto stake = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("-9999.0000") != std::string::npos; });
    ASSERT_NE(stake, lines.end());
    const size_t at = static_cast<size_t>(stake - lines.begin());
    lines.insert(stake, {"    0,   -3.0000,          ,     30.5000,    7.5000,          ,",
                         "    0,   -5.0000,    5.0000,     40.0000,          ,          ,"});
    // The rows from the stakes on are numbered on from the header's number.
    for (size_t i = at; i < lines.size(); ++i)
        lines[i] = text::padLeft(std::to_string(static_cast<int>(text::Val(lines[i - 1].substr(0, 5))) + 1), 5) +
                   lines[i].substr(5);
    text::atomicWriteLines(site_ / route::kAxialineDataFile, lines);
    route::bas_AxialineKeisan::Settings withWidths;
    withWidths.CalcRange = 1;
    const auto centreline = route::bas_AxialineKeisan::ComputeCentreline(withWidths, {});
    ASSERT_FALSE(centreline.aborted) << (centreline.error ? centreline.error->text : std::string());
    auto widthStakes = [this] {
        std::vector<std::string> out;
        for (const auto& r : records())
            if (r.Code == 3)
                out.push_back(text::trimmed(r.STA) + " " + std::to_string(r.X) + " " + std::to_string(r.Y));
        return out;
    };
    const std::vector<std::string> before = widthStakes();
    ASSERT_EQ(before.size(), 4u);

    // Longitudinal change points off the stations, one on the station 40.
    writeProfile({{"NO.0", 0, 10.0}, {"", 12.3, 10.2}, {"NO.2", 40, 10.5}, {"NO.3", 60, 11.0}});
    const K::Outcome out = calculate(1, 2);
    ASSERT_EQ(out.abort, 0);
    EXPECT_EQ(widthStakes(), before);

    std::set<std::string> names;
    for (const std::string& l : route::makeAlignmentSima(site_, "試験路線", 9))
        if (l.rfind("A01,", 0) == 0) {
            EXPECT_TRUE(names.insert(l.substr(11, 15)).second) << l;
        }
    EXPECT_TRUE(names.count("NO.2           "));
}

// The stake rows are found by their header wherever it stands, as a hand-edited data file
// has it; the stake's chainage still gets its record in the recomputed walk.
TEST_F(Stakecoords, StakeHeaderIsSearchedFor)
{
    struct Case {
        const char* what;
        std::function<void(std::vector<std::string>&, size_t header)> edit;
    };
    const Case cases[] = {
        {"the empty row and the title row before the header removed",
         [](std::vector<std::string>& l, size_t h) { l.erase(l.begin() + static_cast<long>(h) - 2, l.begin() + static_cast<long>(h)); }},
        {"a note line added before the header",
         [](std::vector<std::string>& l, size_t h) { l.insert(l.begin() + static_cast<long>(h), "   99, 手入力の注記,"); }},
        {"the sides swapped",
         [](std::vector<std::string>& l, size_t h) {
             l[h] = l[h].substr(0, 6) + "     R2         R1        追加距離      L1         L2";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeData({{0, 0, 0}, {200, 0, 1, 0, 100}, {200, 200, 7}}, {30.5});
        computeCentreline();
        std::vector<std::string> lines = text::readLines(site_ / route::kAxialineDataFile);
        size_t header = 0;
        while (header < lines.size() && route::stakeHeaderTitle(lines[header]) != "L2")
            ++header;
        ASSERT_LT(header, lines.size());
        c.edit(lines, header);
        text::atomicWriteLines(site_ / route::kAxialineDataFile, lines);
        writeProfile({{"NO.0", 0, 10.0}, {"NO.1", 20, 10.5}});
        const K::Outcome out = calculate(1, 2);
        EXPECT_EQ(out.abort, 0);
        EXPECT_TRUE(out.boxes.empty());
        const auto stake = record("+10.5");
        ASSERT_TRUE(stake.has_value());
        EXPECT_EQ(stake->Code, 2);
        EXPECT_NEAR(stake->TD, 30.5, 1e-9);
    }

    // Without any header the reading runs past the end of the file.
    std::vector<std::string> lines = text::readLines(site_ / route::kAxialineDataFile);
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const std::string& l) {
                                   const std::string t = route::stakeHeaderTitle(l);
                                   return t == "L2" || t == "R2";
                               }),
                lines.end());
    text::atomicWriteLines(site_ / route::kAxialineDataFile, lines);
    const K::Outcome out = calculate(1, 2);
    EXPECT_EQ(out.abort, 1);
    ASSERT_EQ(out.boxes.size(), 1u);
    ASSERT_TRUE(out.boxes[0].error);
    // Refused naming the file, where the reading ends.
    EXPECT_EQ(out.boxes[0].error->number(), text::err::TypeMismatch);
    EXPECT_NE(out.boxes[0].error->description().find(std::string(route::kAxialineDataFile) + " の "), std::string::npos)
        << out.boxes[0].error->description();
}

TEST_F(Stakecoords, ThreeThousandLongitudinalPointsAtMost)
{
    writeData({{0, 0, 0}, {100, 0, 7}});
    computeCentreline();
    std::vector<Row> rows;
    for (int i = 1; i <= 3000; ++i)
        rows.push_back({"P", i * 0.01, 10});
    writeProfile(rows);
    K::Outcome out = calculate(1, 2);
    EXPECT_EQ(out.abort, 0);
    EXPECT_EQ(simLines().size(), 3000u + 4);

    rows.push_back({"P", 30.01, 10});
    writeProfile(rows);
    out = calculate(1, 2);
    EXPECT_EQ(out.abort, 1);
    ASSERT_EQ(out.boxes.size(), 1u);
    EXPECT_EQ(out.boxes[0].title, "エラー");
    EXPECT_EQ(out.boxes[0].text.substr(0, out.boxes[0].text.find('\n')), "縦断点データ   Over Flow   Max = 3000 点");
    EXPECT_EQ(out.list.back(), " 縦断点座標計算を中止しました。");
    // The file of the sound run before stays whole.
    const auto kept = simLines();
    EXPECT_EQ(kept.size(), 3000u + 4);
    EXPECT_EQ(kept.back(), "A99,");
}

// The file numbers its points with 16 bits: a run that would write a 32 768th point stops
// with the overflow naming the file and the station whose section passed it, never the
// bare overflow, and the file of the run before stays.
TEST_F(Stakecoords, MorePointsThanTheFileNumbersStopNamingTheStation)
{
    writeData({{0, 0, 0}, {100, 0, 7}});
    computeCentreline();
    writeSections({{"NO.1", {{-5, 11.0}, {5, 12.5}}}});
    ASSERT_EQ(calculate(2).abort, 0);
    const std::vector<std::string> before = simLines();
    // A rounded height every half metre up to 9 000 m: 18 000 points a section.
    writeSections({{"NO.1", {{-5, 0.5}, {5, 9000}}}, {"NO.2", {{-5, 0.5}, {5, 9000}}}});
    const K::Outcome out = calculate(2, 1, 0.5);
    EXPECT_EQ(out.abort, 1);
    ASSERT_EQ(out.boxes.size(), 1u);
    ASSERT_TRUE(out.boxes[0].error);
    EXPECT_EQ(out.boxes[0].error->number(), text::err::Overflow);
    EXPECT_EQ(out.boxes[0].error->description(), text::RuntimeError::describe(text::err::Overflow) +
                                                      "\nStakecoords.sim の点番号が 32767 を超えます（測点 [ NO.2 ] の横断点）。");
    EXPECT_EQ(simLines(), before);
}

TEST_F(Stakecoords, UnknownSectionStationStops)
{
    writeData({{0, 0, 0}, {100, 0, 7}});
    computeCentreline();
    writeSections({{"NO.1", {{-5, 10.5}, {5, 12.0}}}, {"X", {{-5, 10.5}}}});
    testing_support::putBytes(site_ / "Stakecoords.sim", "earlier run\r\n");
    const K::Outcome out = calculate(2, 2);
    EXPECT_EQ(out.abort, 1);
    ASSERT_EQ(out.boxes.size(), 1u);
    EXPECT_EQ(out.boxes[0].text, "横断測点名 「 X 」 は中心線データにありません。\n\n横断点座標計算を中止します。");
    // Not the head and NO.1's two points: the file of the run before, as it was.
    EXPECT_EQ(testing_support::fileBytes(site_ / "Stakecoords.sim"), "earlier run\r\n");
    EXPECT_EQ(out.list.back(), " 横断点座標計算を中止します。");
}

// A section named as a plus stake whose chainage the centreline took over into a main
// point (SP1 at 178.53982 on the curve of radius 100, EC1 at 257.07963) lies on that
// point; a plus name with no point within the half millimetre, or not a plus stake of a
// station the centreline holds, still stops.
TEST_F(Stakecoords, PlusStakeNamesOnAMainPointFindThatPoint)
{
    const double h = std::sqrt(0.5);
    struct Case {
        const char* name;
        bool found;
        double X, Y;   // the section's point at offset 0
    };
    const Case cases[] = {
        {"NO.8+18.540", true, 100 + 100 * h, 100 - 100 * h},
        {"NO.8+18.5396", true, 100 + 100 * h, 100 - 100 * h},
        {"NO.12+17.080", true, 200, 100},
        {"NO.8+18.541", false, 0, 0},
        {"NO.8+18.54x", false, 0, 0},
        {"NA.8+18.540", false, 0, 0},
        {"+178.540", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeData({{0, 0, 0}, {200, 0, 1, 0, 100}, {200, 200, 7}});
        computeCentreline();
        writeProfile({{"NO.8", 160, 11}, {"NO.9", 180, 11}});
        writeSections({{c.name, {{0, 11.0}, {5, 12.0}}}});
        const K::Outcome out = calculate(2, 2);
        if (!c.found) {
            EXPECT_EQ(out.abort, 1);
            ASSERT_EQ(out.boxes.size(), 1u);
            EXPECT_EQ(out.boxes[0].text, "横断測点名 「 " + std::string(c.name) +
                                             " 」 は中心線データにありません。\n\n横断点座標計算を中止します。");
            continue;
        }
        EXPECT_EQ(out.abort, 0);
        EXPECT_TRUE(out.boxes.empty());
        const auto lines = simLines();
        ASSERT_EQ(lines.size(), 6u);
        const auto items = text::lineItems(lines[3]);
        ASSERT_GE(items.size(), 6u);
        EXPECT_NEAR(text::Val(items[3]), c.X, 0.0005);
        EXPECT_NEAR(text::Val(items[4]), c.Y, 0.0005);
    }
}

// With both parts chosen, a failed longitudinal part stops the run, even when the
// sections go through: the file of the run before stays.
TEST_F(Stakecoords, FailedLongitudinalPartKeepsTheAbort)
{
    writeData({{0, 0, 0}, {100, 0, 7}});
    computeCentreline();
    std::filesystem::remove(site_ / route::kAxialineSettingsFile);
    writeProfile({{"NO.0", 0, 9.7}, {"NO.1", 25, 12.2}});
    writeSections({{"NO.1", {{-5, 10.5}, {5, 12.0}}}});
    testing_support::putBytes(site_ / "Stakecoords.sim", "earlier run\r\n");
    const K::Outcome out = calculate(3, 2);
    EXPECT_EQ(out.abort, 1);
    ASSERT_EQ(out.boxes.size(), 1u);
    ASSERT_TRUE(out.boxes[0].error);
    EXPECT_EQ(out.boxes[0].error->number(), text::err::FileNotFound);
    EXPECT_EQ(testing_support::fileBytes(site_ / "Stakecoords.sim"), "earlier run\r\n");
}

TEST_F(Stakecoords, ChecksBeforeAnything)
{
    K::Options o;
    o.calcTarget = 3;
    auto box = K::CheckInputs(site_, o);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text, "中心線計算結果のファイルが有りません。\n\n[ 中心線測量 ] [ 中心線座標計算 ] からやり直してください。");
    writeData({{0, 0, 0}, {100, 0, 7}});
    computeCentreline();
    writeProfile({{"NO.0", 0, 9.7}});
    writeSections({});
    box = K::CheckInputs(site_, o);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text, "横断データタイプを選択してください。");
    EXPECT_TRUE(box->warning);
}

}  // namespace
}  // namespace zv::stakecoords::tests
