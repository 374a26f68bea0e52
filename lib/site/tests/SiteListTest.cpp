/*
 * Checks how sites become lines of the site list, how the views sort those lines and how a root
 * folder is scanned into a list. The line and name tests work on plain values, and the view tests
 * fill a SiteList in memory through addSite and let ShowSiteList order it. The scan tests write
 * real folders below gs().GenbaRoot with makeSite, may then damage them, and compare what
 * scanSiteRoot returns. Since a scan sees the disk as it stands, the folders must be finished
 * before it runs.
 */
#include "site/bas_GenbaGlobal.h"
#include "site/GenbaKanriFile.h"
#include "site/SiteList.h"
#include "site/sub_GenbaDir.h"
#include "site/TrvFile.h"
#include "SiteFilesFixture.h"
#include "text/Cp932.h"

#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace zv::site {
namespace {

// Trvmax is fixed at 1000 and TrvLastNo keeps its default, so tests that need other numbers set
// them on the result.
SiteEntry entry(const std::string& name, int system, const std::string& date, const std::string& admin = "")
{
    SiteEntry site;
    site.name = name;
    site.AreaNo = system;
    site.CreationDate = date;
    site.Administrator = admin;
    site.Trvmax = 1000;
    return site;
}

TEST(SiteLine, FollowsTheColumnsOfTheSiteManager)
{
    SiteEntry site = entry("Site1", 8, "2005/04/01", "山田");
    site.Remarks = "備考";
    site.TrvLastNo = 12;
    // Widths count columns, a full-width character taking two: 備考 fills 4 of the 26 for remarks,
    // leaving 22 spaces. The last number is right-aligned in 5, the capacity left-aligned in 5,
    // and the date loses its century.
    EXPECT_EQ(siteLine(site), "Site1           | 8|備考" + std::string(22, ' ') + "|   12 / 1000 |山田  |05/04/01");

    site.name = "現場名が八文字超え";        // 18 columns: cut to 16
    site.AreaNo = 12;
    site.Trvmax = 123456;                   // cut to its first 5 characters
    site.TrvLastNo = 99998;
    site.Administrator = "あいうえ";         // 8 columns: cut to 6
    EXPECT_EQ(siteLine(site), "現場名が八文字超|12|備考" + std::string(22, ' ') + "|99998 / 12345|あいう|05/04/01");
}

// The name ends at the first bar, which must itself be among the first twenty characters: after 19
// letters it is the 20th and counts, after 20 letters it is the 21st and does not. Padding is
// trimmed from a picked name, and a failed pick leaves the caller's string as it was.
TEST(SiteLine, NameIsTakenFromTheFirstTwentyCharacters)
{
    struct Case {
        std::string line;
        bool picked;
        std::string name;
    };
    const std::vector<Case> cases = {
        {"Site1           | 8|x", true, "Site1"},
        {"現場名が八文字超|12|x", true, "現場名が八文字超"},
        {std::string(20, 'a') + "|", false, "kept"},
        {std::string(19, 'a') + "|", true, std::string(19, 'a')},
        {"", false, "kept"},
    };
    for (const auto& c : cases) {
        std::string name = "kept";
        EXPECT_EQ(pickSiteName(c.line, name), c.picked) << c.line;
        EXPECT_EQ(name, c.name) << c.line;
    }
}

TEST(SiteLine, DateKeyTakesYearMonthAndDay)
{
    // The key is characters 1-4, a point, then characters 6-7 and 9-10. Because the positions are
    // fixed, a date without leading zeros gives a different key.
    EXPECT_EQ(siteDateKey("2005/04/01"), "2005.0401");
    EXPECT_EQ(siteDateKey("2005/4/1"), "2005.4/");   // characters 9-10 lie past the end
    EXPECT_EQ(siteDateKey(""), ".");
}

// The five sites are chosen for their ties: a and c agree in all sort keys, b and d share a
// system, b and e an administrator, and a, c and d a date. The date of e is no date at all.
class SiteViews : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Listing order: a b c d e.
        addSite(list, entry("a", 8, "2005/04/01", "山田"));
        addSite(list, entry("b", 2, "2010/01/01", "佐藤"));
        addSite(list, entry("c", 8, "2005/04/01", "山田"));
        addSite(list, entry("d", 2, "2005/04/01", "鈴木"));
        addSite(list, entry("e", 9, "bad", "佐藤"));
    }
    std::string names(const bas_GenbaGlobal::ViewFill& view)
    {
        // One character is enough to identify a line because each site in these tests has a
        // one-letter ASCII name.
        std::string s;
        for (const auto& line : view.lines)
            s += line.substr(0, 1);
        return s;
    }
    SiteList list;
};

TEST_F(SiteViews, EachViewHasItsOrderAndEqualKeysKeepTheListingOrder)
{
    struct Case {
        int view, order;
        int list;
        const char* names;
        const char* viewName;
    };
    // In view 2, order 2 turns the groups round but keeps ties in listing order: systems 9, 8, 2
    // give e, ac, bd. In view 3 the administrators stand in order of first appearance, and order 2
    // is the exact reverse, ties included. In view 4 the unreadable date of e ranks as the oldest.
    // Only the name view uses lists 1 and 3.
    const std::vector<Case> cases = {
        {1, 1, 1, "abcde", "名前(現場)順"},
        {1, 2, 3, "edcba", "名前(現場)順"},
        {2, 1, 2, "bdace", "座標系順"},
        {2, 2, 2, "eacbd", "座標系順"},
        {3, 1, 2, "acbed", "管理者別"},
        {3, 2, 2, "debca", "管理者別"},
        {4, 1, 2, "bacde", "新しい日付順"},
        {4, 2, 2, "eacdb", "古い日付順"},
    };
    for (const auto& c : cases) {
        list.SiteView = c.view;
        // All four orders are set together so that a case need not say which one its view reads.
        list.NameOrder = list.SystemOrder = list.AdminOrder = list.DateOrder = c.order;
        const auto view = bas_GenbaGlobal::ShowSiteList(list);
        EXPECT_EQ(view.list, c.list) << c.view << "/" << c.order;
        EXPECT_EQ(names(view), c.names) << c.view << "/" << c.order;
        EXPECT_EQ(bas_GenbaGlobal::viewName(list), c.viewName);
    }
    list.SiteView = 0;
    EXPECT_EQ(bas_GenbaGlobal::ShowSiteList(list).list, 0);
}

// In the shared fixture the listing is already in name order, so an unsorted view would pass
// there. Here the listing is b, A, c, which only a real sort turns into Abc.
TEST_F(SiteViews, NameViewSortsByTheLineTextNotByTheListing)
{
    SiteList other;
    addSite(other, entry("b", 1, "2005/04/01"));
    addSite(other, entry("A", 1, "2005/04/01"));
    addSite(other, entry("c", 1, "2005/04/01"));
    other.SiteView = 1;
    EXPECT_EQ(names(bas_GenbaGlobal::ShowSiteList(other)), "Abc");
    other.NameOrder = 2;
    EXPECT_EQ(names(bas_GenbaGlobal::ShowSiteList(other)), "cAb");
}

class SiteScanTest : public site::testing::SiteFilesTest {
protected:
    void SetUp() override
    {
        SiteFilesTest::SetUp();
        // The base fixture's own site folder is removed so that the counts below come from
        // makeSite alone.
        std::filesystem::remove_all(siteFolder());
    }
    // Writes the two files a complete site has, the identity file and the point file, both with
    // the same capacity. A nonzero lastNo must be below the capacity, or setLastNo throws.
    void makeSite(const std::string& name, int system, const std::string& date, int32_t capacity = 100,
                  int32_t lastNo = 0)
    {
        const auto folder = std::filesystem::path(gs().GenbaRoot) / name;
        std::filesystem::create_directories(folder);
        GenbaInfo info;
        info.CreationDate = date;
        info.Trvmax = capacity;
        info.AreaNo = static_cast<int16_t>(system);
        info.WorkName = "W";
        info.Administrator = "山田";
        writeGenbaInfo(folder, info);
        initialiseTrvFile(trvFilePath(folder), capacity);
        // A fresh point file already holds 0 as its last number, so only other values need
        // writing.
        if (lastNo) {
            TrvFile file(trvFilePath(folder), capacity);
            file.setLastNo(lastNo);
        }
    }
};

TEST_F(SiteScanTest, EmptyRootGivesAnEmptyList)
{
    const auto scan = sub_GenbaDir::scanSiteRoot(gs().GenbaRoot);
    EXPECT_TRUE(scan.ok);
    EXPECT_EQ(scan.list.SiteCount, 0);
}

TEST_F(SiteScanTest, ListsFoldersInNameOrderSkippingFilesAndHiddenFoldersAndReadsTheLastPointNumber)
{
    // Made in reverse of the expected order, so that A coming first is the work of the scan.
    makeSite("b", 2, "2010/01/01", 100, 42);
    makeSite("A", 8, "2005/04/01");
    writeText(std::filesystem::path(gs().GenbaRoot) / "note.txt", "x");
    // Hidden folders (a removable drive's trash) are not sites and do not fail the scan.
    std::filesystem::create_directories(std::filesystem::path(gs().GenbaRoot) / ".Trash-1000" / "files");
    const auto scan = sub_GenbaDir::scanSiteRoot(gs().GenbaRoot);
    ASSERT_TRUE(scan.ok);
    ASSERT_EQ(scan.list.SiteCount, 2);
    EXPECT_EQ(scan.list.SiteLines[0].substr(0, 2), "A ");
    EXPECT_EQ(scan.list.SiteLines[1],
              "b               | 2|" + std::string(26, ' ') + "|   42 / 100  |山田  |10/01/01");
    // The vectors of the list run in parallel: index 1 is site b in each of them, index 0 is site
    // A.
    EXPECT_EQ(scan.list.SiteDateKeys[1], "2010.0101");
    EXPECT_EQ(scan.list.SiteSystems[0], 8);
    // The administrator is kept padded to its 6 columns, just as it stands in the line.
    EXPECT_EQ(scan.list.SiteAdmins[0], "山田  ");
}

// One folder that is no site (made by hand, or left by a failure) is listed with the
// reason and cannot be chosen; the sites around it stay listed.
TEST_F(SiteScanTest, FoldersThatCannotBeSitesAreListedAsNotChoosableAndTheOthersStay)
{
    const std::filesystem::path root(gs().GenbaRoot);
    makeSite("a", 8, "2005/04/01");
    std::filesystem::create_directories(root / "b_plain");                 // no identity file
    makeSite("c", 8, "2005/04/01");
    writeText(root / "c" / "GenbaKanri.sav", "\"2005/04/01\"\r\n");        // short identity file
    makeSite("x\ny", 8, "2005/04/01");                                     // the current-site file would cut it
    makeSite("a😀", 8, "2005/04/01");                                       // CP932 has no such character
    makeSite(" lead", 8, "2005/04/01");                                     // readers trim the name
    const auto scan = sub_GenbaDir::scanSiteRoot(gs().GenbaRoot);
    ASSERT_TRUE(scan.ok);
    ASSERT_EQ(scan.list.SiteCount, 6);
    // Looking sites up by folder name leaves the order of these unusual names out of the test.
    std::map<std::string, std::pair<bool, std::string>> listed;
    for (int i = 0; i < scan.list.SiteCount; ++i)
        listed[scan.list.SiteFolders[i]] = {scan.list.SiteChoosable[i], scan.list.SiteLines[i]};
    EXPECT_TRUE(listed["a"].first);
    EXPECT_EQ(listed["b_plain"], std::make_pair(false, "b_plain         |" + std::string(DamagedSiteNote)));
    EXPECT_EQ(listed["c"], std::make_pair(false, "c               |" + std::string(DamagedSiteNote)));
    // The line shows a question mark for the line break, while SiteFolders keeps the real name,
    // which is why the lookup still uses it.
    EXPECT_EQ(listed["x\ny"], std::make_pair(false, "x?y             |" + std::string(BadSiteNameNote)));
    EXPECT_FALSE(listed["a😀"].first);
    EXPECT_FALSE(listed[" lead"].first);

    // The explanation of a failed scan still names the folder it stopped at.
    const auto lines = bas_GenbaGlobal::scanErrorLines("b_plain");
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[1], " ディレクトリ エラー");
    EXPECT_EQ(lines[5], "・現場名：「 b_plain 」の現場管理File");
    EXPECT_EQ(lines[6], "                            「GenbaKanri.sav」が無い又は内容がおかしい。");
    EXPECT_EQ(lines[9], "・その他。");
}

TEST(SiteName, OnlyNamesTheCurrentSiteFileCarriesBackWholeCanBeChosen)
{
    // The 17 letters pass although a list line shows only 16 columns: the display width does not
    // limit the name.
    for (const std::string name : {"現場A", "ABCDEFGHIJKLMNOPQ", "a b", "ｶﾅ", "a,b"})
        EXPECT_TRUE(canCarrySiteName(name)) << name;
    for (const std::string name : {"", ".", "..", "x\ny", "x\ry", "x\ty", "a😀", "a\"b", "a/b", "a\\b", " a", "a "})
        EXPECT_FALSE(canCarrySiteName(name)) << name;
}

TEST_F(SiteScanTest, MoreThanAHundredSitesOrAMissingRootFail)
{
    // Counting from 1000 keeps the numbers at four digits, so name order equals number order. The
    // hundredth site is s1099 and the scan stops at the next, s1100.
    for (int i = 0; i < 101; ++i)
        makeSite("s" + std::to_string(1000 + i), 1, "2005/04/01", 2);
    auto scan = sub_GenbaDir::scanSiteRoot(gs().GenbaRoot);
    EXPECT_FALSE(scan.ok);
    EXPECT_EQ(scan.failedFolder, "s1100");

    scan = sub_GenbaDir::scanSiteRoot((root_ / "missing").string() + "/");
    EXPECT_FALSE(scan.ok);
}

TEST_F(SiteScanTest, MissingPointFileCountsAsNoPointRegistered)
{
    makeSite("a", 8, "2005/04/01", 100, 7);
    // The capacity of 100 still appears in the line because it comes from the identity file; only
    // the last number falls back to 0.
    std::filesystem::remove(std::filesystem::path(gs().GenbaRoot) / "a" / "Trvxyz.sav");
    const auto scan = sub_GenbaDir::scanSiteRoot(gs().GenbaRoot);
    ASSERT_TRUE(scan.ok);
    EXPECT_NE(scan.list.SiteLines[0].find("|    0 / 100  |"), std::string::npos);
}

// A FIFO waits for a writer that never comes and a device never ends: neither may stop
// the site list from appearing.
TEST_F(SiteScanTest, FifoOrDeviceForAPointFileNeitherHangsTheScanNorGivesACount)
{
    const std::filesystem::path root(gs().GenbaRoot);
    makeSite("a", 8, "2005/04/01", 100, 7);
    makeSite("b", 8, "2005/04/01", 100, 7);
    std::filesystem::remove(root / "a" / TrvFileName);
    ASSERT_EQ(::mkfifo((root / "a" / TrvFileName).c_str(), 0644), 0);
    std::filesystem::remove(root / "b" / TrvFileName);
    std::filesystem::create_symlink("/dev/urandom", root / "b" / TrvFileName);

    // The scan runs on its own thread so that a blocked open can be noticed here instead of
    // hanging the test.
    auto scanning = std::async(std::launch::async, [&] { return sub_GenbaDir::scanSiteRoot(gs().GenbaRoot); });
    if (scanning.wait_for(std::chrono::seconds(1)) != std::future_status::ready) {
        // Release the waiting reader so that the test ends and reports.
        const int fd = ::open((root / "a" / TrvFileName).c_str(), O_WRONLY | O_NONBLOCK);
        // Opening the write end lets a blocked reader go on, and closing it gives that reader an
        // end of file. Without this, the destructor of the future would wait for the scan forever
        // once FAIL returns.
        if (fd >= 0)
            ::close(fd);
        FAIL() << "the scan waited on the FIFO";
    }
    const auto scan = scanning.get();
    ASSERT_TRUE(scan.ok);
    ASSERT_EQ(scan.list.SiteCount, 2);
    for (const auto& line : scan.list.SiteLines)
        EXPECT_NE(line.find("|    0 / 100  |"), std::string::npos) << line;
}

TEST_F(SiteScanTest, HeaderBeyondTheCapacityCountsAsNoPointRegistered)
{
    const std::filesystem::path root(gs().GenbaRoot);
    makeSite("a", 8, "2005/04/01", 100, 7);
    auto bytes = readBytes(root / "a" / TrvFileName);
    const int32_t beyond = 16157;
    // The header is the last record, number 100, so it starts after 99 records, and its first four
    // bytes hold the last number. With a capacity of 100 the highest valid value is 99; a larger
    // one is shown as 0, not clipped to 99.
    std::memcpy(bytes.data() + 99 * TrvRecordLength, &beyond, 4);
    writeBytes(root / "a" / TrvFileName, bytes);
    const auto scan = sub_GenbaDir::scanSiteRoot(gs().GenbaRoot);
    ASSERT_EQ(scan.list.SiteCount, 1);
    EXPECT_NE(scan.list.SiteLines[0].find("|    0 / 100  |"), std::string::npos) << scan.list.SiteLines[0];
}

}  // namespace
}  // namespace zv::site
