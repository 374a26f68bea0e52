// The observation data file: header lines, rows of the manual entry, reading back.
#include "control/files/ObservationData.h"
#include "TempFolder.h"
#include "text/Cp932.h"
#include "text/fun_Str_Length.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::control {
namespace {

using testing_support::TempFolderTest;

// An empty station name marks a further sighting from the station above it.
ManualObservationRow sighting(const char* station, const char* sight)
{
    return {station, "1.45", sight, "35.3020", "-0.1510", "1.60", "123.456"};
}

TEST(ObservationDataTest, BannersAndColumnLine)
{
    // The gap before the bracketed file name differs between banners, even between the first two
    // with the same title, so the texts are compared space by space.
    EXPECT_EQ(observationBanner(ObservationBanner::Manual),
              "         ※※  基準点測量 観測データ作成  ※※           [ T_KansokuData.dat ]");
    EXPECT_EQ(observationBanner(ObservationBanner::MainConversion),
              "         ※※  基準点測量 観測データ作成  ※※            [ T_KansokuData.dat ]");
    EXPECT_EQ(observationBanner(ObservationBanner::CheckSurvey),
              "         ※※  点検測量 観測データ作成  ※※               [ T_TenkenData.dat ]");
    EXPECT_EQ(observationBanner(ObservationBanner::KnownPointCheck),
              "         ※※  既知点の点検観測データ作成  ※※            [ KitiTrv_Data.dat ]");
    const auto header = observationHeader(ObservationBanner::Manual, "試験");
    EXPECT_EQ(header[1], "作業名 ： 試験");
    EXPECT_EQ(header[2], "    0, 測点名     器械高  視準点         水平角     高低角   目標高     斜距離");
}

TEST(ObservationDataTest, StationsSeparatedByOneEmptyRowAreNumberedConsecutively)
{
    // Row 3 stays empty and separates the stations. The empty rows after row 5 add only one
    // closing row, which makes 3 + 1 + 2 + 1 = 7 rows.
    std::vector<ManualObservationRow> grid(kManualEntryRows);
    grid[0] = sighting("A1", "B1");
    grid[1] = sighting("", "B2");
    grid[2] = sighting("", "B3");
    grid[4] = sighting("A2", "B4");
    grid[5] = sighting("", "B5");
    // Longer than its 8 columns, it keeps its leftmost ones, which read as the same height
    // to the millimetre; a height they would cut to another is refused.
    grid[5].targetHeight = "1234.5678";
    int refusedCounter = 1;
    // Cut to 8 columns, 1234.5678 becomes 1234.567, but to the millimetre it is 1234.568. The
    // separate counter keeps this refused attempt out of the numbering checked below.
    EXPECT_THROW(manualObservationRows(grid, refusedCounter), text::RuntimeError);
    // Cut to 1.234567, this still rounds to 1.235, as the full value does.
    grid[5].targetHeight = "1.23456789";
    int counter = 1;
    const auto rows = manualObservationRows(grid, counter);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0], "    1, A1        ,  1.45, B1        ,   35.3020,   -0.1510,    1.60,   123.456,");
    // The entry has the instrument height 1.45, but a further sighting prints neither it nor the
    // comma before it: 18 blank columns replace name, comma and height.
    EXPECT_EQ(rows[1], "    2,                  , B2        ,   35.3020,   -0.1510,    1.60,   123.456,");
    EXPECT_EQ(rows[3], observationClosingRow(4));
    EXPECT_EQ(rows[4].substr(0, 18), "    5, A2        ,");
    EXPECT_EQ(rows[5].substr(59, 8), "1.234567");
    EXPECT_EQ(rows[6], "    7,                  ,           ,          ,          ,        ,          ,");
    for (const auto& row : rows)
        EXPECT_EQ(text::fun_Str_Length::Str_Length(row), 79) << row;
    // The counter is passed by reference and left at the next free number.
    EXPECT_EQ(counter, 8);
    // A second write in the same opening continues the numbering.
    const auto more = manualObservationRows({sighting("A3", "B6")}, counter);
    ASSERT_EQ(more.size(), 2u);
    EXPECT_EQ(more[0].substr(0, 5), "    8");
    EXPECT_EQ(more[1], observationClosingRow(9));
}

TEST(ObservationDataTest, EmptyGridGivesOneClosingRowAndAFullGridIsClosedToo)
{
    int counter = 3;
    // An empty grid still uses up one number, 3, for its closing row.
    EXPECT_EQ(manualObservationRows(std::vector<ManualObservationRow>(kManualEntryRows), counter),
              std::vector<std::string>{observationClosingRow(3)});
    std::vector<ManualObservationRow> full(kManualEntryRows, sighting("", "B"));
    full[0].station = "A1";
    counter = 1;
    const auto rows = manualObservationRows(full, counter);
    // All 500 entry rows are filled, so no empty row ends the station and the closing row is added
    // as number 501.
    ASSERT_EQ(rows.size(), 501u);
    EXPECT_EQ(rows[499].substr(0, 5), "  500");
    EXPECT_EQ(rows[500], observationClosingRow(501));
}

TEST(ObservationDataTest, FullWidthNamesAreCutAtACharacterBoundary)
{
    int counter = 1;
    const auto rows = manualObservationRows({{"基準点一二三", "", "三角点ＡＢＣ", "", "", "", ""}}, counter);
    // A name has 10 columns and a full-width character takes two, so five of the six characters
    // remain.
    EXPECT_EQ(rows[0], "    1, 基準点一二,      , 三角点ＡＢ,          ,          ,        ,          ,");
    EXPECT_EQ(text::fun_Str_Length::Str_Length(rows[0]), 79);
}

using ObservationFileTest = TempFolderTest;

TEST_F(ObservationFileTest, AppendedRowsReadBackFieldByField)
{
    std::vector<std::string> lines = observationHeader(ObservationBanner::Manual, "試験");
    int counter = 1;
    std::vector<ManualObservationRow> grid = {sighting("基準１", "B1"), sighting("", "B2"), {}, {}};
    // An empty distance must read back as 0 rather than fail.
    grid[1].distance = "";
    for (auto& row : manualObservationRows(grid, counter))
        lines.push_back(row);
    appendObservationLines(folder(), kObservationDataFile, lines);
    // The second call must add to the file, not replace it. The rows so far used numbers 1 to 3,
    // so this closing row is number 4.
    appendObservationLines(folder(), kObservationDataFile, {observationClosingRow(counter)});
    const auto rows = readObservationData(folder() / kObservationDataFile);
    // The header lines are not returned: two sightings and two closing rows remain.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].kind, ObservationRow::Kind::Station);
    EXPECT_EQ(rows[0].station, "基準１");
    EXPECT_DOUBLE_EQ(rows[0].instrumentHeight, 1.45);
    EXPECT_EQ(rows[0].sight, "B1");
    // The angle is read as the plain number in the text, without conversion to decimal degrees.
    EXPECT_DOUBLE_EQ(rows[0].horizontal, 35.302);
    EXPECT_DOUBLE_EQ(rows[0].vertical, -0.151);
    EXPECT_DOUBLE_EQ(rows[0].distance, 123.456);
    EXPECT_EQ(rows[1].kind, ObservationRow::Kind::Sighting);
    EXPECT_DOUBLE_EQ(rows[1].distance, 0);
    EXPECT_EQ(rows[2].kind, ObservationRow::Kind::Closing);
    EXPECT_EQ(rows[3].number, 4);
    // The file is CP932 with CR LF.
    const std::string bytes = text::readBytes(folder() / kObservationDataFile);
    // In CP932 the three full-width characters take 6 bytes, so 4 spaces fill the 10 columns.
    EXPECT_NE(bytes.find(text::toCp932("基準１    ,") ), std::string::npos);
    EXPECT_NE(bytes.find(",\r\n"), std::string::npos);
}

TEST_F(ObservationFileTest, MissingFileAndShortRow)
{
    // Has to run before the file is written below.
    EXPECT_THROW(readObservationData(folder() / kObservationDataFile), text::RuntimeError);
    writeLines(kObservationDataFile, {"    1, A, 1.5, B,"});
    try {
        readObservationData(folder() / kObservationDataFile);
        // FAIL records the failure and returns from the test, so the catch below sees only what
        // the reader throws.
        FAIL() << "short row read";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::TypeMismatch);
    }
}

}  // namespace
}  // namespace zv::control
