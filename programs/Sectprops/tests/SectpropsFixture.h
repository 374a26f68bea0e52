#pragma once
// The section characteristics program started on an installed site, as the main program
// starts it, with the river results and marker table of two stations: a flow section 10 m
// wide between its area-range points, bed 10.23, banks 13, planned high water level 12.5.
#include "frmSectprops.h"
#include "MDISectprops.h"
#include "ProgramSiteFixture.h"
#include "river/KyorihyoFile.h"
#include "river/RivsectionKekkaFile.h"
#include "site/Globals.h"
#include "TestFiles.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zv::sectprops::tests {

class SectpropsTest : public testing_support::ProgramSiteFixture<MDISectprops> {
protected:
    SectpropsTest() : ProgramSiteFixture(9, "断面特性の作業") {}

    frmSectprops* panel() const { return frame->panel(); }
    std::filesystem::path sitePath(const std::string& name) const { return siteFolder() / name; }
    bool siteHas(const std::string& name) const { return std::filesystem::exists(sitePath(name)); }

    // The results and the marker table of the stations, in order.
    void putRiver(const std::vector<std::string>& stations = {"No.1", "No.2"})
    {
        std::vector<std::string> results = {"一級河川"};
        std::vector<river::MarkerCells> markers;
        for (const std::string& s : stations) {
            results.insert(results.end(), {s + ",0,13,13,0,2026.04.01", "63, 0, 13", " 2, 0, 10.23", " 2, 10, 10.23",
                                           "63, 10, 13", "99,          ,"});
            river::MarkerCells m{s, {}, ""};
            m.numbers[8] = "12.5";
            markers.push_back(m);
        }
        results.push_back(",,,,,,,,,** END **");
        putLines(river::kSectionResultFile, results);
        river::writeMarkerTable(siteFolder(), "断面特性の作業", "一級河川", markers);
        putLines("K_RosenMei.sav", {"\"一級河川\""});
    }
};

}  // namespace zv::sectprops::tests
