#pragma once
// One instrument station of a field-book conversion, as every field-book reader fills
// it and the station completion reduces it; and the state of one conversion run (its
// counters, instrument list and the text of its output files, written when it ends).
// Arrays are indexed from 1 as the observation books number sets and directions:
// directions 1 .. DirectionCount (at most 9, direction 1 the zero direction), sets
// 1 .. SetCount (1 to 3). Angles are decimal degrees, distances and heights metres.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zv::control {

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
};

// The instrument list of a run: up to 6 (name, number) pairs of 10 characters.
struct InstrumentPair {
    std::string name, number;
};
inline constexpr int kMaxInstruments = 6;

// One conversion run: what the completion and the handbook printing share, and the
// lines each output file receives (written by the conversion when it ends, also after
// a data error, so that completed stations stay).
struct ConversionRun {
    int SyuboMode = 1;          // 0 known-point check, 1 main observation, 2 check survey
    std::string HTModel;        // instrument model text
    int PageNo = 1;             // number of the next handbook page
    int RowNumber = 1;          // number of the next data-file row
    std::vector<InstrumentPair> InstrumentList;

    // Set by a reader when it starts filling a station, cleared by the completion: a
    // station still pending when the raw data ends lacked its end record.
    bool StationPending = false;

    std::vector<std::string> dataRows;       // observation data file
    std::vector<std::string> handbook;       // handbook lines ("\f" = a form-feed line)
    std::vector<std::string> dayLines;       // T_SyuboDay.sav (main observation)
    std::vector<std::string> contentsLines;  // T_SyuboMokuzi.sav
    std::vector<std::string> listLines;      // the run window's result list
};

}  // namespace zv::control
