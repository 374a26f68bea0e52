#pragma once
// The horizontal half of the rigorous network adjustment, the known points held fixed:
// one observation equation for every distance, fixed direction and horizontal direction
// of "GenmituData.dat", solved by least squares (new-point X and Y, one orientation per
// station set); m0, the residuals, the adjusted new points and their standard deviations
// judged against the limits of the survey grade. A confirmed run writes the report
// "XYmou_Keisan.txt" ("XYmou_FreeNetKeisan.txt" for a free-network run), the adjusted
// points "XYmou_Kekka.sav" and the deviations "T_GenmituHensa.sav".
//
// Method: the observation equations linearised about the approximate coordinates of the
// new points and solved; while a correction of a coordinate exceeds kConvergence the
// equations are formed again about the corrected coordinates and solved again, at most
// kMaxSolutions times (the books and results come from the last solution, the deviations
// and shifts counted from the approximations as typed). The equations, in seconds of arc: a direction or fixed
// direction against the plane direction angle less its t - T correction (sub_ST_Hosei), a
// set's directions sharing one orientation unknown; a distance D as (S - D s) / S rho with
// the line scale factor s, weighted mt^2 D^2 / (rho^2 (ms^2 + gamma^2 D^2)) against the
// directions' 1 (mt the direction accuracy in seconds, ms the distance accuracy in cm,
// gamma its part proportional to the length in ppm); solved by sub_Matrix. The standard
// deviation of an unknown is m0 times the root of its diagonal element of the inverse of
// the normal matrix.
//
// Validity: approximate positions from which the repeated solution converges (metres off
// on sides of some hundred metres do); a network every new point of which is tied to the
// known points.
//
// Accuracy: the least-squares solution to the last correction (below 0.1 mm) and the
// solver's rounding; the repeated solution is Gauss-Newton, which converges linearly in
// general (quadratically only where the residuals vanish), so a network far from its
// approximations may take every one of the kMaxSolutions rounds; coordinates printed to
// the millimetre, m0 and the residuals in seconds to the hundredth.
//
// Units: coordinates and distances in metres on the plane of the system, angles in
// seconds of arc, rho = 206264.806... seconds per radian.
#include "calc/sub_Matrix.h"
#include "control/adjust/bas_Kani_XY.h"   // Stop, RunResult shared by the adjustments
#include "control/files/bas_T_GenmituData.h"

#include <Eigen/Dense>
#include <Eigen/SparseCore>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zv::control::bas_XYmou_Keisan {

inline constexpr const char* kReportFile = "XYmou_Keisan.txt";
inline constexpr const char* kFreeNetReportFile = "XYmou_FreeNetKeisan.txt";
inline constexpr double kRho = 206264.80624709628;   // seconds per radian
inline constexpr double kSigmaLimit = 0.10;          // m, new-point position, every grade
inline constexpr double kConvergence = 0.0001;       // m, largest coordinate correction of a last solution
inline constexpr int kMaxSolutions = 20;
inline constexpr int kMaxKnown = 100, kMaxNew = 600, kMaxObservations = 3000, kMaxUnknowns = 2400;

using Stop = bas_Kani_XY::Stop;
using RunResult = bas_Kani_XY::RunResult;

// What the run asks of its window: the result-list lines, the m0 question, the
// administrator lines of the report cover and the solve.
struct Hooks {
    std::function<void()> clearList;
    std::function<void(const std::string&)> addLine;
    // A question box with Yes and No: true for Yes. Unset: Yes.
    std::function<bool(const std::string& prompt, const std::string& title)> ask;
    // The organisation and administrator lines; false when they cannot be had (the hook
    // has said why, and the run stops before anything is written).
    std::function<bool(std::string& organisation, std::string& administrator)> administrator;
    // The least-squares solve; it raises the solver's faults, so that a network the
    // observations do not determine becomes the data-error list. `repeat` carries the
    // run's order of the normal matrix from solution to solution and says of a solution
    // whether it is the last, whose standard deviations the books print. Unset:
    // calc::sub_Matrix::Matrix.
    std::function<calc::sub_Matrix::Result(const Eigen::VectorXd& P, const Eigen::VectorXd& L,
                                           const calc::sub_Matrix::SparseDesign& A,
                                           const calc::sub_Matrix::Repeat& repeat)>
        solve;
};

// The values of a run, as the run form leaves them in the program-wide settings.
struct Settings {
    int gradeCode = 0;
    double calcDate = 0;     // year + month / 100 + day / 10000
    std::string workName;
    int runMode = 11;        // 1, 11 known points held fixed; 2, 12 free network
};
// GradeCode, CalcDate, WorkName and SolutionMode of site::gs().
Settings programSettings();

// The report a run of `runMode` writes and the result section appends to.
const char* reportFileFor(int runMode);

struct GradeLimits {
    double angle = 0;      // residual of a horizontal direction, seconds
    double distance = 0;   // residual of a distance, m
    double m0 = 0;         // seconds
};
GradeLimits limitsOf(int gradeCode);
// Residuals are judged for grades 1, 2 and 5 ("等級以外の計算", judged as grade 1) only.
bool residualsJudged(int gradeCode);
// Whether the report ends with its end page here: zone 0, or a grade for which the
// result section does not follow (it follows for grades 1, 2, 5 and 20).
bool endsWithEndPage(int zone, int gradeCode);

enum class Section { Distance = 1, Fixed = 2, Direction = 3 };

struct Station {
    std::string name, second;   // trimmed; the second name is the name when none is given
    double X = 0, Y = 0;        // known: given; new: approximate
    bool used = false;          // a known point some observation names
};

struct Observation {
    Section section = Section::Distance;
    std::string from, to;       // trimmed
    double value = 0;           // distance (m) or direction (packed d.mmss) as read
    int set = -1;               // station set of a horizontal direction, from 0
    bool firstOfSet = false;
};

// The equations of one data file: V = A X + L, weights P; columns 2j and 2j+1 are the X and
// Y corrections of new point j (m), then one orientation correction (seconds) per set.
struct Equations {
    int zone = 0;
    bas_T_GenmituData::Accuracies accuracies;   // as in the file: ″, cm, 10^-6
    std::vector<Station> known, fresh;
    std::vector<Observation> observations;
    std::vector<std::string> setStations;       // station of each set
    // The two stations of every observation: a new point or a known one, by index.
    struct End {
        bool fresh = false;
        size_t index = 0;
    };
    std::vector<std::pair<End, End>> ends;
    // The orientation of each set the equations are formed about: the direction angle
    // (degrees, less t - T) of its first direction from the present coordinates.
    std::vector<double> setOrientations;
    calc::sub_Matrix::SparseDesign A;   // its non-zeros alone: at most five a row
    // (observation, unknown) of each non-zero of A in the order linearise forms them, and
    // its place among A's values: equations formed again with the same non-zeros have their
    // values put in place.
    std::vector<std::pair<int, int>> nonZeroAt;
    std::vector<int> nonZeroPlace;
    // The observed directions in degrees (sub_Hr of their packed values), taken at the
    // first forming: the observations stay while the equations are formed again.
    std::vector<double> observedDegrees;
    Eigen::VectorXd P, L;
    int distances = 0, fixed = 0, directions = 0;
    int unknowns() const { return static_cast<int>(2 * fresh.size() + setStations.size()); }
};

// A name of an observation found in neither the known nor the new points.
struct UnknownName {
    Section section;
    std::string name;
    bool operator==(const UnknownName&) const = default;
};

struct Formed {
    Equations equations;
    std::vector<UnknownName> unknownNames;   // equations are not complete when any
    std::vector<std::pair<std::string, std::string>> zeroDistances;   // listed as data errors
    std::optional<Stop> stop;                // an overflow box: the run stops
};

// The observations of the data in reading order: distances (those of 0.000001 m and more),
// fixed directions, then the horizontal directions set by set; at most 3000 (`overflow`
// is set when the data holds more).
struct ObservationList {
    std::vector<Observation> observations;
    std::vector<std::string> setStations;   // station of each set
    // Distance rows naming both points with a distance below 0.000001 m: data errors,
    // never observations.
    std::vector<std::pair<std::string, std::string>> zeroDistances;
    int distances = 0, fixed = 0, directions = 0;
    bool overflow = false;
};
ObservationList readObservations(const bas_T_GenmituData::RigorousData& data);

// Builds the equations of the data (known points without coordinates left out, every
// observation looked up, names compared as 10-character texts). Throws RuntimeError
// DivisionByZero for two stations of one observation at one place, Subscript for more
// than 2400 unknowns, InvalidCall / Overflow for a distance weight that cannot be formed.
Formed formEquations(const bas_T_GenmituData::RigorousData& data);
// Forms A, P and L again about the present coordinates of the stations (the new points
// moved by a solution); the weights depend on the observations only. Throws as
// formEquations.
void linearise(Equations& equations);

// The names of the unknowns the observations do not determine: a new point ("新点データ")
// or the orientation of a station set ("測角データ"), each as a line of the data-error
// list. Empty for a network that can be solved.
std::vector<std::string> undeterminedUnknowns(const Equations& equations);
// The same for the unknowns no observation reaches at all (a quick test before the solve).
std::vector<std::string> unreachedUnknowns(const Equations& equations);

struct Solution {
    Eigen::VectorXd x, v, sqrtQ;
    double pvv = 0;
    double m0 = 0;   // seconds, unrounded; 0 when n = m
};

// Runs the adjustment on the site's "GenmituData.dat"; sets gs().AreaNo to the file's zone
// and gs().PageNo to the page after the report. Throws RuntimeError for the common error
// box (a missing or damaged file, two stations at one place, too many unknowns, a file
// that cannot be written); nothing is written then.
RunResult AdjustHorizontalNetwork(const std::filesystem::path& siteFolder, const Settings& settings, const Hooks& hooks);

// The second name of a station, known points first, left-aligned in 10 display columns.
std::string SecondNameOf(const Equations& equations, const std::string& name);

}  // namespace zv::control::bas_XYmou_Keisan
