#pragma once
// A section drawing program's tests on an installed site: the DXF header template in the
// program folder, the current site and work name set, the program's settings at their
// defaults, the sheet loaded; and the program's frame started as the main menu starts it.
// The test target defines ZV_DXF_TEMPLATE, the header template to install.
#include "corridor/forms/SectionDrafterFrame.h"
#include "dxf/bas_Yousi_DXF_Const.h"
#include "InstalledSite.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/testing/ScriptedDialogs.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zv::testing_support {

class SectionDrafterSiteTest : public ::testing::Test {
protected:
    using Lines = std::vector<std::string>;

    void SetUp() override
    {
        installSite(temp_.path(), {"北町地区", 9, 1000, true});
        std::filesystem::copy_file(ZV_DXF_TEMPLATE, temp_.path() / "program" / "DXFhed.sav",
                                   std::filesystem::copy_options::overwrite_existing);
        auto& g = site::gs();
        g.GenbaFolder = site().string() + "/";
        g.WorkName = "北町地区";
        resetSettings();
        dxf::bas_Yousi_DXF_Const::LoadPaperSettings();
    }
    void TearDown() override
    {
        frame_.reset();
        site::resetState();
    }

    // The program's settings back to their defaults.
    virtual void resetSettings() = 0;
    // The program's frame, as its main() makes it.
    virtual std::unique_ptr<corridor::forms::SectionDrafterFrame> makeProgramFrame() = 0;

    std::filesystem::path site() const { return installedSiteFolder(temp_.path()); }
    bool exists(const std::string& name) const { return text::findFile(site(), name).has_value(); }
    void writeSite(const std::string& name, const Lines& lines) { text::atomicWriteLines(site() / name, lines); }
    Lines readSite(const std::string& name) const { return text::readLines(site() / name); }

    // Starts the program as the main menu does: the program folder and current site only.
    corridor::forms::SectionDrafterFrame& startFrame()
    {
        const std::string programFolder = site::gs().ProgramFolder;
        site::resetState();
        site::gs().ProgramFolder = programFolder;
        resetSettings();
        frame_ = makeProgramFrame();
        frame_->showFrame();
        return *frame_;
    }

    ui::testing::ScopedDialogs dialogs_;
    std::unique_ptr<corridor::forms::SectionDrafterFrame> frame_;

private:
    TempFolder temp_;
};

}  // namespace zv::testing_support
