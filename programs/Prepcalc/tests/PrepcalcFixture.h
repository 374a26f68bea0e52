#pragma once
// A fresh installation per test: a program folder with its settings and the current-site
// file, one site with its identity file and a point file, and the program-wide state as
// the program's start-up leaves it.
#include "InstalledSite.h"
#include "site/bas_GenbaKanri.h"
#include "site/GenbaKanriFile.h"
#include "site/Globals.h"
#include "site/ProgramSettings.h"
#include "site/TrvFile.h"
#include "TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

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
        testing_support::installSite(temp_.path(), {"準備", 9, siteCapacity(), true});
        auto& g = site::gs();
        g.Trvmax = siteCapacity();
        g.AreaNo = 9;
        g.TrvLastNo = 0;
    }
    void TearDown() override { site::resetState(); }
    // The number of records of the site's point file.
    virtual int siteCapacity() const { return 1000; }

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
