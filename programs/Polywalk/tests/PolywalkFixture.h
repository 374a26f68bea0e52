#pragma once
// A site folder for the traverse program's steps: observation rows written as the entry
// grid writes them, the known-point data file as its builder writes it, and the mean
// scale factor and mean geoid height files.
#include "control/files/KnownPointData.h"
#include "control/files/KnownPointFiles.h"
#include "control/files/ObservationData.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::polywalk::tests {

// `n` blanks.
inline std::string sp(int n) { return std::string(static_cast<size_t>(n), ' '); }

struct Sight {
    const char* station;  // empty: a further sight of the same station
    const char* ih;
    const char* sight;    // empty: the closing row
    const char* h;
    const char* v;
    const char* target;
    const char* distance;
};

struct Known {
    const char* name;
    double X, Y, H;
};

class PolywalkTest : public testing_support::TempFolderTest {
protected:
    void SetUp() override
    {
        site::resetState();
        site::gs().GenbaFolder = folder().string() + "/";
        site::gs().AreaNo = 9;
    }
    void TearDown() override { site::resetState(); }

    void observations(const std::vector<Sight>& sights)
    {
        auto lines = control::observationHeader(control::ObservationBanner::Manual, "試験");
        int n = 1;
        for (const auto& s : sights)
            lines.push_back(*s.sight ? control::observationRow(n++, s.station, s.ih, s.sight, s.h, s.v, s.target, s.distance)
                                     : control::observationClosingRow(n++));
        writeLines(control::kObservationDataFile, lines);
    }
    void knownPoints(const std::vector<Known>& points, int areaNo = 9)
    {
        std::vector<std::string> lines = {"", "作業名 ： 試験", "    0,", "    0, Area =,  " + std::to_string(areaNo),
                                          "    0,    m =,  0.999900", "    0,", "    0, 測点名"};
        int n = 1;
        for (const auto& p : points)
            lines.push_back(control::knownPointDataRow(n, {std::to_string(n), p.name, p.X, p.Y, p.H, 0})), ++n;
        writeLines(control::kKnownPointDataFile, lines);
    }
    void meanValues(const std::string& m = "  0.999900", const std::string& geoid = " 40.000,1")
    {
        writeLines(control::kMeanScaleFactorFile, {m});
        writeLines(control::kMeanGeoidFile, {geoid});
    }
    std::vector<std::string> lines(const char* name) const { return text::readLines(folder() / name); }
    bool exists(const char* name) const { return text::findFile(folder(), name).has_value(); }
};

}  // namespace zv::polywalk::tests
