// The accuracy-control tables of the route and river cross-section programs: the title
// block and form each kind writes, and a failed run that keeps the table of the run before.
#include "corridor/forms/bas_RD_SeidoKanri.h"
#include "site/GenbaKanriFile.h"
#include "site/InstallationSettings.h"
#include "SiteFilesFixture.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/testing/ScriptedDialogs.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::corridor::forms {
namespace {

// The CP932 lines of a written report, without their CR LF.
std::vector<std::string> rawLines(const std::filesystem::path& file)
{
    // The bytes stay undecoded, so size() counts printed columns: a full-width character takes two
    // bytes in CP932 and two columns on paper. Only CR LF ends a line; a closing CR LF adds no
    // empty line, and text after the last one is kept as a line.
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

site::GenbaInfo siteWithPeriod()
{
    // Months and days are held two characters wide with a leading blank, such as " 4" for April.
    site::GenbaInfo info;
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
    info.PeriodFromYear = "1989";
    info.PeriodFromMonth = " 4";
    info.PeriodFromDay = " 1";
    info.PeriodToYear = "1990";
    info.PeriodToMonth = " 3";
    info.PeriodToDay = "31";
    return info;
}


class SeidoTableTest : public site::testing::SiteFilesTest {
protected:
    void SetUp() override
    {
        // An override replaces the base SetUp, so it has to be called by hand, and before the
        // folders are used. The tests below bring about a failure by removing S_Wareki.sav.
        SiteFilesTest::SetUp();
        writeGenbaInfo(siteFolder(), siteWithPeriod());
        site::writeEraFile({"平成", 1988});
    }
};

TEST_F(SeidoTableTest, EachKindWritesItsTitleBlockAndForm)
{
    struct Case {
        int kind;
        const char* file;
        std::string title;
        size_t formLines;
    };
    const std::vector<Case> cases = {
        {1, "RoadprofileSeido.sei", std::string(85, ' ') + "縦　断　測　量　精　度　管　理　表 ", 32},
        {2, "RoadsectionSeido.sei", std::string(85, ' ') + "横　断　測　量　精　度　管　理　表 ", 35},
        {6, "RivsectionSeido.sei", std::string(81, ' ') + "河　川　横　断　測　量　精　度　管　理　表 ", 35},
    };
    for (const auto& c : cases) {
        bas_RD_SeidoKanri::writeSeidoTable(c.kind, text::padRight("国道１号", 34));
        const auto lines = rawLines(siteFolder() / c.file);
        // Five blank lines, the title, a blank line and five lines of title block come before the
        // form. Kind 1 therefore has 12 + 32 = 44 lines, and kinds 2 and 6 have 47. ASSERT stops
        // here on a wrong count, since the fixed indexes below would run past the end.
        ASSERT_EQ(lines.size(), 5 + 1 + 1 + 5 + c.formLines) << c.file;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(lines[i], "");
        EXPECT_EQ(text::fromCp932(lines[5]), c.title);
        EXPECT_EQ(lines[6], "");
        EXPECT_NE(text::fromCp932(lines[10]).find("┃路線名│国道１号"), std::string::npos);
        EXPECT_NE(text::fromCp932(lines[10]).find("│ 作 業 量 │                ㎞ 　   │"), std::string::npos);
        // Every ruled line is 201 columns; only the two tolerance notes of the
        // cross-section form are shorter.
        for (size_t i = 7; i < lines.size(); ++i) {
            // With 47 lines the notes are indexes 45 and 46; kind 1 has none.
            const bool note = c.kind != 1 && i >= lines.size() - 2;
            EXPECT_EQ(lines[i].size(), note ? 178u : 201u) << c.file << " line " << i + 1;
        }
        const std::string last = text::fromCp932(lines.back());
        // A find result of 0 means the line starts with the text: the bottom border for kind 1,
        // the blank indent of a note for the others.
        EXPECT_EQ(last.find(c.kind == 1 ? "   ┗━━━━━┷" : "                  "), 0u) << last;
    }
}

TEST_F(SeidoTableTest, LongitudinalFormRowsStandInTheirOrder)
{
    bas_RD_SeidoKanri::writeSeidoTable(1, std::string(34, ' '));
    const auto lines = rawLines(siteFolder() / "RoadprofileSeido.sei");
    // The form starts at index 12, right after the title block, and its 32 lines end at index 43.
    const std::vector<std::pair<size_t, std::string>> marks = {
        {12, "   ┏━━━━━┯"},          {13, "   ┃ 路線番号 │"},
        {15, "   ┃          │     ㎞     │"}, {20, "   ┃          │            │              │            │                  ┃          │            │              │            │                  ├"},
        {21, "   ┠─────┼──────┼───────┼──────┼─────────╂─────┼──────┼───────┼──────┼─────────┤主要機器の名称番号"},
        {43, "   ┗━━━━━┷"},
    };
    // rfind with position 0 can match only at the start of the line, so this is a prefix test.
    for (const auto& [index, start] : marks)
        EXPECT_EQ(text::fromCp932(lines[index]).rfind(start, 0), 0u) << "line " << index + 1;
}

TEST_F(SeidoTableTest, FailureShowsNothingHereButThrowsAndAnUnknownKindIsRefused)
{
    // writeSeidoTable passes the error on to its caller. The message box and the abort flag belong
    // to WriteSeidoTable, tested below.
    std::filesystem::remove(programFolder() / "S_Wareki.sav");
    EXPECT_THROW(bas_RD_SeidoKanri::writeSeidoTable(2, ""), text::RuntimeError);
    EXPECT_THROW(bas_RD_SeidoKanri::writeSeidoTable(3, ""), text::RuntimeError);
}

TEST_F(SeidoTableTest, WriterReportsAFailureInTheCommonErrorBoxAndSetsTheAbortFlag)
{
    // WriteSeidoTable has no kind argument and takes it from SeidoKind in the shared state.
    site::gs().SeidoKind = 6;
    bas_RD_SeidoKanri::WriteSeidoTable(std::string(34, ' '));
    EXPECT_EQ(site::gs().AbortFlag, 0);
    EXPECT_TRUE(std::filesystem::exists(siteFolder() / "RivsectionSeido.sei"));
    const auto before = rawLines(siteFolder() / "RivsectionSeido.sei");
    // More than the seven lines above the title block must be there, or the comparison at the end
    // would prove little.
    ASSERT_GT(before.size(), 7u);

    std::filesystem::remove(programFolder() / "S_Wareki.sav");
    ui::testing::ScopedDialogs dialogs;
    // The answer has to be queued before the call that opens the box.
    dialogs->expectMessage(ui::Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("53"));
    bas_RD_SeidoKanri::WriteSeidoTable(std::string(34, ' '));
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_THAT(dialogs->records().at(0).text, ::testing::HasSubstr("S_Wareki.sav"));
    // The table of the earlier run stays whole, not the part written before the failure.
    EXPECT_EQ(rawLines(siteFolder() / "RivsectionSeido.sei").size(), before.size());
    EXPECT_EQ(rawLines(siteFolder() / "RivsectionSeido.sei"), before);
}

TEST_F(SeidoTableTest, AReadOnlyTableOfAnEarlierRunIsReplaced)
{
    bas_RD_SeidoKanri::writeSeidoTable(2, std::string(34, ' '));
    // The second run must get past the read-only mark and put the new route name in the table.
    text::setReadOnly(siteFolder() / "RoadsectionSeido.sei", true);
    bas_RD_SeidoKanri::writeSeidoTable(2, text::padRight("新路線", 34));
    EXPECT_NE(text::fromCp932(rawLines(siteFolder() / "RoadsectionSeido.sei")[10]).find("新路線"), std::string::npos);

    // A run that fails leaves the earlier table with its read-only mark.
    const auto table = siteFolder() / "RoadsectionSeido.sei";
    // The mark is set again so that the check does not depend on what the replacement left behind.
    text::setReadOnly(table, true);
    const auto mode = std::filesystem::status(table).permissions();
    std::filesystem::remove(programFolder() / "S_Wareki.sav");
    EXPECT_THROW(bas_RD_SeidoKanri::writeSeidoTable(2, std::string(34, ' ')), text::RuntimeError);
    // Comparing the whole mode shows a mark that was lifted for writing and not put back.
    EXPECT_EQ(std::filesystem::status(table).permissions(), mode);
    EXPECT_NE(text::fromCp932(rawLines(table)[10]).find("新路線"), std::string::npos);
}

}  // namespace
}  // namespace zv::corridor::forms
