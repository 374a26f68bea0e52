#pragma once
// The indirect levelling calculation: every route of IndiheightData.dat is reduced pair by
// pair to height differences (trigonometric heights with curvature and refraction), each
// run is closed on its two known benchmarks of IndiheightKititenData.dat and its closure
// distributed over the set-ups, and the forward and return heights of every point are
// meaned and judged against the tolerance. It writes the books, the result CSV and the
// lines of the result list; the calling window shows the boxes through the hooks.
//
// Method: each pair of sights reduced with the mean of its two slope distances Dm, the
// height difference Dm sin a - f + c with the two-difference c = Dm^2 (1 - k) / (2R) (R =
// 6 370 000 m, k = 0.133), the horizontal position as the mean of the two sights'; a run's
// closure on its benchmark spread over the set-ups in whole millimetres; forward and
// return heights meaned and judged on their difference.
//
// Validity: sights of indirect levelling (up to some hundreds of metres), runs between two
// known benchmarks.
//
// Accuracy: heights to the millimetre; the reduction is exact for straight lines of sight
// with the mean refraction coefficient (its spread is under 0.1 mm at 100 m, some 0.5 mm at
// 300 m).
#include "IndiheightBooks.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zv::text {
class RuntimeError;
}

namespace zv::indiheight::bas_IndiheightKeisan {

inline constexpr double kEarthRadius = 6370000;
inline constexpr double kRefraction = 0.133;

// One target pair reduced: Z and alpha in decimal degrees, lengths in metres, X and Y in
// the set-up's own frame.
struct Reduction {
    double Z = 0;      // zenith angle, index error removed, rounded to whole seconds
    double alpha = 0;  // altitude angle, positive upwards
    double Dm = 0;     // mean slope distance, to the millimetre
    double c = 0;      // curvature and refraction
    double Hv = 0;     // height of the sighted ground point above the horizontal axis
    double X = 0, Y = 0;
};
// Angles packed degrees-minutes-seconds as read (H, V), lengths in metres.
Reduction reducePair(double H1, double V1, double f1, double D1, double H2, double V2, double D2);

// The closure w (metres) in whole millimetres towards zero, and its distribution over
// the set-ups: `sides` whole-millimetre corrections adding up to minus the closure.
long closureMm(double w);
std::vector<long> closureCorrections(long wmm, int sides);

struct Hooks {
    // The closure question (text of the box); true to go on.
    std::function<bool(const std::string& text)> askContinue;
    // A data error: its lines are in the list; the box sends the user to them.
    std::function<void()> dataError;
    // A run-time fault: the common error box.
    std::function<void(const text::RuntimeError&)> fault;
};

struct Outcome {
    std::vector<std::string> list;  // the lines of the result list
    bool stopped = false;           // AbortFlag: the user declined, or a run-time fault
};

// Runs over the files of `siteFolder`; sets WorkName from the observation file and the
// page number of the field book, and AbortFlag from the outcome.
Outcome ComputeLevelling(const std::filesystem::path& siteFolder, int toleranceMm, const Hooks& hooks);

}  // namespace zv::indiheight::bas_IndiheightKeisan
