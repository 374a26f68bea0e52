#pragma once
// The traverse calculation: every route of "PolywalkData.dat" in file order, computed
// against its known points from the observation records "T_Ho_Kek.sav" (the reduced
// plane distances and the approximate heights of the earlier steps). Six kinds of route:
// 1 connecting, 2 tied in direction at its start only, 3 tied in direction at neither end
// (oriented on the chord between its two known points), 4 closed, 5 open, 6 radial. The
// angular misclosure is spread equally over the angles, the position misclosure by the
// compass rule (in proportion to the leg lengths), the height misclosure in proportion to
// the slope distances.
//
// Writes the book "PolywalkKeisan.txt", the route results "Kani_XY.sav" and "Kani_H.sav",
// and the adjusted X, Y, H and leg directions back into the observation records route by
// route, so that a later route starting on a point of an earlier one finds it known.
//
// Method: the directions carried leg by leg from the tie direction with the observed
// angles; the angular misclosure (kinds 1 and 4) spread equally over the angles, the
// position misclosure by the compass rule over the cumulated leg lengths, the height
// misclosure in proportion to the slope distances; a route of kind 3 is turned onto the
// chord between its two known points and what is left of its misclosure spread by the
// compass rule. Each misclosure is judged against the tolerances of the grade (angle a +
// b sqrt(n) seconds over n angles, position a + b sqrt(sum S), height a + b sqrt(n) over
// n legs).
//
// Validity: routes of up to 100 points between their back-sight and fore-sight, 30 000
// observation records; reduced plane distances of the earlier steps.
//
// Accuracy: the rule's own result, to rounding (coordinates, heights printed to the
// millimetre): the compass rule is not a least-squares adjustment, so the points of a
// route carry its misclosure in proportion to their distance along it; the position
// misclosure and the closure ratio are printed to the millimetre and to a whole 1/n.
#include "PolywalkHeigousa.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zv::polywalk::bas_PolywalkKeisan {

inline constexpr const char* kReportFile = "PolywalkKeisan.txt";
inline constexpr const char* kTitle = "トラバース測量 計算";
inline constexpr int kMaxRecords = 30000;
inline constexpr int kNameSlots = 103;   // back-sight, up to 100 points, fore-sight, and one blank

// Route kinds.
enum Kind { Connecting = 1, OneTie = 2, NoTie = 3, Closed = 4, Open = 5, Radial = 6 };

struct Settings {
    int TolerancesShown = 0;   // 1: tolerances printed and every route judged
    Tolerances tolerances;
    double calcDate = 0;       // year + month / 100 + day / 10000
    int gradeCode = 5;
};

// Tolerances and judgement of one route's closures.
struct RouteJudgement {
    int angleSeconds = 0;          // a: the angular misclosure in whole seconds (0 for kinds 2, 3)
    double position = 0;           // f: the position misclosure, m, rounded to millimetres
    int angleTolerance = 0;        // seconds
    double positionTolerance = 0;  // m
    std::optional<double> heightTolerance;   // m; none when not formed (no heights, or H1 + H2 < 1)
    long long ratio = 0;           // denominator of the closure ratio; 0 for infinite
    bool ok = true;
};
// `angles` the n' of the angle tolerance, `legs` the N of the height tolerance;
// `returnsToStart`: the last station line joins the start and the back-sight (no T1).
RouteJudgement judge(int kind, double w, double dX, double dY, std::optional<double> dH, double sumS, int angles,
                     int legs, bool returnsToStart, const Tolerances& t);

// The run in `siteFolder`: sets gs().PageNo to 1, gs().AbortFlag to 0 and gs().AreaNo
// from "T_KititenData.dat", and appends the summary lines to `list`. A data error lists
// its lines, sets AbortFlag to 1 and returns the text of the critical box titled kTitle;
// the routes computed before it keep their report pages, results and write-back. A
// missing or damaged input file, a route without length or an arithmetic fault throws
// RuntimeError (AbortFlag 1) after the result files were written as far as they got.
std::optional<std::string> ComputeTraverse(const std::filesystem::path& siteFolder, const Settings& settings,
                                           std::vector<std::string>& list);

}  // namespace zv::polywalk::bas_PolywalkKeisan
