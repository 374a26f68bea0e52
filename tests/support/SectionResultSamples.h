#pragma once
// Small result files of the section programs, written with the programs' own line
// layouts, for the tests of the section graphics and the programs that open it.
//
// River sections "RivsectionKekka.sav": NO.1 (bank piles, water-edge piles, two
// area-range points, water surface at 10.0 from 20.5 to 44.0) and NO.2; the marker
// table lists NO.2 before NO.1, with planned high water levels 9.0 and 11.2.
#include "river/KyorihyoFile.h"
#include "river/RivsectionKekka.h"
#include "route/ProfileFiles.h"
#include "route/RoadsectionResults.h"
#include "text/LegacyText.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zv::testing_support {

struct SampleStation {
    std::string name;
    std::string date;
    std::vector<river::RivsectionKekka::SectionPoint> points;
};

inline std::vector<SampleStation> sampleRiverStations()
{
    return {
        {"NO.1",
         "2024.05.12",
         {{"28", 0.0, 12.5, 0},
          {"1", 10.0, 12.0, 12.35},
          {"63", 14.0, 11.8, 0},
          {"12", 20.0, 10.2, 10.5},
          {"16", 20.5, 10.0, 0},
          {"0", 25.0, 8.1, 0},
          {"0", 35.0, 7.6, 0},
          {"16", 44.0, 10.0, 0},
          {"52", 45.0, 10.3, 10.6},
          {"63", 55.0, 11.9, 0},
          {"18", 60.0, 12.2, 12.55},
          {"51", 70.0, 12.6, 0}}},
        {"NO.2",
         "2024.05.13",
         {{"1", 5.0, 13.0, 13.3},
          {"63", 8.0, 12.0, 0},
          {"0", 20.0, 9.0, 0},
          {"63", 30.0, 12.1, 0},
          {"18", 40.0, 13.1, 13.4}}},
    };
}

// A file of the river section layout (the section results, the sounding results).
inline void writeSectionFile(const std::filesystem::path& site, const std::string& fileName,
                             const std::vector<SampleStation>& stations)
{
    text::TextWriter out(site / fileName);
    out.line("一級河川 多摩川");
    for (const SampleStation& s : stations) {
        out.line(river::RivsectionKekka::HeaderLine({s.name, 0, 0, 0, s.date}));
        for (const auto& p : s.points)
            for (const std::string& l : river::RivsectionKekka::PointLines(s.name, p))
                out.line(l);
        out.line("99,          ,");
    }
    out.line(river::RivsectionKekka::kEndLine);
    out.close();
}

// The sounding results "K_SinsenKekka.sav": one block a station, numbered from 1.
inline void writeSoundingFile(const std::filesystem::path& site, const std::vector<SampleStation>& stations)
{
    text::TextWriter out(site / "K_SinsenKekka.sav");
    out.line("一級河川 多摩川");
    int seq = 0;
    for (const SampleStation& s : stations) {
        std::string name = s.name;
        name.resize(std::max<size_t>(name.size(), 10), ' ');
        out.line(name + "  ,        ," + std::to_string(++seq) + ",,," + s.date);
        for (const auto& p : s.points)
            for (const std::string& l : river::RivsectionKekka::PointLines(s.name, p))
                out.line(l);
        out.line("99,         ,");
    }
    out.line(river::RivsectionKekka::kEndLine);
    out.close();
}

// Marker rows: name and planned high water level, in this order.
inline void writeMarkers(const std::filesystem::path& site, const std::vector<std::pair<std::string, std::string>>& rows)
{
    std::vector<river::MarkerCells> cells;
    for (const auto& [name, hwl] : rows) {
        river::MarkerCells c;
        c.name = name;
        for (auto& n : c.numbers)
            n = "0";
        c.numbers[1] = "10.0";
        c.numbers[8] = hwl;
        c.flag = "0";
        cells.push_back(c);
    }
    river::writeMarkerTable(site, "河川の作業", "一級河川 多摩川", cells);
}

inline void writeRiverSections(const std::filesystem::path& site)
{
    writeSectionFile(site, "RivsectionKekka.sav", sampleRiverStations());
    writeMarkers(site, {{"NO.2", "9.0"}, {"NO.1", "11.2"}});
}

// The indirect or route longitudinal results: rows of name, added distance, ground height.
struct SampleProfileRow {
    std::string name;
    std::optional<double> added, ground;
};
inline void writeProfileResults(const std::filesystem::path& site, const std::string& fileName,
                                const std::vector<SampleProfileRow>& rows)
{
    text::TextWriter out(site / fileName);
    out.line("路線 A");
    for (const SampleProfileRow& r : rows)
        out.line(route::kekkaSavRow(r.name, r.added, r.ground, r.ground));
    out.close();
}

}  // namespace zv::testing_support
