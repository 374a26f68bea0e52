#pragma once
// The raw field-book files of the radial observation program and their grammars: the
// station being assembled (header fields and a table of up to 1000 sights) and one
// reader per instrument family that fills it and hands every complete station over.
// A record the grammar cannot place, a record cut short or garbled, a book that ends
// where the grammar needs more, or a sight number outside 1..1000 raises RuntimeError
// (the conversion's data error), naming the book and its line.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::fieldbook {

inline constexpr int kMaxRadialSights = 1000;

struct RadialFieldSight {
    std::string name;
    double horizontal = 0;     // horizontal circle reading, decimal degrees
    double vertical = 0;       // zenith angle, decimal degrees
    double targetHeight = 0;
    double distance1 = 0;      // slope distances; below 0.0001: not observed
    double distance2 = 0;
    std::string memo;
};

struct RadialFieldStation {
    // Header fields of exactly 10 characters (cut or padded with blanks).
    std::string date = blank10(), instrumentName = blank10(), instrumentNo = blank10(), observer = blank10(),
                temperature = blank10(), pressure = blank10(), weatherCorrection = blank10(),
                eccentricity = blank10(), startTime = blank10(), endTime = blank10();
    std::string weather, wind, station;
    double instrumentHeight = 0;
    int pressureUnit = 0;      // 0 mmHg, 1 hPa, any other: no unit
    int n = 0;                 // sights of the station

    // Slot i (1 to 1000); Subscript for any other index.
    RadialFieldSight& sight(int i);
    const RadialFieldSight& sight(int i) const;
    // Empties slots 1..n and sets n to 0 (the header fields stay for the next station).
    void clearSights();

    static std::string blank10() { return std::string(10, ' '); }

private:
    std::vector<RadialFieldSight> sights_ = std::vector<RadialFieldSight>(kMaxRadialSights + 1);
    int used_ = 0;             // highest slot written since the last clearing
};

// Called with every complete station; the reader clears its sights afterwards.
using RadialStationDone = std::function<void(RadialFieldStation&)>;
// `fileName` names the book in the refusal of a damaged row (empty: a name of its own).
using RadialReader = std::function<void(std::string_view raw, RadialFieldStation& st, const RadialStationDone& done,
                                        std::string_view fileName)>;

// The reader of an instrument model of the radial program; empty for another text.
RadialReader radialReaderFor(std::string_view model);
// The values a model's raw file starts with (the Topcon models: no instrument name and
// no eccentricity; the SD format and the Geodimeter: "B=P=C").
void applyRadialPresets(std::string_view model, RadialFieldStation& st);

// Runs the model's reader, on a station with the model's presets, over a raw file;
// InvalidCall for a model outside the list.
void readRadialRawFile(std::string_view model, const std::filesystem::path& file, const RadialStationDone& done);

void readRadialTopcon(std::string_view raw, RadialFieldStation& st, const RadialStationDone& done,
                      std::string_view fileName = {});
void readRadialSdr7(std::string_view raw, RadialFieldStation& st, const RadialStationDone& done,
                    std::string_view fileName = {});
void readRadialSdFormat(std::string_view raw, RadialFieldStation& st, const RadialStationDone& done,
                        std::string_view fileName = {});
void readRadialApa(std::string_view raw, RadialFieldStation& st, const RadialStationDone& done,
                   std::string_view fileName = {});
void readRadialGeodimeter(std::string_view raw, RadialFieldStation& st, const RadialStationDone& done,
                          std::string_view fileName = {});

}  // namespace zv::fieldbook
