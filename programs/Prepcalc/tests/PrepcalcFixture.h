#pragma once
// A fresh installation per test: a program folder with its settings and the current-site
// file, one site with its identity file and a point file, and the program-wide state as
// the program's start-up leaves it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "site/GenbaKanriFile.h"
#include "site/Globals.h"
#include "site/ProgramSettings.h"
#include "site/TrvFile.h"
#include "site/bas_GenbaKanri.h"

namespace zv::prepcalc::testing {

struct Point {
    int32_t no;
    std::string name;
    double X = 0, Y = 0;
};

class PrepcalcTest : public ::testing::Test {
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
        info.WorkName = "準備";
        site::writeGenbaInfo(siteFolder(), info);
        g.GenbaRoot = (temp_.path() / "sites").string() + "/";
        g.GenbaName = "Site1";
        site::bas_GenbaKanri::WriteCurrentSite();
        site::initialiseTrvFile(sitePath(site::TrvFileName), 1000);
        g.Trvmax = 1000;
        g.AreaNo = 9;
        g.TrvLastNo = 0;
    }
    void TearDown() override { site::resetState(); }

    std::filesystem::path programFolder() const { return temp_.path() / "program"; }
    std::filesystem::path siteFolder() const { return temp_.path() / "sites" / "Site1"; }
    std::filesystem::path sitePath(const std::string& name) const { return siteFolder() / name; }

    // Writes the points (code 1) and sets the header to the highest number written.
    void writePoints(const std::vector<Point>& points)
    {
        auto file = site::TrvFile::openCurrent();
        int32_t last = file.lastNo();
        for (const auto& p : points) {
            site::TrvRecord r;
            r.Name = p.name;
            r.X = p.X;
            r.Y = p.Y;
            r.Code = 1;
            file.write(p.no, r);
            last = std::max(last, p.no);
        }
        file.setLastNo(last);
        file.flush();
        site::gs().TrvLastNo = last;
    }
    void deletePoint(int32_t no)
    {
        auto file = site::TrvFile::openCurrent();
        file.clear(no);
        file.flush();
    }

private:
    testing_support::TempFolder temp_;
};

}  // namespace zv::prepcalc::testing
