// The printable observation list: row numbers with the closing row of each station and
// the end row, the title of each kind, blank columns of sights that carry no value or
// join two known points, and the page break after 44 rows.
#include "control/books/bas_T_KansokuDataLis.h"
#include "control/files/KnownPointData.h"
#include "control/files/ReducedObservations.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::control {
namespace {

using bas_T_KansokuDataLis::WriteObservationList;
using Lines = std::vector<std::string>;

// Angles are packed as degrees.minutes-seconds: 45.3010 prints as 45 30 10, and -0.1505 as - 0 15
// 5. The blank mark keeps the record in the list; "*" takes it out.
ReducedObservation listedSight(const std::string& station, const std::string& sighted, double angle, double vertical,
                         double distance) {
    ReducedObservation r;
    r.StationName = station;
    r.InstrumentHeight = 1.45;
    r.SightedName = sighted;
    r.HorizontalAngle = angle;
    r.VerticalAngle = vertical;
    r.TargetHeight = 1.6;
    r.SlopeDistance = distance;
    r.Mark = " ";
    return r;
}

class ObservationListTest : public ::testing::Test {
protected:
    void SetUp() override {
        site::resetState();
        // K1 and K2 are the only known points, so just a sight between these two counts as a known
        // pair. The second line supplies the job name expected in the page header.
        text::atomicWriteLines(temp_.path() / kKnownPointDataFile,
                               {"", "作業名 ： 観測試験", "    0,", "    0, Area =,  9", "    0,    m =,  1.000000", "    0,",
                                "    0, 測点名", "1,K1        ,1000,2000,10,35,", "2,K2        ,1100,2000,12,35,"});
    }
    // The site state is global and outlives the fixture, so it is reset on both sides of each
    // test.
    void TearDown() override { site::resetState(); }

    // The observations must be on disk before the list is written, because the writer takes only
    // the folder and the kind.
    Lines list(const std::vector<ReducedObservation>& records, int kind) {
        writeReducedObservations(temp_.path(), records);
        WriteObservationList(temp_.path(), kind);
        return text::readLines(temp_.path() / bas_T_KansokuDataLis::kListFile);
    }
    // The rows after the header of the first page.
    static Lines rows(const Lines& lines) {
        // The units line closes the header. Only its first occurrence is sought, so with several
        // pages the later feeds and headers stay in the result.
        const auto units = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("° ′ ″") != std::string::npos; });
        return Lines(units + 1, lines.end());
    }

    testing_support::TempFolder temp_;
};

TEST_F(ObservationListTest, OneStationWithThreeSightsIsClosedAndEnded) {
    // A is not a known point, so the sight to K1 keeps its vertical angle and target height. The
    // third sight has distance 0, which prints as blanks, while its zero vertical angle still
    // prints, without a sign.
    const Lines lines = list({listedSight("A", "K1", 0, 1.3020, 150.123), listedSight("A", "B", 45.3010, -0.1505, 88.5),
                              listedSight("A", "K2", 120, 0, 0)},
                             bas_T_KansokuDataLis::kControlPointList);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[3], std::string(47, ' ') + "基準点測量 観測データリスト");
    EXPECT_EQ(lines[5], std::string(17, ' ') + "作業名 ： 観測試験");
    const std::string pad(18, ' ');
    EXPECT_EQ(rows(lines),
              (Lines{pad + "    1    A           1.450   K1            0  0  0   + 1 30 20    1.600     150.123",
                     pad + "    2                        B            45 30 10   - 0 15  5    1.600      88.500",
                     pad + "    3                        K2          120  0  0     0  0  0    1.600" + std::string(12, ' '),
                     pad + "    4", pad + "    5    *** DATA END ***"}));
}

TEST_F(ObservationListTest, TheKindChoosesTheTitle) {
    struct Case {
        int kind;
        std::string title;   // line 4, under the page line
    };
    // Both titles share one centre: トラバース測量 is four columns wider than 基準点測量, so it starts two
    // columns earlier. Kind 2 has no title, which moves the job name up from index 5 to 4.
    for (const Case& c : {Case{11, std::string(47, ' ') + "基準点測量 観測データリスト"},
                          Case{12, std::string(45, ' ') + "トラバース測量 観測データリスト"}, Case{2, ""}}) {
        SCOPED_TRACE(c.kind);
        const Lines lines = list({listedSight("A", "B", 0, 0, 10)}, c.kind);
        EXPECT_EQ(lines[3], c.title);
        EXPECT_EQ(lines[c.kind == 2 ? 4 : 5], std::string(17, ' ') + "作業名 ： 観測試験");
    }
}

TEST_F(ObservationListTest, NewStationsEmptyRecordsKnownPairsAndExcludedRecords) {
    // This record and the excluded one both belong to station A. If either were listed, A would
    // open a block with its own closing row between K1 and B; the expected rows run straight from
    // K1's closing row 2 to B in row 3.
    ReducedObservation empty;
    empty.StationName = "A";
    empty.SightedName = "Z";
    ReducedObservation excluded = listedSight("A", "X", 10, 0, 10);
    excluded.Mark = "*";
    // With target height and distance both 0, the zero vertical angle is blank too, unlike a sight
    // that has a target height.
    ReducedObservation angleOnly = listedSight("B", "C", 30, 0, 0);
    angleOnly.TargetHeight = 0;
    const Lines r = rows(list({listedSight("K1", "K2", 90, 0.1, 100), empty, excluded, angleOnly}, 11));
    const std::string pad(18, ' ');
    // The pair of known points keeps its distance but shows no vertical angle or target height.
    EXPECT_EQ(r, (Lines{pad + "    1    K1          1.450   K2           90  0  0" + std::string(3 + 9 + 2 + 7 + 2, ' ') + "   100.000",
                        pad + "    2", pad + "    3    B           1.450   C            30  0  0" + std::string(3 + 9 + 2 + 7 + 2 + 10, ' '),
                        pad + "    4", pad + "    5    *** DATA END ***"}));
}

TEST_F(ObservationListTest, AFortyFifthRowStartsANewPageWithTheFullHeader) {
    std::vector<ReducedObservation> records;
    // Names count from 0 and rows from 1, so P43 is row 44, the last on page one, and P44 opens
    // page two.
    for (int i = 0; i < 45; ++i) records.push_back(listedSight("A", "P" + std::to_string(i), i, 0, 10));
    const Lines lines = list(records, 12);
    const auto feed = std::find(lines.begin(), lines.end(), "\f");
    ASSERT_NE(feed, lines.end());
    EXPECT_NE((feed - 1)->find("   44                        P43"), std::string::npos);
    EXPECT_NE((feed + 1)->find("Page   2"), std::string::npos);
    // Seven header lines follow the feed. The station name and instrument height are not repeated
    // on the new page, hence the blanks between 45 and P44.
    EXPECT_NE((feed + 8)->find("   45                        P44"), std::string::npos);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "\f"), 1);
}

TEST_F(ObservationListTest, AMissingObservationFileRaises) {
    text::removeFile(temp_.path() / kReducedObservationFile);
    try {
        WriteObservationList(temp_.path(), 11);
        FAIL() << "listed without observations";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::FileNotFound);
    }
}

}  // namespace
}  // namespace zv::control
