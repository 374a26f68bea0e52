// The line files of a land readjustment project: the blocks a route is written as, the
// kinds and their file names, and the lookup of a file written by another tool.
#include "FaultInjection.h"
#include "parcel/LineFiles.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/RuntimeError.h"

#include <chrono>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>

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
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::InvalidCall);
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

ino_t lineFileInode(const std::filesystem::path& file)
{
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
}

// The blocks of a line file that read through to their end line, and whether the file
// ends right after one.
std::pair<int, bool> endedLineBlocks(const std::filesystem::path& folder, int kind)
{
    auto reader = openLineFile(folder, kind);
    ParcelRecord r;
    int ended = 0;
    while (reader.next(r))
        ended += r.tag == "D99";
    const std::string bytes = testing_support::fileBytes(*findLineFile(folder, kind));
    return {ended, bytes.size() >= 6 && bytes.compare(bytes.size() - 6, 6, "D99,\r\n") == 0};
}

TEST(LineFilesTest, AnAppendWritesOnlyItsBlockInPlace)
{
    TempFolder folder;
    appendLineRoute(folder.path(), 12, 1, {{"1", "A"}, {"2", "B"}});
    const auto file = *findLineFile(folder.path(), 12);
    const ino_t inode = lineFileInode(file);
    // A folder the user may not change holds a file that may be written: only the file
    // is touched, so the route goes in.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const int inReadOnlyFolder =
        testing_support::errorNumberBoundByModes([&] { appendLineRoute(folder.path(), 12, 2, {{"3", "C"}, {"4", "D"}}); });
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(inReadOnlyFolder, 0);
    EXPECT_EQ(lineFileInode(file), inode);
    EXPECT_EQ(endedLineBlocks(folder.path(), 12), std::make_pair(2, true));

    // A file that may not be written is refused and stays as it was.
    const std::string before = testing_support::fileBytes(file);
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    EXPECT_EQ(testing_support::errorNumberBoundByModes([&] { appendLineRoute(folder.path(), 12, 3, {{"5", "E"}, {"6", "F"}}); }),
              text::err::PathFileAccess);
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(testing_support::fileBytes(file), before);
}

TEST(LineFilesTest, AFullDiskOrAKillLeavesWholeRoutesOnly)
{
    TempFolder folder;
    appendLineRoute(folder.path(), 13, 1, {{"1", "A"}, {"2", "B"}});
    const auto file = *findLineFile(folder.path(), 13);
    const std::string before = testing_support::fileBytes(file);
    {
        // Room for part of the next block only.
        testing_support::FileSizeLimit full(before.size() + 40);
        EXPECT_EQ(testing_support::errorNumberOf([&] { appendLineRoute(folder.path(), 13, 2, {{"3", "C"}, {"4", "D"}}); }),
                  text::err::DiskFull);
    }
    EXPECT_EQ(testing_support::fileBytes(file), before);
    {
        // Nor is a new file left behind, empty, when its first block does not fit.
        testing_support::FileSizeLimit full(20);
        EXPECT_EQ(testing_support::errorNumberOf([&] { appendLineRoute(folder.path(), 14, 1, {{"3", "C"}, {"4", "D"}}); }),
                  text::err::DiskFull);
    }
    EXPECT_FALSE(findLineFile(folder.path(), 14).has_value());

    // Thousands of routes added one after another, killed at random moments.
    const auto many = [&] {
        for (int n = 2; n <= 3000; ++n)
            appendLineRoute(folder.path(), 13, n, {{"3", "境界点"}, {"4", "D"}, {std::to_string(n), "E"}});
    };
    const auto whole = testing_support::durationOf(many);
    EXPECT_EQ(endedLineBlocks(folder.path(), 13), std::make_pair(3000, true));
    std::mt19937 random(5);
    for (int trial = 0; trial < 6; ++trial) {
        testing_support::putBytes(file, before);
        testing_support::killedPartWay(
            many, std::chrono::microseconds(std::uniform_int_distribution<long>(0, whole.count())(random)));
        const auto [blocks, endsWhole] = endedLineBlocks(folder.path(), 13);
        EXPECT_TRUE(endsWhole) << "trial " << trial << " after " << blocks << " blocks";
    }
}

// A route killed while its block crossed a page of the file is left cut: the next reader
// reads the earlier routes whole (not refused at the cut line), and the next route goes
// in whole after them.
TEST(LineFilesTest, ARouteCutByAKillIsTakenOffBeforeTheFileIsReadOrAddedTo)
{
    TempFolder folder;
    std::vector<BoundaryPoint> points;
    for (int n = 1; n <= 120; ++n)
        points.push_back({std::to_string(n), "境界点"});
    for (int n = 1; n <= 2; ++n)
        appendLineRoute(folder.path(), 13, n, points);
    const auto file = *findLineFile(folder.path(), 13);
    const std::string before = testing_support::fileBytes(file);
    ASSERT_TRUE(testing_support::killedInsideAppend([&] { appendLineRoute(folder.path(), 13, 3, points); },
                                                    4096 - before.size() % 4096 + 7));
    ASSERT_GT(testing_support::fileBytes(file).size(), before.size());
    EXPECT_EQ(endedLineBlocks(folder.path(), 13), std::make_pair(2, true));
    EXPECT_EQ(testing_support::fileBytes(file), before);
    appendLineRoute(folder.path(), 13, 3, {{"3", "C"}, {"4", "D"}});
    EXPECT_EQ(endedLineBlocks(folder.path(), 13), std::make_pair(3, true));
}

}  // namespace
}  // namespace zv::parcel
