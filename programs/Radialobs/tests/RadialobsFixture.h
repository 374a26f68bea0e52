#pragma once
// A fresh installation per test with the observation data written as the entry window
// writes it.
#include "CurrentSiteFixture.h"
#include "fieldbook/RadialobsData.h"
#include "text/Files.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::radialobs::testing {

using testing_support::KnownPoint;

// One sight as typed: name and the texts of angle, elevation, target height, distance.
struct SightText {
    std::string name, h, alpha, f, S;
};

struct StationText {
    std::string name;
    double i = 0;
    std::vector<SightText> sights;   // the first is the backsight
};

class RadialobsTest : public testing_support::CurrentSiteTest {
protected:
    RadialobsTest() : CurrentSiteTest("放射試験", 0) {}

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
};

}  // namespace zv::radialobs::testing
