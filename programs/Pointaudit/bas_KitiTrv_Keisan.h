#pragma once
// The check calculation of existing control points: every check observation of
// "KitiTrv_Data.dat" from a registered station to a registered point is reduced
// (slope distance to the ellipsoid, trigonometric height difference) and compared with
// what the point file gives for the same two points (spherical distance, angle from the
// station's first direction, height difference). Writes the computed-value book
// "KitiTrv_ST.txt", the check-value book "KitiTrv_SD.txt" and the records "KitiTrv.sav"
// of the comparison table; the summary lines go to the caller's result list.
//
// Method: the observed slope distance to the horizontal (sd cos a) and the height
// difference sd sin a + i - f + sd^2 (1 - k) / (2R) (R = 6 370 000 m, k = 0.133), against
// the inverse calculation between the registered points (sub_Gyaku, in a plane system with
// the t - T correction and divided by the line scale factor of sub_ST_Hosei); the
// differences judged against the limits typed.
//
// Validity: check sights of control surveys (up to a few kilometres) between registered
// points.
//
// Accuracy: the comparison is as good as its parts: distances and height differences
// rounded to the millimetre, angles to the second; the refraction coefficient is the mean
// one (the real one's spread is about 5 mm of height on a 1 km sight).
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv::pointaudit::bas_KitiTrv_Keisan {

inline constexpr const char* kComputedBookFile = "KitiTrv_ST.txt";
inline constexpr const char* kCheckBookFile = "KitiTrv_SD.txt";
inline constexpr const char* kRecordFile = "KitiTrv.sav";
inline constexpr const char* kTitle = "既設基準点 点検観測";
inline constexpr const char* kFailureBox = "点検観測 計算エラー 計算結果を参照してください。";

inline constexpr double kEarthRadius = 6370000.0;
inline constexpr double kRefraction = 0.133;
// A value that is not in use (a tolerance not chosen, the height check off, a report
// field printed as blanks).
inline constexpr int16_t kBlank = -100;

// The settings of a run, as the settings window passes them.
struct Settings {
    double Hm = 0;          // mean height of the work area, m
    double N = 0;           // mean geoid height, m
    int16_t S1 = kBlank;    // fixed distance tolerance, mm
    int16_t S2 = kBlank;    // ratio denominator: tolerance = computed distance / S2
    int16_t A = 0;          // horizontal-angle tolerance, seconds
    int16_t V = kBlank;     // height-difference tolerance, mm; kBlank = check off
};

// Station to point from the registered coordinates: the direction angle T (degrees,
// arc-to-chord corrected and rounded to whole seconds), the spherical distance Sc
// (rounded to mm) and the height difference dH. System 0: plane values.
struct Inverse {
    double T = 0;
    double Sc = 0;
    double dH = 0;
};
Inverse InverseFromPoints(int areaNo, double X1, double Y1, double H1, double X2, double Y2, double H2);

// A measured direction: the horizontal distance D (not rounded) and the height
// difference dh with refraction and earth curvature (rounded to mm).
struct Reduced {
    double D = 0;
    double dh = 0;
};
Reduced ReduceObservation(double ih, double verticalPacked, double th, double sd);

// The differences of one compared direction and its verdict.
struct Comparison {
    double dS = 0;              // m
    int32_t dA = 0;             // whole seconds, reduced to -648000 .. 648000
    double dV = 0;              // m
    double distanceTolerance = 0;  // m
    bool passes = true;
};
// Throws RuntimeError DivisionByZero for a ratio S2 of 0 and Overflow for a ratio
// tolerance beyond 32767 mm.
Comparison CompareAndJudge(const Settings& s, double Sm, double Sc, double observedAngle, double computedAngle,
                           double measuredDh, double computedDh);

// The result-list line of a compared direction.
std::string ListLine(std::string_view station, std::string_view target, const Comparison& c, bool heightCheck);

// The outcome of a run. `list` receives the result-list lines as the run goes, so a
// run cut short by a fault keeps what it had listed.
struct Outcome {
    int16_t abortFlag = 0;      // non-zero: a point was missing; the list says which
};
// Reads the point file of gs() (GenbaFolder, Trvmax) and `KitiTrv_Data.dat` of
// `siteFolder`, writes the two books and the records. gs().PageNo counts the pages.
// A point missing from the point file stops the run with abortFlag 1 (what was written
// so far stays). Throws RuntimeError for a missing data file, one that ends before its
// three header lines (an empty one too), a block without its closing row, more than
// 100000 point-file records or a tolerance fault; the books then keep nothing of this
// run.
Outcome CheckCalculation(const std::filesystem::path& siteFolder, const Settings& settings,
                         std::vector<std::string>& list);

}  // namespace zv::pointaudit::bas_KitiTrv_Keisan
