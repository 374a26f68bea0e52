#pragma once
// The contour drawing as lines of the drawing list "dxfmk1.csv", which the shared DXF
// writer turns into "Verazov.dxf": spot-height marks and height texts, break lines, grid
// crosses with their labels, intermediate and index contours, and one label per index
// level. Each point goes to the list east first (Y, X), in metres of the ground; a
// length of m paper millimetres is m * 0.001 * scale denominator.
//
// Also the rule both the contour view and the drawing use to tell index contours from
// the others, and the table of their labels.
#include "contour/ContourDxfSettings.h"
#include "contour/ContourResultFiles.h"
#include "contour/SpotHeightTable.h"
#include "site/bas_Mesh_Sakusei.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zv::text {
class TextWriter;
}

namespace zv::site {
class TrvFile;
}

namespace zv::contour {

// The most contour points the drawing takes, and the most index levels labelled.
inline constexpr size_t kDrawingPointCapacity = 150000;
inline constexpr size_t kLevelLabelCapacity = 200;

inline constexpr const char* kContourDrawingFile = "Verazov.dxf";

// Whether a level is an index contour: level / interval lies within 0.0001 above a whole
// number (the whole number below it, so −5 is one for the interval 5). An interval of 0
// raises RuntimeError DivisionByZero.
bool isIndexLevel(double level, double indexInterval);

// The labels of the index levels of one drawing: the first place each level (within
// 0.0001) is met, at most kLevelLabelCapacity levels.
struct LevelLabel {
    double X = 0, Y = 0, level = 0;
};
class LevelLabels {
public:
    // Records the label unless its level has one or the table is full; true when recorded.
    bool add(double X, double Y, double level);
    const std::vector<LevelLabel>& labels() const { return labels_; }

private:
    std::vector<LevelLabel> labels_;
};

// What the list is drawn from. The break lines are the vertices of each line in order.
struct BreakLineVertex {
    double X = 0, Y = 0, H = 0;
};
struct ContourDrawing {
    ContourSima sima;
    double indexInterval = 0;
    std::vector<SpotHeight> spotHeights;
    std::vector<std::vector<BreakLineVertex>> breakLines;
    std::vector<site::bas_Mesh_Sakusei::MeshNode> meshNodes;
    ContourDxfSettings settings;
    int16_t scale = 2000;
    bool mesh = true, contours = true, breakLinesOn = true, marks = true, heights = true;
};

// The colour indexes of the six colours, in the order grid, intermediate contours, index
// contours, break lines, marks, height texts; 0 for a colour outside the palette.
struct DrawingColours {
    int mesh = 0, main = 0, index = 0, breakLine = 0, mark = 0, text = 0;
};
DrawingColours drawingColours(const ContourDxfSettings& s);

// The list lines, in the order marks and texts, break lines, grid, contours, index-level
// labels. The grid labels come from the shared writer's label step, which reads the
// scale and the arm length from gs().Drawing: the caller sets them to `scale` and the
// settings' tick length. Raises RuntimeError for a value that is no number.
void writeContourList(text::TextWriter& list, const ContourDrawing& drawing);

// The break lines of "ContKessenData.dat" with the coordinates of their points from the
// point file. A line starts at "D00" (or "F00", the route record the break-line file
// may also hold) and takes the point of every "B01" record; a point whose record is
// empty (a point since deleted) is left out, and a line with fewer than two points is
// dropped. Raises RuntimeError for a damaged file or a point number outside the point
// file.
std::vector<std::vector<BreakLineVertex>> readBreakLineVertices(const std::filesystem::path& siteFolder,
                                                                site::TrvFile& points);

}  // namespace zv::contour
