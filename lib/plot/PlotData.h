#pragma once
// The plot table of the plot window and its loading from the site's files by plot
// mode. Loading never shows anything: it returns the table, or the message that the
// window shows before it closes, and throws zv::text::RuntimeError for a run-time fault
// (a missing second file, a bad record, a table that overflows).
//
// Modes: 0 and 11 the point file; 13 radial results and stations; 14 known points and
// reduced observations; 15 regression points and line; 16 centreline points; 17 spot
// heights (loaded by bas_ContRadialobsCount); 18 cross-section point coordinates.
#include "plot/PlotGeometry.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::route {
struct AxialinePoint;
}
namespace zv::site {
struct TrvRecord;
}

namespace zv::plot {

inline constexpr int kPlotCapacity = 30000;       // entries of the plot table
inline constexpr int kKnownPointCapacity = 100;   // known points of the control-point plot
inline constexpr int kPlotNameChars = 10;          // names keep their first 10 characters

struct PlotEntry {
    int32_t number = 0;    // point number (modes 0, 11 and 17)
    std::string name;      // at most 10 characters, without surrounding blanks
    std::string name2;     // mode 14: the sighted point
    double X = 0, Y = 0, H = 0;   // mode 16 keeps the added distance in H
    int16_t kind = 0;      // point code; selects the mark
};

struct PlotData {
    std::vector<PlotEntry> entries;        // entry n of the window is entries[n - 1]
    std::vector<std::string> knownNames;   // mode 14: the known points (also entries 1..k)
};

// A message that ends the loading (critical icon); the window then closes.
struct PlotMessage {
    std::string title;
    std::string text;
    bool operator==(const PlotMessage&) const = default;
};

struct PlotLoad {
    PlotData data;
    std::optional<PlotMessage> message;
};

// Progress of a long load: begin(max) once when more than one record is read, then
// step(n) for n = 1 .. max.
struct PlotProgress {
    std::function<void(int32_t)> begin;
    std::function<void(int32_t)> step;
};

// The first `count` characters of a text (a double-width character counts as one).
std::string firstChars(std::string_view utf8, int count);

// The plot entry of record `no` of the point file: its name cut to the plot's length.
PlotEntry pointFileEntry(int32_t no, const site::TrvRecord& record);

// Loads the data of `mode` (any mode but 17) from `siteFolder`; `trvmax` is the point
// file's capacity. An unknown mode loads nothing.
PlotLoad loadPlotData(int mode, const std::filesystem::path& siteFolder, int32_t trvmax,
                      const PlotProgress& progress = {});

// The centreline points as plot entries (mode 16): named and coded as they are
// registered into the point file (route/AxialinePointNames), names cut to 10 characters.
std::vector<PlotEntry> axialineEntries(const std::vector<route::AxialinePoint>& records);

// The extent that shows every entry whose kind is not 99 (an empty point slot),
// widened by 15 m on every side; nothing when no entry counts.
std::optional<PlotExtent> fitAllExtent(const std::vector<PlotEntry>& entries);

// Messages of the loading.
PlotMessage noPointsMessage();   // "座標が登録されていません。"

}  // namespace zv::plot
