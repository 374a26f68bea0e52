/*
 * Gives each test its own installation in a temporary folder and clears the program's state after
 * it. SetUp installs the site and the era file before a window exists; a test then adds section
 * results or a template as it needs them and calls start(), which opens the frame on that site.
 * The path helpers start from the same "inst" folder, so files are read back from where the
 * program puts them.
 */
#pragma once
// An installed site with river section results of rectangular channels (bed at 1, banks
// at 12, each station `width` m wide), the program's frame started on it, and helpers
// that drive the panel's windows as the surveyor does.
#include "corridor/bas_RD_RosenMei.h"
#include "frmSedimentvol.h"
#include "InstalledSite.h"
#include "MDISedimentvol.h"
#include "river/RivsectionKekkaFile.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Files.h"
#include "text/LegacyText.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zv::sedimentvol::tests {

// td is the running distance along the reach: stations at 0 and 50 appear in the table with a
// section length of 50.
struct Channel {
    std::string name;
    double td;
    double width = 10;
};

class SedimentvolTest : public testing_support::TempFolderTest {
protected:
    void SetUp() override
    {
        testing_support::installSite(folder() / "inst", {"堆砂試験", 9, 1000, true});
        site::writeEraFile({"令和", 2018});
    }
    void TearDown() override
    {
        // The frame goes first, so its windows are gone before the site state they work on is
        // reset.
        frame_.reset();
        site::resetState();
    }

    // Starts the program: the frame reads the current site and shows the panel.
    frmSedimentvol* start()
    {
        frame_ = std::make_unique<MDISedimentvol>();
        frame_->showFrame();
        EXPECT_TRUE(frame_->isLoaded());
        return frame_->panel();
    }

    std::filesystem::path siteFolder() const { return testing_support::installedSiteFolder(folder() / "inst"); }
    std::filesystem::path programFolder() const { return testing_support::installedProgramFolder(folder() / "inst"); }
    std::filesystem::path sitePath(const std::string& name) const { return siteFolder() / name; }
    bool siteHas(const std::string& name) const { return text::findFile(siteFolder(), name).has_value(); }
    std::vector<std::string> siteLines(const std::string& name) const { return text::readLines(sitePath(name)); }

    // The simple shape keeps areas easy to check by hand: below a reference elevation of 11 a
    // channel 12 m wide has (11 - 1) x 12 = 120. The walls reach 12, so a reference above that is
    // no longer enclosed by them.
    void writeResults(const std::vector<Channel>& stations)
    {
        std::vector<std::string> lines = {"鬼怒川"};
        for (const Channel& s : stations) {
            const std::string w = text::writeNumber(s.width);
            lines.push_back(s.name + "," + text::writeNumber(s.td) + ",12.5,12.8,0,2026.04.01");
            lines.push_back(" 1, 0, 12.5");
            lines.push_back("63, 0, 12");
            lines.push_back(" 2, 0, 1");
            lines.push_back(" 2, " + w + ", 1");
            lines.push_back("63, " + w + ", 12");
            lines.push_back("18, " + w + ", 12.8");
            lines.push_back("99,          ,");
        }
        lines.push_back(",,,,,,,,,** END **");
        text::atomicWriteLines(sitePath(river::kSectionResultFile), lines);
    }
    void installTemplate(const std::string& bytes = "TEMPLATE")
    {
        testing_support::putBytes(programFolder() / "Sedimentvol.xls", bytes);
    }

    // The fields of a table line.
    static std::vector<std::string> fields(const std::string& line)
    {
        // A line with n commas gives n + 1 fields. Text after the last comma counts too, so a line
        // ending in a comma has an empty last field.
        std::vector<std::string> out;
        size_t at = 0;
        for (size_t comma; (comma = line.find(',', at)) != std::string::npos; at = comma + 1)
            out.push_back(line.substr(at, comma - at));
        out.push_back(line.substr(at));
        return out;
    }

    std::unique_ptr<MDISedimentvol> frame_;
};

}  // namespace zv::sedimentvol::tests
