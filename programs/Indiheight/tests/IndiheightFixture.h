#pragma once
// An installed site as the indirect levelling program finds it at start, and the route
// of the hand-worked example: known points BM1 10.000 and BM2 12.522; forward run
// BM1 -> P1 | P1 -> P2 -> BM2, return run BM2 -> P2 -> P1 | P1 -> BM1. Its files are made
// by the file layout's own line makers.
#include "IndiheightDataFile.h"
#include "IndiheightKititenFile.h"
#include "InstalledSite.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Files.h"
#include "text/LegacyText.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::indiheight::testing {

// One target pair: face-left then face-right values as the grid shows them.
struct Pair {
    std::string instrument, target;
    std::string H1, V1, f1, D1, H2, V2, f2, D2;
};
using Setup = std::vector<Pair>;

struct Route {
    std::string name = "R1";
    std::vector<Setup> forward, back;
};

// The lines of a data file holding `routes`, numbered as the entry window numbers them.
inline std::vector<std::string> dataFileLines(const std::vector<Route>& routes, std::string_view work = "間接試験")
{
    std::vector<std::string> lines{bannerLine(), workNameLine(work)};
    int n = 0;
    for (const Route& r : routes) {
        lines.push_back(routeStartLine(n++, 7));
        lines.push_back(headerRow(n++, r.name, "2024/05/06", "GTS-700", "123456", "山田"));
        lines.push_back(weatherRow(n++, "晴", "弱", "20℃", "1013 hPa", "0"));
        lines.push_back(columnTitleRow(n++));
        auto run = [&](const std::vector<Setup>& setups) {
            for (const Setup& s : setups) {
                for (const Pair& p : s) {
                    lines.push_back(observationRow(n++, p.instrument, p.target, p.H1, p.V1, p.f1, p.D1));
                    lines.push_back(observationRow(n++, "", "", p.H2, p.V2, p.f2, p.D2));
                }
                lines.push_back(blankRowLine(n++));
            }
        };
        run(r.forward);
        run(r.back);
    }
    lines.push_back(endLine(n));
    return lines;
}

inline Route workedRoute()
{
    Route r;
    r.forward = {
        {{"I1", "BM1", "0.0000", "90.0000", "1.500", "50.000", "180.0000", "270.0000", "1.500", "50.000"},
         {"", "P1", "180.0000", "89.0000", "1.500", "80.000", "0.0000", "271.0000", "1.500", "80.002"}},
        {{"I2", "P1", "0.0000", "90.3000", "1.500", "60.000", "180.0000", "269.3000", "1.500", "60.000"},
         {"", "P2", "90.0000", "90.0000", "2.000", "30.000", "270.0000", "270.0000", "2.000", "30.000"},
         {"", "BM2", "180.0000", "89.3000", "1.500", "70.000", "0.0000", "270.3000", "1.500", "70.000"}},
    };
    r.back = {
        {{"I3", "BM2", "0.0000", "89.3000", "1.500", "70.000", "180.0000", "270.3000", "1.500", "70.000"},
         {"", "P2", "90.0000", "90.0000", "2.003", "30.000", "270.0000", "270.0000", "2.003", "30.004"},
         {"", "P1", "180.0000", "90.3000", "1.500", "60.000", "0.0000", "269.3000", "1.500", "60.000"}},
        {{"I4", "P1", "0.0000", "89.0000", "1.500", "80.220", "180.0000", "271.0000", "1.500", "80.220"},
         {"", "BM1", "180.0000", "90.0000", "1.500", "50.000", "0.0000", "270.0000", "1.500", "50.000"}},
    };
    return r;
}

class IndiheightTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::installSite(temp_.path(), {"間接試験", 9, 1000, false});
        // What the program's start does: the current site and its work name.
        site::bas_GenbaKanri::ReadCurrentSite();
    }
    void TearDown() override { site::resetState(); }

public:
    std::filesystem::path siteFolder() const { return testing_support::installedSiteFolder(temp_.path()); }
    std::filesystem::path sitePath(const std::string& name) const { return siteFolder() / name; }
    std::filesystem::path tempPath(const std::string& name) const { return temp_.path() / name; }
    bool siteHas(const std::string& name) const { return std::filesystem::exists(sitePath(name)); }
    std::vector<std::string> siteLines(const std::string& name) const { return text::readLines(sitePath(name)); }

    void putData(const std::vector<Route>& routes) { text::atomicWriteLines(sitePath(kDataFile), dataFileLines(routes)); }
    void putKnown(const std::vector<KititenRecord>& records)
    {
        writeKititenFile(sitePath(kKititenFile), "間接試験", records);
    }
    void putWorkedExample()
    {
        putKnown({{1, "BM1", "10.000"}, {2, "BM2", "12.522"}});
        putData({workedRoute()});
    }

private:
    testing_support::TempFolder temp_;
};

}  // namespace zv::indiheight::testing
