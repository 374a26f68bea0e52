#pragma once
// The radial setting-out calculation without its window: for every base point of a range
// of the point file, its three nearest other base points and every point of a setting-out
// range within a radius, each with its plane distance, direction angle and ground
// distance (the plane distance brought to the ground at the base point's height, geoid
// height and scale factor), appended to "AxialineSetti.txt" as one run.
//
// Method: plane distance and direction angle by sub_Gyaku; the ground distance S (R + H +
// Ng) / (m R) with the mean radius R = 6 370 000 m at the base point's height H, geoid
// height Ng (from the geoid model) and scale factor m.
//
// Validity: setting-out distances within the radius asked (some hundreds of metres) in a
// plane rectangular system; no ground distance where the geoid model has no value.
//
// Accuracy: to rounding; the ground distance takes the base point's height for the whole
// line (a line rising dH is off by S dH / (2R), 0.08 mm at 100 m rising 10 m) and the mean
// radius (within half a percent of the ellipsoid's, that share of the height part).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zv::site {
class TrvFile;
}

namespace zv::zorvatrine::plane::AxialineSetti {

constexpr const char* ReportName = "AxialineSetti.txt";
constexpr double EarthRadius = 6370000;

struct Inputs {
    int32_t baseFrom = 0, baseTo = 0;   // processed downwards when baseFrom > baseTo
    int32_t setFrom = 0, setTo = 0;     // always processed upwards
    double radius = 0;
    double typedHeight = 0;             // the work area's height, for bases stored without one
    int areaNo = 0;                     // 0: local system, no reduction to the ground
};

// The geoid height at a position given as packed longitude and latitude (d.mmss);
// geoid::NoData outside the model.
using GeoidLookup = std::function<double(double lonPacked, double latPacked)>;

// The input check: the box text of the first failure, "" when the inputs are usable.
std::string CheckInputs(const Inputs& in);

// The ground distance of a plane distance S at a base of that height, geoid height and
// scale factor.
double GroundDistance(double S, double height, double geoidHeight, double scaleFactor);

// The report lines.
std::string TitleLine(int areaNo);
std::string PointRow(int32_t no, const std::string& name15, double X, double Y, double S, double T, double G);

struct RunResult {
    std::vector<int32_t> outsideModel;   // base points skipped: no geoid height there
};

// Appends one run to `report`. `pageNo` is the report's page counter. A deleted record is
// passed over; a base point of a plane-system site where the model has no value is
// skipped whole and returned. Raises RuntimeError on a point-file or report fault; the
// report and `pageNo` are then left as they were, with none of the run's lines.
RunResult Run(zv::site::TrvFile& points, const Inputs& in, const GeoidLookup& geoid,
              const std::filesystem::path& report, int16_t& pageNo);

}  // namespace zv::zorvatrine::plane::AxialineSetti
