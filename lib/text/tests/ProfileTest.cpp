/*
 * Checks reading and writing of INI settings against real files, each test in its own temporary
 * folder. Writes are judged by the exact bytes left on disk, reads by the value or the caller's
 * default that comes back.
 */
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/Profile.h"

#include <fstream>
#include <gtest/gtest.h>

namespace zv::text {
namespace {

using zv::testing_support::fileBytes;
using zv::testing_support::putBytes;
using zv::testing_support::TempFolder;

TEST(Profile, WritingCreatesFileSectionAndKey)
{
    TempFolder dir;
    const auto ini = dir / "Tablet.ini";
    // No file exists yet, so both reads must give the default instead of raising an error.
    EXPECT_EQ(profileInt(ini, "Tablet", "PortNo", 1), 1);
    EXPECT_EQ(profileString(ini, "Ports", "COM1:", "9600,n,8,1"), "9600,n,8,1");

    writeProfileInt(ini, "Tablet", "PortNo", 2);
    writeProfileInt(ini, "Tablet", "RecordLength", 21);
    writeProfileString(ini, "表示", "フォント", "ＭＳ ゴシック");
    // The file holds CP932 with CR LF ends, and a blank line parts a new section from the one
    // before.
    EXPECT_EQ(fileBytes(ini), toCp932("[Tablet]\r\nPortNo=2\r\nRecordLength=21\r\n\r\n[表示]\r\nフォント=ＭＳ ゴシック\r\n"));

    EXPECT_EQ(profileInt(ini, "TABLET", "portno", 1), 2);
    EXPECT_EQ(profileInt(ini, "Tablet", "RecordLength", 0), 21);
    EXPECT_EQ(profileInt(ini, "Tablet", "FieldLength", 6), 6);
    EXPECT_EQ(profileInt(ini, "Other", "PortNo", 9), 9);
    EXPECT_EQ(profileString(ini, "表示", "フォント", ""), "ＭＳ ゴシック");
}

TEST(Profile, UpdatesKeepTheRestOfTheFile)
{
    TempFolder dir;
    const auto ini = dir / "Sernavisor.INI";
    putBytes(ini, "; settings\n[Settings]\nBaud = 9600\n\n[Port]\nNo=1\n");
    // Names match without regard to case, but the file keeps its own spelling: BAUD updates the
    // line stored as Baud, and the blanks around its equals sign go.
    writeProfileString(ini, "settings", "BAUD", "19200");
    // A new key goes after the section's last key, before the blank line that leads to [Port].
    writeProfileString(ini, "Settings", "Parity", "n");
    writeProfileString(ini, "port", "No", "3");
    EXPECT_EQ(fileBytes(ini), "; settings\r\n[Settings]\r\nBaud=19200\r\nParity=n\r\n\r\n[Port]\r\nNo=3\r\n");
    EXPECT_EQ(profileString(ini, "Settings", "Baud", ""), "19200");
}

TEST(Profile, ValuesAsTheProfileFunctionsReadThem)
{
    TempFolder dir;
    const auto ini = dir / "a.ini";
    putBytes(ini,
             "[S]\r\nQuoted=\"  spaced  \"\r\nSingle='x'\r\nBlank=   \r\nText=abc\r\nNeg= -5\r\nLead=12x\r\n"
             "Dup=first\r\n[s]\r\nDup=second\r\nOnly=later\r\n");
    EXPECT_EQ(profileString(ini, "S", "Quoted", ""), "  spaced  ");
    EXPECT_EQ(profileString(ini, "S", "Single", ""), "x");
    EXPECT_EQ(profileString(ini, "S", "Blank", "def"), "");
    // A blank value counts as present for a string but as missing for an integer, hence 7 here;
    // text without a leading number gives 0, not the default.
    EXPECT_EQ(profileInt(ini, "S", "Blank", 7), 7);
    EXPECT_EQ(profileInt(ini, "S", "Text", 7), 0);
    EXPECT_EQ(profileInt(ini, "S", "Neg", 7), -5);
    EXPECT_EQ(profileInt(ini, "S", "Lead", 7), 12);
    EXPECT_EQ(profileString(ini, "S", "Dup", ""), "first");   // the first section of a name counts
    // Only stands in the second [s], which is never merged into the first.
    EXPECT_EQ(profileString(ini, "S", "Only", "none"), "none");
}

}  // namespace
}  // namespace zv::text
