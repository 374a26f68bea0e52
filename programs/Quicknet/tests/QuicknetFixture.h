#pragma once
// A Quicknet site: an installed site (zone 9, empty point file of 1000 records), the
// geoid model paths, a viewer, and the scripted boxes, modal forms and program starts.
#include "InstalledSite.h"
#include "SimpleNetworkSample.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/testing/ScriptedDialogs.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::quicknet::tests {

class QuicknetFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::installSite(temp_.path(), {"簡易網試験", 9, 1000, true});
        site::writeGeoidPathFile({"/g/1.asc", "/g/2.asc", "/g/3.asc", "2011"});
        site::gs().GenbaFolder = siteFolder().string() + "/";
        site::gs().AreaNo = 9;
        site::gs().WorkName = "簡易網試験";
        site::gs().Trvmax = 1000;
        site::gs().ViewerPath = "/usr/bin/true";
    }
    void TearDown() override { site::resetState(); }

    std::filesystem::path siteFolder() const { return testing_support::installedSiteFolder(temp_.path()); }
    std::filesystem::path dataFile() const { return siteFolder() / "KaniData.dat"; }
    bool exists(const char* name) const { return std::filesystem::exists(siteFolder() / name); }
    // A network of one known point and one route, as the editor writes it.
    void writeSampleData() const
    {
        text::atomicWriteLines(
            dataFile(),
            {"                    ※※  簡易網データ作成  ※※           [ KaniData.dat ]", "作業名 ： 試験", "    1,",
             "    2, AREA = 9", "    3,", "    4, 測点名",
             "    5, K1        , R1        ,  30.1020,    1000.000,    2000.000,   50.000,",
             "    6,           ,           ,  仮T    ,", "    7,           ,           ,         ,",
             "    8,   1,路線", "    9, R1        ,", "   10, K1        ,   1.500,  10.0000,         ,         ,        ,         ,", "   11, P1        ,   1.500,  10.0000,",
             "   12, K1        ,", "   13,", "   14," + std::string(52, ' ') + ",*** DATA END ***,"});
    }
    std::vector<std::string> dataLines() const { return text::readLines(dataFile()); }
    // The two-route network of the test support, with the administrator registered.
    void writeAdjustableData() const
    {
        control::writeNetworkLines(siteFolder(), control::networkDataLines(testing_support::twoRouteSimpleNetwork("簡易網試験")));
        text::atomicWriteLines(testing_support::installedProgramFolder(temp_.path()) / "S_Kanrisya.sav",
                               {"\"測量社\"", "\"山田\""});
    }

    testing_support::TempFolder temp_;
    ui::testing::ScopedDialogs dialogs_;
    ui::testing::ScopedModals modals_;
    ui::testing::ScopedLauncher launcher_;
};

}  // namespace zv::quicknet::tests
