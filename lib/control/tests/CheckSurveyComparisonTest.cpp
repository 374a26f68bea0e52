// The check-survey comparison: the 点検結果 page, the T_Tenken.sav lines, the limits of
// the differences and the stations that cannot be compared.
#include "control/files/ObservationData.h"
#include "control/observations/bas_T_Syubo.h"
#include "StationFixtures.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace zv::control {
namespace {

using namespace bas_T_Syubo;
using testing_support::TempFolderTest;

// The left margin of the table lines on the page.
const std::string kIndent(16, ' ');

// Writes a main observation that the check values from check() match except where a test changes
// them, so each difference on the page can be traced to one changed reading.
class CheckSurveyComparisonTest : public TempFolderTest {
protected:
    // Main observation of C1: P1 at 0°, P2 at 30°, elevation 4°30′, target 1.6 m,
    // distances 101 and 102 m; a second station C2.
    void SetUp() override
    {
        auto l = observationHeader(ObservationBanner::MainConversion, "試験");
        // Angles in these rows are packed as degrees, point, minutes and seconds: 4.3000 is
        // 4°30′00″. Only a station's first row carries its name and instrument height, and a
        // closing row ends the station.
        l.push_back(observationRow(1, "C1", " 1.500", "P1", "0.0000", "4.3000", "1.600", "101.000"));
        l.push_back(observationRow(2, "", "", "P2", "30.0000", "4.3000", "1.600", "102.000"));
        l.push_back(observationClosingRow(3));
        // C2 has zero elevations and target heights and no distances, for the test of missing
        // values.
        l.push_back(observationRow(4, "C2", " 1.500", "P1", "0.0000", "0.0000", "0.000", ""));
        l.push_back(observationRow(5, "", "", "P2", "30.0000", "0.0000", "0.000", ""));
        l.push_back(observationClosingRow(6));
        writeLines(kObservationDataFile, l);
    }

    // The check station as the completion leaves it: C1 with P2 seen at `p2` degrees.
    fieldbook::StationObservations check(double p2, const std::string& name = "C1", int directions = 2)
    {
        fieldbook::StationObservations st;
        // Names are compared in the padded form of ten bytes, so a name passed here must not be
        // longer than that.
        st.StationName = text::trimmed(name) + std::string(10 - name.size(), ' ');
        st.InstrumentHeight = 1.5;
        st.DirectionCount = directions;
        // Directions count from 1, in step with the names P1, P2 and so on; index 0 is not filled.
        for (int d = 1; d <= directions; ++d) {
            const auto x = static_cast<size_t>(d);
            st.SightName[x] = "P" + std::to_string(d) + std::string(8, ' ');
            // Decimal degrees here, unlike the packed rows: 4.5 equals their 4.3000.
            st.Elevation[x] = 4.5;
            st.TargetHeight[x] = 1.6;
            st.MeanDist[x] = 100 + d;
        }
        // Only direction 2 gets an angle. Direction 1 is the reference and stays at 0.
        st.MeanHz[2] = p2;
        return st;
    }

    ConversionRun run()
    {
        // Mode 2 is the check-survey run. Page 7 is the number the next page prints, and the test
        // expects 8 afterwards.
        ConversionRun r;
        r.SyuboMode = 2;
        r.PageNo = 7;
        r.siteFolder = folder();
        return r;
    }
};

TEST_F(CheckSurveyComparisonTest, PageAndComparisonLines)
{
    ConversionRun r = run();
    CompareCheckSurvey(check(32.0), r);   // 7200″ from the adopted 30°
    const auto& h = r.handbook;
    // The parts in order: eleven lines up to the table body, two check rows from index 11, a rule,
    // two main rows from 14, a rule, two difference rows from 17 and two closing lines, the last
    // being the form feed. Another direction would shift every index after 12.
    ASSERT_EQ(h.size(), 2u + 5u + 4u + 2u + 1u + 2u + 1u + 2u + 2u);
    EXPECT_EQ(h[0], std::string(100, ' ') + "Page   7");
    EXPECT_EQ(h[4], "                                                     点  検　結　果");
    EXPECT_EQ(h[6], "                 器械点 C1             器械高 1.500 m");
    EXPECT_EQ(h[11], kIndent + "┃  点 検 値  │ P1         │   0  0  0  │ + 4 30  0  │   1.600  │   101.000  ┃");
    EXPECT_EQ(h[12], kIndent + "┃            │ P2         │  32  0  0  │ + 4 30  0  │   1.600  │   102.000  ┃");
    EXPECT_EQ(h[15], kIndent + "┃            │ P2         │  30  0  0  │ + 4 30  0  │   1.600  │   102.000  ┃");
    // The reference direction has no horizontal difference.
    EXPECT_EQ(h[17], kIndent + "┃  較    差  │ P1         │        --  │         0  │          │         0  ┃");
    EXPECT_EQ(h[18], kIndent + "┃            │ P2         │      7200  │         0  │          │         0  ┃");
    EXPECT_EQ(h.back(), "\f");
    EXPECT_EQ(r.PageNo, 8);
    ASSERT_EQ(r.comparisonLines.size(), 2u);
    // Distance, horizontal angle and elevation each stand as check value, main value and
    // difference. Here 32° against 30° gives 7200″.
    EXPECT_EQ(r.comparisonLines[1], "\"C1        \",\"P2        \",\"  102.000\",\"  102.000\",\"   0\",\"  32  0  0\","
                                    "\"  30  0  0\",\"7200\",\"+ 4 30  0\",\"+ 4 30  0\",\"   0\"");
}

TEST_F(CheckSurveyComparisonTest, DifferencesAtTheLimitAndBelowMinus999)
{
    // The difference is rounded to whole seconds before it meets the limit: 9998.6″ becomes 9999
    // and prints as stars, while the 7200″ of the test above still prints as a number. The sign
    // plays no part in the limit.
    const struct {
        double p2;
        std::string cell;
    } cases[] = {
        {33.0, "      ****"},                     // 10800″ reaches the limit
        {27.0, "      ****"},                     // -10800″ too
        {30.0 + 9998.6 / 3600, "      ****"},     // rounds to the limit
        {30.0 - 1234.0 / 3600, "     -1234"},     // five characters keep their right edge
        {30.0 - 5.0 / 3600, "        -5"},
    };
    for (const auto& c : cases) {
        ConversionRun r = run();
        CompareCheckSurvey(check(c.p2), r);
        // Index 18 is the difference row of P2. The search includes the borders on both sides, so
        // a value shifted by one column fails.
        EXPECT_NE(r.handbook[18].find("│ P2         │" + c.cell + "  │"), std::string::npos) << c.p2 << r.handbook[18];
    }
}

TEST_F(CheckSurveyComparisonTest, MissingVerticalAndDistancesOfTheMainObservation)
{
    ConversionRun r = run();
    // The check station has its elevations and distances; only the main observation lacks them.
    CompareCheckSurvey(check(30.0, "C2"), r);
    EXPECT_EQ(r.handbook[15], kIndent + "┃            │ P2         │  30  0  0  │            │          │            ┃");
    // The horizontal angle is still compared. Without main values the vertical difference stays
    // blank and the distance shows a dash, so neither can be taken for a difference of 0.
    EXPECT_EQ(r.handbook[18], kIndent + "┃            │ P2         │         0  │            │          │        --  ┃");
}

TEST_F(CheckSurveyComparisonTest, StationsThatCannotBeComparedAreRejected)
{
    const struct {
        const char* what;
        fieldbook::StationObservations st;
        const char* title;
        std::string text;
    } cases[] = {
        {"other direction count", check(30.0, "C1", 3), "エラー", "測点 ： C1\n\n本観測の方向数と点検測量の方向数が違います。"},
        {"unknown station", check(30.0, "C9"), "エラー", "測点 ： C9\n\nは、観測データファイルにありません。"},
    };
    for (const auto& c : cases) {
        ConversionRun r = run();
        try {
            CompareCheckSurvey(c.st, r);
            ADD_FAILURE() << c.what << ": not rejected";
        } catch (const CheckSurveyRejected& e) {
            EXPECT_EQ(e.title, c.title) << c.what;
            EXPECT_EQ(e.text, c.text) << c.what;
        }
        // Rejection has to come before the first output line, or the run would keep half a page
        // for a station that was not compared.
        EXPECT_TRUE(r.handbook.empty()) << c.what;
        EXPECT_TRUE(r.comparisonLines.empty()) << c.what;
    }
    // The same name with another first sighted point is another station.
    auto other = check(30.0);
    other.SightName[1] = "P9        ";
    ConversionRun r = run();
    EXPECT_THROW(CompareCheckSurvey(other, r), CheckSurveyRejected);
    // Without a main observation: the common error box.
    std::filesystem::remove(folder() / kObservationDataFile);
    try {
        CompareCheckSurvey(check(30.0), r);
        ADD_FAILURE() << "no main observation: not rejected";
    } catch (const CheckSurveyRejected& e) {
        // The common box has a half-width title, unlike the full-width エラー of the comparison's own
        // rejections. 53 is the Basic error number for a file that was not found.
        EXPECT_EQ(e.title, "ｴﾗｰ");
        EXPECT_NE(e.text.find("ｴﾗｰ番号  53"), std::string::npos) << e.text;
    }
}

// A check value that is no finite number is refused naming the station, its direction
// and the value, before any line of the page or of T_Tenken.sav: never a difference
// converted from NaN or a mark that every comparison with NaN let through.
TEST_F(CheckSurveyComparisonTest, ValuesThatAreNoNumberAreRejectedNamingTheDirection)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const struct {
        // A pointer to member lets one loop spoil each of the four value arrays in turn.
        fieldbook::PerDirection fieldbook::StationObservations::*values;
        const char* what;
    } fields[] = {
        {&fieldbook::StationObservations::MeanHz, "点検値の水平角"},
        {&fieldbook::StationObservations::Elevation, "点検値の高低角"},
        {&fieldbook::StationObservations::TargetHeight, "点検値の目標高"},
        {&fieldbook::StationObservations::MeanDist, "点検値の斜距離"},
    };
    for (const auto& f : fields) {
        for (const double bad : {nan, inf, -inf}) {
            SCOPED_TRACE(std::string(f.what) + " " + std::to_string(bad));
            // A fresh station for each pass keeps exactly one value bad, so the message can only
            // come from the field under test.
            auto st = check(30.0);
            (st.*f.values)[2] = bad;
            ConversionRun r = run();
            try {
                CompareCheckSurvey(st, r);
                ADD_FAILURE() << "compared";
            } catch (const CheckSurveyRejected& e) {
                EXPECT_EQ(e.title, "エラー");
                EXPECT_EQ(e.text, "測点 ： C1\n\n視準点 P2 の" + std::string(f.what) + "が数値ではありません。");
            }
            EXPECT_TRUE(r.handbook.empty());
            EXPECT_TRUE(r.comparisonLines.empty());
        }
    }
}

TEST_F(CheckSurveyComparisonTest, RejectedStationEndsTheConversion)
{
    writeBytes("Zv_TrvTenkenData.dat", "raw\r\n");
    writeLines(kContentsFile, {"1,C1        ,"});
    auto c1 = testing::regularStation("C1", {0, 30}, 1);
    auto c9 = testing::regularStation("C9", {0, 30}, 1);
    auto c1b = testing::regularStation("C1", {0, 30}, 1);
    int completed = 0;
    // Takes the place of a record reader: it hands over one station after another and lets
    // CompleteStation compare each. The exception for C9 has to pass through this loop to
    // ConvertFieldBook.
    RecordLoop loop = [&](std::string_view, fieldbook::StationObservations& st, ConversionRun& r) {
        for (auto* s : {&c1, &c9, &c1b}) {
            st = *s;
            CompleteStation(st, r);
            // Reached only when the completion returns, so the count of 1 shows that C1 went
            // through, C9 threw and the third station was never started.
            ++completed;
        }
    };
    ConversionOptions o;
    o.siteFolder = folder();
    // The mode that makes the completion compare each station with the main observation.
    o.syuboMode = 2;
    o.model = "標準ﾌｫｰﾏｯﾄ(APA)";
    const auto result = ConvertFieldBook(o, loop);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(result.errorTitle, "エラー");
    EXPECT_EQ(result.errorMessage, "測点 ： C9\n\nは、観測データファイルにありません。");
    // A rejected station ends the whole run with its own message; it must not also be listed as a
    // data error, after which a conversion could seem to go on.
    for (const auto& l : result.listLines)
        EXPECT_EQ(l.find("データエラー"), std::string::npos) << l;
    // The run wrote nothing: no comparison of the first station, no handbook, the contents
    // as they were.
    EXPECT_FALSE(text::findFile(folder(), kCheckComparisonFile).has_value());
    EXPECT_FALSE(text::findFile(folder(), kCheckHandbookFile).has_value());
    EXPECT_FALSE(text::findFile(folder(), kCheckSurveyDataFile).has_value());
    // The contents file existed before the run, so it is checked for its old line and not for
    // absence.
    EXPECT_EQ(text::readLines(folder() / kContentsFile), std::vector<std::string>{"1,C1        ,"});
}

}  // namespace
}  // namespace zv::control
