#pragma once
// A fresh installation per test, read as the program's start reads it: a program folder
// with its settings, the current site with its identity file and point file, and helpers
// that register known points and write observation data.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "InstalledSite.h"
#include "TempFolder.h"
#include "fieldbook/RadialobsData.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "site/bas_GenbaKanri.h"
#include "text/Files.h"
#include "text/LegacyText.h"

namespace zv::radialobs::testing {

struct KnownPoint {
    std::string name;
    double X = 0, Y = 0, H = 0;
};

// One sight as typed: name and the texts of angle, elevation, target height, distance.
struct SightText {
    std::string name, h, alpha, f, S;
};

struct StationText {
    std::string name;
    double i = 0;
    std::vector<SightText> sights;   // the first is the backsight
};

class RadialobsTest : public ::testing::Test {
protected:
    void install(int areaNo, int capacity = 1000)
    {
        testing_support::installSite(temp_.path(), {"放射試験", areaNo, capacity, true});
        site::bas_GenbaKanri::ReadCurrentSite();
        site::gs().ViewerPath = "/usr/bin/true";
    }
    void SetUp() override { install(0); }
    void TearDown() override { site::resetState(); }

    std::filesystem::path programFolder() const { return temp_.path() / "program"; }
    std::filesystem::path siteFolder() const { return temp_.path() / "sites" / "Site1"; }
    std::filesystem::path sitePath(const std::string& name) const { return siteFolder() / name; }
    bool siteHas(const std::string& name) const { return std::filesystem::exists(sitePath(name)); }
    std::vector<std::string> siteLines(const std::string& name) const { return text::readLines(sitePath(name)); }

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

    void writeData(const std::vector<StationText>& stations, const std::string& title = "標　高　点")
    {
        auto lines = fieldbook::radialobsTitleLines("放射試験", title);
        int n = 1;
        for (const auto& st : stations) {
            lines.push_back(fieldbook::radialobsStationLine(n++, st.name, st.i, static_cast<int>(st.sights.size()) - 1));
            lines.push_back(fieldbook::radialobsColumnLine(n++));
            for (const auto& s : st.sights)
                lines.push_back(fieldbook::radialobsSightLine(n++, s.name, s.h, s.alpha, s.f, s.S, ""));
            lines.push_back(fieldbook::radialobsEndLine(n++));
        }
        text::atomicWriteLines(sitePath(fieldbook::kRadialobsDataFile), lines);
    }

private:
    testing_support::TempFolder temp_;
};

}  // namespace zv::radialobs::testing
