#pragma once
// The eccentric correction: observations made from an eccentric point C are reduced to
// the main point B (the mark). For every block of "T_HensinData.dat" the eccentric
// distance e and angle ψ come from the reduced observations between C, B and the
// zero-direction point; the heights used at C are converted to heights above B's mark;
// each sighted direction gets its correction, by two sides and the included angle where
// a distance C ↔ P was measured, else by sine proportion with the distance from B's
// coordinates to the known point P. The results go into the records of "T_Ho_Kek.sav"
// (every record involving B is excluded with "*"), the report "T_Hensin.txt" (a page a
// block) and one line a block of "T_HensinKyori.sav" and "T_HensinHyoko.sav".
//
// Method: with a distance C-P measured, the correction x = atan(e sin theta / (S' - e cos
// theta)) and the distance at B by the law of cosines, S = sqrt(S'^2 + e^2 - 2 S' e cos
// theta) (two sides and the included angle, exact in the plane); otherwise x = asin(e sin
// theta / S) with S from B's coordinates to P (sine proportion); the height of C above B
// from the mean of the two vertical angles between them (one way with the two-difference
// e^2 (1 - k) / (2R)).
//
// Validity: eccentric distances small against the sides (e well below S; sine proportion
// refuses e sin theta >= S).
//
// Accuracy: the two-sides form is exact in the plane; sine proportion takes the
// approximate S of the coordinates, an error dS moving x by about x dS / S (for e = 1 m at
// 1 km, a 1 m error in S moves x by 0.2"); distances rounded to the millimetre.
#include <filesystem>
#include <optional>
#include <string>

namespace zv::control::bas_T_Hensin {

inline constexpr const char* kReportFile = "T_Hensin.txt";
inline constexpr const char* kTemporaryFile = "T_a.sav";
inline constexpr const char* kTitle = "偏心補正計算";
inline constexpr double kEarthRadius = 6370000.0;
inline constexpr double kRefraction = 0.133;

// ψ from the horizontal angles (packed d.mmss) of C → B and C → zero-direction point:
// d = αB − αZ taken into [0, 360), ψ = 360 − d. `shown` is αB − αZ as the report prints it.
struct EccentricAngle {
    double psi = 0;
    double shown = 0;
};
EccentricAngle eccentricAngle(double packedMain, double packedZero);

// θ = ψ + T (decimal degrees); above 360 it comes down by 360 (360 itself stays).
double thetaOf(double psi, double T);

struct Correction {
    double x = 0;     // the correction, radians
    double S = 0;     // two sides: ellipsoid distance from B to P, rounded to 3 decimals
    double Sp = 0;    // two sides: S × m, rounded to 3 decimals
};
// Two sides and the included angle, with S' the ellipsoid distance C ↔ P.
Correction twoSides(double e, double thetaDegrees, double Sdash, double m);
// Sine proportion with S the ellipsoid distance B → P. Raises InvalidCall when
// e sin θ / S is 1 or more in magnitude, DivisionByZero for S = 0.
Correction sineProportion(double e, double thetaDegrees, double S);

// Copies the first `count` records of "T_Ho_Kek.sav" through "T_a.sav" back over it, so
// that the file holds exactly the records counted at the start of a run.
void RewriteObservationFile(const std::filesystem::path& siteFolder, int count);

// The whole run. Sets gs().PageNo to 1 and gs().AbortFlag to 0 at its start. A block
// whose records are missing (C → zero-direction point, C → B, C → a sighted point), whose
// eccentric distance is not measured in either direction, whose main point has no height,
// or whose sighted point has neither a distance nor known coordinates stops the run: its
// message (a critical box titled kTitle) is returned with AbortFlag 1; no value of an
// earlier block stands in. A run-time fault throws RuntimeError with AbortFlag 1. Either
// way the files are closed and "T_Ho_Kek.sav" keeps the records already corrected; a
// fault before the records were read leaves it unchanged, and one before the entry data
// were read changes no file.
std::optional<std::string> EccentricCorrection(const std::filesystem::path& siteFolder);

// The new-point list with the observation points of "T_HensinData.dat" masked, so that
// the height check run after the correction leaves them out. Reads "T_KititenData.dat"
// first (it must be there). Throws RuntimeError for a missing or damaged file.
void UpdateNewPointFile(const std::filesystem::path& siteFolder);

}  // namespace zv::control::bas_T_Hensin
