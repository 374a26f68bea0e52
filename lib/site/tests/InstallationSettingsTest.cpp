#include <gtest/gtest.h>

#include "SiteFilesFixture.h"
#include "site/InstallationSettings.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"

namespace zv::site {
namespace {

using InstallationSettingsTest = testing::SiteFilesTest;

TEST_F(InstallationSettingsTest, EraIsWrittenQuotedAndTrimmedWithABareOffset)
{
    EXPECT_FALSE(readEraFile());
    writeEraFile({"  令和 ", 2018});
    EXPECT_EQ(readBytes(programFolder() / "S_Wareki.sav"), text::toCp932("\"令和\"\r\n2018\r\n"));
    const auto era = readEraFile();
    ASSERT_TRUE(era);
    EXPECT_EQ(era->Nengou, "令和");
    EXPECT_EQ(era->Nensa, 2018);

    writeEraFile({"   ", -5});
    EXPECT_EQ(readBytes(programFolder() / "S_Wareki.sav"), "\"\"\r\n-5\r\n");
    EXPECT_EQ(readEraFile()->Nengou, "");
}

TEST_F(InstallationSettingsTest, AdministratorLinesReadBackWholeWithCommasAndBlanks)
{
    EXPECT_FALSE(readAdministratorFile());
    writeAdministratorFile({"A, B 測量", "  山田 "});
    EXPECT_EQ(readBytes(programFolder() / "S_Kanrisya.sav"), text::toCp932("\"A, B 測量\"\r\n\"  山田 \"\r\n"));
    const auto admin = readAdministratorFile();
    ASSERT_TRUE(admin);
    EXPECT_EQ(admin->Kaisya, "A, B 測量");
    EXPECT_EQ(admin->Kanrisya, "  山田 ");

    // The file has no escape for a double quote: it would end the item and lose the rest.
    writeAdministratorFile({"株式会社\"ABC\", 測量部", "\"山田\""});
    const auto quoted = readAdministratorFile();
    ASSERT_TRUE(quoted);
    EXPECT_EQ(quoted->Kaisya, "株式会社'ABC', 測量部");
    EXPECT_EQ(quoted->Kanrisya, "'山田'");
}

TEST_F(InstallationSettingsTest, OlderAdministratorFileWithoutQuotesStillReads)
{
    writeText(programFolder() / "S_Kanrisya.sav", "測量社\r\n山田\r\n");
    const auto admin = readAdministratorFile();
    ASSERT_TRUE(admin);
    EXPECT_EQ(admin->Kaisya, "測量社");
    EXPECT_EQ(admin->Kanrisya, "山田");
}

TEST_F(InstallationSettingsTest, GeoidPathsWithCommasReadBackWholeAndEmptyLinesStayEmpty)
{
    writeGeoidPathFile({"/opt/geoid/gsigeo2011.isg", "/data/a,b/hosei.isg", "", "ジオイド2024 日本とその周辺"});
    EXPECT_EQ(readBytes(programFolder() / "GeoidPath.sav"),
              text::toCp932("/opt/geoid/gsigeo2011.isg\r\n\"/data/a,b/hosei.isg\"\r\n\r\nジオイド2024 日本とその周辺\r\n"));
    const auto geoid = readGeoidPathFile();
    ASSERT_TRUE(geoid);
    EXPECT_EQ(geoid->GeoidFile1, "/opt/geoid/gsigeo2011.isg");
    EXPECT_EQ(geoid->GeoidFile2, "/data/a,b/hosei.isg");
    EXPECT_EQ(geoid->GeoidFile3, "");
    EXPECT_EQ(geoid->GeoidVersion, "ジオイド2024 日本とその周辺");

    writeGeoidPathFile({});
    EXPECT_EQ(readBytes(programFolder() / "GeoidPath.sav"), "\r\n\r\n\r\n\r\n");
    EXPECT_EQ(readGeoidPathFile()->GeoidVersion, "");
}

TEST(EraYearText, FirstYearIsGannenOthersTwoColumnsRightAligned)
{
    struct Case {
        long year;
        const char* text;
    };
    for (const Case& c : {Case{1, "元"}, Case{6, " 6"}, Case{2, " 2"}, Case{12, "12"}, Case{123, "12"}, Case{0, " 0"},
                          Case{-3, "-3"}})
        EXPECT_EQ(eraYearText(c.year), c.text) << c.year;
}

}  // namespace
}  // namespace zv::site
