/*
 * Checks the fixed-size records of reduced observations and the vertical-angle correction that
 * produces them. The record tests encode known values, look at the bytes by offset, and write,
 * update and read back whole files. The correction tests write a known-point file and an
 * observation file into a temporary folder, run the step, and then compare what it leaves: the
 * records, the printed report, the list of duplicate distances, the lines for the screen and the
 * global AbortFlag. The known-point file has to exist before the step runs.
 */
#include "control/files/KnownPointData.h"
#include "control/files/ObservationData.h"
#include "control/files/ReducedObservations.h"
#include "control/observations/bas_T_Koudo.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/BinaryRecord.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

namespace zv::control {
namespace {

using testing_support::TempFolderTest;

// Gives each number field a different value, so that two fields swapped in the encoding show up as
// a wrong number and not as an equal one.
ReducedObservation everyFieldSet() {
    ReducedObservation r;
    r.StationName = "基準１";
    r.InstrumentHeight = 1.5;
    r.SightedName = "P12345678901";  // cut to 10 bytes
    double v = 2;
    // The order of these pointers is the order of the fields in the record, and the offset test
    // relies on it. The 17 fields receive 2 to 18; a field added or moved in the record has to be
    // added or moved here too.
    for (double* f : {&r.HorizontalAngle, &r.VerticalAngle, &r.TargetHeight, &r.SlopeDistance,
                      &r.HeightVerticalAngle, &r.DirectionAngle, &r.StationX, &r.StationY, &r.StationH,
                      &r.StationGeoidHeight, &r.EllipsoidDistance, &r.PlaneDistance, &r.StationEccentricCorrection,
                      &r.SightedEccentricCorrection, &r.ReducedInstrumentHeight, &r.ReducedTargetHeight,
                      &r.ReducedDistance})
        *f = v++;
    r.Mark = "*";
    return r;
}

// The bytes are copied out because offsets such as 10 are not aligned for a double, so reading
// through a cast pointer would be undefined. The caller must make sure that eight bytes follow the
// offset.
double f64At(const std::string& bytes, size_t offset) {
    double d;
    std::memcpy(&d, bytes.data() + offset, 8);
    return d;
}

using ReducedObservationWriterTest = TempFolderTest;

TEST_F(ReducedObservationWriterTest, EveryFieldLiesAtItsOffset) {
    const std::string b = encodeReducedObservation(everyFieldSet());
    // The size is 10 + 8 + 10 + 17 x 8 + 1 = 165 bytes. It is asserted first because the checks
    // below index up to byte 164.
    ASSERT_EQ(b.size(), 165u);
    // The three full-width characters take two bytes each in the file, so four spaces fill the
    // name to ten bytes. The width counts bytes, not characters.
    EXPECT_EQ(text::RecordReader(std::string_view(b).substr(0, 10)).text(10), "基準１    ");
    EXPECT_EQ(f64At(b, 10), 1.5);
    EXPECT_EQ(b.substr(18, 10), "P123456789");
    // Fields 4 to 20 hold 2, 3, ... at offsets 28, 36, ..., 156.
    for (int i = 0; i < 17; ++i) EXPECT_EQ(f64At(b, 28 + 8 * static_cast<size_t>(i)), 2.0 + i) << "field " << i + 4;
    EXPECT_EQ(b[164], '*');
    ReducedObservation blankMark;
    // A mark that was never set is still written, as a space, so the record keeps its length.
    EXPECT_EQ(encodeReducedObservation(blankMark)[164], ' ');
}

TEST_F(ReducedObservationWriterTest, WrittenRecordsReadBackUnchangedUpdatesKeepTheRestAndASetIsTheWholeFile) {
    ReducedObservation a = everyFieldSet(), b = everyFieldSet();
    b.StationName = "P2";
    b.Mark = " ";
    writeReducedObservations(folder(), {a, b, a});
    const std::string first = text::readBytes(folder() / kReducedObservationFile);
    ASSERT_EQ(first.size(), 3u * 165);

    // Rewriting one record changes nothing else.
    b.StationX = -123.25;
    // Records are numbered from 1 here, while the vector read back starts at 0: record 2 is
    // back[1]. Number 0 is therefore refused below.
    writeReducedObservation(folder(), 2, b);
    const auto back = readReducedObservations(folder());
    ASSERT_EQ(back.size(), 3u);
    // Comparing the encoded bytes covers all fields at once. The names come back filled or cut to
    // ten bytes, and encoding them again must give the same bytes.
    EXPECT_EQ(encodeReducedObservation(back[0]), first.substr(0, 165));
    EXPECT_EQ(back[1].StationX, -123.25);
    EXPECT_EQ(back[1].StationName, "P2        ");
    EXPECT_EQ(encodeReducedObservation(back[2]), first.substr(330, 165));
    EXPECT_THROW(writeReducedObservation(folder(), 0, b), text::RuntimeError);
    // A shorter set is the whole file: no record of the old set stays behind it.
    writeReducedObservations(folder(), {a});
    EXPECT_EQ(text::readBytes(folder() / kReducedObservationFile), first.substr(0, 165));
}

TEST_F(ReducedObservationWriterTest, AFolderInThePlaceOfTheFileIsAFault) {
    // A directory that bears the file's name cannot be opened for writing, which forces the
    // failure without depending on access rights.
    std::filesystem::create_directory(folder() / kReducedObservationFile);
    EXPECT_THROW(writeReducedObservations(folder(), {everyFieldSet()}), text::RuntimeError);
}

// --- the step --------------------------------------------------------------------------

struct Sight {
    const char* station;  // empty: a further sight of the same station
    const char* ih;
    const char* sight;    // empty: the closing row
    // Angles are degrees with the minutes and seconds as decimals: 45.1020 is 45°10'20" and 2.3000
    // is 2°30'.
    const char* h;
    const char* v;
    const char* target;
    const char* distance;
};

// Holds the input writers and the list that the step fills with its screen lines. A test calls
// knownPoints and observations before run, since the step reads both files from the folder.
class VerticalAngleCorrectionTest : public TempFolderTest {
protected:
    void SetUp() override { site::resetState(); }

    // All points get the same coordinates and heights. The tests depend on which names are known,
    // and none of the expected values comes from these positions.
    void knownPoints(const std::vector<std::string>& names) {
        std::vector<std::string> lines = {"         ※※  基準点測量 既知点データファイル作成  ※※", "作業名 ： 試験",
                                          "    0,", "    0, Area =,  9", "    0,    m =,  0.999900", "    0,",
                                          "    0, 測点名             Ｘ            Ｙ         Ｈ     ｼﾞｵｲﾄﾞ高"};
        int n = 1;
        for (const auto& name : names)
            lines.push_back(text::padLeft(std::to_string(n++), 5) + ", " + name + ",   1000.000,   2000.000,   10.000,   36.000,");
        writeLines(kKnownPointDataFile, lines);
    }
    void observations(const std::vector<Sight>& sights) {
        auto lines = observationHeader(ObservationBanner::Manual, "試験");
        int n = 1;
        for (const auto& s : sights) {
            // An empty sighted name stands for the row that ends a station's block. The row
            // numbers run on through closing rows, as n grows for both kinds.
            if (!*s.sight)
                lines.push_back(observationClosingRow(n++));
            else
                lines.push_back(observationRow(n++, s.station, s.ih, s.sight, s.h, s.v, s.target, s.distance));
        }
        writeLines(kObservationDataFile, lines);
    }
    bas_T_Koudo::Outcome run() { return bas_T_Koudo::VerticalAngleCorrection(folder(), list); }
    std::vector<std::string> lines(const char* name) { return text::readLines(folder() / name); }

    std::vector<std::string> list;
};

TEST_F(VerticalAngleCorrectionTest, BuildsTheFileClearsKnownPairsDropsTheSecondDistanceAndCorrectsTheReverse) {
    knownPoints({"K1", "K2"});
    observations({{"K1", "1.500", "K2", "0.0000", "1.0000", "1.600", "500.000"},
                  {"", "", "P1", "45.1020", "2.3000", "1.500", "300.000"},
                  {"", "", "", "", "", "", ""},
                  {"", "", "", "", "", "", ""},  // a block of nothing but its closing row
                  {"P1", "1.400", "K1", "0.0000", "-2.3000", "1.600", "300.010"},
                  {"", "", "K2", "90.0000", "0.1000", "1.400", ""},
                  {"", "", "", "", "", "", ""}});
    // The flag is set beforehand so that the 0 found after the run proves that the step clears it
    // itself.
    site::gs().AbortFlag = 1;
    EXPECT_EQ(run(), bas_T_Koudo::Outcome::Done);
    EXPECT_EQ(site::gs().AbortFlag, 0);

    const auto r = readReducedObservations(folder());
    // Seven rows went in; the three closing rows give no record, and neither does the block that
    // consists of nothing else.
    ASSERT_EQ(r.size(), 4u);
    // Between two known points only the horizontal angle stays.
    EXPECT_EQ(r[0].StationName, "K1        ");
    EXPECT_EQ(r[0].InstrumentHeight, 1.5);
    EXPECT_EQ(r[0].HorizontalAngle, 0.0);
    EXPECT_EQ(r[0].VerticalAngle, 0.0);
    EXPECT_EQ(r[0].TargetHeight, 0.0);
    EXPECT_EQ(r[0].SlopeDistance, 0.0);
    EXPECT_EQ(r[0].HeightVerticalAngle, 0.0);
    EXPECT_EQ(r[1].HorizontalAngle, 45.102);
    EXPECT_EQ(r[1].SlopeDistance, 300.0);
    // Instrument and target are both 1.500 high on this sight, so nothing needs correcting and the
    // angle for heights equals the observed one.
    EXPECT_EQ(r[1].HeightVerticalAngle, 2.3);
    // The reverse sight: its distance is the rejected one; its angle for heights is the
    // observed -2°30' corrected by x = asin(-0.2 / 300 x cos 2°30') = -2'17".
    EXPECT_EQ(r[2].StationName, "P1        ");
    EXPECT_EQ(r[2].InstrumentHeight, 1.4);
    EXPECT_EQ(r[2].VerticalAngle, -2.3);
    EXPECT_EQ(r[2].SlopeDistance, 0.0);
    EXPECT_NEAR(r[2].HeightVerticalAngle, -2.3217, 1e-12);
    EXPECT_EQ(r[3].SightedName, "K2        ");
    EXPECT_EQ(r[3].InstrumentHeight, 1.4);
    for (const auto& rec : r) {
        EXPECT_EQ(rec.Mark, " ");
        // The fields that this step does not compute must be stored as 0, not left with stray
        // values.
        EXPECT_EQ(rec.DirectionAngle + rec.StationX + rec.ReducedDistance, 0.0);
    }

    const auto koudo = lines(bas_T_Koudo::kReportFile);
    // One empty line, four heading lines and one block of nine lines. Only the pair K1 and P1 has
    // a block.
    ASSERT_EQ(koudo.size(), 1u + 2 + 2 + 9);
    EXPECT_EQ(koudo[0], "");
    EXPECT_EQ(koudo[3], std::string(48, ' ') + "基準点測量 高低角補正計算");
    EXPECT_EQ(koudo[6], std::string(18, ' ') + "器械点 K1         i1 = 1.500" + std::string(9, ' ') + "g =    1.500");
    EXPECT_EQ(koudo[7], std::string(18, ' ') + "反射点 P1         i2 = 1.400" + std::string(9, ' ') + "m =    1.500");
    EXPECT_EQ(koudo[8], std::string(36, ' ') + "f1 = 1.600" + std::string(9, ' ') + "D =  300.000");
    // The place of x1 stays blank because the heights agree on the forward sight, so A1' repeats
    // A1.
    EXPECT_EQ(koudo[11], std::string(36, ' ') + "A1 = + 2 30  0    x1 =" + std::string(14, ' ') +
                             "A1'= + 2 30  0    dh1 =  13.092");
    EXPECT_EQ(koudo[12], std::string(36, ' ') + "A2 = - 2 30  0    x2 = - 0  2 17    A2'= - 2 32 17    dh2 = -13.279");
    // Am is the mean size of the two corrected angles, 2°30'00" and 2°32'17", which gives 2°31'09"
    // after rounding. δ is the sum of the two height differences: 13.092 - 13.279 = -0.187.
    EXPECT_EQ(koudo[13], std::string(72, ' ') + "Am = + 2 31  9     δ =  -0.187");

    const std::vector<std::string> expectedList = {
        "", " 高低角補正計算 結果", "", " 器械点     反射点      正反較差  比高較差", std::string(26, ' ') + "° ′ ″    m",
        " K1         P1         - 0  2 17    -0.187", "", " 高低角補正計算が正常終了しました。",
        " 正反較差及び比高較差が大きい場合、器械高・", " 目標高等の入力ミスが考えられます。", ""};
    // The angle column is the sum of the corrected angles, +2°30'00" and -2°32'17", hence
    // -0°02'17". P1 to K2 has no distance and so no line.
    EXPECT_EQ(list, expectedList);

    const auto dup = lines(bas_T_Koudo::kDuplicateFile);
    ASSERT_GE(dup.size(), 8u);
    EXPECT_EQ(dup[3], std::string(44, ' ') + "※※  重複測距データリスト  ※※");
    // The first distance of the pair, 300.000, is the one kept in the records; the second,
    // 300.010, is listed beside it.
    EXPECT_EQ(dup[8], std::string(35, ' ') + "K1           P1            300.000       300.010");
    EXPECT_EQ(dup.size(), 9u + 2 + 6);
    EXPECT_EQ(dup.back(), std::string(25, ' ') + "・観測データファイルはそのままでも以下の計算に影響はありません。");
}

TEST_F(VerticalAngleCorrectionTest, AOneWaySightStopsTheRunWithACompleteFile) {
    knownPoints({"K1", "K2"});
    // P1 is sighted with a distance but never occupied, so the pair K1 and P1 has no reverse
    // sight. K1 and P2 see each other, but without a distance.
    observations({{"K1", "1.500", "P1", "0.0000", "1.0000", "1.500", "100.000"},
                  {"", "", "P2", "10.0000", "1.0000", "1.500", ""},
                  {"", "", "", "", "", "", ""},
                  {"P2", "1.500", "K1", "0.0000", "-1.0000", "1.500", ""},
                  {"", "", "", "", "", "", ""}});
    EXPECT_EQ(run(), bas_T_Koudo::Outcome::OneWay);
    EXPECT_EQ(site::gs().AbortFlag, 1);
    // All three sights are on file although the run was stopped, so the missing reverse sight is
    // found without cutting the output short.
    EXPECT_EQ(readReducedObservations(folder()).size(), 3u);
    EXPECT_NE(std::find(list.begin(), list.end(), " K1         P1          片観測"), list.end());
    EXPECT_EQ(list.back(), " 観測データを追加してください。");
    // The pair without any distance gives neither a line nor an error; no duplicates.
    EXPECT_FALSE(std::filesystem::exists(folder() / bas_T_Koudo::kDuplicateFile));
}

TEST_F(VerticalAngleCorrectionTest, EqualHeightsPrintNoBlockAndTheSixthBlockStartsAPage) {
    knownPoints({"K1", "K2"});
    // A and B have instrument and target at 1.500 both ways, so there is nothing to correct and no
    // block for them in the report.
    std::vector<Sight> s = {{"A", "1.500", "B", "0.0000", "1.0000", "1.500", "100.000"},
                            {"", "", "", "", "", "", ""},
                            {"B", "1.500", "A", "0.0000", "-1.0000", "1.500", ""},
                            {"", "", "", "", "", "", ""}};
    static const char* names[] = {"C1", "C2", "C3", "C4", "C5", "C6"};
    for (const char* n : names) {
        // For these six pairs the instrument and target heights differ, so each one needs a block.
        // Five blocks fit on a page, and the sixth forces the page change.
        s.push_back({"X", "1.500", n, "0.0000", "1.0000", "1.600", "100.000"});
        s.push_back({"", "", "", "", "", "", ""});
        s.push_back({n, "1.400", "X", "0.0000", "-1.0000", "1.500", ""});
        s.push_back({"", "", "", "", "", "", ""});
    }
    observations(s);
    EXPECT_EQ(run(), bas_T_Koudo::Outcome::Done);
    const auto r = readReducedObservations(folder());
    EXPECT_EQ(r[1].HeightVerticalAngle, -1.0);  // heights agree: the observed angle stays
    const auto koudo = lines(bas_T_Koudo::kReportFile);
    // 1 + 4 header lines + 5 blocks, the form feed, 4 header lines and the sixth block.
    ASSERT_EQ(koudo.size(), 1u + 4 + 5 * 9 + 1 + 4 + 9);
    // The first page takes 1 + 4 + 5 x 9 = 50 lines, indexes 0 to 49, so the form feed stands at
    // index 50.
    EXPECT_EQ(koudo[50], "\f");
    EXPECT_NE(koudo[51].find("Page   2"), std::string::npos);
    // A pair left out of the report still gets its line in the screen list, exactly once.
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [](const std::string& l) { return l.rfind(" A ", 0) == 0; }), 1);
}

TEST_F(VerticalAngleCorrectionTest, MissingFilesAndAnImpossibleCorrectionAreFaults) {
    observations({{"A", "1.500", "B", "0.0000", "1.0000", "1.500", "100.000"}, {"", "", "", "", "", "", ""}});
    EXPECT_THROW(run(), text::RuntimeError);  // no known-point data file
    knownPoints({"K1", "K2"});
    // Heights that differ by more than the distance: no angle can correct them.
    observations({{"A", "1.500", "B", "0.0000", "1.0000", "1.500", "1.000"},
                  {"", "", "", "", "", "", ""},
                  {"B", "5.000", "A", "0.0000", "-1.0000", "0.000", ""},
                  {"", "", "", "", "", "", ""}});
    EXPECT_THROW(run(), text::RuntimeError);
    // The records are written before the correction is worked out, so both sights remain on file
    // after the fault.
    EXPECT_EQ(readReducedObservations(folder()).size(), 2u);  // what was written stays
}

}  // namespace
}  // namespace zv::control
