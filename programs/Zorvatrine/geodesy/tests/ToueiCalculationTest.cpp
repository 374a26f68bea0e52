// Slope distances projected onto the ellipsoid: the data file's records, the reduction
// with the geoid model, the axis of the line, the book and damaged data files.
#include "GeodesySiteFixture.h"
#include "HostileFiles.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "Zorvatrine/geodesy/bas_Touei_Keisan.h"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace zv::zorvatrine::geodesy {
namespace {

namespace K = bas_Touei_Keisan;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using zv::control::geoid::GeoidGrid;

// The national grid holding `value` at every node west of 140°E and no value east of it.
std::unique_ptr<GeoidGrid> model(double value)
{
    auto grid = std::make_unique<GeoidGrid>();
    // Rows and columns count from 1. Column 801 is the last with a value, so points at 135°E get
    // `value` and points at 141°E get none.
    for (int r = 1; r <= grid->rows(); ++r)
        for (int c = 1; c <= grid->columns(); ++c)
            (*grid)(r, c) = c <= 801 ? value : zv::control::geoid::NoData;
    return grid;
}

// Both ends follow the order name, B, L, H, i, E, K. Heights are fixed at 10 and 20 and i at 1.5,
// so a test varies only the names, the far point and the distance; the blank E and K read as 0.
K::Texts texts(const char* station, const char* reflector, const char* B2, const char* L2, const char* D)
{
    K::Texts t{{station, "35", "135", "10", "1.5", "", ""}, {reflector, B2, L2, "20", "1.5", "", ""}, D};
    return t;
}

class ToueiCalculation : public testing::GeodesySiteTest {
protected:
    // Builds the file from the module's own line writers: the heading, nine lines a record and the
    // closing line. Their numbers start again at 1 with each record.
    void put(const std::vector<K::Texts>& records)
    {
        std::vector<std::string> lines = K::headerLines("作業");
        for (const auto& r : records)
            for (const auto& l : K::recordLines(r))
                lines.push_back(l);
        lines.push_back(K::endLine());
        putLines(K::DataFileName, lines);
    }
};

TEST_F(ToueiCalculation, RecordLinesAndTheirReading)
{
    const auto lines = K::recordLines({{"T1", "35.04231846", "135", "10.5", "1.5", "", "0.02"},
                                       {"R1", "35.1", "135.1", "20", "1.6", "0.1", ""},
                                       "1234.5678"});
    // Each line holds one quantity, the station's value on the left and the reflector's on the
    // right. The distance belongs to both ends, so its right column is blank, and an empty ninth
    // line closes the record.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "    1 STA, T1          , R1          ,");
    EXPECT_EQ(lines[1], "    2   B, 35.04231846 , 35.1        ,");
    EXPECT_EQ(lines[5], "    6   E,             , 0.1         ,");
    EXPECT_EQ(lines[7], "    8   D, 1234.5678   ,             ,");
    EXPECT_EQ(lines[8], "    9    ,             ,             ,");
    EXPECT_EQ(K::endLine(), "   10    ,             ,** DATA END **,");
    EXPECT_EQ(K::headerLines("w")[0], std::string(12, ' ') + "※※  投影補正計算データ作成  ※※        [ Touei_Data.dat ]");
    // The second record has a reflector, coordinates and a distance, but its missing station name
    // is enough to stop the reading before it.
    put({{{"T1", "35.04231846", "135", "10.5", "1.5", "", "0.02"}, {"R1", "35.1", "135.1", "20", "1.6", "0.1", ""},
          "1234.5678"},
         texts("", "X", "35", "135", "1")});
    const auto records = K::readDataFile(folder() / K::DataFileName);
    ASSERT_EQ(records.size(), 1u) << "a blank station name ends the list";
    EXPECT_EQ(records[0].reflector, "R1");
    EXPECT_DOUBLE_EQ(records[0].one.K, 0.02);
    EXPECT_DOUBLE_EQ(records[0].two.E, 0.1);
    EXPECT_DOUBLE_EQ(records[0].one.E, 0);
    EXPECT_DOUBLE_EQ(records[0].D, 1234.5678);
}

TEST_F(ToueiCalculation, ADueNorthLineUsesTheMeridianNotTheEastWestRadius)
{
    const auto grid = model(40);
    put({texts("T", "R", "35.003", "135", "1000")});
    const auto r = K::readDataFile(folder() / K::DataFileName).at(0);
    const auto red = K::reduce(r, *grid);
    // The direction may come out near 0 or near 180, and both mean a line along the meridian.
    EXPECT_LT(std::min(red.A, 180 - red.A), 1e-6);
    EXPECT_DOUBLE_EQ(red.Ng1, 40);
    // h1 = 10 + 40 + 1.5, h2 = 20 + 40 + 1.5, D = 1000 on the meridian radius at 35°00′15″.
    EXPECT_NEAR(red.S, 999.9411, 1e-4);
}

TEST_F(ToueiCalculation, BookWithOutsideModelStarsAndPages)
{
    const auto grid = model(40);
    std::vector<K::Texts> records(4, texts("T", "R", "35.003", "135", "1000"));
    records[1] = texts("T2", "R2", "35.003", "141", "1000");  // east of the model's values
    // Index 2 is the longitude. The station is moved as well, so both ends of this record lie
    // outside the model's values.
    records[1].station[2] = "141";
    put(records);
    ASSERT_FALSE(K::ToueiCalculation(folder(), *grid).has_value());
    const auto lines = reportLines(K::ReportFileName);
    // One empty line, the page head (4 lines), then 16 lines a record.
    ASSERT_EQ(lines.size(), 1u + 4 + 3 * 16 + 1 + 4 + 16);
    EXPECT_EQ(lines[3], std::string(40, ' ') + "ＧＲＳ８０楕円体面上へ投影補正計算");
    EXPECT_EQ(lines[7], std::string(51, ' ') + "T         " + "    ――→    " + "R         ");
    EXPECT_EQ(lines[10], std::string(38, ' ') + "緯 度 B =   35  0  0.0000" + std::string(9, ' ') + "  35  0 30.0000");
    // The first record starts at lines[5] and its geoid heights are at lines[14]; the same line of
    // the next record is 16 further on.
    EXPECT_THAT(lines[14], EndsWith("40.000" + std::string(10, ' ') + "        40.000"));
    EXPECT_THAT(lines[20], EndsWith("球面距離 S =        999.941"));
    // A point without a geoid value does not stop the book: stars are printed in the height's
    // column and the later records still follow.
    EXPECT_THAT(lines[14 + 16], EndsWith("        ******" + std::string(10, ' ') + "        ******"));
    EXPECT_EQ(lines[5 + 3 * 16], "\f");
    EXPECT_THAT(lines[6 + 3 * 16], HasSubstr("Page   2"));
}

TEST_F(ToueiCalculation, ShortDistanceAndDamagedFilesRaise)
{
    const auto grid = model(40);
    // 5² - 10² is negative, so there is no horizontal distance to take a root for.
    put({texts("T", "R", "35", "135", "5")});  // the same place, 10 m apart in height
    // The box of that stop names the line and the typed distance.
    try {
        K::ToueiCalculation(folder(), *grid);
        ADD_FAILURE() << "a slope distance shorter than the height difference was reduced";
    } catch (const zv::text::RuntimeError& e) {
        // The first line of the text is the general error, and the second tells the user which
        // record and which quantity to correct.
        EXPECT_EQ(e.description(),
                  "プロシージャの呼び出し、または引数が不正です。\n器械点 [ T ] ―→ 反射点 [ R ] の「斜距離」が高低差より短い値です。");
    }
    // The record breaks off after two of its nine lines.
    putLines(K::DataFileName, {"h", "w", "    0,", "    1 STA, T, R,", "    2   B, 35, 35,"});
    EXPECT_THROW(K::readDataFile(folder() / K::DataFileName), zv::text::RuntimeError);

    std::string good;
    std::vector<std::string> lines = K::headerLines("作業");
    for (const auto& l : K::recordLines(texts("T", "R", "35.003", "135", "1000")))
        lines.push_back(l);
    lines.push_back(K::endLine());
    for (const auto& l : lines)
        good += zv::text::toCp932(l) + "\r\n";
    // Writes out the 13 numbers of each record with both names, so a value that lands in the wrong
    // field changes the text.
    const auto read = [this] {
        std::string summary;
        for (const auto& r : K::readDataFile(folder() / K::DataFileName))
            for (double v : {r.one.B, r.one.L, r.one.H, r.one.i, r.one.E, r.one.K, r.two.B, r.two.L, r.two.H, r.two.i,
                             r.two.E, r.two.K, r.D})
                summary += r.station + r.reflector + zv::text::writeNumber(v) + ";";
        return summary;
    };
    zv::testing_support::expectTextReaderSound(folder() / K::DataFileName, good, read);
    zv::testing_support::expectRowsRefusedNamingTheLine(folder() / K::DataFileName, good, read, "   10");
}

}  // namespace
}  // namespace zv::zorvatrine::geodesy
