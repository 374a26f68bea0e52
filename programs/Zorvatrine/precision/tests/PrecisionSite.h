/*
 * Gives each test an installed site under a temporary root and points the process-wide globals at
 * it. install() has to come first, because points() then opens the point file that is current;
 * data() builds its path from the root and puts header, rows and end line into one file. TearDown
 * resets the state, so what one test leaves in the globals does not reach the next.
 */
#pragma once
// A site with a point file and the data file of a point-to-point survey, written by the
// entry window's own line builders, for the calculation and table tests.
#include "geodesy/TenkanDataFile.h"
#include "InstalledSite.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "site/TrvFile.h"
#include "TempFolder.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "Zorvatrine/precision/TenkanKinds.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace zv::zorvatrine::precision::testing {

namespace zs = zv::site;
namespace ts = zv::testing_support;

class PrecisionSiteTest : public ::testing::Test {
protected:
    void SetUp() override { install(9); }
    void TearDown() override { zs::resetState(); }

    void install(int areaNo)
    {
        ts::InstalledSiteOptions o;
        o.workName = "点間 作業";
        o.areaNo = areaNo;
        o.capacity = 200;
        ts::installSite(root.path(), o);
        auto& g = zs::gs();
        g.GenbaFolder = ts::installedSiteFolder(root.path()).string() + "/";
        // The same 200 as the capacity the site was installed with; change the two together.
        g.Trvmax = 200;
        g.AreaNo = static_cast<int16_t>(areaNo);
        g.WorkName = o.workName;
        zs::writeEraFile({"令和", 2018});
    }
    std::filesystem::path site() const { return ts::installedSiteFolder(root.path()); }
    std::filesystem::path program() const { return ts::installedProgramFolder(root.path()); }

    // Registers the points at numbers 1, 2, ... in order.
    void points(const std::vector<std::tuple<std::string, double, double>>& list)
    {
        auto f = zs::TrvFile::openCurrent();
        int32_t no = 0;
        for (const auto& [name, x, y] : list) {
            zs::TrvRecord r;
            r.Name = name;
            r.X = x;
            r.Y = y;
            r.Code = 0;
            f.write(++no, r);
        }
        // The counter is raised before each write, so after the loop it holds the last number
        // used: three points give 3, an empty list gives 0.
        f.setLastNo(no);
        f.flush();
    }
    // One route per element: its rows (name, distance text) and its class.
    using Route = std::pair<std::vector<zv::geodesy::tenkan_data::Row>, std::string>;
    // kind must be one that tenkanKind finds, since its result is dereferenced at once.
    void data(int kind, const std::vector<Route>& routes, double H = 50.0, double N = 36.5)
    {
        std::vector<std::string> lines =
            zv::geodesy::tenkan_data::HeaderLines(kind, "点間 作業", "第１路線", H, N);
        // One counter is handed to the rows of each route in turn and then to the end line, so the
        // routes go in by their order in the list.
        int number = 1;
        for (const auto& [rows, cls] : routes)
            for (auto& l : zv::geodesy::tenkan_data::RowLines(rows, cls, number))
                lines.push_back(l);
        lines.push_back(zv::geodesy::tenkan_data::EndLine(number));
        zv::text::atomicWriteLines(site() / tenkanKind(kind)->dataFile, lines);
    }
    std::vector<std::string> lines(const std::string& name) const { return zv::text::readLines(site() / name); }
    bool exists(const std::string& name) const { return std::filesystem::exists(site() / name); }

    // Lives as long as the fixture, so the folder is still there while TearDown runs.
    ts::TempFolder root;
};

}  // namespace zv::zorvatrine::precision::testing
