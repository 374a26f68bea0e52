#pragma once
// The regression line Y = aX + b, fitted by least squares through the points of
// "LinefitterData.dat" as the point file holds them, with the foot of the perpendicular,
// the offset and the side of every point: the report "Linefitter.txt" and the line file
// "Linefitter.sav" (the two ends of the line at whole tens of metres). No widgets.
//
// Method: the ordinary regression of Y on X with centred sums, a = Sxy / Sxx about the
// means, b = mean Y - a mean X; each point's foot on the line in closed form, (X + a (Y -
// b)) / (1 + a^2), its offset and side by sub_Gyaku.
//
// Validity: points spread in X (Sxx below 1e-10 is answered as a line parallel to the Y
// axis); the fit minimises the residuals in Y, not the perpendicular distances, so it is
// the line a surveyor reads only for points that lie along a line not steep in X.
//
// Accuracy: centred sums keep the digits at site coordinates: the line to rounding;
// offsets and feet printed to the millimetre.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zv::linefitter::bas_Linefitter_Keisan {

inline constexpr const char* ReportFileName = "Linefitter.txt";
inline constexpr int MaxPoints = 200;

struct FitPoint {
    double X = 0, Y = 0;
};
struct Line {
    double a = 0, b = 0;
    double meanX = 0, meanY = 0;
    double Sxx = 0, Sxy = 0;
    bool parallelToY = false;  // |Sxx| < 1e-10: no spread in X
};
// The least-squares fit of Y on X. No point raises DivisionByZero.
Line FitLine(const std::vector<FitPoint>& points);

// The ends of the drawn line: X1 the multiple of 10 at or below Xmin, X2 the one at or
// above Xmax, a negative Xmin or positive Xmax on a multiple of 10 moved one step further
// out, 0 staying 0. Tens beyond a 16-bit count raise Overflow.
struct LineEnds {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
LineEnds EndsOf(double Xmin, double Xmax, double a, double b);

// The foot of the perpendicular from (X, Y) on the line, the offset δ (never negative)
// and the side: "(L)" left of the line looked along towards increasing X (Y < aX + b),
// "(R)" otherwise.
struct Foot {
    double X = 0, Y = 0, delta = 0;
    std::string side;
};
Foot FootOf(double X, double Y, double a, double b, const LineEnds& ends);

// Why a run wrote no line.
enum class Stop { None, TooManyPoints, ParallelToY };
struct Outcome {
    Stop stop = Stop::None;
    double meanX = 0;  // ParallelToY: the X of the points
};
// The box text of a stop: "計算点 Over Flow Max=200点" (title "エラー") or the
// parallel-to-Y answer (title "Linefitter").
std::string StopMessage(const Outcome& outcome);

// The run over the site folder. Points whose record is empty are left out. Raises
// RuntimeError for a missing or damaged data file, a point number outside the point file
// or the 16-bit range, no usable point, line ends beyond a 16-bit count of tens, or a
// full disk. The report and the line file are replaced together, only by a run that went
// through: a stop or a fault leaves both of the run before, byte for byte.
Outcome CalcRegressionLine(const std::filesystem::path& siteFolder);

}  // namespace zv::linefitter::bas_Linefitter_Keisan
