#pragma once
// The river cross-section drawing settings of a site: the scales with the title and river
// name, the dimension frame and view side, the dimension lines, the section layout and the
// text heights. Each group lives in its own file in the site folder, one value a line; a
// missing file or value gives the built-in default, and no file is made until the user
// confirms a settings window (the scales: each conversion). Lengths are mm on paper,
// ranges whole metres of the section.
#include <cstdint>
#include <string>

namespace zv::rivdrafter::bas_Rivdrafter {

inline constexpr const char* ScaleFile = "RivsectionScaleSettei.sav";
inline constexpr const char* FrameFile = "RivsectionSunWakuSettei.sav";
inline constexpr const char* DimLineFile = "RivsectionSunSenSettei.sav";
inline constexpr const char* LayoutFile = "RivsectionSokutenSettei.sav";
inline constexpr const char* TextHeightFile = "RivsectionMozitakaSettei.sav";

inline constexpr const char* Downstream = "上流～下";   // looking downstream: left bank on the left
inline constexpr const char* Upstream = "下流～上";     // looking upstream: the section mirrored
inline constexpr const char* Inside = "内側";
inline constexpr const char* Outside = "外側";
inline constexpr const char* Below = "下側";
inline constexpr const char* Above = "上側";

struct Settings {
    int16_t HeightScale = 200;
    int16_t DistanceScale = 1000;
    std::string DrawingTitle = "天 竜 川 横 断 面 図";
    std::string RiverName = "天竜川";

    std::string ViewSide = Downstream;
    int16_t FrameOn = 1;
    int16_t TitleOffset = 160;     // title above the sheet's bottom margin line
    int16_t StationOffset = 140;   // station line above the section base
    int16_t FrameOffset = 10;      // section base above the sheet's bottom margin line

    std::string VTickSide = Inside;
    double VTickShort = 3, VTickLong = 5;
    double HTickShort = 3, HTickLong = 5;
    std::string HTickSide = Below;
    int16_t GridPitch = 50;        // m between distance ticks

    int16_t RangeAbove = 1, RangeBelow = 5, RangeSide = 4;
    double TonboWidth = 3;         // pile-head bar

    double TitleTextHeight = 8, ScaleTextHeight = 3.5, StationTextHeight = 5, DateTextHeight = 2.5;
    double MarkerTextHeight = 2, DimTextHeight = 3;
    int16_t WaterLabelKind = 1;    // 1 "P.H.W.L = ", 2 "H.W.L = ", 3 "EL = "
    double WaterTextHeight = 2;
};

// The settings the program holds while it runs.
Settings& settings();

void LoadScaleSettings();
void SaveScaleSettings();
void LoadFrameSettings();
void SaveFrameSettings();
void LoadDimLineSettings();
void SaveDimLineSettings();
void LoadLayoutSettings();
void SaveLayoutSettings();
void LoadTextHeightSettings();
void SaveTextHeightSettings();

// What the main window shows of each group, e.g. "上流～下  寸法枠有り  ﾀｲﾄﾙ=160  測点=140  寸法線=10".
std::string frameSummary(const Settings& s);
std::string dimLineSummary(const Settings& s);
std::string layoutSummary(const Settings& s);
std::string textHeightSummary(const Settings& s);

}  // namespace zv::rivdrafter::bas_Rivdrafter
