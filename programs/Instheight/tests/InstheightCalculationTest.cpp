// The height-of-instrument calculation against hand-worked figures: corrections spread
// over the setups, the misclosure in whole millimetres, the ○/× judgement, one run worked
// out row by row, and the whole book calculation over observation files written with the
// entry window's own lines.
#include "bas_InstheightKeisan.h"
#include "HostileFiles.h"
#include "InstheightDataFile.h"
#include "ProgramSiteFixture.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::instheight {
namespace {

namespace K = bas_InstheightKeisan;
using Role = K::RunRowResult::Role;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

TEST(InstheightCorrections, SpreadOverTheSetups)
{
    struct Case {
        int D, setups;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {3, 4, {-1, -1, 0, -1}},
        {-4, 3, {1, 2, 1}},
        {-4, 7, {1, 0, 1, 0, 1, 0, 1}},
        {0, 3, {0, 0, 0}},
        {5, 2, {-3, -2}},
        {-1, 1, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("D " + std::to_string(c.D) + " over " + std::to_string(c.setups));
        EXPECT_EQ(K::distribute(c.D, c.setups), c.expected);
    }
    EXPECT_THROW(K::distribute(3, 0), text::RuntimeError);
}

TEST(InstheightCorrections, MisclosureInWholeMillimetresCutTowardZero)
{
    const std::pair<double, int> cases[] = {{0.0029, 2}, {0.003, 3}, {-0.0041, -4}, {-0.004, -4}, {0.0, 0}, {0.0125, 12}};
    for (const auto& [w, mm] : cases)
        EXPECT_EQ(K::misclosureMm(w), mm) << w;
}

TEST(InstheightJudgement, AgainstTheLimitInWholeMillimetres)
{
    // Differences of 5.4 mm and 6.0 mm against a limit of 5; halves go to the even mm.
    EXPECT_EQ(K::judgement(100.0054, 100.0, 5), "○");
    EXPECT_EQ(K::judgement(100.0, 100.006, 5), "×");
    EXPECT_EQ(K::judgement(100.0, 100.006, 6), "○");
    EXPECT_EQ(K::judgement(100.0, 99.9934, 6), "×");
    EXPECT_EQ(K::limitFromText("4.5"), 4);
    EXPECT_EQ(K::limitFromText("5.5"), 6);
    EXPECT_EQ(K::limitFromText(" 7 "), 7);
    EXPECT_EQ(K::limitFromText("mm"), 0);
    EXPECT_THROW(K::limitFromText("40000"), text::RuntimeError);
}

TEST(InstheightRun, WorkedOutRowByRow)
{
    // S 10.000; A back 1.500 (IH 11.500); B intermediate 1.200 (10.300); C turning, fore
    // 0.800 back 1.300; D end, fore 1.000; known end 11.003. Σbs 2.800, Σfs 1.800,
    // observed 1.000 against 1.003: −3 mm, corrections +2, +1.
    const std::vector<LevelRow> rows{{"A", 1.5, 0, ""}, {"B", 0, 1.2, ""}, {"C", 1.3, 0.8, ""}, {"D", 0, 1.0, ""}};
    const K::RunResult r = K::computeRun(rows, 10.0, 11.003, K::Unknown::None);
    EXPECT_NEAR(r.sumBs, 2.8, 1e-12);
    EXPECT_NEAR(r.sumFs, 1.8, 1e-12);
    EXPECT_EQ(r.setups, 2);
    EXPECT_EQ(r.D, -3);
    EXPECT_EQ(r.corrections, (std::vector<int>{2, 1}));
    ASSERT_EQ(r.rows.size(), 4u);
    const std::vector<Role> roles{Role::Start, Role::Intermediate, Role::Turning, Role::End};
    const double heights[] = {10.0, 10.3, 10.702, 11.003};
    const double ih[] = {11.5, 0, 12.002, 0};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.rows[i].role, roles[i]);
        EXPECT_NEAR(r.rows[i].height, heights[i], 1e-9);
        EXPECT_NEAR(r.rows[i].instrumentHeight, ih[i], 1e-9);
    }
    EXPECT_EQ(r.rows[2].correction, 2);
    EXPECT_EQ(r.rows[3].correction, 1);
    EXPECT_TRUE(r.rows[3].hasCorrection);

    // Open: the end is computed from the run, nothing is corrected or printed as such.
    const K::RunResult open = K::computeRun(rows, 10.0, 0, K::Unknown::End);
    EXPECT_NEAR(open.E, 11.0, 1e-12);
    EXPECT_EQ(open.D, 0);
    EXPECT_FALSE(open.rows[3].hasCorrection);
    EXPECT_NEAR(open.rows[3].height, 11.0, 1e-9);

    // A run without any back sight has no setup to correct.
    EXPECT_THROW(K::computeRun({{"A", 0, 1, ""}, {"B", 0, 1, ""}}, 0, 0, K::Unknown::None), text::RuntimeError);
}

// An observation file of routes as the entry window writes it.
struct Route {
    std::string number, start;
    double startHeight;
    std::optional<std::pair<std::string, double>> arrival;
    std::vector<LevelRow> forward, back;
    bool backWritten = true;
};

std::vector<std::string> observationFile(const std::vector<Route>& routes)
{
    auto lines = line::titles("作業", "幹線");
    int n = 0;
    for (const Route& r : routes) {
        lines.push_back(line::dashed(n++));
        lines.push_back(line::route(n++, r.number, r.start, r.startHeight));
        lines.push_back(line::arrival(n++, r.arrival));
        lines.push_back(line::numberOnly(n++));
        lines.push_back(line::runHeader(n++, 1));
        for (const auto& row : r.forward)
            lines.push_back(line::row(n++, row));
        lines.push_back(line::runEnd(n++));
        lines.push_back(line::runHeader(n++, 2));
        for (const auto& row : r.back)
            lines.push_back(line::row(n++, row));
        lines.push_back(r.backWritten ? line::runEnd(n++) : line::closingRunEnd(n++));
    }
    lines.push_back(line::dashed(n++));
    lines.push_back(line::dataEnd(n++));
    return lines;
}

// A closed route BM1 (10.000) to BM2 (11.003) and back, with a station P seen both ways.
Route closedRoute()
{
    return {"1",
            "BM1",
            10.0,
            std::make_pair(std::string("BM2"), 11.003),
            {{"BM1", 1.5, 0, "杭"}, {"P", 0, 1.2, ""}, {"TP", 1.3, 0.8, ""}, {"BM2", 0, 1.0, ""}},
            {{"BM2", 1.0, 0, ""}, {"P", 0, 1.7032, ""}, {"TP2", 0.9, 1.2, ""}, {"BM1", 0, 1.703, ""}}};
}

class InstheightBooks : public testing_support::TempFolderTest {
protected:
    void SetUp() override { site::resetState(); }
    void TearDown() override { site::resetState(); }
    void put(const std::vector<std::string>& lines)
    {
        std::string bytes;
        for (const auto& l : lines)
            bytes += text::toCp932(l) + "\r\n";
        testing_support::putBytes(folder() / kDataFile, bytes);
    }
    std::vector<std::string> book(const char* name) const
    {
        return testing_support::siteFileLines(folder() / name);
    }
    std::vector<std::string> run(int limit = 5)
    {
        return K::InstheightCalculation(folder(), limit, [this](const std::string& text) {
            questions.push_back(text);
            return answer;
        });
    }
    std::vector<std::string> questions;
    bool answer = true;
};

TEST_F(InstheightBooks, ClosedRouteFieldBookResultsTableAndList)
{
    put(observationFile({closedRoute()}));
    const auto list = run();
    // Return run: S 11.003, Σbs 1.9, Σfs 1.2 + 1.703 = 2.903, observed −1.003 against −1.003.
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "路線番号 ： 1\r\n\r\n[ 計算結果 ]    往路の閉合差 = -0.003 m\r\n\r\n"
                            "                    復路の閉合差 =  0.000 m\r\n\r\n\r\n"
                            "観測手簿の結果と照合してください。  計算を続ける ?");
    // P: forward 10.300, return 11.003 + 1.000 − 1.7032 = 10.2998: 0.2 mm, within 5.
    EXPECT_THAT(list, ElementsAre(" 器高式レベル計算　計算結果", "", "路線番号 : 1", "測 点            往復較差    判定",
                                  std::string(21, ' ') + "m", "P                   0.000     ○", ""));

    const auto field = book(K::kFieldBook);
    ASSERT_EQ(field.size(), 43u);
    const std::string s16(16, ' ');
    const std::vector<std::string> forwardPage{
        "",
        std::string(100, ' ') + "Page   1",
        "",
        std::string(40, ' ') + "　器  高  式  レ  ベ  ル  観  測  手  簿",
        "",
        s16 + "路線名 : 幹線",
        "",
        std::string(14, ' ') + "路線番号 :   1  [ BM1             ] ―→ [ BM2             ]                 [ 往 路 ]",
        "",
        s16 + "測   点            後 視     器械高    前 視   補正量  決定標高   備  考",
        std::string(36, ' ') + "m" + std::string(10, ' ') + "m        m         mm      m",
        // Station 15, back sight 9, instrument height 11, fore sight 9, correction 7, height 11.
        s16 + "BM1" + std::string(12, ' ') + "    1.500     11.500" + std::string(9 + 7, ' ') + "     10.000   杭" +
            std::string(13, ' '),
        s16 + "P" + std::string(14 + 9 + 11, ' ') + "    1.200" + std::string(7, ' ') + "     10.300" + std::string(18, ' '),
        s16 + "TP" + std::string(13, ' ') + "    1.300     12.002    0.800      2     10.702" + std::string(18, ' '),
        s16 + "BM2" + std::string(12 + 9 + 11, ' ') + "    1.000      1     11.003" + std::string(18, ' '),
        std::string(14, ' ') + std::string(78, '-'),
        std::string(27, ' ') + "[bs]=   2.800       [fs]=   1.800",
        std::string(62, ' ') + "閉合点    11.003",
        std::string(28, ' ') + "[bs]-[fs]    1.000      辺数   2  出発点    10.000",
        std::string(32, ' ') + "Dh       1.003                 差 Dh     1.003",
        std::string(28, ' ') + "閉 合 差    -0.003",
        "\f",
    };
    EXPECT_THAT(std::vector<std::string>(field.begin(), field.begin() + 22), ElementsAreArray(forwardPage));
    // The return run starts its own page, from BM2 to BM1.
    EXPECT_EQ(field[22], std::string(100, ' ') + "Page   2");
    EXPECT_THAT(field[28], HasSubstr("[ BM2             ] ―→ [ BM1             ]                 [ 復 路 ]"));

    const std::string s19(19, ' ');
    EXPECT_THAT(book(K::kResultsTable),
                ElementsAre("", std::string(100, ' ') + "Page   1", "",
                            std::string(42, ' ') + "　器  高  式  レ  ベ  ル  成  果  表", "", s19 + "路線名 ： 幹線", "",
                            s19 + "測   点                往 路       復 路       平 均    備  考",
                            std::string(43, ' ') + "m           m           m",
                            s19 + "BM1" + std::string(43, ' ') + "10.000    杭" + std::string(13, ' '),
                            s19 + "P" + std::string(21, ' ') + "10.300      10.300      10.300" + std::string(19, ' '),
                            s19 + "TP" + std::string(20, ' ') + "10.702" + std::string(43, ' '),
                            s19 + "BM2" + std::string(43, ' ') + "11.003" + std::string(19, ' '), "\f"));
}

TEST_F(InstheightBooks, StopsAndWhatTheyLeave)
{
    // The arrival name of the return run's first row differs from the known point.
    Route wrong = closedRoute();
    wrong.back.front().station = "BM3";
    put(observationFile({closedRoute(), wrong}));
    try {
        run();
        ADD_FAILURE() << "no stop";
    } catch (const K::CalculationStop& stop) {
        EXPECT_EQ(stop.title, "データエラー");
        EXPECT_EQ(stop.text, "路線番号 ： 1\r\n\r\n復路の起点名「 BM3 」と、既知点名「 BM2 」が対応しない。");
    }
    // The first route's books stay written.
    EXPECT_THAT(book(K::kResultsTable), ::testing::Contains(HasSubstr("P" + std::string(21, ' ') + "10.300")));

    // "No" to the misclosure question stops without a box.
    put(observationFile({closedRoute()}));
    answer = false;
    try {
        run();
        ADD_FAILURE() << "no stop";
    } catch (const K::CalculationStop& stop) {
        EXPECT_EQ(stop.text, "");
    }

    // 1000 rows are a run; the 1001st stops with the overflow box.
    answer = true;
    for (const size_t rows : {size_t{1000}, size_t{1001}}) {
        Route big = closedRoute();
        big.forward.assign(rows, LevelRow{"", 0, 1.0, ""});
        big.forward.front() = {"BM1", 1.0, 0, ""};
        big.forward.back() = {"BM2", 0, 1.0, ""};
        big.back.clear();
        put(observationFile({big}));
        if (rows == 1000) {
            EXPECT_NO_THROW(run());
        } else {
            try {
                run();
                ADD_FAILURE() << "no stop";
            } catch (const K::CalculationStop& stop) {
                EXPECT_EQ(stop.title, "エラー");
                EXPECT_EQ(stop.text, "データ Over Flow  Max = 1000点");
            }
        }
    }
}

// A sight another tool printed as "not a number" would read as 0: the run stops naming
// the line before any book is begun, even when the damage lies in the second route.
TEST_F(InstheightBooks, ANumberSpelledNaNStopsTheRunNamingItsLineAndMakesNoBook)
{
    for (const char* spelling : {"NaN", "Inf", "1.#QNAN"}) {
        SCOPED_TRACE(spelling);
        std::vector<std::string> lines = observationFile({closedRoute(), closedRoute()});
        std::size_t damaged = 0;
        for (std::size_t i = lines.size(); i-- > 0 && !damaged;)
            if (const auto at = lines[i].find("1.300"); at != std::string::npos) {
                lines[i].replace(at, 5, spelling);
                damaged = i + 1;
            }
        ASSERT_NE(damaged, 0u);
        put(lines);
        std::filesystem::remove(folder() / K::kFieldBook);
        std::filesystem::remove(folder() / K::kResultsTable);
        testing_support::expectRefusedNamingLine([&] { run(); }, "InstheightData.dat", damaged, "");
        EXPECT_TRUE(questions.empty());
        EXPECT_FALSE(std::filesystem::exists(folder() / K::kFieldBook));
        EXPECT_FALSE(std::filesystem::exists(folder() / K::kResultsTable));
    }
}

// A route whose forward run ends at once (its rows lost) is refused at the line where
// that run begins, after the route before it was calculated.
TEST_F(InstheightBooks, ARouteWithoutAForwardRunIsRefusedNamingItsLine)
{
    Route empty = closedRoute();
    empty.number = "2";
    empty.forward.clear();
    empty.back.clear();
    const std::vector<std::string> lines = observationFile({closedRoute(), empty});
    // The second route's forward header: the second header line of a forward run.
    std::size_t header = 0;
    for (std::size_t i = 0, seen = 0; i < lines.size() && !header; ++i)
        if (lines[i].find("[ 往路 ]") != std::string::npos && ++seen == 2)
            header = i + 1;
    ASSERT_NE(header, 0u);
    put(lines);
    EXPECT_EQ(testing_support::expectRefusedNamingLine([&] { run(); }, "InstheightData.dat", header, ""),
              "（路線番号 2 の往路の観測がありません）");
    EXPECT_THAT(book(K::kResultsTable), ::testing::Contains(HasSubstr("P" + std::string(21, ' ') + "10.300")));
}

// Sights within their range climb a closed route by ten thousand kilometres with no
// closure either way, while the station P, seen once near BM1 and once near BM2, differs
// by as much: the difference no millimetre count holds is said naming the station.
TEST_F(InstheightBooks, ADifferenceBeyondTheMillimetresIsRefusedNamingTheStation)
{
    Route climb{"1", "BM1", 0.0, std::make_pair(std::string("BM2"), 0.0), {}, {}};
    climb.forward.push_back({"BM1", 9999, 0, ""});
    climb.forward.push_back({"P", 0, 1, ""});
    climb.forward.insert(climb.forward.end(), 499, LevelRow{"", 9999, -9998, ""});
    climb.forward.push_back({"BM2", 0, 1, ""});
    climb.back.push_back({"BM2", 1, 0, ""});
    climb.back.push_back({"P", 0, 1, ""});
    climb.back.insert(climb.back.end(), 499, LevelRow{"", -9998, 9999, ""});
    climb.back.push_back({"BM1", 0, 9999, ""});
    // The arrival height of 9988501 m is wider than the entry window's column: the file
    // holds it as a hand edit in the viewer would, its field widened.
    auto lines = observationFile({climb});
    const std::string& arrival = lines[5];
    lines[5] = arrival.substr(0, arrival.rfind(',', arrival.size() - 2) + 1) + "9988501.000,";
    put(lines);
    try {
        run();
        ADD_FAILURE() << "ran";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.description(), "オーバーフローしました。\n路線番号 [ 1 ] 測点 [ P ] の往復較差が大きすぎます。"
                                   "既知点の標高と観測値を確かめてください。");
    }
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_THAT(questions[0], HasSubstr("往路の閉合差 =  0.000 m"));
}

TEST_F(InstheightBooks, OpenRouteAndRouteWithoutReturnRun)
{
    // Open: the far point P2 is found by both runs and judged like any other station.
    Route open{"2", "A", 50.0, std::nullopt,
               {{"A", 1.2, 0, ""}, {"P1", 1.1, 0.7, ""}, {"P2", 0, 0.9, ""}},
               {{"P2", 0.9, 0, ""}, {"P1", 0.7, 1.106, ""}, {"A", 0, 1.2, ""}}};
    Route oneWay = closedRoute();
    oneWay.number = "3";
    oneWay.back.clear();
    oneWay.backWritten = false;
    put(observationFile({open, oneWay}));
    const auto list = run(5);
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_THAT(questions[0], HasSubstr("往路の閉合差 = 開放路線\r\n\r\n                    復路の閉合差 = 開放路線"));
    EXPECT_THAT(questions[1], HasSubstr("往路の閉合差 = -0.003 m\r\n\r\n                    復路の閉合差 = データ無し"));
    // P1: forward 50.5, return 50.0 − 1.2 + 0.7 ... computed back from the far point:
    // S = 50 − 1.6 + 2.306 = 50.706; P1 = 50.706 + 0.9 − 1.106 = 50.5. P2 forward 50.7.
    EXPECT_THAT(list, ElementsAre(" 器高式レベル計算　計算結果", "", "路線番号 : 2", "測 点            往復較差    判定",
                                  std::string(21, ' ') + "m", "P1                  0.000     ○",
                                  "P2                 -0.006     ×", "", "路線番号 : 3 片道観測", ""));
    const auto field = book(K::kFieldBook);
    // No correction and no Dh or misclosure in an open route.
    EXPECT_THAT(field, ::testing::Contains(std::string(16, ' ') +
                                           "P1                 1.100     51.600    0.700            50.500                  "));
    EXPECT_THAT(field, ::testing::Contains(std::string(28, ' ') + "閉 合 差          "));
    EXPECT_THAT(field, ::testing::Contains(std::string(62, ' ') + "閉合点          "));
    const auto table = book(K::kResultsTable);
    EXPECT_THAT(table, ::testing::Contains(std::string(19, ' ') + "P2" + std::string(20, ' ') +
                                           "50.700      50.706      50.703" + std::string(19, ' ')));
    // Forward heights only on the one-way route; the mean on its known points.
    EXPECT_THAT(table, ::testing::Contains(std::string(19, ' ') + "P" + std::string(21, ' ') + "10.300" +
                                           std::string(43, ' ')));
}

TEST_F(InstheightBooks, FieldBookPagesHold36Rows)
{
    Route longRun = closedRoute();
    longRun.forward.assign(40, LevelRow{"", 0, 1.0, ""});
    longRun.forward.front() = {"BM1", 1.0, 0, ""};
    longRun.forward.back() = {"BM2", 0, 1.0, ""};
    longRun.back.clear();
    put(observationFile({longRun}));
    run();
    const auto field = book(K::kFieldBook);
    // One empty line, a header of 10 lines, 36 rows, the form feed, the next header.
    EXPECT_EQ(field[1 + 10 + 36], "\f");
    EXPECT_EQ(field[1 + 10 + 36 + 1], std::string(100, ' ') + "Page   2");
}

TEST(InstheightDataReader, DamagedFilesReadOrRaise)
{
    testing_support::TempFolder temp;
    std::string good;
    for (const auto& l : observationFile({closedRoute()}))
        good += text::toCp932(l) + "\r\n";
    const auto read = [&] {
        LevelDataReader reader(temp.path() / kDataFile);
        std::string summary = reader.routeName();
        for (int guard = 0; guard < 100; ++guard) {
            const LevelRoute route = reader.nextRoute();
            summary += "|" + std::to_string(route.number);
            if (route.number == 0)
                break;
            for (int r = 0; r < 2; ++r) {
                const LevelRun run = reader.nextRun();
                summary += "/" + std::to_string(run.kind) + ":" + std::to_string(run.rows.size());
                for (const LevelRow& row : run.rows)
                    summary += "," + row.station + "=" + text::writeNumber(row.bs) + "/" + text::writeNumber(row.fs);
                if (run.kind == 0 || run.rows.empty())
                    break;
            }
        }
        return summary;
    };
    testing_support::expectTextReaderSound(temp.path() / kDataFile, good, read, true);
    testing_support::expectRowsRefusedNamingTheLine(temp.path() / kDataFile, good, read);
}

// The entry window's lines hold the widest heights and sights their columns take, names of
// 15 columns and inner blanks, and read back the same; a value wider than its column,
// which the height and sight boxes let through, is refused naming the point and the field
// instead of being cut to other digits.
TEST(InstheightDataReader, TheWidestValuesReadBackAndWiderOnesAreRefused)
{
    testing_support::TempFolder temp;
    Route r{"999", "ABCDEFGHIJKLMNO", -999.999, std::make_pair(std::string("境界杭一二三四"), 9999.999), {}, {}};
    r.forward = {{"ABCDEFGHIJKLMNO", 9999.999, 0, "備考 一 二"}, {"ｷｮｳｶｲ ｸｲ No.1", -9999.999, 0.001, ""},
                 {"境界杭一二三四", 0, -0.001, ""}};
    r.back = {{"境界杭一二三四", 1, 0, ""}, {"ABCDEFGHIJKLMNO", 0, 1, ""}};
    std::string bytes;
    for (const auto& l : observationFile({r}))
        bytes += text::toCp932(l) + "\r\n";
    testing_support::putBytes(temp.path() / kDataFile, bytes);
    LevelDataReader reader(temp.path() / kDataFile);
    const LevelRoute route = reader.nextRoute();
    EXPECT_EQ(route.number, 999);
    EXPECT_EQ(text::trimmed(route.start), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(route.startHeight, -999.999);
    EXPECT_EQ(text::trimmed(route.arrival), "境界杭一二三四");
    EXPECT_EQ(route.arrivalHeight, 9999.999);
    const LevelRun forward = reader.nextRun();
    ASSERT_EQ(forward.rows.size(), r.forward.size());
    for (size_t i = 0; i < r.forward.size(); ++i) {
        EXPECT_EQ(text::trimmed(forward.rows[i].station), r.forward[i].station);
        EXPECT_EQ(forward.rows[i].bs, r.forward[i].bs);
        EXPECT_EQ(forward.rows[i].fs, r.forward[i].fs);
        EXPECT_EQ(text::trimmed(forward.rows[i].remark), r.forward[i].remark);
    }

    const struct {
        std::function<std::string()> line;
        const char* refusal;
    } wider[] = {
        {[] { return line::route(1, "1", "BM1", 10000.0); }, "点「BM1」の標高が大きすぎて 8 桁の欄に書けません。"},
        {[] { return line::arrival(2, std::make_pair(std::string("BM2"), -1000.0)); },
         "点「BM2」の標高が大きすぎて 8 桁の欄に書けません。"},
        {[] { return line::row(3, {"P1", 1000000.0, 0, ""}); }, "測点「P1」の後視が大きすぎて 10 桁の欄に書けません。"},
        {[] { return line::row(3, {"P1", 0, -100000.0, ""}); }, "測点「P1」の前視が大きすぎて 10 桁の欄に書けません。"},
    };
    for (const auto& w : wider) {
        SCOPED_TRACE(w.refusal);
        try {
            w.line();
            ADD_FAILURE() << "written";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.description(), w.refusal);
        }
    }
}

// A route number or run kind beyond the integer range is refused at its line, not with
// the bare overflow error that names nothing.
TEST(InstheightDataReader, NumbersBeyondTheIntegerRangeAreRefusedNamingTheLine)
{
    testing_support::TempFolder temp;
    const std::vector<std::string> lines = observationFile({closedRoute()});
    const auto lineWith = [&](const std::string& part) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(part) != std::string::npos)
                return i;
        return lines.size();
    };
    const struct {
        const char* what;
        std::size_t line;   // from 0
        std::string from, to;
    } cases[] = {
        {"route number 1e10", lineWith("路線番号 ="), ",路線番号 =,", ",路線番号 =,1e10"},
        {"run kind 70001", lineWith("[ 往路 ],"), "[ 往路 ],", "[ 往路 ],7000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_LT(c.line, lines.size());
        std::vector<std::string> damaged = lines;
        const auto at = damaged[c.line].find(c.from);
        ASSERT_NE(at, std::string::npos);
        damaged[c.line].replace(at, c.from.size(), c.to);
        std::string bytes;
        for (const auto& l : damaged)
            bytes += text::toCp932(l) + "\r\n";
        testing_support::putBytes(temp.path() / kDataFile, bytes);
        testing_support::expectRefusedNamingLine(
            [&] {
                LevelDataReader reader(temp.path() / kDataFile);
                reader.routeName();
                reader.nextRoute();
                reader.nextRun();
            },
            "InstheightData.dat", c.line + 1, "");
    }
}

TEST(InstheightDataFile, NamesWithCommaOrQuoteAreRefused)
{
    EXPECT_TRUE(writableText("NO.3+10G 杭"));
    EXPECT_FALSE(writableText("A,B"));
    EXPECT_FALSE(writableText("\"A"));
}

}  // namespace
}  // namespace zv::instheight
