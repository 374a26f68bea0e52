#pragma once
// A fresh installation per test, read as the program's start reads it: a program folder
// with its settings, the current site with its identity file and point file, and helpers
// that register points and write the check observations as the field-book conversion
// writes them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "InstalledSite.h"
#include "TempFolder.h"
#include "control/ObservationData.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "site/bas_GenbaKanri.h"
#include "text/Files.h"
#include "text/LegacyText.h"

namespace zv::pointaudit::testing {

struct Point {
    std::string name;
    double X = 0, Y = 0, H = 0;
};

// One sighting as the data file holds its texts: point, horizontal and vertical angle
// (packed d.mmss), target height, slope distance ("" = not measured).
struct Sight {
    std::string name, h, v, th, sd;
};
struct Station {
    std::string name, ih;
    std::vector<Sight> sights;   // the first is the reference direction
};

class PointauditTest : public ::testing::Test {
protected:
    void install(int areaNo)
    {
        testing_support::installSite(temp_.path(), {"点検試験", areaNo, 1000, true});
        site::bas_GenbaKanri::ReadCurrentSite();
        site::gs().ViewerPath = "/usr/bin/true";
    }
    void SetUp() override { install(9); }
    void TearDown() override { site::resetState(); }

    std::filesystem::path siteFolder() const { return temp_.path() / "sites" / "Site1"; }
    std::filesystem::path sitePath(const std::string& name) const { return siteFolder() / name; }
    bool siteHas(const std::string& name) const { return std::filesystem::exists(sitePath(name)); }
    std::vector<std::string> siteLines(const std::string& name) const { return text::readLines(sitePath(name)); }

    void registerPoints(const std::vector<Point>& points, int first = 1)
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

    void writeObservations(const std::vector<Station>& stations)
    {
        auto lines = control::observationHeader(control::ObservationBanner::KnownPointCheck, "点検試験");
        int n = 1;
        for (const auto& st : stations) {
            for (size_t i = 0; i < st.sights.size(); ++i) {
                const Sight& s = st.sights[i];
                lines.push_back(control::observationRow(n++, i == 0 ? st.name : "", i == 0 ? st.ih : "", s.name, s.h,
                                                        s.v, s.th, s.sd));
            }
            lines.push_back(control::observationClosingRow(n++));
        }
        text::atomicWriteLines(sitePath(control::kKnownPointCheckDataFile), lines);
    }

private:
    testing_support::TempFolder temp_;
};

}  // namespace zv::pointaudit::testing
