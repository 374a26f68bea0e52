// The tables of the control-point steps hold a fixed number of rows: a site whose files
// fill a table exactly is read, one row more is refused saying the table's limit and how
// many the files hold (or the line where the row passes it), before anything is written.
#include "control/adjust/sub_date.h"
#include "control/books/bas_T_Mokuzi.h"
#include "control/files/KnownPointData.h"
#include "control/files/KnownPointFiles.h"
#include "control/files/RecordBookFiles.h"
#include "control/files/ReducedObservations.h"
#include "control/files/SimpleNetworkFiles.h"
#include "control/observations/ApproximateCoordinates.h"
#include "control/observations/bas_T_Syubo.h"
#include "HostileFiles.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>

namespace zv::control {
namespace {

using testing_support::TempFolderTest;

// What a run refused with, or empty when it ran.
std::string refusal(const std::function<void()>& run, int* number = nullptr) {
    // Only text::RuntimeError counts as a refusal; another exception type escapes and fails the
    // test. The number is written only on a refusal, so a caller's starting 0 stays when the run
    // went through.
    try {
        run();
    } catch (const text::RuntimeError& e) {
        if (number) *number = e.number();
        return e.description();
    }
    return {};
}

class TableLimitsTest : public TempFolderTest {
protected:
    // The tables and flags behind site::gs() are shared by the whole process, so they are reset
    // before and after each test. Otherwise one test's settings could decide the outcome of the
    // next.
    void SetUp() override { site::resetState(); }
    void TearDown() override { site::resetState(); }
};

TEST_F(TableLimitsTest, ReducedObservationsReadUpToTheirLimitAndOneMoreIsRefusedSayingTheCount) {
    ReducedObservation r;
    // Names are given at their full stored width of ten bytes, filled with spaces.
    r.StationName = "P1        ";
    r.SightedName = "P2        ";
    r.SlopeDistance = 100;
    struct Case {
        size_t records;
        std::string said;
    };
    // The two cases lie on either side of the limit. 30000 records must give no message, while
    // 30001 must give one that names both the limit and the count found.
    for (const Case& c : {Case{30000, ""},
                          Case{30001, "T_Ho_Kek.sav の観測のレコードは 30000 件までです。（30001 件あります）"}}) {
        SCOPED_TRACE(c.records);
        writeReducedObservations(folder(), std::vector<ReducedObservation>(c.records, r));
        int number = 0;
        EXPECT_EQ(refusal(
                      [&] {
                          // Building the network and checking its limit run inside the same
                          // lambda, so a refusal raised by either is caught and compared.
                          StationNetwork net(folder(), StationNetwork::PlacedTest::PositionOrDirection);
                          net.requireWithinLimit();
                      },
                      &number),
                  c.said);
        // The error number is looked at only for the refused case, since it is still 0 after a run
        // that succeeded.
        if (!c.said.empty()) { EXPECT_EQ(number, text::err::Subscript); }
    }
}

TEST_F(TableLimitsTest, TheContentsReadAHundredKnownPointsAndRefuseAHundredAndFirstWritingNothing) {
    // Writes seven heading lines and then the wanted number of points, replacing the file of the
    // call before. Row 1 is the point K1 with 2001.0 as its first coordinate, and row 101 would be
    // K101 with 2101.0.
    const auto knownFile = [&](int rows) {
        std::vector<std::string> lines = {"", "作業名 ： 試験", "    0,", "    0, Area =,  9", "    0,    m =,  0.999900",
                                          "    0,", "    0, 測点名"};
        for (int n = 1; n <= rows; ++n)
            lines.push_back(knownPointDataRow(n, {std::to_string(n), "K" + std::to_string(n), 2000.0 + n, 2000, 30, 0}));
        writeLines(kKnownPointDataFile, lines);
    };
    writeOrderData(folder(), "試験", {"S1"});
    writeLines(kRecordBookPageList, {"1,S1        ,"});
    knownFile(100);
    EXPECT_EQ(refusal([&] { bas_T_Mokuzi::WriteContents(folder(), bas_T_Mokuzi::RecordBook, 3); }), "");
    // The bytes of the good run are kept for comparison after the refused one. Finding S1 in them
    // first proves that real contents were written, so the later equality cannot hold merely
    // because both are empty.
    const std::string written = text::readBytes(folder() / "T_KiboMokuzi.txt");
    EXPECT_NE(written.find("S1"), std::string::npos);

    knownFile(101);
    int number = 0;
    EXPECT_EQ(refusal([&] { bas_T_Mokuzi::WriteContents(folder(), bas_T_Mokuzi::RecordBook, 3); }, &number),
              "T_KititenData.dat の既知点は 100 点までです。（101 点あります）");
    EXPECT_EQ(number, text::err::Subscript);
    // The same bytes after the refusal show that the limit is checked before the output is
    // touched. A check made after opening the file for writing would leave it cut short here.
    EXPECT_EQ(text::readBytes(folder() / "T_KiboMokuzi.txt"), written);
}

TEST_F(TableLimitsTest, CheckComparisonsReadAHundredLinesAndTheHundredAndFirstIsRefusedAtItsLine) {
    const std::string row =
        "\"K1\",\"B2\",\" 123.456\",\" 123.450\",\"   6\",\" 35.30.20\",\" 35.30.15\",\"   5\",\" 0.10.00\",\" 0.10.05\",\"  -5\"";
    struct Case {
        std::vector<std::string> lead;   // lines before the rows
        size_t rows;
        // The line is counted from 1 in the file itself, with the blank lead lines included.
        size_t refusedAt;                // 0: read
    };
    for (const Case& c : {Case{{}, 100, 0}, Case{{}, 101, 101}, Case{{"", "  "}, 100, 0}, Case{{"", "  "}, 101, 103}}) {
        SCOPED_TRACE(std::to_string(c.lead.size()) + " lead lines, " + std::to_string(c.rows) + " rows");
        std::vector<std::string> lines = c.lead;
        lines.insert(lines.end(), c.rows, row);
        writeLines(bas_T_Syubo::kCheckComparisonFile, lines);
        if (c.refusedAt == 0) {
            // The size equals the rows alone, so the blank lead lines must not turn into empty
            // comparisons.
            EXPECT_EQ(bas_T_Syubo::readCheckComparisons(folder()).size(), c.rows);
            continue;
        }
        EXPECT_EQ(testing_support::expectRefusedNamingLine([&] { bas_T_Syubo::readCheckComparisons(folder()); },
                                                           bas_T_Syubo::kCheckComparisonFile, c.refusedAt, "",
                                                           text::err::Subscript),
                  "（点検の行は 100 行までです）");
    }
}

// A route of the simple network holds its back reference, at least one station and its
// fore reference: three rows read, two are refused at the row that closes the route.
TEST_F(TableLimitsTest, ASimpleNetworkRouteOfTwoRowsIsRefusedAtTheRowThatClosesIt) {
    const std::vector<std::string> head{
        "                    ※※  簡易網データ作成  ※※           [ KaniData.dat ]", "作業名 ： 試験", "    1,",
        "    2, AREA = 9", "    3,",
        "    4, 測 点       視 点          T            X            Y          H       [ 既知点データ ]",
        "    5, K1        , R1        , 100.2030,    1000.000,    2000.000,   50.000,",
        "    6,           ,           ,  仮T    ,     仮X    ,     仮Y    ,   仮H   ,   [ 交点データ ]",
        "    7,           ,           ,         ,            ,            ,         ,   [ 観測データ ]",
        "    8,   1,路線     器械高    水平角    高低角  平面距離   目標高 (球面距離)",
        "    9, R1        ,        ,         ,         ,         ,        ,         ,"};
    const std::string station = "   10, K1        ,   1.550, 100.1010,   2.0005,  200.004,   1.450,         ,";
    const std::string fore = "   11, K9        ,        ,         ,         ,         ,        ,         ,";
    auto lines = head;
    // The row holding only a number closes the route. The rows before it are R1, K1 and K9, which
    // is the smallest route accepted.
    lines.insert(lines.end(), {station, fore, "   12,", "   13,                                                    ,*** DATA END ***,"});
    writeLines(kSimpleNetworkFile, lines);
    const SimpleNetworkData read = readNetworkData(folder());
    ASSERT_EQ(read.routes.size(), 1u);
    // Only K1 is a station here; R1 and K9 are the route's references and are kept out of the
    // list.
    ASSERT_EQ(read.routes[0].stations.size(), 1u);
    EXPECT_EQ(read.routes[0].stations[0].name, "K1");
    EXPECT_EQ(read.routes[0].foreReference, "K9");

    lines = head;
    lines.insert(lines.end(), {fore, "   11,", "   12,                                                    ,*** DATA END ***,"});
    writeLines(kSimpleNetworkFile, lines);
    EXPECT_EQ(testing_support::expectRefusedNamingLine([&] { readNetworkData(folder()); }, kSimpleNetworkFile, 13, "",
                                                       text::err::Subscript),
              "（1 路線の測点は 3 点以上必要です）");
}

TEST(ObservationDateLimit, AMonthOutsideTheYearSaysTheMonthsThereAre) {
    struct Case {
        double date;
        std::string said;
    };
    // A date is a number of the form year.mmdd, so 2008.1301 is month 13, day 1, and 2008.0001 is
    // month 0, day 1. The two cases are the nearest months outside the range on each side.
    for (const Case& c : {Case{2008.1301, "観測日の月は 1 から 12 までです。（月が 13 です）"},
                          Case{2008.0001, "観測日の月は 1 から 12 までです。（月が 0 です）"}}) {
        SCOPED_TRACE(c.date);
        int number = 0;
        EXPECT_EQ(refusal([&] { sub_date::DaysBetween(2008.0101, c.date); }, &number), c.said);
        EXPECT_EQ(number, text::err::Subscript);
    }
    // December is the last month accepted. The count is a plain difference, 31 - 1 = 30, so the
    // first day is not counted as well.
    EXPECT_EQ(sub_date::DaysBetween(2008.1201, 2008.1231), 30);
}

}  // namespace
}  // namespace zv::control
