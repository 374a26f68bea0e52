#pragma once
// Small longitudinal surveys for the tests: a total-station route whose forward run closes
// +5 mm over three setups and whose return run closes exactly, and route levelling data
// written line by line as the levelling entry window writes it.
#include "route/ProfileFiles.h"
#include "TestFiles.h"
#include "text/Cp932.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace zv::route::testing {

inline IndiObservation sight(const char* station, const char* target, const char* added, double h, double t,
                             const char* remark = "")
{
    // Level sights (zenith 90) of one slope distance: within a setup the curvature terms are
    // equal, so each height difference is the difference of the target heights.
    return {station, target, added, h, 90, t, 50, remark};
}
inline IndiObservation endOfSetup() { return {}; }

// BM1 10.000 -> BM2 11.000. Forward: the sum of the height differences is 1.005 (+5 mm);
// No.0 (stake, pile 0.150 above ground) 10.500, No.1 10.298 once corrected. Return: closes
// exactly, No.1 10.302, No.0 10.506. Horizontal angles 180 / 0 / 60 put the points 100 m
// and 50 m apart.
inline IndiRoute closingRoute(const std::string& name = "R1")
{
    IndiRoute r;
    r.name = name;
    r.date = "2026/12/01";
    r.model = "TS-1";
    r.observer = "測量太郎";
    r.weather = "晴";
    r.rows = {
        sight("T1", "BM1", "", 180, 1.000), sight("", "No.0", "0.000", 0, 0.500, "0.150"),
        sight("", "TP1", "", 60, 1.000), endOfSetup(),
        sight("T2", "TP1", "", 180, 1.000), sight("", "No.1", "20.000", 0, 0.700), sight("", "TP2", "", 60, 1.200),
        endOfSetup(),
        sight("T3", "TP2", "", 180, 2.000), sight("", "BM2", "", 0, 0.795), endOfSetup(),
        sight("T4", "BM2", "", 180, 1.000), sight("", "No.1", "", 0, 1.698), sight("", "TPa", "", 60, 2.000),
        endOfSetup(),
        sight("T5", "TPa", "", 180, 1.000), sight("", "No.0", "", 0, 0.494), sight("", "BM1", "", 60, 1.000),
        endOfSetup(),
    };
    return r;
}

// BM1 10.000 -> BM2 11.000 over the six stations BM1, No.0, TP1, TP2, TP3, BM2, level
// sights of different lengths: the curvature and refraction term leaves every height
// difference off the millimetre. Forward, four setups: 0.19984, 0.29965, 0.25018, 0.25000,
// -0.00361 are 0.200, 0.300, 0.250, 0.250, -0.004 in millimetres, which sum to 0.996
// (closure -4 mm, one millimetre per setup) where the unrounded values sum to 0.99606
// (-3 mm). Return, two setups: -0.50035, -0.29990, -0.19736 are -0.500, -0.300, -0.197
// (closure +3 mm) where the unrounded sum prints as -0.998.
inline IndiRoute unevenSightsRoute()
{
    auto at = [](const char* station, const char* target, double h, double t, double slope) {
        return IndiObservation{station, target, "", h, 90, t, slope, ""};
    };
    IndiRoute r;
    r.name = "R6";
    r.date = "2026/12/02";
    r.rows = {
        at("T1", "BM1", 180, 1.000, 140), at("", "No.0", 0, 0.799, 50), at("", "TP1", 60, 0.500, 110), endOfSetup(),
        at("T2", "TP1", 180, 1.000, 130), at("", "TP2", 0, 0.749, 70), endOfSetup(),
        at("T3", "TP2", 180, 1.000, 130), at("", "TP3", 0, 0.750, 130), endOfSetup(),
        at("T4", "TP3", 180, 1.000, 80), at("", "BM2", 0, 1.004, 110), endOfSetup(),
        at("T5", "BM2", 180, 1.000, 100), at("", "TPa", 0, 1.500, 70), endOfSetup(),
        at("T6", "TPa", 180, 1.000, 80), at("", "No.0", 0, 1.301, 150), at("", "BM1", 60, 1.497, 50), endOfSetup(),
    };
    return r;
}

inline void writeKnown(const std::filesystem::path& site)
{
    writeKnownPoints(site, "作業", {{"BM1", "10.000"}, {"BM2", "11.000"}});
}

// RoadprofileData.dat in the entry window's layout.
class LevelFile {
public:
    LevelFile() { head_ = {"  ※※  縦断測量 観測データ作成  ※※", "作業名 ： 直接作業", "路線名 ： 県道１号"}; }
    LevelFile& block(int routeNo, const char* start, double startH, const char* end, double endH)
    {
        put(",------------------------------------------------------------------,,");
        char buf[160];
        std::snprintf(buf, sizeof buf, ",路線番号 =,%3d, 出発 =, %-10s,%8.3f,", routeNo, start, startH);
        put(buf);
        std::snprintf(buf, sizeof buf, ",                到着 =, %-10s,%8.3f,", end, endH);
        put(buf);
        put(",");
        return *this;
    }
    LevelFile& run(int flag)
    {
        put(", 地点           距離      後視      前視      備考," + std::to_string(flag) + ",");
        return *this;
    }
    // A reading: name and two-character code; 0 for a blank number.
    LevelFile& row(const char* name, const char* code, double distance, double back, double fore, const char* remark = "")
    {
        char buf[200];
        std::snprintf(buf, sizeof buf, ", %-13s%s,%s,%s,%s, %-15s,", name, code, num(distance).c_str(), num(back).c_str(),
                      num(fore).c_str(), remark);
        put(buf);
        return *this;
    }
    LevelFile& blankRow()
    {
        put(",                ,          ,          ,          ,                ,");
        return *this;
    }
    LevelFile& end()
    {
        put(",------------------------------------------------------------------,,");
        put(",,,,,,,** DATA END **,");
        return *this;
    }
    void write(const std::filesystem::path& site) const
    {
        std::string bytes;
        for (const auto& l : head_)
            bytes += text::toCp932(l) + "\r\n";
        for (const auto& l : lines_)
            bytes += text::toCp932(l) + "\r\n";
        testing_support::putBytes(site / "RoadprofileData.dat", bytes);
    }

private:
    static std::string num(double v)
    {
        if (v == 0)
            return std::string(10, ' ');
        char buf[32];
        std::snprintf(buf, sizeof buf, "%10.4f", v);
        return buf;
    }
    void put(const std::string& rest)
    {
        char n[8];
        std::snprintf(n, sizeof n, "%5d", count_++);
        lines_.push_back(n + rest);
    }
    std::vector<std::string> head_, lines_;
    int count_ = 0;
};

// BM1 12.000 -> BM2 12.500, forward two setups closing -3 mm; return one setup, exact
// (without return rows: the "empty write" of a one-way route).
inline LevelFile directRoute(bool returnRows = true)
{
    LevelFile f;
    f.block(1, "BM1", 12.000, "BM2", 12.500).run(1);
    f.row("BM1", "  ", 0, 1.500, 0)
        .row("No.5", "TG", 100.000, 0, 1.155)
        .row("", "  ", 12.5, 0, 1.000)
        .row("No.6", " G", 120.000, 0, 1.300)
        .row("No.6", " T", 120.000, 0, 1.100)
        .row("TP1", "  ", 0, 1.300, 1.400)
        .row("BM2", "  ", 0, 0, 0.903)
        .blankRow();
    f.run(2);
    if (returnRows)
        f.row("BM2", "  ", 0, 1.000, 0).row("No.6", "  ", 0, 0, 1.098).row("No.5", "  ", 0, 0, 1.1532).row("BM1", "  ", 0, 0, 1.500);
    f.blankRow().end();
    return f;
}

}  // namespace zv::route::testing
