// The batch conversion over Latlonplane.dat into Latlonplane.txt and the texts of the
// single-point conversion.
#include "bas_latlonplane_keisan.h"
#include "geodesy/CoordEntryFiles.h"
#include "geodesy/LatlonplaneDataFile.h"
#include "HostileFiles.h"
#include "ProgramSiteFixture.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/LegacyText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::latlonplane {
namespace {

namespace K = bas_latlonplane_keisan;
namespace entry = geodesy::coord_entry;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Spells out the blanks of an expected line as a count, which can be compared directly with the
// Space calls of the report.
std::string sp(int n) { return std::string(static_cast<size_t>(n), ' '); }

// Gives each test its own folder and fresh site globals. The site's system is 5, unlike the
// systems converted in the tests, so a run that wrote its system into the globals would be
// noticed.
class LatlonplaneRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        site::resetState();
        site::gs().GenbaFolder = temp_.path().string() + "/";
        site::gs().AreaNo = 5;
    }
    // The globals outlive a test, so they are reset here too and not only before the next one.
    void TearDown() override { site::resetState(); }
    const std::filesystem::path& folder() const { return temp_.path(); }

    // The data file as the entry window writes it.
    void putData(entry::Direction direction, int system, const std::vector<entry::PointRow>& rows)
    {
        // The lines come from the block writer itself, so these tests cover its agreement with the
        // reader. They are stored as CP932 with CRLF ends.
        std::string bytes;
        for (const auto& l : entry::LatlonplaneBlock(direction, "作業", system, rows))
            bytes += text::toCp932(l) + "\r\n";
        testing_support::putBytes(folder() / K::DataFileName, bytes);
    }
    // Writes the data, converts it and returns the report lines. The checks inside are EXPECT
    // because gtest's ASSERT macros need a function returning void.
    std::vector<std::string> run(entry::Direction direction, int system, const std::vector<entry::PointRow>& rows)
    {
        putData(direction, system, rows);
        const K::RunOutcome outcome = K::ConvertDataFile(folder());
        EXPECT_FALSE(outcome.directionMissing);
        EXPECT_EQ(outcome.system, system);
        return testing_support::siteFileLines(folder() / K::ReportFileName);
    }

private:
    testing_support::TempFolder temp_;
};

// The size of P1's convergence can be checked by hand: it lies 917.1234″ east of the meridian
// 139°50′, and times sin 36.104° = 0.58925 this gives 540.42″, or 9′0.42″.
TEST_F(LatlonplaneRun, LatitudeLongitudeToPlaneReportInSystem9)
{
    const auto lines = run(entry::Direction::LatLonToPlane, 9,
                           {{"P1", "36.061456780", "140.051712340"}, {"ORIGIN", "36.000000000", "139.500000000"}});
    // One empty line, ten head lines and two points of three lines. ASSERT stops the test here,
    // since the indexes below would otherwise run past the end.
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], sp(100) + "Page   1");
    EXPECT_EQ(lines[2], sp(98) + "世界測地系");
    EXPECT_EQ(lines[3], sp(35) + "ＢＬ → ＸＹ 変換");
    EXPECT_EQ(lines[4], sp(85) + "° ′ ″");
    EXPECT_EQ(lines[5], sp(64) + "座標系原点の緯度   36  0 0.00000");
    EXPECT_EQ(lines[6], sp(25) + "座標系 ：  9" + sp(39) + "経度  139 50 0.00000");
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(lines[8], sp(25) + "測点名" + sp(13) + "緯度" + sp(3) + "Ｂ" + sp(14) + "Ｘ座標" + sp(10) + "真北方向角" +
                            sp(2) + "γ");
    EXPECT_EQ(lines[9], sp(44) + "経度" + sp(3) + "Ｌ" + sp(14) + "Ｙ座標" + sp(11) + "縮尺係数(s/S)");
    EXPECT_EQ(lines[10], sp(44) + "° ′ ″" + sp(17) + "m" + sp(15) + "° ′ ″");
    // East of the central meridian the convergence is negative (values checked against an
    // independent transverse Mercator).
    EXPECT_EQ(lines[11], sp(25) + "P1        " + sp(6) + " 36  6 14.56780" + sp(3) + "    11 573.9021" + sp(8) +
                             "- 0  9  0.4205");
    // The scale factor grows with the square of the distance from the meridian: 22.937 km over an
    // earth radius of about 6370 km gives 1 + 0.00000648, and times 0.9999 this is 0.99990648,
    // printed as 0.999906.
    EXPECT_EQ(lines[12], sp(41) + "140  5 17.12340" + sp(3) + "    22 937.3044" + sp(12) + "  0.999906");
    EXPECT_EQ(lines[13], "");
    // The origin itself: zeros, the convergence 0 with "+", the scale factor of the system.
    EXPECT_EQ(lines[14], sp(25) + "ORIGIN    " + sp(6) + " 36  0  0.00000" + sp(3) + "         0.0000" + sp(8) +
                             "+ 0  0  0.0000");
    EXPECT_EQ(lines[15], sp(41) + "139 50  0.00000" + sp(3) + "         0.0000" + sp(12) + "  0.999900");
    EXPECT_EQ(lines[16], "");
    // The run's system is its own: the site's stays.
    EXPECT_EQ(site::gs().AreaNo, 5);
}

TEST_F(LatlonplaneRun, PlaneToLatitudeLongitudeReport)
{
    // The second name is full-width: its two characters fill four of the ten name columns, so six
    // blanks follow it.
    const auto lines = run(entry::Direction::PlaneToLatLon, 9,
                           {{"Q1", "-12345.6780", "23456.7890"}, {"Ｑ２", "0.0000", "0.0000"}});
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[3], sp(35) + "ＸＹ → ＢＬ 変換");
    EXPECT_EQ(lines[8], sp(25) + "測点名" + sp(16) + "Ｘ座標" + sp(11) + "緯度" + sp(3) + "Ｂ" + sp(10) +
                            "真北方向角" + sp(2) + "γ");
    EXPECT_EQ(lines[9], sp(47) + "Ｙ座標" + sp(11) + "経度" + sp(3) + "Ｌ" + sp(11) + "縮尺係数(s/S)");
    EXPECT_EQ(lines[10], sp(49) + "m" + sp(14) + "° ′ ″" + sp(13) + "° ′ ″");
    // A negative X lies south of the origin's 36°, hence 35°53′. Thousands are set apart by a
    // blank, which counts in the 15 columns of the field.
    EXPECT_EQ(lines[11], sp(25) + "Q1        " + sp(4) + "   -12 345.6780" + sp(7) + " 35 53 18.39625" + sp(6) +
                             "- 0  9  8.3103");
    EXPECT_EQ(lines[12], sp(39) + "    23 456.7890" + sp(7) + "140  5 35.34528" + sp(10) + "  0.999907");
    // γ exactly 0 on the central meridian is written with "+".
    EXPECT_EQ(lines[14], sp(25) + "Ｑ２      " + sp(4) + "         0.0000" + sp(7) + " 36  0  0.00000" + sp(6) +
                             "+ 0  0  0.0000");
}

TEST_F(LatlonplaneRun, FourteenthPointStartsPageTwo)
{
    // The points are all the origin of system 9; only their number matters here.
    std::vector<entry::PointRow> rows;
    for (int i = 1; i <= 14; ++i)
        rows.push_back({"P" + std::to_string(i), "36.000000000", "139.500000000"});
    const auto lines = run(entry::Direction::LatLonToPlane, 9, rows);
    // One empty line, 10 head lines, 13 points of 3 lines; the form feed, the head again
    // with page 2, and the last point.
    ASSERT_EQ(lines.size(), 1u + 10 + 13 * 3 + 1 + 10 + 3);
    // Index 50 follows from 1 + 10 + 13 × 3 lines before it. The form feed is a line of its own.
    EXPECT_EQ(lines[50], "\f");
    EXPECT_EQ(lines[51], sp(100) + "Page   2");
    EXPECT_EQ(lines[52], sp(98) + "世界測地系");
    EXPECT_THAT(lines[61], HasSubstr("P14"));
    // The 13th point starts at 11 + 12 × 3 = 47 and is the last on page one.
    EXPECT_THAT(lines[47], HasSubstr("P13"));
}

// System 0 has no origin and no projection: the coordinates and the convergence come out as zero
// and the scale factor as 1, whatever the latitude and longitude.
TEST_F(LatlonplaneRun, LocalSystemGivesZerosAndNoDatumLine)
{
    const auto lines = run(entry::Direction::LatLonToPlane, 0, {{"L1", "35.300000000", "139.450000000"}});
    ASSERT_EQ(lines.size(), 14u);
    // The datum line is empty but still written, so the lines after it keep their indexes.
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[5], sp(64) + "座標系原点の緯度    0  0 0.00000");
    EXPECT_EQ(lines[6], sp(25) + "座標系 ：  0" + sp(39) + "経度    0  0 0.00000");
    // Position 59 is where the X field begins: 25 + 10 + 6 up to the latitude, 15 for the latitude
    // and 3 blanks.
    EXPECT_EQ(lines[11].substr(59), "         0.0000" + sp(8) + "+ 0  0  0.0000");
    EXPECT_EQ(lines[12].substr(59), "         0.0000" + sp(12) + "  1.000000");
}

TEST_F(LatlonplaneRun, UtmZoneAndLongNamesAndEmptyData)
{
    // Zone 54: central meridian 141°, scale 0.9996; the head shows B0 0 and that L0.
    auto lines = run(entry::Direction::LatLonToPlane, 54, {{"ＡＢＣＤＥＦＧＨＩＪＫＬ", "35.000000000", "141.000000000"}});
    EXPECT_EQ(lines[5], sp(64) + "座標系原点の緯度    0  0 0.00000");
    EXPECT_EQ(lines[6], sp(25) + "座標系 ： 54" + sp(39) + "経度  141  0 0.00000");
    // The 15 counts bytes: five characters of three UTF-8 bytes each, though they fill only ten
    // columns of the report.
    EXPECT_EQ(lines[11].substr(25, 15), "ＡＢＣＤＥ");  // five full-width characters
    // The point lies on the central meridian, so the scale factor is that of the zone itself,
    // without any growth by distance.
    EXPECT_THAT(lines[12], ::testing::EndsWith("  0.999600"));
    // Three head lines and no rows: the empty first line and one page head.
    lines = run(entry::Direction::PlaneToLatLon, 9, {});
    // A file without points still gets its page head: 1 + 10 lines.
    EXPECT_EQ(lines.size(), 11u);
}

TEST_F(LatlonplaneRun, WorkNameWithCommaAndTrailingBlankLineAreRead)
{
    putData(entry::Direction::LatLonToPlane, 9, {{"P1", "36.000000000", "139.500000000"}});
    std::string bytes = testing_support::fileBytes(folder() / K::DataFileName);
    // Start of the second line, the one with the work name. The commas are put in before that
    // line's end, so they must not be taken for field separators that upset the rows below.
    const size_t at = bytes.find("\r\n") + 2;
    bytes.insert(bytes.find("\r\n", at), ",A,B");
    testing_support::putBytes(folder() / K::DataFileName, bytes + "\r\n");
    EXPECT_FALSE(K::ConvertDataFile(folder()).directionMissing);
    // 1 + 10 + 3 lines: the blank line at the end of the data has not become a second point.
    EXPECT_EQ(testing_support::siteFileLines(folder() / K::ReportFileName).size(), 14u);
}

// A number other than 1 and 2, an empty first line and a word all count as no direction. The
// earlier report is written once before the loop, so each of the three runs has to leave it as it
// was.
TEST_F(LatlonplaneRun, MissingDirectionKeepsTheEarlierReport)
{
    testing_support::putBytes(folder() / K::ReportFileName, "the earlier report\r\n");
    for (const char* first : {"3,  ※※ データ ※※", "", "x,"}) {
        SCOPED_TRACE(first);
        testing_support::putBytes(folder() / K::DataFileName,
                                  text::toCp932(std::string(first) + "\r\n作業名 ： 作業\r\n    0,AREA =,  9\r\n"));
        const K::RunOutcome outcome = K::ConvertDataFile(folder());
        EXPECT_TRUE(outcome.directionMissing);
        EXPECT_EQ(testing_support::fileBytes(folder() / K::ReportFileName), "the earlier report\r\n");
    }
    EXPECT_EQ(std::string(K::DirectionProblemText),
              "データの１行目に識別番号が入ってない。\n\nB , L  →  X , Y = 1\nX , Y  →  B , L = 2");
}

TEST_F(LatlonplaneRun, DamagedRowsRaise)
{
    // The row is the only point in a file whose head lines are valid, so the error must come from
    // the row.
    struct Case {
        const char* row;
        int error;
    };
    // The first row has a word where a number belongs, the second ends before its second value;
    // both are a type mismatch.
    for (const Case& c : {Case{"    1, P1,  abc,  139.5,", text::err::TypeMismatch}, Case{"    1, P1,  36.0", text::err::TypeMismatch}}) {
        SCOPED_TRACE(c.row);
        testing_support::putBytes(folder() / K::DataFileName,
                                  text::toCp932(std::string("1,banner\r\n作業名 ： 作業\r\n    0,AREA =,  9\r\n") + c.row +
                                                "\r\n"));
        EXPECT_EQ(testing_support::errorNumberOf([&] { K::ConvertDataFile(folder()); }), c.error);
    }
}

TEST_F(LatlonplaneRun, DataFileReaderSurvivesDamagedFiles)
{
    std::string good;
    for (const auto& l : entry::LatlonplaneBlock(entry::Direction::PlaneToLatLon, "作業", 9,
                                                 {{"P1", "-100.0000", "200.0000"}, {"P2", "1.5", "2.5"}}))
        good += text::toCp932(l) + "\r\n";
    // Puts direction, system and points into one string, so that the helpers can compare what two
    // readings gave. The points keep their order in it.
    const auto read = [&] {
        const auto d = geodesy::readLatlonplaneData(folder() / K::DataFileName);
        std::string s = std::to_string(d.direction) + "/" + std::to_string(d.system);
        for (const auto& p : d.points)
            s += "|" + p.name + "," + text::writeNumber(p.first) + "," + text::writeNumber(p.second);
        return s;
    };
    testing_support::expectTextReaderSound(folder() / K::DataFileName, good, read, true);
    testing_support::expectRowsRefusedNamingTheLine(folder() / K::DataFileName, good, read);
}

// Needs no fixture: the single-point functions get everything as arguments and read no data file.
TEST(LatlonplanePoint, SinglePointTexts)
{
    // The origin of system 9, both ways.
    auto t = K::ConvertBLtoXY(9, 36.0, 139.5);
    // Sixteen columns for the number and then the unit, 17 characters in all.
    EXPECT_EQ(t.X, "          0.0000m");
    EXPECT_EQ(t.Y, "          0.0000m");
    EXPECT_EQ(t.G, "+ 0° 0′ 0.00″");
    EXPECT_EQ(t.M, "     0.99990000");
    t = K::ConvertXYtoBL(9, 0, 0);
    EXPECT_EQ(t.X, " 36° 0′ 0.00000″");
    EXPECT_EQ(t.Y, "139°50′ 0.00000″");
    EXPECT_EQ(t.G, "+ 0° 0′ 0.00″");
    // A point east of the meridian: negative convergence.
    t = K::ConvertBLtoXY(9, 36.06145678, 140.05171234);
    EXPECT_EQ(t.X, "     11 573.9021m");
    EXPECT_EQ(t.Y, "     22 937.3044m");
    // The same point as P1 in the report test, with two decimals of seconds instead of four:
    // 0.4205 becomes 0.42.
    EXPECT_EQ(t.G, "- 0° 9′ 0.42″");
    EXPECT_EQ(t.M, "     0.99990648");
    // The same point as Q1 in the report test, so window and report can be compared.
    t = K::ConvertXYtoBL(9, -12345.678, 23456.789);
    EXPECT_EQ(t.X, " 35°53′18.39625″");
    EXPECT_EQ(t.Y, "140° 5′35.34528″");
    EXPECT_EQ(t.G, "- 0° 9′ 8.31″");
    // With eight decimals the rounding of the report shows: 0.99990678 stands there as 0.999907.
    EXPECT_EQ(t.M, "     0.99990678");
}

}  // namespace
}  // namespace zv::latlonplane
