/*
 * Checks the helpers that tidy, delete and list the files of a site, with real files in the
 * fixture's site folder. Text files are judged by their lines, whichever line ends they use, and
 * absent files are an error for one helper and a plain "nothing" for another. The point list tests
 * build a small point file first and read its last number from the header, which decides how many
 * records are listed.
 */
#include "site/bas_GenbaKanri.h"
#include "site/bas_TrvAllList3.h"
#include "site/sub_FileAppend.h"
#include "site/sub_FileNot_Kill.h"
#include "site/sub_FileTyusyutu.h"
#include "site/TrvFile.h"
#include "SiteFilesFixture.h"
#include "text/Files.h"
#include "text/RuntimeError.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <unistd.h>

namespace zv::site {
namespace {

using site::testing::SiteFilesTest;

using SiteFileHelpersTest = SiteFilesTest;

TEST_F(SiteFileHelpersTest, FileNotKillDeletesFilesOfFewerThanFourLines)
{
    struct Case {
        std::string content;
        bool kept;
    };
    // A last line without a line end still counts, so "a, b, c" is three lines and goes, while "a,
    // b, c, d" is four and stays. A bare LF ends a line as well.
    const std::vector<Case> cases = {
        {"", false},
        {"a\r\nb\r\nc\r\n", false},
        {"a\r\nb\r\nc", false},
        {"a\r\nb\r\nc\r\nd\r\n", true},
        {"a\r\nb\r\nc\r\nd", true},
        {"a\nb\nc\nd\ne\nf\n", true},
    };
    for (const auto& c : cases) {
        writeBytes(siteFolder() / "Data.dat", c.content);
        sub_FileNot_Kill::FileNot_Kill("Data.dat");
        EXPECT_EQ(std::filesystem::exists(siteFolder() / "Data.dat"), c.kept) << c.content;
    }
}

TEST_F(SiteFileHelpersTest, FileNotKillOfAMissingFileIsARunTimeError)
{
    try {
        sub_FileNot_Kill::FileNot_Kill("None.dat");
        FAIL();
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::FileNotFound);
    }
}

// A read-only result book goes in any spelling; one that will not go (a folder the user
// may not change) stays as it was, its read-only mark with it.
TEST_F(SiteFileHelpersTest, RemoveSiteFileKeepsTheMarkOfABookThatWillNotGo)
{
    struct Case {
        const char* onDisk;
        bool deleteFails;
    };
    for (const Case c : {Case{"Seika.txt", true}, Case{"SEIKA.TXT", true}, Case{"Seika.txt", false}, Case{"seika.TXT", false}}) {
        SCOPED_TRACE(c.onDisk);
        const auto book = siteFolder() / c.onDisk;
        writeBytes(book, "report");
        text::setReadOnly(book, true);
        // Taken after the read-only mark is set, so the later comparison shows whether the mark
        // was put back when the delete failed.
        const auto mode = std::filesystem::status(book).permissions();
        // Replaces the system call with one that fails as for a folder the user may not change, so
        // the refusal does not depend on the rights of the account running the tests.
        if (c.deleteFails)
            text::detail::unlinkFile = +[](const char*) {
                errno = EACCES;
                return -1;
            };
        bas_GenbaKanri::RemoveSiteFile("Seika.txt");
        // Restored before the ASSERT below, which leaves the function when it fails and would
        // otherwise pass the failing delete on to later tests.
        text::detail::unlinkFile = ::unlink;
        ASSERT_EQ(std::filesystem::exists(book), c.deleteFails);
        if (c.deleteFails) {
            EXPECT_EQ(std::filesystem::status(book).permissions(), mode);
            EXPECT_EQ(readBytes(book), "report");
            // The next case uses another spelling of the same name, so the book that was kept must
            // not remain beside it.
            std::filesystem::remove(book);
        }
    }
}

TEST_F(SiteFileHelpersTest, FileAppendEndsEveryLineWithCrLf)
{
    struct Case {
        std::string content, result;
        int32_t lines;
    };
    // CR, LF and CR LF each end a line and an empty line counts: "a\rb\nc\r\n\r\nd" is a, b, c, an
    // empty line and d, five in all. A last line without an end gets one.
    const std::vector<Case> cases = {
        {"", "", 0},
        {"D00,1\r\nB01,2\r\n", "D00,1\r\nB01,2\r\n", 2},
        {"D00,1\r\nB01,2", "D00,1\r\nB01,2\r\n", 2},
        {"a\rb\nc\r\n\r\nd", "a\r\nb\r\nc\r\n\r\nd\r\n", 5},
        {"\x8A\xBF\r\n", "\x8A\xBF\r\n", 1},   // CP932 bytes pass unchanged
    };
    for (const auto& c : cases) {
        writeBytes(siteFolder() / "Parcelmaker.dat", c.content);
        EXPECT_EQ(sub_FileAppend::FileAppend("Parcelmaker.dat"), c.lines) << c.content;
        EXPECT_EQ(readBytes(siteFolder() / "Parcelmaker.dat"), c.result) << c.content;
    }
    EXPECT_FALSE(std::filesystem::exists(siteFolder() / "a.txt"));
}

TEST_F(SiteFileHelpersTest, FileAppendOfAMissingFileGivesNothing)
{
    // Nothing is returned for a missing file, not 0, which is the count for an empty one; the call
    // must not create the file either.
    EXPECT_EQ(sub_FileAppend::FileAppend("None.dat"), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(siteFolder() / "None.dat"));
}

TEST(FileTyusyutuTest, TakesTheNameAfterTheLastSeparator)
{
    struct Case {
        std::string path, before, after;
    };
    const std::string longTail(120, 'x');
    // The name is left as it was when the path has no separator or the part after the last one is
    // too long: 99 characters are taken, 120 are not. A path ending in a separator does replace
    // it, with an empty name.
    const std::vector<Case> cases = {
        {"/home/u/a/b.txt", "old", "b.txt"},
        {"C:\\a\\b.txt", "old", "b.txt"},
        {"/home/u/", "old", ""},
        {"b.txt", "old", "old"},
        {"/a/観測データ.dat", "old", "観測データ.dat"},
        {"/a/" + longTail, "old", "old"},
        {"/a/" + std::string(99, 'y'), "old", std::string(99, 'y')},
    };
    for (const auto& c : cases) {
        std::string name = c.before;
        sub_FileTyusyutu::FileTyusyutu(c.path, name);
        EXPECT_EQ(name, c.after) << c.path;
    }
}

class TrvListTest : public SiteFilesTest {
protected:
    void SetUp() override
    {
        SiteFilesTest::SetUp();
        // The capacity in gs() and that of the file must agree, as openCurrent() is given none by
        // its caller.
        gs().Trvmax = 10;
        initialiseTrvFile(siteFolder() / "Trvxyz.sav", 10);
    }
};

TEST_F(TrvListTest, ListsEverySlotUpToTheLastNumber)
{
    {
        // The file object ends with this block, so its writes are finished before readTrvList
        // opens the file.
        TrvFile trv = TrvFile::openCurrent();
        trv.write(1, TrvRecord{1, "KP1", 1234.5, -567.891, 12.3456, 1});
        trv.write(2, TrvRecord{2, "境界点一二三四五六", 1234567.891, 0.0, -1.5, 0});
        trv.write(4, TrvRecord{4, "T4", 0, 0, 0, 11});
        trv.write(5, TrvRecord{5, "T5", 0, 0, 0, 10});
        trv.setLastNo(5);
    }
    std::vector<int32_t> progress;
    const auto list = bas_TrvAllList3::readTrvList([&](int32_t n) { progress.push_back(n); });
    EXPECT_EQ(list.lastNo, 5);
    // The last number is left in the shared state as well as returned.
    EXPECT_EQ(gs().TrvLastNo, 5);
    ASSERT_EQ(list.lines.size(), 5u);
    EXPECT_EQ(list.lines[0], "    1|KP1       |   1 234.500|    -567.891|   12.346| 1");
    // Nine full-width characters are cut to five, the ten columns of the name cell. "1 234
    // 567.891" needs 13 columns where the cell has 12, so its last decimal is dropped.
    EXPECT_EQ(list.lines[1], "    2|境界点一二|1 234 567.89|       0.000|   -1.500| 0");
    // An unregistered record below the last number keeps its line, blank and with code 99, so the
    // line for number n is always lines[n - 1].
    EXPECT_EQ(list.lines[2], "    3|          |            |            |         |99");
    EXPECT_EQ(list.lines[3].substr(0, 6), "    4|");
    EXPECT_EQ(list.lines[3].substr(list.lines[3].size() - 3), "|11");
    EXPECT_EQ(progress, (std::vector<int32_t>{1, 2, 3, 4, 5}));
}

TEST_F(TrvListTest, EmptyHeaderListsNothing)
{
    const auto list = bas_TrvAllList3::readTrvList();
    EXPECT_EQ(list.lastNo, 0);
    EXPECT_TRUE(list.lines.empty());
}

TEST_F(TrvListTest, HeaderBeyondTheCapacityIsARunTimeError)
{
    std::string bytes = readBytes(siteFolder() / "Trvxyz.sav");
    const int32_t last = 10;
    // Records are 45 bytes long and the header is the last of the ten, at byte 9 * 45 = 405, its
    // first four bytes being the last number. A last number of 10 would make the header itself a
    // point, so it is refused.
    std::memcpy(bytes.data() + 9 * 45, &last, 4);
    writeBytes(siteFolder() / "Trvxyz.sav", bytes);
    try {
        bas_TrvAllList3::readTrvList();
        FAIL();
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), BadRecordNumber);
    }
}

}  // namespace
}  // namespace zv::site
