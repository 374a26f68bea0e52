// The water-edge pile table of the river section results.
#include "river/bas_K_MizugiwaSeika.h"
#include "river/RivsectionKekkaFile.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::river {
namespace {

using testing_support::TempFolder;
namespace mz = bas_K_MizugiwaSeika;

// Writes a result file from the given station lines, runs the table program on it and returns the
// table's lines. The lines come in by value, so adding the river name in front and the end mark
// behind leaves the caller's list alone.
std::vector<std::string> tableOf(const TempFolder& site, std::vector<std::string> lines)
{
    lines.insert(lines.begin(), "一級河川");
    lines.push_back(",,,,,,,,,** END **");
    text::atomicWriteLines(site / kSectionResultFile, lines);
    // No returned message means the run went through; a refusal comes back as a value, as in the
    // missing-file test.
    EXPECT_FALSE(mz::K_MizugiwaSeika(site.path()).has_value());
    EXPECT_EQ(site::gs().AbortFlag, 0);
    return text::readLines(site / mz::kFileName);
}

TEST(WaterEdgeTable, PilesByDistanceOneLinePerPileAndAPileAtZeroListed)
{
    TempFolder site;
    // Code 1 fills the first column group, 12 the second, 52 the third and 18 the fourth, while
    // codes 2 and 63 must not show up. The code 12 piles are given at 4, 0 and 2, so the table has
    // to sort them by distance.
    const auto t = tableOf(site, {"No.1,0,10,10,0,2026.04.01", " 2, 0, 10", " 1, 0, 11.5", "12, 4, 9.1",
                                  "12, 0, 9.3", "63, 1, 9", "12, 2, 9.2", "52, 8, 9.4", " 2, 10, 10",
                                  "18, 10, 11.2", "99,          ,",
                                  "No.2,0,10,10,0,2026.04.01", " 1, 0, 11", "18, 10, 11", "99,          ,"});
    // Eight lines stand before the first station, then three lines and an empty one for No.1, one
    // line and an empty one for No.2: 14 in all.
    ASSERT_EQ(t.size(), 1u + 2 + 5 + 3 + 1 + 1 + 1);
    EXPECT_EQ(t[3], "                                    　河  川  横  断  測  量  水  際  杭  成  果  表");
    EXPECT_EQ(t[4], "            河川名：一級河川");
    // The left pile at distance 0 is a pile, not an absence.
    EXPECT_EQ(t[8], "            No.1         0.000    11.500       0.000     9.300       8.000     9.400      10.000    11.200");
    // Later lines: 22 spaces, then the empty marker group (18 spaces) and the group gaps.
    const std::string blank(18, ' '), gap(4, ' ');
    EXPECT_EQ(t[9], std::string(22, ' ') + blank + gap + "   2.000     9.200" + gap + blank + gap + blank);
    EXPECT_EQ(t[10], std::string(22, ' ') + blank + gap + "   4.000     9.100" + gap + blank + gap + blank);
    EXPECT_EQ(t[11], "");
    EXPECT_EQ(t[12], "            No.2         0.000    11.000" + gap + blank + gap + blank + gap + "  10.000    11.000");
    EXPECT_EQ(t[13], "");
}

TEST(WaterEdgeTable, PagesBreakOnlyBetweenStations)
{
    TempFolder site;
    std::vector<std::string> lines;
    // Stations of 3 lines and their empty line: the count is 1 + 4 * 11 = 45 after the 11th.
    for (int i = 1; i <= 12; ++i) {
        lines.push_back("No." + std::to_string(i) + ",0,10,10,0,2026.04.01");
        for (const char* p : {"12, 1, 9", "12, 2, 9", "12, 3, 9"})
            lines.push_back(p);
        lines.push_back("99,          ,");
    }
    const auto t = tableOf(site, lines);
    int feedAt = -1;
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i] == "\f")
            feedAt = static_cast<int>(i);
    ASSERT_GT(feedAt, 0);
    // The form feed follows the 11th station's empty line.
    EXPECT_EQ(t[static_cast<size_t>(feedAt) - 1], "");
    EXPECT_NE(t[static_cast<size_t>(feedAt) - 4].find("No.11"), std::string::npos);
    EXPECT_NE(t[static_cast<size_t>(feedAt) + 8].find("No.12"), std::string::npos);
}

TEST(WaterEdgeTable, MissingResultsStopWithTheirBox)
{
    TempFolder site;
    // Called directly, because tableOf would write the file whose absence is tested here.
    const auto m = mz::K_MizugiwaSeika(site.path());
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->text, "河川横断測量の結果ファイルがありません。\n\n「河川横断計算」からやり直してください。");
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_FALSE(text::findFile(site.path(), mz::kFileName).has_value());
}

}  // namespace
}  // namespace zv::river
