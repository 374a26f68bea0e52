/*
 * Checks how route and river names are stored and read back, with 1 standing for the route files
 * and 2 for the river files. The fixture gives each test an empty folder and points GenbaFolder at
 * it, which is where the bas_RD_RosenMei functions look; the head readers take the folder as an
 * argument. Head readers return an optional name without padding, while the others return it
 * padded to 34 columns, or empty text when there is no file.
 */
#include "corridor/bas_RD_RosenMei.h"
#include "corridor/ResultHeads.h"
#include "site/Globals.h"
#include "TestFiles.h"
#include "text/Cp932.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace zv::corridor {
namespace {

namespace fs = std::filesystem;

class RouteNamesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test name and process number keep parallel runs out of each other's folders.
        folder_ = fs::temp_directory_path() /
                  ("zv_section_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                   std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        site::resetState();
        site::gs().GenbaFolder = folder_.string() + "/";
    }
    void TearDown() override
    {
        std::error_code ec;
        // The overload with an error code does not throw, so a failed cleanup cannot skip the
        // reset below.
        fs::remove_all(folder_, ec);
        site::resetState();
    }
    void write(const std::string& name, const std::string& utf8)
    {
        std::ofstream out(folder_ / name, std::ios::binary);
        out << text::toCp932(utf8);
    }
    std::string bytes(const std::string& name) { return testing_support::fileBytes(folder_ / name); }
    fs::path folder_;
};

std::string pad34(const std::string& s) { return text::padRight(s, 34); }

TEST_F(RouteNamesTest, ResultFileHeadsReadTheFirstItemOrNothing)
{
    // No file gives no value, unlike the present but empty name at the end of this test.
    EXPECT_FALSE(readRoadprofileRouteName(folder_));
    write("RoadprofileKekka.sav", "\"国道１号\",1,2\r\nmore\r\n");
    write("RivsectionKekka.sav", "  多摩川, 3\r\n");
    write("k_jyudankekka.sav", "\"荒川\"\r\n");   // found in any case
    write("RoadsectionKekka.sav", "\"\"\r\n");
    EXPECT_EQ(readRoadprofileRouteName(folder_).value(), "国道１号");
    EXPECT_EQ(readRivsectionRiverName(folder_).value(), "多摩川");
    EXPECT_EQ(river::readRiverProfileName(folder_).value(), "荒川");
    EXPECT_EQ(readRoadsectionRouteName(folder_).value(), "");
}

TEST_F(RouteNamesTest, NameFilesRoundTripAndMissingFilesGiveEmptyText)
{
    EXPECT_EQ(bas_RD_RosenMei::ReadRouteName(1), "");
    EXPECT_EQ(bas_RD_RosenMei::ReadRouteName(2), "");
    // The comma tests the quoting: unquoted, the name would end at it.
    bas_RD_RosenMei::WriteRouteName(1, "県道, 第２号線");
    bas_RD_RosenMei::WriteRouteName(2, "多摩川");
    EXPECT_EQ(bytes("RD_RosenMei.sav"), text::toCp932("\"県道, 第２号線\"\r\n"));
    EXPECT_EQ(bas_RD_RosenMei::ReadRouteName(1), pad34("県道, 第２号線"));
    EXPECT_EQ(bas_RD_RosenMei::ReadRouteName(2), pad34("多摩川"));
}

TEST_F(RouteNamesTest, LongNameIsCutOnAWholeCharacter)
{
    // 路 would need columns 34 and 35, so it is dropped whole and a blank fills column 34.
    bas_RD_RosenMei::WriteRouteName(1, std::string(33, 'A') + "路線");
    EXPECT_EQ(bas_RD_RosenMei::ReadRouteName(1), std::string(33, 'A') + " ");
}

TEST_F(RouteNamesTest, ProfileNameFallsBackToTheSectionFile)
{
    // Files are added step by step: none, then the section file as the fallback, then the profile
    // file, which takes precedence.
    EXPECT_EQ(bas_RD_RosenMei::ReadProfileRouteName(1), "");
    write("RoadsectionKekka.sav", "\"横断の路線\"\r\n");
    EXPECT_EQ(bas_RD_RosenMei::ReadProfileRouteName(1), pad34("横断の路線"));
    write("RoadprofileKekka.sav", "\"縦断の路線\"\r\n");
    EXPECT_EQ(bas_RD_RosenMei::ReadProfileRouteName(1), pad34("縦断の路線"));
    EXPECT_EQ(bas_RD_RosenMei::ReadSectionRouteName(1), pad34("横断の路線"));

    write("RivsectionKekka.sav", "\"多摩川\"\r\n");
    EXPECT_EQ(bas_RD_RosenMei::ReadProfileRouteName(2), pad34("多摩川"));
    EXPECT_EQ(bas_RD_RosenMei::ReadSectionRouteName(2), pad34("多摩川"));
    write("K_JyudanKekka.sav", "\"荒川\"\r\n");
    EXPECT_EQ(bas_RD_RosenMei::ReadProfileRouteName(2), pad34("荒川"));
}

}  // namespace
}  // namespace zv::corridor
