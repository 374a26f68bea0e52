#pragma once
// The simple horizontal network adjustment by junction points. Every route of
// "KaniData.dat" runs from a direction (a known point or junction and the point it
// sights) to another; the direction closures of the routes give the junction direction
// angles by least squares, then the coordinate closures, X and Y apart, the junction
// coordinates (weights 1 / angles and 1 / length in km); what remains of each closure is
// spread along its route, the direction equally over its angles and the coordinates in
// proportion to distance. The run writes the report "Kani_XY.txt", the route results
// "Kani_XY.sav" and "Kani_H.sav" (heights not computed) and the deviations in
// "T_KaniHensa.sav"; its work file "Kani_Ten.sav" is removed however the run ends.
//
// Method: two linear least-squares solves by sub_Matrix, no linearisation: the junction
// direction angles from the routes' direction closures (weight 1 / the route's number of
// angles), then the junction coordinates from the coordinate closures, X and Y each on its
// own (weight 1 / the route's length in km). Validity: routes that join known directions
// or junctions; every junction tied to a known point. Accuracy: the solve to rounding;
// results printed to the millimetre and the direction to the second; a coordinate
// closure above kCoordinateTolerance is reported against the grade. Units: metres,
// kilometres for the weights, angles in seconds.
#include "calc/sub_Matrix.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zv::control::bas_Kani_XY {

inline constexpr const char* kReportFile = "Kani_XY.txt";
inline constexpr double kCoordinateTolerance = 0.30;   // m

struct Settings {
    int areaNo = 0;
    int gradeCode = 3;         // 3 or 4
    double calcDate = 0;       // year + month / 100 + day / 10000
    std::string workName;
};

// What the run asks of its window: the lines of the result list, the two questions and
// the administrator lines of the report cover.
struct Hooks {
    std::function<void()> clearList;
    std::function<void(const std::string&)> addLine;
    // A question box with Yes and No: true for Yes.
    std::function<bool(const std::string& prompt, const std::string& title)> ask;
    // The organisation and administrator lines; false when they cannot be had (the hook
    // has said why).
    std::function<bool(std::string& organisation, std::string& administrator)> administrator;
    // The least-squares solve; none when it failed and has said so (the run then stops).
    // Unset: calc::sub_Matrix::Matrix, whose faults are raised.
    std::function<std::optional<calc::sub_Matrix::Result>(const Eigen::VectorXd& P, const Eigen::VectorXd& W,
                                                          const Eigen::MatrixXd& A)>
        solve;
};

// A box that stopped the run (critical icon).
struct Stop {
    std::string title, text;
    bool operator==(const Stop&) const = default;
};

struct RunResult {
    int abortFlag = 0;
    std::optional<Stop> box;   // shown by the caller when set
    bool operator==(const RunResult&) const = default;
};

// Seconds of direction tolerance of a grade: 50 for grade 3, 120 for grade 4.
int directionTolerance(int gradeCode);

// The verdict of one route from its remaining closure: dT in whole seconds with the sign
// of the correction (halves away from zero), the X and Y deviations, the coordinate
// deviation and whether both are within the grade's tolerances (a value equal to a
// tolerance passes).
struct RouteVerdict {
    int dT = 0;
    double dX = 0, dY = 0, dS = 0;
    bool directionOk = true, coordinatesOk = true;
    bool passes() const { return directionOk && coordinatesOk; }
};
RouteVerdict judgeRoute(double directionResidualSeconds, double xResidual, double yResidual, int gradeCode);

// Runs the adjustment on the site's "KaniData.dat". Throws RuntimeError for the common
// error box (a missing or damaged input, a route without an observed angle or of no
// length, a network the junctions cannot be solved for); the work file is removed then
// too, and the result files stay as the last run left them.
RunResult AdjustHorizontalNetwork(const std::filesystem::path& siteFolder, const Settings& settings, const Hooks& hooks);

}  // namespace zv::control::bas_Kani_XY
