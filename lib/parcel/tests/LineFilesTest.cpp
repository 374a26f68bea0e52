// The line files of a land readjustment project: the blocks a route is written as, the
// kinds and their file names, and the lookup of a file written by another tool.
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "TestFiles.h"
#include "parcel/LineFiles.h"
#include "text/Cp932.h"
#include "text/RuntimeError.h"

namespace zv::parcel {
namespace {

using testing_support::TempFolder;

TEST(LineFilesTest, RoutesAreAppendedAsNumberedBlocks)
{
    TempFolder folder;
    appendLineRoute(folder.path(), 11, 1, {{"    3", "A"}, {"    7", "B"}});
    appendLineRoute(folder.path(), 11, 2, {{"12", "境界点十番目の点名"}, {"30000", "ＢＰ"}});
    EXPECT_EQ(text::fromCp932(testing_support::fileBytes(folder / "L_TikukaiKessenData.dat")),
              "D00,    1,1              ,2,\r\n"
              "B01,    3,A              ,\r\n"
              "B01,    7,B              ,\r\n"
              "D99,\r\n"
              // A name of double-width characters keeps all of them: the field is 15
              // characters wide, whatever their width.
              "D00,    2,2              ,2,\r\n"
              "B01,   12,境界点十番目の点名      ,\r\n"
              "B01,30000,ＢＰ             ,\r\n"
              "D99,\r\n");
}

TEST(LineFilesTest, OnePointIsNoLineAndNothingIsWritten)
{
    TempFolder folder;
    try {
        appendLineRoute(folder.path(), 12, 1, {{"3", "A"}});
        FAIL() << "a route of one point was written";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), err::InvalidCall);
    }
    EXPECT_FALSE(findLineFile(folder.path(), 12).has_value());
}

TEST(LineFilesTest, EachKindHasItsFileFoundInAnyCase)
{
    TempFolder folder;
    const struct {
        int kind;
        const char* name;
        const char* file;
    } kinds[] = {{11, "地区界", "L_TikukaiKessenData.dat"},
                 {12, "中心線", "L_TyuusinKessenData.dat"},
                 {13, "街区線", "L_GaikuKessenData.dat"},
                 {14, "画地線", "L_KakutiKessenData.dat"}};
    for (const auto& k : kinds) {
        EXPECT_STREQ(lineKindName(k.kind), k.name);
        EXPECT_STREQ(lineFileName(k.kind), k.file);
    }
    EXPECT_EQ(lineFileName(10), nullptr);
    EXPECT_EQ(lineFileName(15), nullptr);
    // Another tool spelled the parcel-line file in lower case: it is the same file, and a
    // route is added to it rather than to a twin.
    testing_support::putBytes(folder / "l_kakutikessendata.dat", "D00,    1,1              ,2,\r\nB01,    1,P1             ,\r\n"
                                                                 "B01,    2,P2             ,\r\nD99,\r\n");
    ASSERT_TRUE(findLineFile(folder.path(), 14).has_value());
    EXPECT_EQ(findLineFile(folder.path(), 14)->filename(), "l_kakutikessendata.dat");
    appendLineRoute(folder.path(), 14, 1, {{"3", "P3"}, {"4", "P4"}});
    auto reader = openLineFile(folder.path(), 14);
    ParcelRecord r;
    int blocks = 0;
    while (reader.next(r))
        blocks += r.tag == "D00";
    EXPECT_EQ(blocks, 2);
    EXPECT_FALSE(std::filesystem::exists(folder / "L_KakutiKessenData.dat"));
}

}  // namespace
}  // namespace zv::parcel
