/*
 * Checks that a site's identity file, GenbaKanri.sav, is written in an exact layout and read back
 * item by item, and that damaged content is refused. Position alone tells the items apart, one to
 * a line, so many cases guard against an item sliding into its neighbour's place. writeGenbaInfo
 * and readGenbaInfo work on the fixture's site folder, and the reader's optional count limits how
 * many leading items it needs. Failures arrive as text::RuntimeError, whose number tells a missing
 * file, an unusable path and bad content apart.
 */
#include "HostileFiles.h"
#include "site/GenbaKanriFile.h"
#include "SiteFilesFixture.h"
#include "text/Cp932.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>

namespace zv::site {
namespace {

using site::testing::SiteFilesTest;

using GenbaKanriFileTest = SiteFilesTest;

// A site with its details left blank. The period fields hold blanks at full width, four for a year
// and two for a month or day, not empty texts.
GenbaInfo newSiteWithoutDetails()
{
    GenbaInfo info;
    info.CreationDate = "2024/04/01";
    info.Remarks = "";
    info.Trvmax = 1000;
    info.AreaNo = 8;
    info.WorkName = "測量作業";
    info.Administrator = "山田";
    info.PeriodFromYear = "    ";
    info.PeriodFromMonth = "  ";
    info.PeriodFromDay = "  ";
    info.PeriodToYear = "    ";
    info.PeriodToMonth = "  ";
    info.PeriodToDay = "  ";
    return info;
}

// The layout is 18 lines: texts in quotes, the two numbers bare. Empty items still get a line of
// "", since a skipped line would move the later items up. Blank period fields keep their width in
// the file.
TEST_F(GenbaKanriFileTest, NewSiteWithoutDetailsIsWrittenLineByLine)
{
    writeGenbaInfo(siteFolder(), newSiteWithoutDetails());
    const std::string expected =
        "\"2024/04/01\"\r\n\"\"\r\n1000\r\n8\r\n\"測量作業\"\r\n\"山田\"\r\n"
        "\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"
        "\"    \"\r\n\"  \"\r\n\"  \"\r\n\"    \"\r\n\"  \"\r\n\"  \"\r\n";
    EXPECT_EQ(readBytes(siteFolder() / "GenbaKanri.sav"), text::toCp932(expected));
}

// Padding is lost on reading: the district padded to 24 comes back bare, " 4" becomes "4" and a
// day of two blanks becomes empty. A negative area number survives.
TEST_F(GenbaKanriFileTest, AllItemsReadBackTrimmed)
{
    GenbaInfo info = newSiteWithoutDetails();
    info.Remarks = "備考, 一";                    // a comma inside the quotes stays
    info.District = text::padRight("東地区", 24);
    info.Purpose = text::padRight("基準点測量", 34);
    info.PlanningBody = "市";
    info.WorkingBody = "測量社";
    info.CrewChief = "主任";
    info.ChiefEngineer = "技師";
    info.PeriodFromYear = "2005";
    info.PeriodFromMonth = " 4";
    info.PeriodToDay = "30";
    info.AreaNo = -1;
    writeGenbaInfo(siteFolder(), info);

    const GenbaInfo back = readGenbaInfo(siteFolder());
    EXPECT_EQ(back.CreationDate, "2024/04/01");
    EXPECT_EQ(back.Remarks, "備考, 一");
    EXPECT_EQ(back.Trvmax, 1000);
    EXPECT_EQ(back.AreaNo, -1);
    EXPECT_EQ(back.WorkName, "測量作業");
    EXPECT_EQ(back.Administrator, "山田");
    EXPECT_EQ(back.District, "東地区");
    EXPECT_EQ(back.Purpose, "基準点測量");
    EXPECT_EQ(back.PlanningBody, "市");
    EXPECT_EQ(back.WorkingBody, "測量社");
    EXPECT_EQ(back.CrewChief, "主任");
    EXPECT_EQ(back.ChiefEngineer, "技師");
    EXPECT_EQ(back.PeriodFromYear, "2005");
    EXPECT_EQ(back.PeriodFromMonth, "4");
    EXPECT_EQ(back.PeriodFromDay, "");
    EXPECT_EQ(back.PeriodToDay, "30");
}

TEST_F(GenbaKanriFileTest, FirstItemsOnlyNeedTheirLines)
{
    writeText(siteFolder() / "GenbaKanri.sav", "\"2024/01/02\"\r\n\"\"\r\n500\r\n3\r\n\"W\"\r\n");
    const GenbaInfo five = readGenbaInfo(siteFolder(), 5);
    EXPECT_EQ(five.Trvmax, 500);
    EXPECT_EQ(five.AreaNo, 3);
    EXPECT_EQ(five.WorkName, "W");
    EXPECT_EQ(testing_support::expectRefusedNamingLine([&] { readGenbaInfo(siteFolder(), 6); }, "GenbaKanri.sav", 5, ""),
              "（現場の管理項目の途中でファイルが終わっています）");
}

TEST_F(GenbaKanriFileTest, DamagedFileIsRefusedNamingItsLine)
{
    struct Case {
        std::string content;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"\"d\"\r\n\"r\"\r\nabc\r\n8\r\n\"W\"\r\n", " の 3 行目を読めません。（1 番目の項目「abc」が数値ではありません）"},
        {"\"d\"\r\n\"r\"\r\n1000\r\n99999\r\n\"W\"\r\n", " の 4 行目を読めません。（1 番目の項目「99999」が整数の範囲を超えています）"},
        // An empty capacity is no capacity, not a site of none.
        {"\"d\"\r\n\"r\"\r\n\r\n8\r\n\"W\"\r\n", " の 3 行目を読めません。（項目が 1 個のはずが 0 個です）"},
        // Remarks with a comma outside quotes: read item by item it would push the
        // capacity into the system number and the work name into nothing.
        {"\"d\"\r\n備考,一\r\n1000\r\n8\r\n\"W\"\r\n", " の 2 行目を読めません。（1 行に 1 項目のはずが 2 個あります）"},
        {"\"d\"\r\n\"r\"\r\n1000\r\n", " の 3 行目を読めません。（現場の管理項目の途中でファイルが終わっています）"},
        {"", " にデータがありません。"},
    };
    for (const auto& c : cases) {
        writeText(siteFolder() / "GenbaKanri.sav", c.content);
        try {
            readGenbaInfo(siteFolder(), 5);
            // FAIL leaves the test at once and throws nothing, so the handler below sees only
            // errors from the reader.
            FAIL() << c.content;
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), text::err::TypeMismatch) << c.content;
            EXPECT_EQ(e.description(), "GenbaKanri.sav" + c.message) << c.content;
        }
    }
}

TEST_F(GenbaKanriFileTest, MissingFileOrAFolderInItsPlaceGivesItsRunTimeError)
{
    try {
        readGenbaInfo(siteFolder() / "none", 5);
        FAIL();
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::FileNotFound);
    }
    // A folder bearing the file's name exists but cannot be read as a file, so the error differs
    // from that of a missing one.
    std::filesystem::create_directories(siteFolder() / "folder" / "GenbaKanri.sav");
    try {
        readGenbaInfo(siteFolder() / "folder", 5);
        FAIL();
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::PathFileAccess);
    }
}

// A double quote would end the item early, so the writer turns it into an apostrophe. The
// administrator, the next item, is checked to show that nothing shifted.
TEST_F(GenbaKanriFileTest, QuoteInsideATextCannotSplitTheItem)
{
    GenbaInfo info = newSiteWithoutDetails();
    info.WorkName = "A\"B";
    writeGenbaInfo(siteFolder(), info);
    const GenbaInfo back = readGenbaInfo(siteFolder());
    EXPECT_EQ(back.WorkName, "A'B");
    EXPECT_EQ(back.Administrator, "山田");
}

// Where file names are case-sensitive, both spellings could exist side by side and leave it open
// which one is read. Writing removes the old twin.
TEST_F(GenbaKanriFileTest, RewriteReplacesADifferentlyCasedTwin)
{
    writeText(siteFolder() / "GENBAKANRI.SAV", "old");
    writeGenbaInfo(siteFolder(), newSiteWithoutDetails());
    EXPECT_FALSE(std::filesystem::exists(siteFolder() / "GENBAKANRI.SAV"));
    EXPECT_EQ(readGenbaInfo(siteFolder(), 5).Trvmax, 1000);
}

}  // namespace
}  // namespace zv::site
