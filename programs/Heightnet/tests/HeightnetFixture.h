#pragma once
// A fresh installation per test: a program folder with its settings and the current-site
// file, one site with its identity file, and the program-wide state as the program's
// start-up leaves it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "HeightnetState.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "site/GenbaKanriFile.h"
#include "site/Globals.h"
#include "site/ProgramSettings.h"
#include "site/bas_GenbaKanri.h"
#include "text/Files.h"
#include "text/LegacyText.h"

namespace zv::heightnet::testing {

class HeightnetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(programFolder());
        std::filesystem::create_directories(siteFolder());
        auto& g = site::gs();
        site::resetState();
        g.ProgramFolder = programFolder().string() + "/";
        site::writeDrivePath((temp_.path() / "sites").string() + "/");
        site::writeMifesPath("/usr/bin/true");
        site::writeColor(site::DefaultFormColor);
        site::GenbaInfo info;
        info.CreationDate = "2024/05/06";
        info.Trvmax = 1000;
        info.AreaNo = 9;
        info.WorkName = "水準試験";
        site::writeGenbaInfo(siteFolder(), info);
        g.GenbaRoot = (temp_.path() / "sites").string() + "/";
        g.GenbaName = "Site1";
        site::bas_GenbaKanri::WriteCurrentSite();
        g.WorkName = info.WorkName;
        g.ViewerPath = "/usr/bin/true";
    }
    void TearDown() override { site::resetState(); }

    std::filesystem::path programFolder() const { return temp_.path() / "program"; }
    std::filesystem::path siteFolder() const { return temp_.path() / "sites" / "Site1"; }
    std::filesystem::path sitePath(const std::string& name) const { return siteFolder() / name; }
    std::filesystem::path tempPath(const std::string& name) const { return temp_.path() / name; }

    std::vector<std::string> dataLines() const { return text::readLines(sitePath("Level_Data.dat")); }
    bool siteHas(const std::string& name) const { return std::filesystem::exists(sitePath(name)); }

    HeightnetState state;

private:
    testing_support::TempFolder temp_;
};

}  // namespace zv::heightnet::testing
