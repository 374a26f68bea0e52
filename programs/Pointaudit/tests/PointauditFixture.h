#pragma once
// A fresh installation per test with the check observations written as the field-book
// conversion writes them.
#include "control/files/ObservationData.h"
#include "CurrentSiteFixture.h"
#include "text/Files.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::pointaudit::testing {

using Point = testing_support::KnownPoint;

// One sighting as the data file holds its texts: point, horizontal and vertical angle
// (packed d.mmss), target height, slope distance ("" = not measured).
struct Sight {
    std::string name, h, v, th, sd;
};
struct Station {
    std::string name, ih;
    std::vector<Sight> sights;   // the first is the reference direction
};

class PointauditTest : public testing_support::CurrentSiteTest {
protected:
    PointauditTest() : CurrentSiteTest("点検試験", 9) {}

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
};

}  // namespace zv::pointaudit::testing
