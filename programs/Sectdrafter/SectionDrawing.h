#pragma once
// The route cross-section drawing: the stations of "Roadsection_Sima.sav" drawn one per
// cell of a grid of rows and columns on sheets (road order fills each column from the
// bottom up, river order from the top down), each section at its own vertical and
// horizontal scale with centre line, ground line, point codes, datum level and labels,
// and written as "Roadsection.dxf" through the primitive list. No widgets.
#include "bas_Sectdrafter.h"
#include "dxf/bas_DXFmk1.h"
#include "dxf/SectionScales.h"
#include "SectionSimaFile.h"
#include "site/DrawingSettings.h"

#include <string>
#include <string_view>
#include <vector>

namespace zv::sectdrafter {

inline constexpr const char* OutputFile = "Roadsection.dxf";
inline constexpr const char* DoneTitle = "横断ﾃﾞｰﾀ → DXFﾌｧｲﾙ 変換";
// A station holds at most this many point records.
inline constexpr int MaxSectionPoints = 1000;

// The entries of both scale lists, in their order.
const std::vector<std::string>& scaleEntries();
// The denominator of a scale text: " 1/200" gives 200.
using dxf::section_scales::scaleOf;

// The datum level below the ground height: the largest multiple of the height scale's step
// not above it (1/100: 12.34 gives 10, -3.2 gives -5). A height scale without a step raises
// RuntimeError DivisionByZero.
double DatumLevel(double groundHeight, int heightScale);

// The number of sheets for the stations.
int sheetCount(int sections, int rows, int columns);

// The primitive list lines of the whole drawing from the intermediate file's text, for
// `sectionCount` stations. A damaged file (a record cut short, a number that is none, the
// data ending before I99: refused naming `fileName` and the line), a station of more than
// MaxSectionPoints points, a height scale without a datum step, a scale of 0 or a grid without cells
// raise RuntimeError before anything is written.
std::vector<std::string> drawingLines(const std::string& simaText, int sectionCount,
                                      const bas_Sectdrafter::Settings& settings, const site::SheetSettings& sheet,
                                      std::string_view fileName = SimaFileName);

// The start button: takes the scales from the two list texts and saves them, draws every
// station and writes "Roadsection.dxf". A failure shows the common error box (AbortFlag 1),
// writes no drawing (an older one stays) and leaves no list. True when the drawing was
// written; the success box is the caller's.
bool Convert(const std::string& heightScaleText, const std::string& distanceScaleText, int sectionCount,
             dxf::bas_DXFmk1::Progress& progress);

}  // namespace zv::sectdrafter
