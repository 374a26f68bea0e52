#pragma once
// A fresh installation per test: a program folder with its settings and the current-site
// file, one site with its identity file, and the program-wide state as the program's
// start-up leaves it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "HeightnetState.h"
#include "InstalledSite.h"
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
        testing_support::installSite(temp_.path(), {"水準試験", 9, 1000, false});
        auto& g = site::gs();
        g.WorkName = "水準試験";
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
