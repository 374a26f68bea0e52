/*
 * Checks the small settings files in the program folder, each holding one value on one line, from
 * both sides: the bytes the writers leave and what the readers make of good, hand-edited, damaged
 * and absent files. An absent file is a normal state and gives no value or a default, while a file
 * that exists but cannot be read raises a RuntimeError. Adding the trailing slash to a folder path
 * is checked at the end.
 */
#include "site/ProgramSettings.h"
#include "SiteFilesFixture.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>

namespace zv::site {
namespace {

using site::testing::SiteFilesTest;

using ProgramSettingsTest = SiteFilesTest;

TEST_F(ProgramSettingsTest, MissingFilesReadAsNothingOrTheirDefault)
{
    EXPECT_FALSE(readDrivePath());
    EXPECT_FALSE(readColor());
    EXPECT_FALSE(readMifesPath());
    EXPECT_FALSE(readAcrobatPath());
    EXPECT_FALSE(readExcelPath());
    EXPECT_FALSE(readAutoCADPath());
    EXPECT_EQ(readArea(), 8);
}

TEST_F(ProgramSettingsTest, ValuesAreWrittenAsOneBareLine)
{
    writeColor(16761024);
    EXPECT_EQ(readBytes(programFolder() / "Color.sav"), "16761024\r\n");
    writeArea(12);
    EXPECT_EQ(readBytes(programFolder() / "Area.sav"), "12\r\n");
    writeMifesPath("/opt/My Viewer/view");
    EXPECT_EQ(readBytes(programFolder() / "MifesPath.sav"), "/opt/My Viewer/view\r\n");
}

TEST_F(ProgramSettingsTest, PathsReadBackWhole)
{
    // The comma and the leading blank are the hard cases: as bare text, AcrobatPath.sav ends at
    // its comma and DrivePath.sav loses its leading blanks in the next test.
    const std::vector<std::string> paths = {"/usr/bin/libreoffice", "/opt/a b/c", "/opt/a,b/c", " /lead/blank",
                                            "/データ/表示"};
    for (const auto& path : paths) {
        writeExcelPath(path);
        EXPECT_EQ(readExcelPath(), path);
        writeDrivePath(path);
        EXPECT_EQ(readDrivePath(), path);
    }
}

TEST_F(ProgramSettingsTest, FilesWrittenByHandAreReadAsOneItem)
{
    writeText(programFolder() / "DrivePath.sav", "  /home/u/Sites/\r\n");
    EXPECT_EQ(readDrivePath(), "/home/u/Sites/");
    writeText(programFolder() / "AcrobatPath.sav", "/opt/pdf,viewer\r\n");
    EXPECT_EQ(readAcrobatPath(), "/opt/pdf");
    // Quotes keep the comma inside the item, and they are not part of the value.
    writeText(programFolder() / "AutoCADPath.sav", "\"/opt/cad,x\"\r\n");
    EXPECT_EQ(readAutoCADPath(), "/opt/cad,x");
    writeText(programFolder() / "Color.sav", " 255 \r\n");
    EXPECT_EQ(readColor(), 255);
}

TEST_F(ProgramSettingsTest, DamagedFilesAreRefusedNamingFileAndLine)
{
    struct Case {
        const char* file;
        std::string content;
        std::string message;
    };
    // An empty file and a blank line give different messages. The area has a narrower range than
    // the colour: 40000 is already too large for it, being above the 16-bit limit of 32767, while
    // 16761024 is a valid colour.
    const std::vector<Case> cases = {
        {"Color.sav", "blue\r\n", "Color.sav の 1 行目を読めません。（1 番目の項目「blue」が数値ではありません）"},
        {"Color.sav", "", "Color.sav にデータがありません。"},
        {"Color.sav", "\r\n", "Color.sav の 1 行目を読めません。（項目が 1 個のはずが 0 個です）"},
        {"Color.sav", "99999999999\r\n", "Color.sav の 1 行目を読めません。（1 番目の項目「99999999999」が整数の範囲を超えています）"},
        {"Area.sav", "x\r\n", "Area.sav の 1 行目を読めません。（1 番目の項目「x」が数値ではありません）"},
        {"Area.sav", "40000\r\n", "Area.sav の 1 行目を読めません。（1 番目の項目「40000」が整数の範囲を超えています）"},
        {"DrivePath.sav", "", "DrivePath.sav にデータがありません。"},
    };
    for (const auto& c : cases) {
        writeText(programFolder() / c.file, c.content);
        try {
            if (std::string(c.file) == "Color.sav")
                readColor();
            else if (std::string(c.file) == "Area.sav")
                readArea();
            else
                readDrivePath();
            // FAIL leaves the test function, so a reader that accepts a damaged file ends the run
            // before the later cases.
            FAIL() << c.file << " " << c.content;
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), text::err::TypeMismatch) << c.file << " " << c.content;
            EXPECT_EQ(e.description(), c.message);
        }
    }
}

TEST(FolderPathTest, TrailingSlashIsAddedOnce)
{
    // An empty path stays empty; a slash added to it would name the root folder.
    EXPECT_EQ(withTrailingSlash(""), "");
    EXPECT_EQ(withTrailingSlash("/a/b"), "/a/b/");
    EXPECT_EQ(withTrailingSlash("/a/b/"), "/a/b/");
}

}  // namespace
}  // namespace zv::site
