#include "site/InstallationSettings.h"
#include "SiteFilesFixture.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>

namespace zv::site {
namespace {

using InstallationSettingsTest = site::testing::SiteFilesTest;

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

TEST_F(InstallationSettingsTest, GeoidPathsCommaSeparatedOnOneLineReadAsTheFourValues)
{
    writeText(programFolder() / "GeoidPath.sav", "\"/g/a.isg\",\"\",\"/g/c,d.isg\",\"v2\"\r\n");
    const auto geoid = readGeoidPathFile();
    ASSERT_TRUE(geoid);
    EXPECT_EQ(geoid->GeoidFile1, "/g/a.isg");
    EXPECT_EQ(geoid->GeoidFile2, "");
    EXPECT_EQ(geoid->GeoidFile3, "/g/c,d.isg");
    EXPECT_EQ(geoid->GeoidVersion, "v2");
}

TEST_F(InstallationSettingsTest, DamagedSettingsAreRefusedNamingFileAndLine)
{
    const struct {
        const char* file;
        std::string content;
        std::string message;
    } cases[] = {
        {"S_Wareki.sav", "\"令和\"\r\n", "S_Wareki.sav の 1 行目を読めません。（元号の設定の途中でファイルが終わっています）"},
        {"S_Wareki.sav", "\"令和\"\r\n20x8\r\n", "S_Wareki.sav の 2 行目を読めません。（1 番目の項目「20x8」が数値ではありません）"},
        {"S_Wareki.sav", "\"令和\"\r\n\r\n", "S_Wareki.sav の 2 行目を読めません。（項目が 1 個のはずが 0 個です）"},
        {"S_Wareki.sav", "令和,2018\r\n", "S_Wareki.sav の 1 行目を読めません。（1 行に 1 項目のはずが 2 個あります）"},
        {"S_Wareki.sav", "", "S_Wareki.sav にデータがありません。"},
        // A company name with a comma written without quotes: item by item it would put
        // the rest of the name in the administrator's place.
        {"S_Kanrisya.sav", "A, B 測量\r\n山田\r\n", "S_Kanrisya.sav の 1 行目を読めません。（1 行に 1 項目のはずが 2 個あります）"},
        {"S_Kanrisya.sav", "測量社\r\n", "S_Kanrisya.sav の 1 行目を読めません。（管理者の設定の途中でファイルが終わっています）"},
        {"GeoidPath.sav", "/a.isg\r\n/b.isg\r\n", "GeoidPath.sav の 2 行目を読めません。（ジオイドの設定の途中でファイルが終わっています）"},
        {"GeoidPath.sav", "/a.isg,/b.isg\r\n/c.isg,/d.isg,v\r\n", "GeoidPath.sav の 2 行目を読めません。（項目が 4 個のはずが 5 個です）"},
        // A path written twice moves the version into a fifth line.
        {"GeoidPath.sav", "/a.isg\r\n/b.isg\r\n/b.isg\r\n\r\n2011\r\n",
         "GeoidPath.sav の 5 行目を読めません。（項目が 4 個のはずが 5 個以上です）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        writeText(programFolder() / c.file, c.content);
        try {
            if (std::string(c.file) == "S_Wareki.sav")
                readEraFile();
            else if (std::string(c.file) == "S_Kanrisya.sav")
                readAdministratorFile();
            else
                readGeoidPathFile();
            ADD_FAILURE() << "read without a word";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), text::err::TypeMismatch);
            EXPECT_EQ(e.description(), c.message);
        }
    }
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
