#pragma once
// The river cross-section drawing: every section of "Rivsection_Sima.sav" drawn on a sheet
// of its own (five sheets to a row, 20 mm apart, each further row above), with the dimension
// frame and its height and distance ticks, the ground line with the marker piles, point
// codes, pile-head heights, water surfaces, the planned high water level of the marker
// table with its label, and the title block; written as "Rivsection.dxf" through the
// primitive list. No widgets.
#include "bas_Rivdrafter.h"
#include "dxf/bas_DXFmk1.h"
#include "dxf/SectionScales.h"
#include "RiverSimaFile.h"
#include "site/DrawingSettings.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::rivdrafter {

inline constexpr const char* OutputFile = "Rivsection.dxf";
inline constexpr const char* DoneTitle = "河川横断ﾃﾞｰﾀ → DXFﾌｧｲﾙ 変換";

// The entries of both scale lists, in their order.
const std::vector<std::string>& scaleEntries();
using dxf::section_scales::scaleOf;

// The whole metres the frame of a section spans.
struct SectionRanges {
    int16_t Ebot = 0, Etop = 0, Dleft = 0, Dright = 0;
};
// The ranges around points of the distances and heights given, widened by the settings'
// margins; the distances are whole units of 50 m (pitch 50) or 10 m. No point, or a range
// past the 16-bit range, raises RuntimeError Overflow.
SectionRanges rangesOf(const std::vector<double>& distances, const std::vector<double>& heights,
                       const bas_Rivdrafter::Settings& s);

// The primitive list lines of the whole drawing, or the station whose section lacks its two
// area-range points (then nothing is drawn).
struct Drawing {
    std::vector<std::string> lines;
    std::optional<std::string> stationWithoutRange;
};
// From the intermediate file's text, for `sectionCount` sections, with the planned high
// water levels of the marker table's rows in order; a section of any number of points and
// wet stretches. A damaged file (a record cut short, a number that is none, the data
// ending before I99: refused naming `fileName` and the line), a section without points, fewer levels than sections, a
// scale of 0 or a grid pitch of 0 raise RuntimeError.
Drawing drawingLines(const std::string& simaText, int sectionCount, const std::vector<double>& highWaterLevels,
                     const bas_Rivdrafter::Settings& settings, const site::SheetSettings& sheet,
                     std::string_view fileName = SimaFileName);

// The box of a section without its two area-range points.
std::string noRangeMessage(const std::string& station);

// The start button: keeps the scales, title and river name and saves them, draws every
// section with the marker table's levels and writes "Rivsection.dxf". A section without
// its area range shows its box; any other failure the common error box. Either way
// AbortFlag is 1, no drawing is written (an older one stays) and no list is left. True when
// the drawing was written; the success box is the caller's.
bool Convert(int16_t heightScale, int16_t distanceScale, const std::string& title, const std::string& riverName,
             int sectionCount, dxf::bas_DXFmk1::Progress& progress);

}  // namespace zv::rivdrafter
