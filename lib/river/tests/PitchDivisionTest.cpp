// Pitch division of the river section results.
#include "river/bas_RivsectionPitch.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::river {
namespace {

namespace pitch = bas_RivsectionPitch;
using Lines = std::vector<std::string>;

std::vector<SectionPointLine> section(const std::vector<SectionPointLine>& points)
{
    std::vector<SectionPointLine> all = points;
    all.push_back({"99", 0, 0, 0});
    return all;
}

// The distances of the new points (code " 0") among the output lines.
std::vector<double> newDistances(const Lines& lines)
{
    std::vector<double> d;
    for (const std::string& l : lines)
        if (l.rfind(" 0,", 0) == 0)
            d.push_back(text::Val(l.substr(3, 10)));
    return d;
}

TEST(PitchDivision, NewPointsOfASection)
{
    const struct {
        const char* what;
        std::vector<SectionPointLine> points;
        double p;
        std::vector<double> added;
    } cases[] = {
        // 10 is an existing point and is not repeated.
        {"0, 10, 25", {{"2", 0, 5}, {"2", 10, 6}, {"2", 25, 7}}, 10, {20}},
        // The stepping skips the distance 0.
        {"-15 to 5", {{"2", -15, 5}, {"2", 5, 7}}, 10, {-10}},
        // 0 as the segment's first position is kept.
        {"-5 to 5", {{"2", -5, 5}, {"2", 5, 7}}, 10, {0}},
        {"-10 to 15", {{"2", -10, 5}, {"2", 15, 7}}, 10, {0, 10}},
        {"pitch 1", {{"2", 0.5, 5}, {"2", 3, 7}}, 1, {1, 2}},
        {"vertical step", {{"2", 10, 5}, {"2", 10, 7}, {"2", 10, 9}}, 5, {}},
        {"running back", {{"2", 30, 5}, {"2", 12, 7}}, 5, {}},
        // Nothing is interpolated from -25 towards the "99" line, which is no ground point.
        {"ends left of 0", {{"2", -35, 5}, {"2", -25, 7}}, 10, {-30}},
        {"no points", {}, 10, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(newDistances(pitch::PitchStation(section(c.points), c.p)), c.added) << c.what;
}

TEST(PitchDivision, PileLineIsCopiedAndTheSegmentRunsFromItsGroundPoint)
{
    const Lines out = pitch::PitchStation(section({{"2", 30, 10}, {"1", 30, 10.5}, {"2", 45, 13}}), 10);
    EXPECT_EQ(out, (Lines{" 2,    30.000,    10.000", " 1,    30.000,    10.500", " 0,    40.000,    12.000",
                          " 2,    45.000,    13.000", "99,          ,          "}));
    // A pile line ends no segment: the points up to its ground point come from the ground.
    const Lines before = pitch::PitchStation(section({{"2", 0, 10}, {"2", 30, 13}, {"18", 30, 13.2}}), 10);
    EXPECT_EQ(newDistances(before), (std::vector<double>{10, 20}));
    EXPECT_EQ(before[2], " 0,    20.000,    12.000");
    // A pile line opening a section has no ground point before it and adds nothing.
    const Lines first = pitch::PitchStation(section({{"12", 0, 1}, {"2", 30, 13}}), 10);
    EXPECT_EQ(newDistances(first), (std::vector<double>{}));
}

TEST(PitchDivision, TypedPitchIsHeldBetweenOneAndAHundred)
{
    EXPECT_EQ(pitch::LimitPitch(0.5), 1.0);
    EXPECT_EQ(pitch::LimitPitch(250), 100.0);
    EXPECT_EQ(pitch::LimitPitch(12.5), 12.5);
    EXPECT_EQ(pitch::LimitPitch(-3), 1.0);
}

class PitchFile : public testing_support::TempFolderTest {};

TEST_F(PitchFile, CopiesEveryLineAndAddsThePoints)
{
    writeLines("RivsectionKekka.sav", {"一級河川　多摩川", "No.1         ,     0.000,   10.000,    9.000,    0.000,2026.04.01",
                                       " 2,          ,          ", " 2,    10.000,     8.000", " 1,    10.000,    10.500",
                                       " 2,    25.000,    11.000", "99,          ,          ",
                                       "多摩川第一号 ,   100.000,   10.000,    9.000,    0.000,2026.04.02",
                                       "99,          ,          ", ",,,,,,,,,** END **"});
    pitch::RivsectionPitch(folder(), 10);
    EXPECT_EQ(text::readLines(folder() / "RivsectionKekkaPitch.sav"),
              (Lines{"一級河川　多摩川", "No.1         ,     0.000,   10.000,    9.000,    0.000,2026.04.01",
                     " 2,     0.000,     0.000", " 2,    10.000,     8.000", " 1,    10.000,    10.500",
                     " 0,    20.000,    10.000", " 2,    25.000,    11.000", "99,          ,          ",
                     "多摩川第一   ,   100.000,   10.000,    9.000,    0.000,2026.04.02", "99,          ,          ",
                     ",,,,,,,,,** END **"}));
}

TEST_F(PitchFile, UnreadableLineIsNamedAndTheOldFileStays)
{
    writeLines("RivsectionKekkaPitch.sav", {"old"});
    writeLines("RivsectionKekka.sav", {"川", "No.1,0,10,9,0,2026.04.01", " 2,abc,8", "99,          ,", ",,,,,,,,,** END **"});
    try {
        pitch::RivsectionPitch(folder(), 10);
        FAIL() << "no error";
    } catch (const text::RuntimeError& e) {
        EXPECT_NE(std::string(e.what()).find("3 行目"), std::string::npos) << e.what();
    }
    EXPECT_EQ(text::readLines(folder() / "RivsectionKekkaPitch.sav"), Lines{"old"});
    // A distance too far out to count in pitches is refused, not written point by point.
    writeLines("RivsectionKekka.sav", {"川", "No.1,0,10,9,0,2026.04.01", " 2,0,8", " 2,1e9,8", "99,          ,",
                                       ",,,,,,,,,** END **"});
    EXPECT_EQ(testing_support::errorNumberOf([&] { pitch::RivsectionPitch(folder(), 1); }), text::err::Overflow);
}

}  // namespace
}  // namespace zv::river
