#pragma once
// The longitudinal drawing settings of a site that are not the sheet: the two scales, the
// layout of the band table, the band table itself and the text heights. Each group has
// its file in the site folder, one value a line; a missing file or value keeps the
// built-in default and no file is made until the user confirms a settings window (the
// scales: each drawing). Lengths are mm on paper.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zv::profdrafter::bas_Profdrafter {

inline constexpr const char* ScaleFile = "RoadprofileScaleSettei.sav";
inline constexpr const char* LayoutFile = "RoadprofileDanmenSettei.sav";
inline constexpr const char* BandFile = "RoadprofileObiSettei.sav";
inline constexpr const char* TextHeightFile = "RoadprofileMozitakaSettei.sav";

inline constexpr int BandEntries = 10;
// The longest band title the title box lays out.
inline constexpr int MaxTitleCharacters = 8;

// Indexes of LayoutSettings.
enum Layout { BandCount = 0, Datum, A, B, C, D, E, F, G, H };
// Indexes of TextHeights.
enum TextHeight { ScaleText = 0, DatumText, TitleText, ValueText, CurveText };

struct BandEntry {
    int16_t on = 1;
    std::string title;
    int16_t decimals = 0;
};

struct Settings {
    int16_t VerticalScale = 200;
    int16_t HorizontalScale = 1000;
    // band count, datum DL (m), A to H (mm)
    std::array<int16_t, 10> LayoutSettings{10, 0, 40, 15, 20, 18, 15, 2, 670, 20};
    // The route's lowest ground height rounded down to whole tens of metres.
    int16_t DefaultDatum = 0;
    int16_t TitleOrientation = 0;   // 0 "縦書き" (upward), 1 "横書き"
    std::array<BandEntry, BandEntries> BandTable = defaultBands();
    int16_t UseCentreline = 0;      // 1: the curve band is drawn from the centreline results
    std::array<double, 5> TextHeights{2.5, 4, 3, 2.5, 2.3};

    static std::array<BandEntry, BandEntries> defaultBands();
};

// The settings the program holds while it runs.
Settings& settings();

// The default datum of a route whose lowest ground height is given: 123.45 gives 120,
// -3.2 gives -10. RuntimeError Overflow past the 16-bit range, naming the height.
int16_t DatumBelow(double lowestGround);

void LoadScaleSettings();
void SaveScaleSettings();
void SetLayoutDefaults();
void LoadLayoutSettings();
void SaveLayoutSettings();
void SetBandDefaults();
void LoadBandSettings();
void SaveBandSettings();
void SetTextHeightDefaults();
void LoadTextHeightSettings();
void SaveTextHeightSettings();

// The band file's lines for the settings given.
std::vector<std::string> bandLines(const Settings& s);

// What the main window shows: "帯数=10、DL=120、帯長=670、・・・",
// "拡　幅摺付図、片勾配摺付図、・・・" (the first two bands that are on),
// "縮尺=2.5、DL値=4、帯ﾀｲﾄﾙ=3、・・・".
std::string layoutSummary(const Settings& s);
std::string bandSummary(const Settings& s);
std::string textHeightSummary(const Settings& s);

}  // namespace zv::profdrafter::bas_Profdrafter
