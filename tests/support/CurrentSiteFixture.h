#pragma once
// A fresh installation per test, read as a program's start reads it: the program folder
// with its settings, the current site with its identity file and point file, and the
// helpers a calculation program's tests share: the site's files by name and known points
// registered in the point file as the point-file program leaves them.
#include "InstalledSite.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::testing_support {

struct KnownPoint {
    std::string name;
    double X = 0, Y = 0, H = 0;
};

class CurrentSiteTest : public ::testing::Test {
protected:
    CurrentSiteTest(std::string workName, int areaNo) : workName_(std::move(workName)), areaNo_(areaNo) {}

    void install(int areaNo, int capacity = 1000)
    {
        installSite(temp_.path(), {workName_, areaNo, capacity, true});
        site::bas_GenbaKanri::ReadCurrentSite();
        site::gs().ViewerPath = "/usr/bin/true";
    }
    void SetUp() override { install(areaNo_); }
    void TearDown() override { site::resetState(); }

    std::filesystem::path programFolder() const { return installedProgramFolder(temp_.path()); }
    std::filesystem::path siteFolder() const { return installedSiteFolder(temp_.path()); }
    std::filesystem::path sitePath(const std::string& name) const { return siteFolder() / name; }
    bool siteHas(const std::string& name) const { return std::filesystem::exists(sitePath(name)); }
    std::vector<std::string> siteLines(const std::string& name) const { return text::readLines(sitePath(name)); }

    // Registers the points from number `first` on, as known points (code 1).
    void registerKnown(const std::vector<KnownPoint>& points, int first = 1)
    {
        auto file = site::TrvFile::openCurrent();
        std::vector<site::TrvRecord> records;
        for (const auto& p : points) {
            site::TrvRecord r;
            r.Name = p.name;
            r.X = p.X;
            r.Y = p.Y;
            r.H = p.H;
            r.Code = 1;
            records.push_back(r);
        }
        site::registerPoints(file, first, records);
    }

private:
    TempFolder temp_;
    std::string workName_;
    int areaNo_;
};

}  // namespace zv::testing_support
