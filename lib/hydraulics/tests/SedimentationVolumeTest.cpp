// The sedimentation volume table: areas below the reference elevation now and before,
// end-area volumes, their difference, pages, and the stops of a run.
#include "HostileFiles.h"
#include "hydraulics/bas_SedimentvolKeisan.h"
#include "hydraulics/SedimentvolDataFile.h"
#include "river/RivsectionKekkaFile.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::hydraulics {
namespace {

namespace sv = bas_SedimentvolKeisan;
using ::testing::ElementsAre;

// A station of the results: a rectangular channel `width` wide with its bed at 1 and
// banks (the area-range points) at 12, pile heads 12.5 and 12.8.
struct ChannelStation {
    std::string name;
    // Position along the river, not the distance to the station before. The table takes
    // differences, so positions 0 and 50 give a distance of 50.
    double td;
    double width = 10;
    // When false, both bank points lose code 63 and the section has no area range at all.
    bool withRange = true;
};

// Gives each test an empty folder as the site and a fresh global state. The state is reset again
// afterwards because the tests read AbortFlag from it.
class SedimentationVolume : public testing_support::TempFolderTest {
protected:
    void SetUp() override
    {
        site::resetState();
        site::gs().GenbaFolder = folder().string() + "/";
    }
    void TearDown() override { site::resetState(); }

    // Writes the section results that Calculate measures. The area below a reference level between
    // 1 and 12 is the width times the height above 1, which lets the expected volumes be worked
    // out by hand.
    void writeResults(const std::vector<ChannelStation>& stations)
    {
        std::vector<std::string> lines = {"一級河川"};
        for (const ChannelStation& s : stations) {
            const std::string w = text::writeNumber(s.width);
            lines.push_back(s.name + "," + text::writeNumber(s.td) + ",12.5,12.8,0,2026.04.01");
            lines.push_back(" 1, 0, 12.5");
            lines.push_back(std::string(s.withRange ? "63" : " 2") + ", 0, 12");
            lines.push_back(" 2, 0, 1");
            lines.push_back(" 2, " + w + ", 1");
            lines.push_back(std::string(s.withRange ? "63" : " 2") + ", " + w + ", 12");
            lines.push_back("18, " + w + ", 12.8");
            lines.push_back("99,          ,");
        }
        lines.push_back(",,,,,,,,,** END **");
        writeLines(river::kSectionResultFile, lines);
    }
    // Adds to the data file and does not replace it, so a test that writes data a second time
    // removes the file first. Dates are year.month with two decimals: 1.05 is year 1, month 5.
    void writeData(const std::vector<SedimentvolCells>& rows, double previousYearMonth = 1.05)
    {
        appendSedimentvolData(folder(), "堆砂試験", "鬼怒川", previousYearMonth, rows);
    }
    sv::RunResult run(int usePrevious = 1, double current = 6.10)
    {
        return sv::Calculate(folder(), usePrevious, "利根川", "鬼怒川", current);
    }
    std::vector<std::string> table() const { return text::readLines(folder() / sv::kResultFile); }
    // Splits at every comma and keeps empty fields, including the one after a closing comma:
    // \"a,,b,\" gives four fields, the second and fourth empty. Quotes have no special meaning.
    static std::vector<std::string> fields(const std::string& line)
    {
        std::vector<std::string> out;
        size_t at = 0;
        for (size_t comma; (comma = line.find(',', at)) != std::string::npos; at = comma + 1)
            out.push_back(line.substr(at, comma - at));
        out.push_back(line.substr(at));
        return out;
    }
    // Every line of the table has the same 18 fields, and the last is empty because the line ends
    // in a comma. A value left out must therefore still leave its comma behind.
    static void expectEighteenFields(const std::vector<std::string>& lines)
    {
        for (const std::string& l : lines) {
            EXPECT_EQ(fields(l).size(), 18u) << l;
            EXPECT_EQ(l.back(), ',') << l;
        }
    }
};

TEST_F(SedimentationVolume, TwoStationsGiveVolumesAndTheirDifference)
{
    writeResults({{"No.0", 0, 10}, {"No.1", 50, 12}});
    // The cells are the station name, the reference elevation, then the earlier survey's lowest
    // bed, mean bed and area. The current figures come from the section results instead.
    writeData({{"No.0", "11.00", "0.80", "1.50", "120.0"}, {"No.1", "11.00", "0.90", "1.60", "130.0"}});
    const sv::RunResult r = run();
    EXPECT_FALSE(r.missingResults);
    EXPECT_FALSE(r.stop.has_value());
    EXPECT_EQ(r.PageCount, 1);
    EXPECT_EQ(r.usePrevious, 1);
    EXPECT_EQ(site::gs().AbortFlag, 0);

    const auto t = table();
    // Six heading lines, two stations and the total row.
    ASSERT_EQ(t.size(), 9u);
    expectEighteenFields(t);
    EXPECT_EQ(t[0], ",,,,,,,,\u3000成\u3000\u3000\u3000\u3000果\u3000\u3000\u3000\u3000表\u3000,,,,,,,,,");
    EXPECT_EQ(t[1], ",水系名,利根川,,支川（ダム）名,,鬼怒川,,測量年月日,, 6年10月,,求積方法,,座標求積法,,,");
    EXPECT_EQ(t[2], ",,,,,,,,,,,,,,,,（＋）堆積,");
    EXPECT_EQ(t[3], ",,,,,,,,,,,,,,,,（－）浸食,");
    EXPECT_EQ(t[4], "距 離 標 ,基準標高,杭  頭  標  高,,最 低 河 床 高,,平 均 河 床 高,,水面幅,断\u3000 面\u3000 積,,"
                    "平 均 断 面 積,,距 離,基準標高よりの体積,, 1年 5月,");
    EXPECT_EQ(t[5], ",,左\u3000岸,右\u3000岸, 1年 5月, 6年10月, 1年 5月, 6年10月,, 1年 5月, 6年10月, 1年 5月, 6年10月,,"
                    " 1年 5月, 6年10月,と の 差,");
    // Area 10 m wide below 11 over a bed at 1: 100.0; mean bed 11 - 100 / 10.
    EXPECT_EQ(t[6], "No.0,   11.00,   12.500,   12.800,    0.80,    1.00,    1.50,    1.00, 10.00,    120.0,    100.0,"
                    ",,,,,,");
    // The earlier mean area is (120 + 130) / 2 = 125 and the current one (100 + 120) / 2 = 110.
    // Over 50 m they give 6250 and 5500. The difference is earlier less current, so 750 is
    // positive and means deposition: less room is left below the reference.
    EXPECT_THAT(fields(t[7]), ElementsAre("No.1", "   11.00", "   12.500", "   12.800", "    0.90", "    1.00",
                                          "    1.60", "    1.00", " 12.00", "    130.0", "    120.0", "    125.0",
                                          "    110.0", "  50", "6250", "5500", "750", ""));
    EXPECT_EQ(t[8], ",,,,,,,,,,,,,合計,6250,5500,750,");
}

TEST_F(SedimentationVolume, WithoutThePreviousSurveyItsFieldsStayEmpty)
{
    struct Case {
        const char* what;
        double previousYearMonth;
        int usePrevious;
    };
    // Either cause alone turns the comparison off: a previous date of 0, or the caller's switch.
    for (const Case c : {Case{"no previous date", 0, 1}, Case{"comparison switched off", 1.05, 0}}) {
        SCOPED_TRACE(c.what);
        text::removeFile(folder() / kSedimentvolDataFile);
        writeResults({{"No.0", 0, 10}, {"No.1", 50, 12}});
        writeData({{"No.0", "11.00", "0.80", "1.50", "120.0"}, {"No.1", "11.00", "0.90", "1.60", "130.0"}},
                  c.previousYearMonth);
        const sv::RunResult r = run(c.usePrevious);
        // The result reports what was really used. In the first case the caller asked for the
        // comparison with 1, yet 0 comes back because there is no previous date.
        EXPECT_EQ(r.usePrevious, 0);
        const auto t = table();
        ASSERT_EQ(t.size(), 9u);
        expectEighteenFields(t);
        EXPECT_EQ(fields(t[4])[16], "        ");
        EXPECT_EQ(fields(t[5])[4], "        ");
        EXPECT_EQ(fields(t[5])[5], " 6年10月");
        // The data rows do hold earlier beds and areas, but they are left out here. Their commas
        // remain, so the current figures keep their columns.
        EXPECT_EQ(t[6], "No.0,   11.00,   12.500,   12.800,,    1.00,,    1.00, 10.00,,    100.0,,,,,,,");
        EXPECT_EQ(t[7], "No.1,   11.00,   12.500,   12.800,,    1.00,,    1.00, 12.00,,    120.0,,    110.0,  50,,5500,,");
        EXPECT_EQ(t[8], ",,,,,,,,,,,,,合計,,5500,,");
    }
}

TEST_F(SedimentationVolume, MonthTexts)
{
    // The two decimals are the month, so 3.10 is October and 12.1 reads the same way. The year has
    // two places: 1 is padded with a blank and 123 is cut to 12. Zero or a negative value gives
    // eight blanks.
    EXPECT_EQ(sv::MonthText(1.05), " 1年 5月");
    EXPECT_EQ(sv::MonthText(3.10), " 3年10月");
    EXPECT_EQ(sv::MonthText(12.1), "12年10月");
    EXPECT_EQ(sv::MonthText(123.05), "12年 5月");
    EXPECT_EQ(sv::MonthText(0), "        ");
    EXPECT_EQ(sv::MonthText(-1.05), "        ");
}

TEST_F(SedimentationVolume, TheTwentySixthRowStartsASecondPage)
{
    std::vector<ChannelStation> stations;
    std::vector<SedimentvolCells> rows;
    for (int i = 0; i < 30; ++i) {
        stations.push_back({"No." + std::to_string(i), 50.0 * i});
        // The earlier area of 100.0 equals the current one, 10 wide by 10 high below the reference
        // of 11, so both volumes agree and the total difference is 0.
        rows.push_back({"No." + std::to_string(i), "11", "", "", "100.0"});
    }
    writeResults(stations);
    writeData(rows);
    const sv::RunResult r = run();
    EXPECT_EQ(r.PageCount, 2);
    const auto t = table();
    // Two header blocks, 30 rows and the total row.
    ASSERT_EQ(t.size(), 6u + 25u + 6u + 5u + 1u);
    expectEighteenFields(t);
    // Rows start at index 6, so index 30 holds the 25th station, the last on the first page. The
    // heading block is then repeated from 31 to 36 and the 26th station follows at 37.
    EXPECT_EQ(fields(t[30])[0], "No.24");
    EXPECT_EQ(t[31], t[0]);
    EXPECT_EQ(fields(t[37])[0], "No.25");
    // 29 intervals of 100 m² over 50 m.
    EXPECT_EQ(t.back(), ",,,,,,,,,,,,,合計,145000,145000,0,");
}

TEST_F(SedimentationVolume, AReferenceAtTheBedGivesNoCurrentArea)
{
    writeResults({{"No.0", 0, 10}, {"No.1", 40, 10}, {"No.2", 80, 10}});
    writeData({{"No.0", "11", "", "", "100.0"}, {"No.1", "1.00", "", "", "100.0"}, {"No.2", "11", "", "", "100.0"}});
    run();
    const auto t = table();
    // The reference of No.1 is its bed level, so its current area counts as 0 in the means
    // although its field is empty: (100 + 0) / 2 = 50, and 50 x 40 = 2000 against the earlier 100
    // x 40 = 4000.
    ASSERT_EQ(t.size(), 10u);
    // No area, width or mean bed at No.1; the means on both sides are half of 100.
    EXPECT_THAT(fields(t[7]), ElementsAre("No.1", "    1.00", "   12.500", "   12.800", "", "    1.00", "", "", "",
                                          "    100.0", "", "    100.0", "     50.0", "  40", "4000", "2000", "2000", ""));
    EXPECT_EQ(fields(t[8])[12], "     50.0");
}

TEST_F(SedimentationVolume, WideNumbersAreWrittenWhole)
{
    // A water surface 1234.56 m wide and sections 12 km apart overflow their columns.
    writeResults({{"No.0", 0, 1234.56}, {"No.1", 12000, 1234.56}});
    writeData({{"No.0", "11", "", "", ""}, {"No.1", "11", "", "", ""}});
    run();
    const auto t = table();
    ASSERT_EQ(t.size(), 9u);
    // The width needs seven characters where the column has six; it is written in full and not
    // cut. The area is 1234.56 x 10 = 12345.6, and over 12000 m it gives 148147200.
    EXPECT_EQ(fields(t[6])[8], "1234.56");
    EXPECT_EQ(fields(t[7])[10], "  12345.6");
    EXPECT_EQ(fields(t[7])[13], "12000");
    EXPECT_EQ(fields(t[7])[15], "148147200");
}

TEST_F(SedimentationVolume, AMarkerThatDoesNotMatchStopsTheRun)
{
    writeResults({{"No.0", 0}, {"No.1", 50}, {"No.2", 100}});
    // Written by hand so that a marker can differ from its station. Only the first ten characters
    // are compared, which pairs the first line with No.0 in spite of its X.
    writeLines(kSedimentvolDataFile,
               {"banner", "作業名 ： w", "河川名 ： r", "前回測量年月=, 1.05", "heading",
                // Differs from its station only after the tenth character: the same marker.
                "    1, No.0      X,     11.00,          ,          ,     100.0,",
                "    2, No.1      ,     11.00,          ,          ,     100.0,",
                "    3, No.3      ,     11.00,          ,          ,     100.0,"});
    const sv::RunResult r = run();
    ASSERT_TRUE(r.stop.has_value());
    EXPECT_EQ(r.stop->title, "データエラー");
    // The stop names the third station: the first two were paired, "No.0      X" with No.0.
    EXPECT_EQ(r.stop->text, "河床データ 測点[ No.2       ]\n堆砂データ 測点[ No.3       ]\n\nが対応しない !!");
    EXPECT_EQ(site::gs().AbortFlag, 1);
    // Two stations were paired before the stop, yet no table exists: a run that stops leaves no
    // partial result.
    EXPECT_FALSE(std::filesystem::exists(folder() / sv::kResultFile));
}

TEST_F(SedimentationVolume, FaultsAndMissingFiles)
{
    // Without the section results nothing is written and an old table stays.
    writeLines(sv::kResultFile, {"old"});
    writeData({{"No.0", "11", "", "", ""}});
    // Missing section results are reported through their own flag, not as a stop with a message.
    const sv::RunResult missing = run();
    EXPECT_TRUE(missing.missingResults);
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_THAT(table(), ElementsAre("old"));

    // A station without its two area-range points stops; the old table stays.
    writeResults({{"No.0", 0}, {"No.1", 50, 10, false}});
    // The data file still holds the row of the case before, and writeData would add to it.
    text::removeFile(folder() / kSedimentvolDataFile);
    writeData({{"No.0", "11", "", "", ""}, {"No.1", "11", "", "", ""}});
    const sv::RunResult noRange = run();
    ASSERT_TRUE(noRange.stop.has_value());
    EXPECT_EQ(noRange.stop->title, "河床データ エラー");
    EXPECT_NE(noRange.stop->text.find("No.1"), std::string::npos);
    EXPECT_THAT(table(), ElementsAre("old"));

    // Fewer marker lines than stations: a run-time fault after the rows read.
    writeResults({{"No.0", 0}, {"No.1", 50}});
    text::removeFile(folder() / kSedimentvolDataFile);
    writeData({{"No.0", "11", "", "", ""}});
    // The shared refusal of a file that ends early: its last line named.
    testing_support::expectRefusedNamingLine([&] { run(); },
                                             "SedimentvolData.dat", 6, "（距離標の行が測点の数より少なくなっています）");
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_THAT(table(), ElementsAre("old"));

    // A current month beyond the era years a month text holds leaves the table as it was.
    writeLines(sv::kResultFile, {"old"});
    EXPECT_THROW(run(1, 40000.05), text::RuntimeError);
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_THAT(table(), ElementsAre("old"));
}

}  // namespace
}  // namespace zv::hydraulics
