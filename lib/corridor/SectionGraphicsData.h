#pragma once
// What the section graphics window draws, without the window: the six display modes and
// the result file each reads, the point tables of a profile or of one cross-section
// station, the stepping from station to station, the exaggeration list and the mapping
// from metres to the picture with its frame on whole metres.
//
// Every reader opens its file afresh and reads it from the start (a file rewritten while
// the window is open is read anew); a file that cannot be read raises RuntimeError, which
// the window shows in the common error box.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv::corridor::section_graphics {

// The display modes, from the program-wide SurveyKind and ViewKind.
enum Mode : int16_t {
    kNoMode = 0,
    kRouteProfile = 1,   // SurveyKind 1, ViewKind 1: RoadprofileKekka.sav
    kRouteSection = 2,   // 1, 2: RoadsectionKekka.sav
    kRiverProfile = 3,   // 2, 1: K_JyudanKekka.sav
    kRiverSection = 4,   // 2, 2: RivsectionKekka.sav with K_KyorihyoData.dat
    kIndiProfile = 5,    // 1, 3: IndiprofileKekka.sav
    kSounding = 6,       // 3, 2: K_SinsenKekka.sav
};

// The mode of a (SurveyKind, ViewKind) pair; kNoMode for a pair outside the table.
Mode modeOf(int16_t surveyKind, int16_t viewKind);
// Modes 1, 3 and 5 show a whole profile; 2, 4 and 6 one station of cross-sections.
bool isProfile(Mode mode);
// The result file of the mode, and the kind name of its missing-file message.
const char* resultFile(Mode mode);
const char* kindName(Mode mode);

inline constexpr const char* kSoundingResultFile = "K_SinsenKekka.sav";
inline constexpr int kMaxProfileRows = 5000;
inline constexpr int kMaxRoutePiles = 50;

// The tables of what is drawn. Point i (from 1) is held at index i - 1.
struct Tables {
    // Column c at [c - 1]: 1 the distance (added distance of a profile, distance across a
    // section); 2 the height; in the river profile 2 to 10 its nine lines; in the river
    // and sounding sections 3 the numeric value of the point code.
    std::vector<std::array<double, 10>> dXY;
    std::vector<int16_t> flags;        // profiles: 1 a named station, 2 none
    std::vector<std::string> texts;    // profiles: the station name; sections: the code text
    std::vector<int> piles;            // route section: point numbers of the piles
    int centre = 0;                    // route section: point number of the centre pile
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    // Cross-sections.
    std::string station;               // the station's name, blanks at either end removed
    std::string date;                  // survey date (river and sounding)
    int seq = 0;                       // sounding: the section's sequence number
    int nLP = 0, nRP = 0;              // point numbers of the left and right pile
    double dLP = 0, dRP = 0;           // their elevations
    double lowestBed = 0;              // 2 decimals
    double hwl = 0;                    // river: planned high water level of the station
    double groundHeight = 0;           // route: ground height at the centre pile
    int nHata1 = 0, nHata2 = 0;        // river: the two area-range points, 0 when missing

    int count() const { return static_cast<int>(dXY.size()); }
    double x(int i) const { return dXY[static_cast<size_t>(i - 1)][0]; }
    double value(int i, int column) const { return dXY[static_cast<size_t>(i - 1)][static_cast<size_t>(column - 1)]; }
};

// The river profile's line boxes: 0 "全部表示", 1 to 9 the lines. All ticked by default.
using LineBoxes = std::array<bool, 10>;
inline constexpr LineBoxes kAllLines{true, true, true, true, true, true, true, true, true, true};

// The profile of a profile mode, the whole file. Rows without an added distance are left
// out, and in the route and indirect profiles rows of height 0 as well; in the river
// profile a line whose box is off reads 0 (no value) everywhere. Extents that found
// nothing are 0. More than kMaxProfileRows rows: RuntimeError (subscript).
Tables readProfile(const std::filesystem::path& siteFolder, Mode mode, const LineBoxes& boxes = kAllLines);

// Station names as the box and the file are compared: 13 characters, padded with blanks.
std::string stationKey(std::string_view name);

// The name of the first station of a cross-section mode's file ("" when it has none).
std::string firstStation(const std::filesystem::path& siteFolder, Mode mode);

// Where a river cross-section takes its high water level from: the planned high water
// level of the station's marker row in K_KyorihyoData.dat, or the fifth item of the
// station's own header line in the result file (the uniform flow program, which keeps
// no marker table).
enum class HighWater { MarkerTable, StationHeader };

// A station asked for in a cross-section mode.
struct StationHit {
    bool found = false;
    Tables tables;
    std::string next;                  // the name of the station after it ("" at the end)
};
// Reads the file up to the first station named `asked` (a sounding section whose sequence
// number is `lastSeq` is passed over) and gives its tables; found is false when no station
// has that name. The river section takes its high water level from the marker row of the
// station's own name in K_KyorihyoData.dat (a station missing from the table: RuntimeError),
// or with HighWater::StationHeader from its header line, the table not read.
StationHit findStation(const std::filesystem::path& siteFolder, Mode mode, std::string_view asked, int lastSeq,
                       HighWater highWater = HighWater::MarkerTable);

// The exaggeration list: its 23 items, the text it shows before a choice, and the
// exaggeration E of a text ("H ： V" and "1 ： 1" give 1; a text that is no item, 0).
const std::vector<std::string>& exaggerationItems();
inline constexpr const char* kExaggerationPrompt = "H ： V";
int exaggerationOf(std::string_view text);

// The map from metres to the picture (9000 by 6000 units, y downwards):
// px = (x - cx) s + 4500, py = 3000 - (y - cy) s E.
struct Mapping {
    double cx = 0, cy = 0, s = 0;
    int E = 0;
    double px(double x) const { return (x - cx) * s + 4500; }
    double py(double y) const { return 3000 - (y - cy) * s * E; }
    double xOf(double px) const;       // back to metres; the mapping must be set
    double yOf(double py) const;
    bool set() const { return s != 0 && E != 0; }
};

// Fits the mapping to the rectangle so that it fills at most 7400 by 4400 units in the
// middle of the picture. A rectangle without width or height, or an exaggeration of 0,
// leaves the mapping as it was and gives false.
bool fit(Mapping& map, int E, double xmin, double ymin, double xmax, double ymax);

// The frame of a drawing: its sides in metres taken down to whole metres, and where they
// stand in the picture. `zoom` takes the wider margins of a range zoom.
struct Frame {
    double ixL = 0, ixR = 0, iyB = 0, iyT = 0;   // whole metres
    double pxL = 0, pxR = 0, pyB = 0, pyT = 0;   // picture units
    int nx = 0, ny = 0;                          // whole metres across and up
};
Frame frameOf(const Mapping& map, bool zoom);

// Whether |v| / step leaves a fraction below 0.000001 (v is a multiple of step).
bool multipleOf(double v, double step);

// The water-surface lines of a river or sounding section: its points of code 16 in their
// order, paired first with second, third with fourth, ...; a last point without a partner
// draws nothing. Each pair is {x1, y1, x2, y2}.
std::vector<std::array<double, 4>> waterLines(const Tables& t);

}  // namespace zv::corridor::section_graphics
