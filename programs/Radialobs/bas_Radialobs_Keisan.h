#pragma once
// The radial calculation: every sight of "Radialobs_Data.dat" computed from its station
// and backsight (points of the point file, or points computed earlier in the run), with
// reduction to the ellipsoid, the line scale factor and the curvature and refraction
// term. It writes the known-point check book "Radialobs_KititenCheck.txt", the
// calculation book "Radialobs_Keisan.txt", the distance book "Radialobs_KyoriKeisan.txt"
// and the result files "RadialobsKekka.sav" and "RadialobsTrv.sav" into the site folder.
//
// No window: the duplicate question and the progress are callbacks; a stop the user can
// fix comes back as the box to show; a run-time fault is a RuntimeError (the books and
// the stations file then keep what was written).
//
// Uses the program-wide GenbaFolder, AreaNo and PageNo (the calculation and distance
// books' page counter, which it advances) and sets TrvLastNo from the point file.
//
// Method: for each station the direction to the backsight by sub_Gyaku less the t - T
// correction and the line scale factor s of the station-backsight line (sub_ST_Hosei);
// each sight's horizontal distance D cos a reduced to the ellipsoid by R / (R + H) (H the
// station's height plus the instrument height and the mean geoid height, or the mean
// height typed when the station has none; R = 6 370 000 m) and to the plane by s; the
// point placed by X + S cos T, Y + S sin T; its height by S sin a + i - f + S^2 (1 - k) /
// (2R), k = 0.133.
//
// Validity: sights of a few hundred metres around the station (one scale factor and one
// reduction height serve all its sights); in a local system no reduction.
//
// Accuracy: positions and heights rounded to the millimetre; the backsight line's scale
// factor taken for every sight differs from a sight's own by up to about Y dY / R^2 (Y
// from the central meridian, dY the sight's reach across it: 1.2 ppm, 0.6 mm, for a sight
// 500 m across 100 km from the meridian); the reduction from the station's height, not
// each line's, differs by D dH / (2R) (0.08 mm on a 100 m sight rising 10 m); the heights
// carry the spread of the real refraction coefficient (under 0.1 mm at 100 m).
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zv::radialobs::bas_Radialobs_Keisan {

inline constexpr const char* kCheckBookFile = "Radialobs_KititenCheck.txt";
inline constexpr const char* kCalculationBookFile = "Radialobs_Keisan.txt";
inline constexpr const char* kDistanceBookFile = "Radialobs_KyoriKeisan.txt";

inline constexpr double EarthRadius = 6370000;
inline constexpr double Refraction = 0.133;
inline constexpr int KnownPointLimit = 10000;
inline constexpr int TableLimit = 20000;

struct RunSettings {
    std::string title;         // book title
    double meanHeight = 0;     // for stations without a height
    double meanGeoid = 0;      // Ng; 0 on a site of coordinate system 0
    int resultMode = 3;        // 3 X, Y and H; 2 X and Y only
    int startPage = 1;         // first page of the calculation and distance books
    int lineCount = 0;         // lines of the data file: the progress maximum
};

enum class DuplicateAnswer { Abort, Retry, Ignore };

struct Callbacks {
    // The "重複点名" question with its text; nothing set answers Retry.
    std::function<DuplicateAnswer(const std::string& text)> askDuplicate;
    std::function<void(int maximum)> progressBegin;   // only when the data file has more than one line
    std::function<void(int value)> progressStep;
    std::function<void()> progressEnd;
};

// A stop with its critical box.
struct Stop {
    std::string title;
    std::string text;
};

struct RunResult {
    bool complete = false;                 // false after any stop (AbortFlag 1)
    std::vector<std::string> summary;      // the lines of the window's result list
    std::optional<Stop> stop;              // the box to show for a stop ("" none: aborted by the user)
    double meanGeoid = 0;                  // Ng as used (0 for coordinate system 0)
    int computed = 0;                      // sights computed
    int duplicates = 0;
};

// Runs the calculation. `result` collects the summary as the run goes, so that it holds
// what was reached when a RuntimeError leaves. The three books and both result files are
// replaced together, only by a complete run: a stop, a damaged or missing input or a full
// disk leaves all five of the run before, byte for byte.
void RadialCalculation(const RunSettings& settings, const Callbacks& callbacks, RunResult& result);

// The title line's text, centred on column 60.
std::string centredTitle(const std::string& title);

}  // namespace zv::radialobs::bas_Radialobs_Keisan
