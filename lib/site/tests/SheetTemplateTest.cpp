/*
 * Checks copying a workbook template from the program folder into the site folder under another
 * name. A successful copy replaces what the site had, and a template that cannot be found raises
 * an error with the site's file unchanged.
 */
#include "site/SheetTemplate.h"
#include "SiteFilesFixture.h"
#include "text/RuntimeError.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace zv::site {
namespace {

using site::testing::SiteFilesTest;

class SheetTemplateTest : public SiteFilesTest {};

TEST_F(SheetTemplateTest, CopyReplacesTheSitesEarlierCopyWithTheTemplate)
{
    // The template is found whatever the case of its name on disk.
    writeBytes(programFolder() / "LEVEL_SYUBO.XLS", std::string("BOOK\0\x01\xff", 7));
    // The older copy is longer than the template, so any tail of it left behind would show in the
    // comparison.
    writeBytes(siteFolder() / "水準測量手簿.xls", "an older copy, longer than the template");
    copyTemplate("Level_Syubo.xls", "水準測量手簿.xls");
    EXPECT_EQ(readBytes(siteFolder() / "水準測量手簿.xls"), std::string("BOOK\0\x01\xff", 7));
}

TEST_F(SheetTemplateTest, AMissingTemplateThrowsBeforeTheSiteCopyIsTouched)
{
    writeBytes(siteFolder() / "copy.xls", "KEEP");
    // A folder that bears the template's name counts as a missing file, just as no entry at all
    // does.
    std::filesystem::create_directories(programFolder() / "folder.xls");
    for (const char* missing : {"none.xls", "folder.xls"}) {
        SCOPED_TRACE(missing);
        try {
            copyTemplate(missing, "copy.xls");
            ADD_FAILURE() << "no fault raised";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), text::err::FileNotFound);
        }
        EXPECT_EQ(readBytes(siteFolder() / "copy.xls"), "KEEP");
    }
}

}  // namespace
}  // namespace zv::site
