#pragma once
// The route cross-section program started on an installed site, as the main program starts
// it, with the site's files a route survey has by the time of the cross-sections: the
// longitudinal results and a hand-typed observation file.
#include "frmRoadsection.h"
#include "MDIRoadsection.h"
#include "ProgramSiteFixture.h"
#include "route/bas_RoadsectionDataFile.h"
#include "route/ProfileFiles.h"
#include "TestFiles.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zv::roadsection::tests {

class RoadsectionTest : public testing_support::ProgramSiteFixture<MDIRoadsection> {
protected:
    RoadsectionTest() : ProgramSiteFixture(9, "横断の作業") {}

    frmRoadsection* panel() const { return frame->panel(); }
    std::filesystem::path sitePath(const std::string& name) const { return siteFolder() / name; }
    bool siteHas(const std::string& name) const { return std::filesystem::exists(sitePath(name)); }
    bool readOnly(const std::string& name) const
    {
        return (std::filesystem::status(sitePath(name)).permissions() & std::filesystem::perms::owner_write) ==
               std::filesystem::perms::none;
    }

    // The longitudinal results of two stations, as the longitudinal computation writes them.
    void putProfile()
    {
        putLines(route::kRoadprofileKekkaFile, {"  県道１号  ", route::kekkaSavRow("NO.1", 20, 24.85, 25.0),
                                                  route::kekkaSavRow("NO.2", 40, 11.0, 11.15)});
    }
    // The header of an observation file (title, work, route, first separator).
    static std::vector<std::string> header()
    {
        return route::bas_RoadsectionDataFile::handHeaderLines(1, "横断の作業", "県道１号");
    }
    // A hand-typed file with a direct record of station NO.1: a point 5 m left of the pile.
    void putHandFile()
    {
        namespace data = route::bas_RoadsectionDataFile;
        data::HandConditions c;
        c.station = "NO.1";
        c.date = "2026/12/01";
        std::vector<std::string> l = header();
        l.push_back(data::handXy1(c));
        l.emplace_back("Xy2,");
        const std::string pile[5] = {"C", "", "", "", ""};
        const std::string point[5] = {"1", "-5.000", "23.500", "", "AS"};
        l.push_back(data::handRow("Xy3", pile));
        l.push_back(data::handRow("XyL", point));
        l.push_back(data::separator("LeE", 59));
        l.emplace_back(data::kEndLine);
        putLines(data::kRouteHandFile, l);
    }
};

}  // namespace zv::roadsection::tests
