#pragma once
// The sheet of a drawing in the primitive list: the sheet frame, the north arrow, the
// coordinate grid with its value labels, and the points with their marks, names and
// heights; beside the list the SIMA files of the frame corners ("DXF_Waku.sim") and of
// the points ("DXF_Zahyouti.sim").
//
// Coordinates are survey metres, X north and Y east; the list holds the east value
// first. A length of m mm on paper is m * u metres, u = scale denominator * 0.001; a
// text of h mm gets the height field h * denominator * 0.000001. The settings come from
// gs().Drawing.
#include <memory>
#include <string>
#include <vector>

namespace zv::text {
class TextWriter;
}
namespace zv::dxf::bas_DXFmk1 {
class GivenRows;
}

namespace zv::dxf::bas_DXF_DataSakusei {

inline constexpr const char* FrameSimaFileName = "DXF_Waku.sim";
inline constexpr const char* PointSimaFileName = "DXF_Zahyouti.sim";
inline constexpr const char* MeshFileName = "DXF_Mesh.sav";

// A point to draw: its name, its mark kind ("*" around blanks: a known point) and X, Y, H.
struct DrawPoint {
    std::string name;
    std::string kind;
    double X = 0, Y = 0, H = 0;
};

// The outer and inner sheet frames: creates the list anew and replaces DXF_Waku.sim.
// Nothing when the sheet frame is off.
void WriteFrame(double X1, double Y1, double X2, double Y2, double innerX1, double innerY1, double innerX2,
                double innerY2);
// The north-arrow offset of the paper named in the settings, in metres per unit of the
// scale denominator; left as it is for a paper name not in the table.
void PaperSize(double& offsetX, double& offsetY);
// The north arrow at the base point; nothing when the sheet frame is off.
void WriteNorthArrow(double baseX, double baseY, double rotation);
// The grid inside the inner frame, with its labels outside the frame.
void ComputeMesh(double X1, double Y1, double X2, double Y2);
// The grid over the points without a sheet frame. Errors reach the caller; a grid file
// that could not be made (its box shown) sets AbortFlag and draws nothing.
void WriteMesh(double Xmin, double Ymin, double Xmax, double Ymax);
// Marks, names and heights of the points, and DXF_Zahyouti.sim.
void WritePoints(const std::vector<DrawPoint>& points);
// The same for a drawing whose points come after all its other rows: DXF_Zahyouti.sim as
// WritePoints writes it, and the rows WritePoints would list, given to the writer
// (bas_DXFmk1::WriteDxf) from their numbers; the rows keep the points. Null when the step
// failed (its box shown, AbortFlag set).
std::unique_ptr<bas_DXFmk1::GivenRows> DrawnPoints(std::vector<DrawPoint> points);

// The point at `distance` (times the north-arrow enlargement) in the direction
// rotation + angle, degrees clockwise from north.
void PolarPoint(double baseX, double baseY, double rotation, double angle, double distance, double& X, double& Y);
// A two-vertex polyline of the grid.
void WriteMeshLine(text::TextWriter& list, int colourNumber, double Xa, double Ya, double Xb, double Yb);
// A grid value label outside the frame edge the position lies on.
void WriteMeshLabel(text::TextWriter& list, int colourNumber, double frameLeftY, double frameTopX, double X,
                    double Y, double value);

// The grid values from `low` (exclusive, from the multiple of the pitch at or below it)
// while value + arm stays within `high`.
std::vector<double> gridValues(double low, double high, double pitch, double arm);

}  // namespace zv::dxf::bas_DXF_DataSakusei
