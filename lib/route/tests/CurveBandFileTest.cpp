// The curve band a centreline computation leaves for the profile drawings.
#include "route/CurveBandFile.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>

namespace zv::route {
namespace {

using testing_support::TempFolderTest;

class CurveBandFileTest : public TempFolderTest {};

TEST_F(CurveBandFileTest, EachKindReadsItsOwnValues)
{
    // LF line ends and no last line end, as another tool may leave them.
    testing_support::putBytes(folder() / kCurveBandFile,
                              "2,\"IP.3\",512.25,\"IA=45-30- 5\",-150,40,45,30.5,115.5,77.46,82.16\n"
                              "6,\"IP.4\",900,\"IA=5- 3- 7\",0\n"
                              "1,\"IP.5\",1200.5,\"IA=30- 0- 0\",200,104.72,53.59,7.055");
    const auto band = readCurveBand(folder());
    ASSERT_EQ(band.size(), 3u);
    EXPECT_EQ(band[0].kind, 2);
    EXPECT_EQ(band[0].name, "IP.3");
    EXPECT_EQ(band[0].angleText, "IA=45-30- 5");
    const double clothoid[] = {512.25, -150, 40, 45, 30.5, 115.5, 77.46, 82.16};
    const double read[] = {band[0].chainage, band[0].R, band[0].L1, band[0].L2, band[0].Lc, band[0].CL, band[0].A1, band[0].A2};
    for (size_t i = 0; i < std::size(read); ++i)
        EXPECT_EQ(read[i], clothoid[i]) << i;
    EXPECT_EQ(band[1].kind, 6);
    EXPECT_EQ(band[1].chainage, 900);
    EXPECT_EQ(band[2].name, "IP.5");
    EXPECT_EQ(band[2].R, 200);
    EXPECT_EQ(band[2].CL, 104.72);
    EXPECT_EQ(band[2].TL, 53.59);
    EXPECT_EQ(band[2].SL, 7.055);
}

TEST_F(CurveBandFileTest, DamagedFilesAreRefused)
{
    const struct {
        const char* bytes;
        int error;
    } cases[] = {
        {"3,\"IP.1\",10,\"IA=1- 0- 0\",0\r\n", text::err::TypeMismatch},            // no such kind
        {"1,\"IP.1\",10,\"IA=1- 0- 0\",200,104.72\r\n", text::err::TypeMismatch},   // a circle cut short, named by its line
        {"1,\"IP.1\",10,\"IA=1- 0- 0\",200,104.72\r\n6,\"IP.2\",300,\"IA=5- 3- 7\",0\r\n", text::err::TypeMismatch},   // not borrowing from the next
    };
    for (const auto& c : cases) {
        testing_support::putBytes(folder() / kCurveBandFile, c.bytes);
        EXPECT_EQ(testing_support::errorNumberOf([&] { readCurveBand(folder()); }), c.error) << c.bytes;
    }
    std::filesystem::remove(folder() / kCurveBandFile);
    EXPECT_EQ(testing_support::errorNumberOf([&] { readCurveBand(folder()); }), text::err::FileNotFound);
}

}  // namespace
}  // namespace zv::route
