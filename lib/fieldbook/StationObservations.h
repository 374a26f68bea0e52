#pragma once
// One instrument station of a field-book conversion, as every field-book reader fills
// it and the station completion (control/observations/bas_T_Syubo) reduces it.
// Arrays are indexed from 1 as the observation books number sets and directions:
// directions 1 .. DirectionCount (at most 9, direction 1 the zero direction), sets
// 1 .. SetCount (1 to 3). Angles are decimal degrees, distances and heights metres.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zv::fieldbook {

inline constexpr int kMaxDirections = 9;
inline constexpr int kMaxSets = 3;

template <int Rows, typename T = double>
using PerSlot = std::array<std::array<T, kMaxDirections + 2>, Rows + 1>;   // [slot][direction]
using PerDirection = std::array<double, kMaxDirections + 2>;
using PerDirectionLong = std::array<int64_t, kMaxDirections + 2>;

struct StationObservations {
    // Station header texts (fixed 10-character fields as the readers give them).
    std::string StationName;
    double InstrumentHeight = 0;
    std::string Eccentricity, ObsDate, InstrumentName, InstrumentNumber, Observer;
    std::string Weather, Wind, Temperature, Pressure;
    // Where the date was read (the book's file name and its line, from 1; line 0 for a
    // station no book filled), so that a date the handbook cannot print is refused
    // naming the book and the line a surveyor mends.
    std::string ObsDateBook;
    size_t ObsDateLine = 0;
    int PressureUnit = 0;       // 0 mmHg, 1 hPa
    std::string MeteoCorrection, StartTime, EndTime;
    int SetCount = 0;
    int DirectionCount = 0;
    int RemeasureFlag = 0;      // 1 while the set being read re-measures an earlier one
    // "*" when set k was observed again; the first observation then sits in slot k + 3.
    std::array<std::string, kMaxSets + 1> RemeasureMark{" ", " ", " ", " "};

    std::array<std::string, kMaxDirections + 2> SightName{};
    PerDirection TargetHeight{};
    // Horizontal readings: slot k the set used, slot k + 3 the first observation.
    PerSlot<6> HzR{}, HzL{};
    // Zenith readings of set 1: 1 used, 2 first observation.
    PerSlot<2> VzR{}, VzL{};
    // Slope distances: 1 and 2 the readings used, 3 and 4 those of the first observation.
    PerSlot<4> DistR{}, DistL{};

    // Computed by the completion.
    PerSlot<6> RedR{}, RedL{};
    std::array<int, kMaxDirections + 2> MinMinutes{};
    PerSlot<6, int64_t> DoubleAngle{}, FaceDiff{};
    PerDirectionLong DoubleAngleSpread{}, FaceDiffSpread{};
    std::array<int64_t, 3> IndexSpread{};
    PerDirectionLong DistSetSpread{};
    int RemeasuredSets = 0;
    PerDirection MeanHz{}, Elevation{}, MeanDist{};

    // Empties the station name, instrument height and the header fields.
    void clearHeader();
    // The date as the reader gives it, read on `line` of the book `book`.
    void setDate(std::string date, std::string_view book, size_t line);
};

}  // namespace zv::fieldbook
