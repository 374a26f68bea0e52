#pragma once
// The route cross-section drawing settings of a site: the scales, the layout of the
// sections on a sheet, where the station label and the datum stubs stand, and the text
// heights. Each group lives in its own file in the site folder, one value a line; a
// missing file or value gives the built-in default and no file is made until the user
// confirms a settings window (the scales: each conversion). Lengths are mm on paper.
#include <cstdint>
#include <filesystem>
#include <string>

namespace zv::sectdrafter::bas_Sectdrafter {

inline constexpr const char* ScaleFile = "RoadsectionScaleSettei.sav";
inline constexpr const char* LayoutFile = "RoadsectionDanmenSettei.sav";
inline constexpr const char* StationFile = "RoadsectionSokutenSettei.sav";
inline constexpr const char* TextHeightFile = "RoadsectionMozitakaSettei.sav";

inline constexpr const char* RoadLayout = "道路方式";    // each column filled from the bottom up
inline constexpr const char* RiverLayout = "河川方式";   // from the top down

struct Settings {
    int16_t HeightScale = 100;      // denominator of the vertical scale
    int16_t DistanceScale = 100;    // denominator of the horizontal scale
    std::string LayoutName = RoadLayout;
    int16_t SectionRows = 3;        // sections per column
    int16_t SectionColumns = 2;     // columns per sheet
    int16_t StationLabelOffset = 90;
    int16_t DatumOffset = 300;
    int16_t DatumLength = 50;
    int16_t PileHeadLabel = 0;      // 1: the TH= line is written
    double StationTextHeight = 5;
    double GroundTextHeight = 3;
    double DatumTextHeight = 5;
};

// The settings the program holds while it runs.
Settings& settings();

void LoadScaleSettings();
void SaveScaleSettings();
void LoadLayoutSettings();
void SaveLayoutSettings();
void LoadStationSettings();
void SaveStationSettings();
void LoadTextHeightSettings();
void SaveTextHeightSettings();

// What the main window shows: "道路方式  縦3本 × 横2列", "測点=90  DL離=300  DL長=50  TH= 無し",
// "測点=5  GH=3  DL=5".
std::string layoutSummary(const Settings& s);
std::string stationSummary(const Settings& s);
std::string textHeightSummary(const Settings& s);

}  // namespace zv::sectdrafter::bas_Sectdrafter
