/*
 * Builds a survey site in a temporary folder and reads the calculated files back from it. The
 * writers and readers find their files through site_, so a derived fixture redirects them together
 * by assigning that one path. writeData comes before computeCentreline, whose run needs the
 * centreline data and settings on disk. writeProfile and writeSections each replace one route
 * result file whole and do not depend on each other.
 */
#pragma once
// A site for the point-coordinate program: the centreline data written as the centreline
// entry window writes it, the run settings of the centreline program, and the route
// results in the layouts of the longitudinal and cross-section calculations.
#include "calc/fun_Dbl_Format2.h"
#include "route/AxialineDataBlock.h"
#include "route/AxialineDataFile.h"
#include "route/AxialineResults.h"
#include "route/AxialineSettingsFile.h"
#include "route/bas_AxialineKeisan.h"
#include "route/ProfileFiles.h"
#include "route/ProfileRun.h"
#include "route/RoadsectionResults.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace zv::stakecoords::tests {

// type indexes the table in writeData, so it must be 0 to 7. A 0 in a1, r or a2 stands for an
// absent value and is written as an empty field.
struct Ip {
    double x, y;
    int type;
    double a1 = 0, r = 0, a2 = 0;
};

struct Row {
    const char* name;
    double td, ground;
};

struct SectionPoint {
    double offset, ground;
};

class StakecoordsSite : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Reset first, since a reset after the assignments would discard the folder and work name
        // just set.
        site::resetState();
        site::gs().GenbaFolder = site_.string() + "/";
        site::gs().WorkName = "試験作業";
    }

    // The centreline data, with the stake rows' chainages.
    void writeData(const std::vector<Ip>& ips, const std::vector<double>& stakes = {}, int firstIp = 1,
                   const char* startTD = "0")
    {
        static const char* types[] = {"0,起点", "1,単曲線        R", "2,基本対称   A1 R", "3,基本非対称 A1 R A2",
                                      "4,凸型対称   A1", "5,凸型非対称 A1 R", "6,折れ点", "7,終点"};
        auto num = [](double v) { return text::trimmed(calc::fun_Dbl_Format2::Dbl_Format2(v, 20, 6)); };
        std::vector<route::AxialineIpRow> rows;
        for (const Ip& ip : ips)
            rows.push_back({num(ip.x), num(ip.y), types[ip.type], ip.a1 ? num(ip.a1) : "", ip.r ? num(ip.r) : "",
                            ip.a2 ? num(ip.a2) : ""});
        std::vector<std::string> lines = route::axialineDataBlock("試験路線", startTD, std::to_string(firstIp), rows);
        // The stake window keeps everything up to its header and writes its rows after it.
        int n = 0;
        // Rows are taken off the end until the stake header turns up, and the header is put back.
        // Its number plus one starts the new rows: a header numbered 12 makes the first stake row
        // 13.
        while (!lines.empty()) {
            // A copy, because pop_back destroys the element that back() refers to.
            const std::string last = lines.back();
            lines.pop_back();
            if (route::stakeHeaderTitle(last) == "L2") {
                n = static_cast<int>(text::Val(last.substr(0, 5)));
                lines.push_back(last);
                ++n;
                break;
            }
        }
        // Each call uses up one number, so the lines must be built in the order in which they
        // stand in the file.
        auto numbered = [&] { return text::padLeft(std::to_string(n++), 5); };
        for (double td : stakes)
            lines.push_back(numbered() + ",          ,          ," + calc::fun_Dbl_Format2::Dbl_Format2(td, 12, 4) +
                            ",          ,          ,");
        // This row closes the stake list even when stakes is empty. Its chainage fills 12
        // characters, the width asked for the real ones.
        lines.push_back(numbered() + ",          ,          ,  -9999.0000,          ,          ,");
        lines.push_back(numbered() + ",,,** DATA END **,");
        text::atomicWriteLines(site_ / route::kAxialineDataFile, lines);
        route::AxialineRunSettings s;
        s.stationPitch = 20;
        s.calcPitch = 20;
        route::writeAxialineSettings(site_, s);
    }

    // The centreline program's own run, which leaves Axialine.sav as a user has it.
    void computeCentreline()
    {
        route::bas_AxialineKeisan::Settings s;
        const auto out = route::bas_AxialineKeisan::ComputeCentreline(s, {});
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_FALSE(out.aborted);
    }

    void writeProfile(const std::vector<Row>& rows)
    {
        std::vector<std::string> lines{"試験路線"};
        // The one ground value fills both value columns of the row.
        for (const Row& r : rows)
            lines.push_back(route::kekkaSavRow(r.name, r.td, route::presentValue(r.ground), route::presentValue(r.ground)));
        text::atomicWriteLines(site_ / route::kRoadprofileKekkaFile, lines);
    }

    void writeSections(const std::vector<std::pair<const char*, std::vector<SectionPoint>>>& stations)
    {
        std::vector<std::string> lines{"試験路線"};
        for (const auto& [name, points] : stations) {
            lines.push_back(route::roadsectionStationLine(name, 0, 0, 0));
            for (const auto& p : points)
                lines.push_back(route::roadsectionPointLine(p.offset, p.ground, 0, ""));
            // Each station is closed by its own mark, also one without points; the end line
            // follows once, after the last station.
            lines.emplace_back(route::kRoadsectionStationEnd);
        }
        lines.emplace_back(route::kRoadsectionEndLine);
        text::atomicWriteLines(site_ / route::kRoadsectionKekkaFile, lines);
    }

    std::vector<route::AxialineRecord> records() const { return route::readAxialineRecords(site_); }
    // A copy, so that it stays valid however often the file is read again.
    std::optional<route::AxialineRecord> record(const std::string& name) const
    {
        // The first record with the name wins. Only the stored name is trimmed, so the caller
        // passes it without blanks.
        for (const auto& r : records())
            if (text::trimmed(r.STA) == name)
                return r;
        return std::nullopt;
    }
    std::vector<std::string> simLines() const { return text::readLines(site_ / "Stakecoords.sim"); }

    // Declared before site_, whose initialiser calls folder_.path(); members are initialised in
    // the order of declaration.
    testing_support::TempFolder folder_;
    std::filesystem::path site_ = folder_.path();
};

}  // namespace zv::stakecoords::tests
