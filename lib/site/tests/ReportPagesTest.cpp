/*
 * Checks the page headers and the title block of printed reports by writing them to a file in the
 * site folder and comparing the CP932 bytes. The headers take the page number and plane system
 * from the shared state in gs() and move the page counter on, so each test sets those values
 * first. The title block draws on the site file and the era file, which a test must write before
 * it asks for the block. Widths are counted in bytes, since a full-width character takes two bytes
 * in CP932 and two columns on paper.
 */
#include "site/bas_Seido_TitlePrint.h"
#include "site/GenbaKanriFile.h"
#include "site/InstallationSettings.h"
#include "site/sub_PagePrint.h"
#include "site/sub_PageSokutiPrint.h"
#include "SiteFilesFixture.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/testing/ScriptedDialogs.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace zv::site {
namespace {

using ReportPagesTest = site::testing::SiteFilesTest;

// The CP932 lines of a written report, without their CR LF.
std::vector<std::string> rawLines(const std::filesystem::path& file)
{
    // The bytes are not decoded, so a line's size() is its width in columns. A CR LF at the end of
    // the file adds no empty line, and a last line without one is kept: "a\r\nb" and "a\r\nb\r\n"
    // both give two lines.
    const std::string bytes = text::readBytes(file);
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

GenbaInfo siteWithPeriod()
{
    GenbaInfo info;
    info.CreationDate = "2024/04/01";
    info.Trvmax = 1000;
    info.AreaNo = 8;
    info.WorkName = "基準点測量業務";
    info.Administrator = "山田";
    info.District = "東地区";
    info.Purpose = "基準点の設置";
    info.PlanningBody = "市";
    info.WorkingBody = "測量社";
    info.CrewChief = "班長";
    info.ChiefEngineer = "技師";
    // Years are text of four columns, months and days of two with a blank in front, as in " 4".
    // The period runs over a change of era year, 1989 to 1990.
    info.PeriodFromYear = "1989";
    info.PeriodFromMonth = " 4";
    info.PeriodFromDay = " 1";
    info.PeriodToYear = "1990";
    info.PeriodToMonth = " 3";
    info.PeriodToDay = "31";
    return info;
}

TEST_F(ReportPagesTest, PageHeaderNumbersPagesAndWrapsAfter9999)
{
    struct Case {
        int16_t page;
        std::string number;
        int16_t next;
    };
    // The counter holds the number of the page about to be printed: 9999 is printed and leaves 0,
    // and the next page prints 0, right-aligned in four columns.
    for (const Case& c : std::vector<Case>{{9999, "9999", 0}, {0, "   0", 1}, {7, "   7", 8}}) {
        gs().PageNo = c.page;
        const auto file = siteFolder() / "page.txt";
        {
            text::TextWriter out(file);
            sub_PagePrint::PagePrint(out);
            // Closed before the file is read back, so that the comparison sees all of it.
            out.close();
        }
        EXPECT_EQ(text::readBytes(file), std::string(100, ' ') + "Page" + c.number + "\r\n\r\n");
        EXPECT_EQ(gs().PageNo, c.next);
    }
}

TEST_F(ReportPagesTest, DatumHeaderNamesTheDatumOnlyForAPlaneSystem)
{
    const auto file = siteFolder() / "page.txt";
    gs().PageNo = 9999;
    gs().AreaNo = 9;
    {
        text::TextWriter out(file);
        sub_PageSokutiPrint::PageSokutiPrint(out);
        // Area 0 means no plane system: the second line of the header is still written but stays
        // empty, so the header is two lines high either way.
        gs().AreaNo = 0;
        sub_PageSokutiPrint::PageSokutiPrint(out);
        out.close();
    }
    const auto lines = rawLines(file);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], std::string(100, ' ') + "Page9999");
    EXPECT_EQ(lines[1], text::toCp932(std::string(98, ' ') + "世界測地系"));
    // 98 blanks and five full-width characters make 98 + 10 = 108 columns, so the datum ends in
    // the same column as "Page9999" above it, 100 + 8.
    EXPECT_EQ(lines[1].size(), 108u);
    EXPECT_EQ(lines[2], std::string(100, ' ') + "Page   0");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(gs().PageNo, 1);
}

TEST_F(ReportPagesTest, DatumHeaderThatNeverWrapsCountsOnPast9999AndStopsAtTheTop)
{
    const auto file = siteFolder() / "page.txt";
    gs().PageNo = 9999;
    gs().AreaNo = 0;
    {
        text::TextWriter out(file);
        sub_PageSokutiPrint::PageSokutiPrint(out, PageCounter::NeverWraps);
        gs().AreaNo = 9;
        sub_PageSokutiPrint::PageSokutiPrint(out, PageCounter::NeverWraps);
        out.close();
    }
    // Two pages from 9999 print 9999 and 10000 and leave 10001. The five-digit number makes its
    // line one column longer.
    EXPECT_EQ(gs().PageNo, 10001);
    const auto lines = rawLines(file);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], std::string(100, ' ') + "Page9999");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], std::string(100, ' ') + "Page10000");
    EXPECT_EQ(lines[3], text::toCp932(std::string(98, ' ') + "世界測地系"));

    // At the top of the 16-bit counter nothing is printed and the counter stays.
    gs().PageNo = 32767;
    text::TextWriter out(siteFolder() / "top.txt");
    try {
        sub_PageSokutiPrint::PageSokutiPrint(out, PageCounter::NeverWraps);
        ADD_FAILURE() << "no overflow";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::Overflow);
    }
    out.close();
    EXPECT_EQ(text::readBytes(siteFolder() / "top.txt"), "");
    EXPECT_EQ(gs().PageNo, 32767);
}

class TitleBlockTest : public site::testing::SiteFilesTest {
protected:
    std::vector<std::string> titleBlock(const std::string& label, const std::string& routeName)
    {
        const auto file = siteFolder() / "title.txt";
        {
            text::TextWriter out(file);
            bas_Seido_TitlePrint::Seido_TitlePrint(out, label, routeName, "               ㎞ 　");
            out.close();
        }
        // Returned as raw CP932 so that callers can count columns; they decode a line with
        // fromCp932 to compare its text.
        return rawLines(file);
    }
};

TEST_F(TitleBlockTest, FirstEraYearIsGannenAndEveryLineIs201Columns)
{
    writeGenbaInfo(siteFolder(), siteWithPeriod());
    // The era year is the calendar year less the number in the era file: 1989 - 1988 = 1, printed
    // as 元, and 1990 - 1988 = 2, printed with a blank in front.
    writeEraFile({"平成", 1988});
    const auto lines = titleBlock("路線名", "第１路線");
    ASSERT_EQ(lines.size(), 5u);
    for (const auto& line : lines)
        EXPECT_EQ(line.size(), 201u) << text::fromCp932(line);
    const std::string line4 = text::fromCp932(lines[3]);
    EXPECT_NE(line4.find("│期  間│  平成元年 4月 1日 ～ 平成 2年 3月31日  │ 作 業 量 │ "), std::string::npos) << line4;
    EXPECT_NE(line4.find("┃路線名│" + text::padRight("第１路線", 34) + "│"), std::string::npos);
    const std::string line2 = text::fromCp932(lines[1]);
    // padRight pads to columns, not characters: the seven characters of the work name take 14 of
    // its 50. Cells, labels, frame characters of two columns each and the three blanks in front
    // add up to 201.
    EXPECT_EQ(line2, "   ┃作業名│" + text::padRight("基準点測量業務", 50) + "│地区名│" + text::padRight("東地区", 24) +
                         "│計画機関名│" + text::padRight("市", 24) + "│作業機関名│" + text::padRight("測量社", 24) +
                         "│点 検 者│" + text::padRight("班長", 14) + "┃");
}

// A period year of a damaged site file is refused naming the file and its line, never
// converted beyond the integers.
TEST_F(TitleBlockTest, AYearBeyondAnyCalendarIsRefusedNamingTheSiteFileLine)
{
    writeEraFile({"平成", 1988});
    // One case damages the first year and the other the last, so each must be reported with its
    // own line of the site file.
    for (const auto& [from, to, refusal] :
         {std::tuple{"1e300", "1990", "GenbaKanri.sav の 13 行目を読めません。（年「1e300」が年の範囲を超えています）"},
          std::tuple{"1989", "-1e20", "GenbaKanri.sav の 16 行目を読めません。（年「-1e20」が年の範囲を超えています）"}}) {
        GenbaInfo info = siteWithPeriod();
        info.PeriodFromYear = from;
        info.PeriodToYear = to;
        writeGenbaInfo(siteFolder(), info);
        try {
            titleBlock("路線名", "第１路線");
            // ADD_FAILURE does not leave the test, so the second year is still tried after a
            // failure on the first.
            ADD_FAILURE() << "a year of " << from << " / " << to << " printed";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.description(), refusal);
        }
    }
}

TEST_F(TitleBlockTest, OtherLabelsShowThePurposeAndABlankPeriodShowsBlanks)
{
    GenbaInfo info = siteWithPeriod();
    // The blanks are as wide as the digits they replace, so the line keeps its 201 columns.
    info.PeriodFromYear = "    ";
    info.PeriodFromMonth = "  ";
    info.PeriodFromDay = "  ";
    info.PeriodToYear = "    ";
    info.PeriodToMonth = "  ";
    info.PeriodToDay = "  ";
    writeGenbaInfo(siteFolder(), info);
    writeEraFile({"令和", 2018});
    // Only the label decides what the cell shows: with one other than 路線名 the purpose from the
    // site file is printed and the route name passed here is not.
    const auto lines = titleBlock("目　的", "無視される");
    const std::string line4 = text::fromCp932(lines[3]);
    EXPECT_NE(line4.find("┃目　的│" + text::padRight("基準点の設置", 34) + "│期  間│  令和  年  月  日 ～ 令和  年  月  日  │"),
              std::string::npos)
        << line4;
    EXPECT_EQ(lines[3].size(), 201u);
}

TEST_F(TitleBlockTest, LongRouteNameIsCutOnAWholeCharacterAndEmptyNameIsBlank)
{
    writeGenbaInfo(siteFolder(), siteWithPeriod());
    writeEraFile({"平成", 1988});
    // 33 columns of ASCII and then a full-width character that would cross column 34.
    const auto cut = titleBlock("路線名", std::string(33, 'A') + "路線");
    // 路 would take columns 34 and 35, so it is left out whole and a blank fills column 34. Half a
    // character would spoil the CP932 text after it.
    EXPECT_NE(text::fromCp932(cut[3]).find("│" + std::string(33, 'A') + " │期"), std::string::npos);
    const auto empty = titleBlock("路線名", "");
    EXPECT_NE(text::fromCp932(empty[3]).find("┃路線名│" + std::string(34, ' ') + "│期"), std::string::npos);
}

TEST_F(TitleBlockTest, MissingEraFileIsARunTimeError)
{
    // The site file is in place, so the era file is the one input left out.
    writeGenbaInfo(siteFolder(), siteWithPeriod());
    EXPECT_THROW(titleBlock("路線名", ""), text::RuntimeError);
}

}  // namespace
}  // namespace zv::site
