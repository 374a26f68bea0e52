#include <gtest/gtest.h>

#include "SiteFilesFixture.h"
#include "site/ProgramSettings.h"
#include "text/RuntimeError.h"

namespace zv::site {
namespace {

using testing::SiteFilesTest;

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
    writeText(programFolder() / "AutoCADPath.sav", "\"/opt/cad,x\"\r\n");
    EXPECT_EQ(readAutoCADPath(), "/opt/cad,x");
    writeText(programFolder() / "Color.sav", " 255 \r\n");
    EXPECT_EQ(readColor(), 255);
}

TEST_F(ProgramSettingsTest, DamagedFilesGiveTheirRunTimeError)
{
    struct Case {
        const char* file;
        std::string content;
        int error;
    };
    const std::vector<Case> cases = {
        {"Color.sav", "blue\r\n", err::TypeMismatch},
        {"Color.sav", "", err::InputPastEnd},
        {"Color.sav", "99999999999\r\n", err::Overflow},
        {"Area.sav", "x\r\n", err::TypeMismatch},
        {"DrivePath.sav", "", err::InputPastEnd},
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
            FAIL() << c.file << " " << c.content;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), c.error) << c.file << " " << c.content;
        }
    }
}

TEST(FolderPathTest, TrailingSlashIsAddedOnce)
{
    EXPECT_EQ(withTrailingSlash(""), "");
    EXPECT_EQ(withTrailingSlash("/a/b"), "/a/b/");
    EXPECT_EQ(withTrailingSlash("/a/b/"), "/a/b/");
}

}  // namespace
}  // namespace zv::site
