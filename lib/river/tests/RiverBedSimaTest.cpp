// The river-bed SIMA file: profile items in item order, sections in section and profile
// form with their piles, and the result file a choice needs reported when it is missing.
#include "river/KDataFile.h"
#include "river/RiverBedSima.h"
#include "river/RiverProfileResults.h"
#include "river/RivsectionKekkaFile.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::river {
namespace {

using testing_support::TempFolder;

// Writes one small set of result files into a temporary folder before each test, and the tests
// turn them into SIMA lines through linesFor. Google Test builds a new fixture object for each
// test, so one test can overwrite the section file without disturbing the others.
class RiverBedSimaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RiverProfileValues named{"No.1", {}};
        named.values[1] = 100;     // thalweg added distance (column 3)
        named.values[12] = 12.5;   // planned embankment (column 14)
        named.values[2] = 98.25;   // left-bank added distance (column 4)
        // This row has no name and its planned embankment stays 0, so item 1 must drop it, while
        // item 13 must list it at 150.000 with the height 149.000.
        RiverProfileValues unnamed{"", {}};
        unnamed.values[1] = 150;
        unnamed.values[2] = 149;   // only the left-bank added distance
        writeRiverProfile(site.path(), "天竜川", {named, unnamed});

        text::atomicWriteLines(site.path() / kSectionResultFile,
                               {"天竜川,", "No.1      ,   100.000,   12.000,   11.000,    0.000,2026.01.05",
                                " 0,   -10.000,    10.500", " 2,    -5.000,    10.200", " 1,    -5.000,    12.000",
                                "63,     3.000,     9.800", "99,          ,          ", ",,,,,,,,,** END **"});
        // 10.2 is also the height of the code 2 point at -5 in the section file, so the 10.200
        // expected in the I01 line agrees with both.
        KDataRecord r;
        r.LeftPileGround = 10.2;
        writeKDataRecords(site.path(), {r});
    }
    std::vector<std::string> linesFor(const RiverBedSimaChoice& choice)
    {
        const RiverBedSima sima = makeRiverBedSima(site.path(), "工事 Ａ ", choice);
        // An empty text means that each result the choice needs was found. EXPECT does not stop
        // the test, so the lines are still returned and compared by the caller.
        EXPECT_EQ(sima.missing, "");
        return sima.lines;
    }

    TempFolder site;
};

// The ground point at -5 is expected twice, before and after its pile: 10.200, 12.000, 10.200. The
// section line thus climbs the pile and returns to the ground before it runs on to 3.000. Code 0
// leaves the name column blank.
TEST_F(RiverBedSimaTest, ItemsAndSectionFormWrittenToTheByte)
{
    RiverBedSimaChoice choice;
    choice.items[13] = true;   // left-bank added distance, listed before item 1 on purpose
    choice.items[1] = true;
    choice.sections = RiverSectionForm::Sections;
    const std::vector<std::string> expected = {
        "Z00,／ Zorvatrine 河川縦・横断 Sima_Format ／,",
        "Z01,02,",
        "G00,02,工事 Ａ ,",
        "Z00,/ 河川縦断 天竜川 /,",
        "H00,,計画築堤高,",
        "H01,No.1      ,     100.000,    12.500,          ,1,",
        "H99,",
        "Z00,/ 河川縦断 天竜川 /,",
        "H00,,左岸距離標追加距離,",
        "H01,No.1      ,     100.000,    98.250,          ,1,",
        "H01,          ,     150.000,   149.000,          ,2,",
        "H99,",
        "Z00,/ 河川横断 /,",
        "I00,,天竜川,",
        "I01,No.1      ,     100.000,    10.200,    12.000,",
        "I02,          ,     -10.000,    10.500,",
        "I02,2         ,      -5.000,    10.200,",
        "I02,1         ,      -5.000,    12.000,",
        "I02,2         ,      -5.000,    10.200,",
        "I02,63        ,       3.000,     9.800,",
        "I99,",
    };
    EXPECT_EQ(linesFor(choice), expected);

    // The unnamed row has no planned embankment: it is left out; the named one keeps a blank.
    RiverBedSimaChoice one;
    one.items[2] = true;
    const auto lines = linesFor(one);
    // Three opening lines, then Z00, H00, one H01 and H99 make seven, so index 5 is the only point
    // line.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[5], "H01,No.1      ,     100.000,          ,          ,1,");
}

TEST_F(RiverBedSimaTest, EveryItemInItemOrderThenOneSectionBlock)
{
    RiverBedSimaChoice choice;
    // This also sets index 0, which is no item: the captions are read from index 1, and the count
    // below leaves no room for a block from it.
    choice.items.fill(true);
    choice.sections = RiverSectionForm::Sections;
    std::vector<std::string> heads;
    for (const auto& line : linesFor(choice))
        if (line.rfind("H00,", 0) == 0 || line.rfind("I00,", 0) == 0 || line == "I99,")
            heads.push_back(line);
    // Thirteen profile headings plus one I00 and one I99. ASSERT stops here on a wrong count,
    // before the fixed indexes below are used.
    ASSERT_EQ(heads.size(), 15u);
    for (int i = 1; i <= kRiverBedSimaItems; ++i)
        EXPECT_EQ(heads[static_cast<size_t>(i - 1)], std::string("H00,,") + riverBedSimaCaptions()[static_cast<size_t>(i)] + ",");
    EXPECT_EQ(heads[13], "I00,,天竜川,");
    EXPECT_EQ(heads[14], "I99,");
}

// The ground and pile lines at -5.000 become one H01 line: 10.200 as first height, 12.000 as
// second, under the pile's code 1. The heading carries the station name, not the river name.
TEST_F(RiverBedSimaTest, ProfileFormMakesEachSectionAProfileWithItsPileAsSecondHeight)
{
    RiverBedSimaChoice choice;
    choice.sections = RiverSectionForm::Profiles;
    const auto lines = linesFor(choice);
    const std::vector<std::string> body(lines.begin() + 3, lines.end());
    const std::vector<std::string> expected = {
        "Z00,/ 河川横断 縦断形式 /,",
        "H00,,No.1,",
        "H01,          ,     -10.000,    10.500,          ,1,",
        "H01,1         ,      -5.000,    10.200,    12.000,1,",
        "H01,63        ,       3.000,     9.800,          ,1,",
        "H99,",
    };
    EXPECT_EQ(body, expected);
}

TEST_F(RiverBedSimaTest, GroundLineWithoutItsPileKeepsBothPoints)
{
    // Replaces the fixture's section file: the code 2 point is followed directly by the next
    // ground point, with no code 1 line at the same distance.
    text::atomicWriteLines(site.path() / kSectionResultFile,
                           {"川", "A,0,1,0,0,", " 2,-5,10", "63,3,9.8", "99,,", ",,,,,,,,,** END **"});
    RiverBedSimaChoice choice;
    choice.sections = RiverSectionForm::Sections;
    const auto lines = linesFor(choice);
    // Three opening lines, Z00, I00, I01, two I02 and I99: neither point is dropped, and the first
    // is not repeated as it is around a pile.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[6], "I02,2         ,      -5.000,    10.000,");
    EXPECT_EQ(lines[7], "I02,63        ,       3.000,     9.800,");
}

TEST(RiverBedSimaChoices, MissingResultsAreNamed)
{
    // Uses its own empty folder instead of the fixture, whose SetUp would supply both results.
    TempFolder site;
    RiverBedSimaChoice profile;
    profile.items[4] = true;
    EXPECT_EQ(makeRiverBedSima(site.path(), "", profile).missing, "河川縦断");
    RiverBedSimaChoice sections;
    sections.sections = RiverSectionForm::Profiles;
    EXPECT_EQ(makeRiverBedSima(site.path(), "", sections).missing, "河川横断");
    EXPECT_TRUE(RiverBedSimaChoice{}.empty());
    EXPECT_FALSE(sections.empty());
}

}  // namespace
}  // namespace zv::river
