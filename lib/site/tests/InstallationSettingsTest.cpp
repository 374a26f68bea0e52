/*
 * Checks the small settings files of the program folder: the era, the administrator and the geoid
 * paths. Each writer's exact bytes are compared first, then the matching reader must give the
 * values back. Readers return an empty optional when the file is missing and raise a RuntimeError
 * when it is damaged. Values are counted across line ends, so they may stand one to a line or
 * share a line, and a surplus or missing value is refused with its line. That is why the writers
 * quote a text holding a comma.
 */
#include "site/InstallationSettings.h"
#include "SiteFilesFixture.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>

namespace zv::site {
namespace {

using InstallationSettingsTest = site::testing::SiteFilesTest;

// The era name is trimmed and quoted, even when nothing is left of it, and the offset is a bare
// number that may be negative.
TEST_F(InstallationSettingsTest, EraIsWrittenQuotedAndTrimmedWithABareOffset)
{
    // Has to come before the first write: a missing file gives no value and raises nothing.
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

// Unlike the era name, these texts keep their outer blanks, and the quotes are what preserves them
// in the file.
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

// Blanks or a quote inside a text need no quoting, and an empty text becomes an empty line. The
// third case needs it twice: "測量社 " would lose its trailing blank, and a leading quote would be
// taken for the start of a quoted item.
TEST_F(InstallationSettingsTest, AdministratorTextsAreWrittenAsTypedAndQuotedOnlyWhereTheReaderWouldCutThem)
{
    const struct {
        const char* kaisya;
        const char* kanrisya;
        const char* bytes;
    } cases[] = {
        {"測量社", "山田", "測量社\r\n山田\r\n"},
        {"（  測量計算ソフト Zorvatrine  ）", "", "（  測量計算ソフト Zorvatrine  ）\r\n\r\n"},
        {"測量社 ", "\"山田", "\"測量社 \"\r\n\"'山田\"\r\n"},
        {"監査\"測量", "監査 太郎", "監査\"測量\r\n監査 太郎\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        writeAdministratorFile({c.kaisya, c.kanrisya});
        EXPECT_EQ(readBytes(programFolder() / "S_Kanrisya.sav"), text::toCp932(c.bytes));
        const auto admin = readAdministratorFile();
        ASSERT_TRUE(admin);
        EXPECT_EQ(admin->Kaisya, c.kaisya);
        // The leading quote is the one character that does not come back: inside a quoted item it
        // was written as an apostrophe.
        EXPECT_EQ(admin->Kanrisya, std::string(c.kanrisya) == "\"山田" ? "'山田" : c.kanrisya);
    }
}

// Both values of the era and the administrator files end at a comma or at a line end: one
// a line, both on one line, quoted or not, read the same.
TEST_F(InstallationSettingsTest, EraAndAdministratorReadOneALineOrBothOnOneLine)
{
    // The third text has no final line end and the fourth has blank lines after its values.
    // Neither changes the result, so trailing empty lines do not count as further values.
    const struct {
        const char* content;
        const char* kaisya;
        const char* kanrisya;
    } admins[] = {
        {"測量社\r\n山田\r\n", "測量社", "山田"},
        {"\"監査測量株式会社\",\"監査 太郎\"\r\n", "監査測量株式会社", "監査 太郎"},
        {"監査測量株式会社,監査 太郎", "監査測量株式会社", "監査 太郎"},
        {"\"監査測量株式会社\",\"監査 太郎\"\r\n\r\n\r\n", "監査測量株式会社", "監査 太郎"},
        {"\"A, B 測量\",\"  山田 \"\r\n", "A, B 測量", "  山田 "},
    };
    for (const auto& c : admins) {
        SCOPED_TRACE(c.content);
        writeText(programFolder() / "S_Kanrisya.sav", c.content);
        const auto admin = readAdministratorFile();
        ASSERT_TRUE(admin);
        EXPECT_EQ(admin->Kaisya, c.kaisya);
        EXPECT_EQ(admin->Kanrisya, c.kanrisya);
    }
    for (const char* content : {"令和,2018\r\n", "\"令和\",2018\r\n", "\"令和\"\r\n2018\r\n"}) {
        SCOPED_TRACE(content);
        writeText(programFolder() / "S_Wareki.sav", content);
        const auto era = readEraFile();
        ASSERT_TRUE(era);
        EXPECT_EQ(era->Nengou, "令和");
        EXPECT_EQ(era->Nensa, 2018);
    }
}

// Only the path with a comma is quoted; the blank inside the version text needs no quotes. An
// empty path keeps its line, because the version is found by being the fourth value.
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

    // Four empty values still make four lines, which read back as a complete file of empty texts.
    writeGeoidPathFile({});
    EXPECT_EQ(readBytes(programFolder() / "GeoidPath.sav"), "\r\n\r\n\r\n\r\n");
    EXPECT_EQ(readGeoidPathFile()->GeoidVersion, "");
}

// On a shared line an empty value has to be there as "" to hold its place, and the comma in the
// third path stays inside its quotes.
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
        {"S_Wareki.sav", "令和,2018,3\r\n", "S_Wareki.sav の 1 行目を読めません。（項目が 2 個のはずが 3 個あります）"},
        {"S_Wareki.sav", "\"令和\"\r\n2018\r\n2019\r\n", "S_Wareki.sav の 3 行目を読めません。（項目が 2 個のはずが 3 個以上です）"},
        {"S_Wareki.sav", "", "S_Wareki.sav にデータがありません。"},
        // A company name with a comma written without quotes: item by item it would put
        // the rest of the name in the administrator's place.
        {"S_Kanrisya.sav", "A, B 測量\r\n山田\r\n", "S_Kanrisya.sav の 2 行目を読めません。（項目が 2 個のはずが 3 個以上です）"},
        {"S_Kanrisya.sav", "\"監査測量\",\"監査 太郎\",\"監査 花子\"\r\n",
         "S_Kanrisya.sav の 1 行目を読めません。（項目が 2 個のはずが 3 個あります）"},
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
            // The table holds only file names, so the name picks the reader that must refuse the
            // content.
            if (std::string(c.file) == "S_Wareki.sav")
                readEraFile();
            else if (std::string(c.file) == "S_Kanrisya.sav")
                readAdministratorFile();
            else
                readGeoidPathFile();
            // ADD_FAILURE records the failure without leaving the test, so the remaining cases
            // still run.
            ADD_FAILURE() << "read without a word";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), text::err::TypeMismatch);
            EXPECT_EQ(e.description(), c.message);
        }
    }
}

// Year 1 is written 元, which fills two columns by itself. Other years are set right in two
// columns, so 6 becomes " 6", while a longer number keeps its first two characters: 123 gives
// "12". The minus sign takes a column, so -3 fits exactly.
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
