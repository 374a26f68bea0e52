#pragma once
// The control-point network diagram drawn into the drawing primitive list: the network
// (known points, occupied stations and the observed sight lines) loaded from the
// known-point data file and the reduced observations, the sight lines with their
// back-sight stubs, and the sheet items (work-details table, legend, titles and the
// approval texts). No widgets: the window gathers the texts and calls these steps.
//
// Coordinates are survey metres, X north and Y east; the list holds the east value
// first. A length of m mm on paper is m * S * 0.001 metres (S the scale denominator of
// gs().Drawing); the settings come from gs().Drawing.
#include "dxf/bas_DXF_DataSakusei.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zv::control::forms::bas_TrvNet_toDXF {

inline constexpr int MaxKnownPoints = 100;
inline constexpr int MaxPoints = 30000;
inline constexpr int MaxSightLines = 30000;

// One observed pair: names without surrounding blanks, "*" for a known end, "$" else.
struct SightLine {
    std::string from, to;
    std::string fromKnown = "$", toKnown = "$";
    bool operator==(const SightLine&) const = default;
};

// The point table (known points first, with the mark "*", then the new points in the
// order they are first occupied; names without surrounding blanks, heights 0) and the
// sight-line table.
struct Network {
    std::vector<dxf::bas_DXF_DataSakusei::DrawPoint> points;
    std::vector<SightLine> lines;
};

// Reads the network of a site folder. A missing known-point data file, one shorter than
// its header, a damaged observation file or more than MaxKnownPoints known points,
// MaxPoints points or MaxSightLines sight lines raise RuntimeError. A missing
// observation file gives the known points alone.
Network readNetwork(const std::filesystem::path& siteFolder);

// The network of the current site for the window: AbortFlag 0, then readNetwork; a
// failure shows the common error box (AbortFlag 1) and leaves both tables empty, so
// that no diagram is drawn from half a network.
Network LoadNetwork();

// True when both names are known points (names compared without surrounding blanks).
bool IsKnownPair(const std::vector<std::string>& knownNames, const std::string& station, const std::string& sighted);

// The drawn part of a sight line of direction T (degrees) and length D (metres) from
// (X1, Y1): it starts at start size / 2 and ends at D - end size / 2, the sizes in mm on
// paper.
struct Segment {
    double startX = 0, startY = 0, endX = 0, endY = 0;
};
Segment SightSegment(double X1, double Y1, double T, double D, double startSize, double endSize);

// Appends one two-vertex polyline per sight line to the list: a line between two known
// points is a back-sight stub from its from-point, as long on paper as the sight-line
// settings say; the others run between their points, stopped at the marks when the
// settings clip. Nothing when the sight-line draw flag is 0. A sight line with an end
// that has no point in the table (a point only ever sighted) is not drawn: it is
// returned, so that the run can say so. A line whose clipped ends would cross (the marks
// touch or overlap) is not drawn either. A fault shows the common error box.
std::vector<SightLine> WriteSightLines(const std::vector<dxf::bas_DXF_DataSakusei::DrawPoint>& points,
                                       const std::vector<SightLine>& lines);

// The texts the sheet items print, as the window holds them when the run starts.
struct SheetTexts {
    std::string year, kind, district, planningBody, workingBody;
};

// The sheet items, placed from the frame edges (metres): B and T the X of the outer
// frame's bottom and top, b and t the inner frame's, leftY and rightY the Y of the inner
// frame's sides. Layout A for the A3 and A4 papers, B for every other. Nothing when the
// sight-line draw flag is 0. A fault shows the common error box.
void WriteSheetItems(double B, double T, double b, double leftY, double t, double rightY, const SheetTexts& texts);

// The characters `from` (1-based) to `from + count - 1` of a text; a double-width
// character counts as one.
std::string characters(const std::string& utf8, int from, int count);
// The number of characters of a text.
int characterCount(const std::string& utf8);

}  // namespace zv::control::forms::bas_TrvNet_toDXF
