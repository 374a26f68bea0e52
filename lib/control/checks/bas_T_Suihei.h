#pragma once
// The horizontal position check of the check routes: every route of "T_SuiheiData.dat"
// is computed as a traverse from a known point through new points with the reduced
// observations (angles from the direction readings with their eccentric corrections,
// plane distances) and closed on its known end: the direction-angle closure where the
// route is tied in direction at both ends, and the position closure, each against the
// tolerance of the grade. A route tied in direction at neither end is first oriented on
// the line between its two known points.
//
// Writes the report "T_Suihei.txt", one accuracy-control record per closed route, the
// first computed coordinates of every new point and the direction angles of the legs into
// "T_Ho_Kek.sav" (the approximate values of the adjustments), the list of computed new
// points "T_SintenData.sav", "T_Toukyu.sav" as kind 0 with the grade, and the
// old-regulation flag "T_KakuHeigou.sav".
//
// Position closures are judged in whole millimetres, so that floating-point noise never
// moves a closure across its tolerance; a closure equal to its tolerance fails.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zv::control::bas_T_Suihei {

inline constexpr const char* kReportFile = "T_Suihei.txt";
inline constexpr const char* kTitle = "水平位置の点検計算";

struct Grade {
    int code;
    const char* title;  // the result-list line
    const char* label;  // the prefix of the report title
    int angleConstant, angleFactor;                   // seconds
    int positionConstant, positionFactor, loopFactor; // millimetres
};
// The grade of a code, or null for a code that names none (its tolerances are 0).
const Grade* gradeOf(int code);

// The direction closure T - T1 (decimal degrees) in whole seconds, taken across 0/360.
int directionClosure(double T, double T1);

// The route kinds as the check closes them.
enum RouteType { Open = 0, Tied = 1, Closed = 2, OneDirection = 3, NoDirection = 4 };

struct Tolerances {
    int directionSeconds = 0;
    int positionMm = 0;              // cut to whole millimetres
    std::string directionFormula;    // as the report prints it
    std::string positionFormula;
};
// The tolerances of a route of `type` under `gradeCode`: `angles` is the n of the
// direction tolerance (stations, a loop's start counted once; points for a route without
// direction ties), `legs` the N of the position tolerance, `lengthM` the route length.
// `ownLine`: a tied route closing on its start's own direction line (loop formula for the
// direction).
Tolerances tolerancesOf(int gradeCode, int type, int angles, int legs, double lengthM, bool ownLine);

// The judgement: the direction closure within its tolerance (equal passes) and the
// position closure, rounded to whole millimetres, below its tolerance (equal fails).
bool passes(int directionClosureSeconds, int directionToleranceSeconds, double ds, int positionToleranceMm);

// The check in `siteFolder`, appending its result lines to `list`. Sets gs().GradeCode,
// gs().AdjustKind (0) and gs().AbortFlag (1 after a data error or a fault), uses
// gs().PageNo and gs().AreaNo. A data error returns the text of the critical box titled
// kTitle after its lines were listed. Throws RuntimeError for a missing or damaged input
// file or a report that cannot be written, after the end of the run ("T_Toukyu.sav" and
// "T_KakuHeigou.sav" written). The report, the list of computed new points, the
// accuracy-control records and the approximate values stored into the observation records
// are replaced together, only by a run that went through: a stop (a data error, a fault,
// a full disk) leaves them all as they were, also for the routes before the stop.
std::optional<std::string> PositionCheck(const std::filesystem::path& siteFolder, std::vector<std::string>& list);

}  // namespace zv::control::bas_T_Suihei
