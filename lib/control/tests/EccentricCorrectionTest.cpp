// The eccentric correction: the angle and correction formulas, a whole block against the
// geometry it reduces, what the run leaves in the files, and the stops that refuse to
// take values of another block.
#include "calc/sub_Hr.h"
#include "control/files/EccentricFiles.h"
#include "control/files/KnownPointData.h"
#include "control/files/KnownPointFiles.h"
#include "control/files/ReducedObservations.h"
#include "control/files/StepFlags.h"
#include "control/observations/bas_T_Hensin.h"
#include "control/observations/bas_T_KansokuTen.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace zv::control::bas_T_Hensin {
namespace {

using testing_support::TempFolderTest;
constexpr double kPi = 3.14159265358979323846;

TEST(EccentricFormulas, ThetaComesDownOnlyAbove360) {
    EXPECT_DOUBLE_EQ(thetaOf(270, 90), 360);
    EXPECT_DOUBLE_EQ(thetaOf(270.5, 90), 0.5);
    EXPECT_DOUBLE_EQ(thetaOf(10, 20), 30);
}

TEST(EccentricFormulas, PsiIsTheRestOfTheAngleToTheMainPoint) {
    const struct {
        double main, zero, psi, shown;
    } cases[] = {{270.0, 0, 90, 270}, {0, 0, 360, 0}, {10.3, 350.0, 339.5, -339.5}, {90.0, 30.0, 300, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.main);
        const EccentricAngle a = eccentricAngle(c.main, c.zero);
        EXPECT_NEAR(a.psi, c.psi, 1e-12);
        EXPECT_NEAR(a.shown, c.shown, 1e-12);
    }
}

TEST(EccentricFormulas, TwoSidesAndSineProportion) {
    // C lies 1.5 m from B at right angles to the line to P, 1000 m away.
    const Correction t = twoSides(1.5, 90, 1000, 0.9999);
    EXPECT_NEAR(t.x, std::atan(1.5 / 1000), 1e-15);
    EXPECT_DOUBLE_EQ(t.S, 1000.001);
    EXPECT_DOUBLE_EQ(t.Sp, 999.901);
    // On the line behind C: no correction, the distance grows by e.
    const Correction behind = twoSides(1.5, 180, 798.5, 1);
    EXPECT_NEAR(behind.x, 0, 1e-15);
    EXPECT_DOUBLE_EQ(behind.S, 800.0);
    EXPECT_NEAR(sineProportion(1.5, 270, 1000).x, -std::asin(0.0015), 1e-15);
    EXPECT_THROW(sineProportion(2, 90, 1.5), text::RuntimeError);
    EXPECT_THROW(sineProportion(1.5, 90, 0), text::RuntimeError);
}

ReducedObservation sight(const char* station, const char* sighted, double hAngle, double D, double ell, double H = 0) {
    ReducedObservation r;
    r.StationName = station;
    r.SightedName = sighted;
    r.InstrumentHeight = 1.4;
    r.TargetHeight = 1.55;
    r.HorizontalAngle = hAngle;
    r.SlopeDistance = D;
    r.EllipsoidDistance = ell;
    r.PlaneDistance = ell;
    r.StationH = H;
    r.Mark = " ";
    return r;
}

// Main point B1 at (1000, 2000), eccentric point C1 1.5 m from it at (1000, 2001.5); the
// zero direction is the known point K1 (2000, 2000); P1 (1000, 2800) was measured from C1,
// the known point K2 (500, 1500) only sighted. Seen from B1, P1 lies at 90° and K2 at 225°.
class EccentricCorrectionTest : public TempFolderTest {
protected:
    void SetUp() override {
        site::resetState();
        site::gs().AreaNo = 9;
        writeLines(kKnownPointDataFile, {"", "作業名 ： 試験", "    0,", "    0, Area =,  9", "    0,    m =,  0.999900", "    0,",
                                         "    0, 測点名", knownPointDataRow(1, {"1", "K1", 2000, 2000, 30, 0}),
                                         knownPointDataRow(2, {"2", "K2", 500, 1500, 25, 0})});
        writeLines(kMeanGeoidFile, {" 36.500,1"});
        records = {sight("C1", "K1", 0, 1000.0011, 1000.001),
                   sight("C1", "B1", 270.05094, 1.5, 0),
                   sight("C1", "P1", 90.05094, 798.5, 798.5),
                   sight("C1", "K2", 225.101833, 0, 0),
                   sight("B1", "C1", 0, 1.5, 1.5, 20.0),
                   sight("P1", "C1", 0, 798.5, 798.4),
                   sight("K1", "B1", 0, 1000, 1000, 30)};
        records[4].InstrumentHeight = 1.6;
        records[4].TargetHeight = 1.5;
        for (auto& r : records) r.StationX = r.StationName == "B1" ? 1000 : 0;
        for (auto& r : records) r.StationY = r.StationName == "B1" ? 2000 : 0;
    }
    void TearDown() override { site::resetState(); }
    void data(const std::vector<EccentricBlock>& blocks) {
        int lineNo = 1;
        std::vector<std::string> lines = eccentricDataBanner("試験");
        for (const auto& b : blocks)
            for (const auto& l : eccentricDataBlock(lineNo, b)) lines.push_back(l);
        lines.push_back(eccentricDataEndLine(lineNo));
        writeLines(kEccentricDataFile, lines);
    }
    static double degrees(double packed) { return calc::sub_Hr::Hr(packed).degrees; }

    std::vector<ReducedObservation> records;
};

TEST_F(EccentricCorrectionTest, ABlockIsReducedToItsMainPoint) {
    writeReducedObservations(folder(), records);
    data({{"C1", "K1", "B1", {"K1", "P1", "K2"}}});
    EXPECT_FALSE(EccentricCorrection(folder()));
    EXPECT_EQ(site::gs().AbortFlag, 0);
    const auto r = readReducedObservations(folder());
    ASSERT_EQ(r.size(), records.size());

    // The corrected directions are those seen from B1, to a second.
    const double zero = degrees(r[0].HorizontalAngle) + degrees(r[0].StationEccentricCorrection);
    EXPECT_NEAR(degrees(r[2].HorizontalAngle) + degrees(r[2].StationEccentricCorrection) - zero, 90.0, 1.0 / 3600);
    EXPECT_NEAR(degrees(r[3].HorizontalAngle) + degrees(r[3].StationEccentricCorrection) - zero, 225.0, 1.0 / 3600);
    EXPECT_DOUBLE_EQ(r[0].StationEccentricCorrection, 0.0509);  // 5' 09" towards K1
    // Two sides: B1 - P1 is 800 m; the reverse record takes the correction and the pair's S'.
    EXPECT_DOUBLE_EQ(r[2].ReducedDistance, 800.0);
    EXPECT_DOUBLE_EQ(r[2].PlaneDistance, 799.92);
    EXPECT_DOUBLE_EQ(r[5].SightedEccentricCorrection, r[2].StationEccentricCorrection);
    EXPECT_DOUBLE_EQ(r[5].EllipsoidDistance, 798.5);
    EXPECT_DOUBLE_EQ(r[5].ReducedDistance, 800.0);
    // Sine proportion: the correction only.
    EXPECT_EQ(r[3].ReducedDistance, 0);
    EXPECT_EQ(r[3].EllipsoidDistance, 0);

    // Heights above B1's mark: dh = 0 + 1.6 - 1.5 (+ a negligible K) = 0.1.
    EXPECT_NEAR(r[0].ReducedInstrumentHeight, 1.5, 1e-9);
    EXPECT_NEAR(r[5].ReducedTargetHeight, 1.65, 1e-9);
    EXPECT_EQ(r[6].ReducedInstrumentHeight, 0);

    // Every record involving the main point is excluded, the others stay in use.
    const std::string marks = [&] {
        std::string s;
        for (const auto& x : r) s += x.Mark;
        return s;
    }();
    EXPECT_EQ(marks, " *  * *");

    EXPECT_EQ(text::readLines(folder() / kEccentricDistanceFile), std::vector<std::string>{"C1        ,1.5"});
    EXPECT_EQ(text::readLines(folder() / kEccentricHeightFile), std::vector<std::string>{"\"C1        \",20"});

    const auto report = text::readLines(folder() / kReportFile);
    auto has = [&](const std::string& l) { return std::find(report.begin(), report.end(), l) != report.end(); };
    EXPECT_EQ(report[0], "");
    EXPECT_TRUE(has(std::string(49, ' ') + "基準点測量 偏心補正計算"));
    EXPECT_TRUE(has(std::string(85, ' ') + "平均ｼﾞｵｲﾄﾞ高 = 36.500"));
    EXPECT_TRUE(has(std::string(30, ' ') + "K1         =    0  0  0          1.500" + std::string(21, ' ') + "│"));
    EXPECT_TRUE(has(std::string(30, ' ') + "C          =  270  5  9" + std::string(36, ' ') + "│"));
    EXPECT_TRUE(has(std::string(21, ' ') + "B1         i =    1.600    V1 =   0  0  0"));
    EXPECT_TRUE(has(std::string(21, ' ') + "C1         f =    1.500    V2 =" + std::string(34, ' ') + "m"));
    EXPECT_TRUE(has(std::string(67, ' ') + "C からの i・f =   1.600"));
    EXPECT_TRUE(has(std::string(21, ' ') + "P1           90  5  9    798.500   + 0  0  0    800.000    799.920      二辺夾角"));
    EXPECT_EQ(std::count_if(report.begin(), report.end(), [](const std::string& l) { return l.ends_with("正弦比例"); }), 1);
    EXPECT_EQ(report.back(), "\f");
}

TEST_F(EccentricCorrectionTest, ASecondRunWritesTheSameValues) {
    writeReducedObservations(folder(), records);
    data({{"C1", "K1", "B1", {"K1", "P1", "K2"}}});
    ASSERT_FALSE(EccentricCorrection(folder()));
    const std::string first = text::readBytes(folder() / kReducedObservationFile);
    ASSERT_FALSE(EccentricCorrection(folder()));
    EXPECT_EQ(text::readBytes(folder() / kReducedObservationFile), first);
    EXPECT_FALSE(text::findFile(folder(), kTemporaryFile));
}

TEST_F(EccentricCorrectionTest, NoBlocksLeaveTheRecordsAndEmptyResultFiles) {
    writeReducedObservations(folder(), records);
    const std::string before = text::readBytes(folder() / kReducedObservationFile);
    data({});
    EXPECT_FALSE(EccentricCorrection(folder()));
    EXPECT_EQ(text::readBytes(folder() / kReducedObservationFile), before);
    EXPECT_EQ(text::readLines(folder() / kReportFile), std::vector<std::string>{""});
    EXPECT_EQ(text::readBytes(folder() / kEccentricDistanceFile), "");
    EXPECT_EQ(text::readBytes(folder() / kEccentricHeightFile), "");
}

TEST_F(EccentricCorrectionTest, MissingRecordsStopWithTheirStationInsteadOfTakingTheBlockBefore) {
    // C2 repeats C1's situation; each case removes one of its records.
    records.push_back(sight("C2", "K1", 0, 1000.0011, 1000.001));
    records.push_back(sight("C2", "B2", 270.05094, 1.5, 1.5));
    records.push_back(sight("C2", "P1", 90.05094, 798.5, 798.5));
    records.push_back(sight("C2", "Q9", 10, 0, 0));
    const struct {
        EccentricBlock second;
        const char* box;
    } cases[] = {
        {{"C2", "K9", "B2", {"K9"}}, "観測点名 C2 の零方向点　K9 は、観測データに有りません。"},
        {{"C2", "K1", "B9", {"K1"}}, "観測点名 C2 の本点名　B9 は、観測データに有りません。"},
        {{"C2", "K1", "B2", {"K1", "P9"}}, "観測点名 C2 の視準点名 P9 は、観測データに有りません。"},
        {{"C2", "K1", "B2", {"K1", "Q9"}}, "観測点名 C2 の視準点名 Q9 は、距離が無く既知点でもありません。"},
        {{"C2", "K1", "P1", {"K1"}}, "観測点名 C2 の本点名　P1 は、偏心距離が見つかりません。"},
    };
    records[9].EllipsoidDistance = 0;  // C2 -> P1 has no ellipsoid distance for the last case
    // B2 is neither occupied nor a known point except in the case that expects a height.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        std::vector<ReducedObservation> recs = records;
        if (std::string(c.box).find("Q9") != std::string::npos || std::string(c.box).find("P9") != std::string::npos)
            recs.push_back(sight("B2", "C2", 0, 1.5, 1.5, 21.0));
        text::removeFile(folder() / kReducedObservationFile);
        writeReducedObservations(folder(), recs);
        data({{"C1", "K1", "B1", {"K1"}}, c.second});
        const auto box = EccentricCorrection(folder());
        ASSERT_TRUE(box);
        EXPECT_EQ(*box, c.box);
        EXPECT_EQ(site::gs().AbortFlag, 1);
        // The first block is done and stays; the file keeps its records.
        EXPECT_EQ(readReducedObservations(folder()).size(), recs.size());
        EXPECT_EQ(readEccentricDistances(folder()).front().observation, "C1");
    }
    // A main point that was never occupied and is no known point has no height.
    text::removeFile(folder() / kReducedObservationFile);
    writeReducedObservations(folder(), records);
    data({{"C2", "K1", "B2", {"K1"}}});
    EXPECT_EQ(EccentricCorrection(folder()), "本点名 B2 の標高が有りません。");
}

TEST_F(EccentricCorrectionTest, MainPointsLeaveTheStationListsAndObservationPointsTheNewPoints) {
    writeReducedObservations(folder(), records);
    auto listed = [&](const std::string& name) {
        const auto names = bas_T_KansokuTen::ListObservedStations(folder());
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    EXPECT_TRUE(listed("B1"));
    data({{"C1", "K1", "B1", {"K1", "P1", "K2"}}});
    ASSERT_FALSE(EccentricCorrection(folder()));
    // Every record of the main point is struck out: it is no longer offered for picking.
    EXPECT_FALSE(listed("B1"));
    EXPECT_TRUE(listed("C1"));
    EXPECT_TRUE(listed("P1"));

    writeLines(kNewPointListFile, {"\"C1        \"", "\"P1        \""});
    UpdateNewPointFile(folder());
    EXPECT_EQ(text::readLines(folder() / kNewPointListFile), (std::vector<std::string>{"\"**********\"", "\"P1        \""}));
    text::removeFile(folder() / kKnownPointDataFile);
    EXPECT_THROW(UpdateNewPointFile(folder()), text::RuntimeError);
}

TEST_F(EccentricCorrectionTest, AMissingInputFileLeavesTheRecordsUnchanged) {
    writeReducedObservations(folder(), records);
    const std::string before = text::readBytes(folder() / kReducedObservationFile);
    writeLines(kEccentricHeightFile, {"\"C9        \",5"});
    EXPECT_THROW(EccentricCorrection(folder()), text::RuntimeError);  // no entry data
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_EQ(text::readBytes(folder() / kReducedObservationFile), before);
    EXPECT_EQ(readEccentricHeights(folder()).size(), 1u);
}

}  // namespace
}  // namespace zv::control::bas_T_Hensin
