// The comma-record field books of the route and cross-section surveys: every "F" line is
// one shot, however the file goes on after it.
#include "fieldbook/ProfileFieldBook.h"
#include "fieldbook/SectionFieldBook.h"

#include <gtest/gtest.h>
#include <string>

namespace zv::fieldbook {
namespace {

// A station, one shot, then what a file from another tool may hold after its last record.
std::string commaBookEndingWith(const std::string& tail)
{
    return "B,R1,GF-300,123,OBS,20240512,\r\n"
           "D,No.1,0,1.500,\r\n"
           "E,\r\n"
           "F,P1,0,1.500,,90.0000,95.0000,12.345,\r\n" +
           tail;
}

TEST(CommaFieldBookTest, LinesAfterAShotWithoutACompleteFieldAddNoShot)
{
    const char* const tails[] = {"", "\r\n", "\r\n\r\n", "END\r\n", "\n", "END"};
    for (const char* tail : tails) {
        const std::string raw = commaBookEndingWith(tail);

        int sectionShots = 0;
        SectionFieldValues section;
        readSectionComma(raw, section,
                         SectionFieldSink{[](const SectionFieldValues&) {},
                                          [&](const SectionShot& s) {
                                              ++sectionShots;
                                              EXPECT_EQ(s.targetName, "P1");
                                          }});
        EXPECT_EQ(sectionShots, 1) << "cross-section book ending with [" << tail << "]";

        int profileSights = 0;
        ProfileFieldValues profile;
        readProfileComma(raw, profile,
                         ProfileFieldSink{[](const ProfileFieldValues&) {},
                                          [&](const ProfileFieldValues&) { ++profileSights; }});
        EXPECT_EQ(profileSights, 1) << "route book ending with [" << tail << "]";
    }
}

}  // namespace
}  // namespace zv::fieldbook
