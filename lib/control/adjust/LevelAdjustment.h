#pragma once
// The levelling network adjustment: the reduction of the observations of Level_Data.dat
// (rod, ellipsoidal and reference-date corrections), the misclosure of every route against
// the assumed heights of the junctions, the least-squares adjustment of the junctions
// (routes weighted by 1 / length), the accuracy of the double-run observations per route,
// per observer and of the whole network, the heights of every point along the routes,
// the variation against old results in a land-subsidence survey, the result files
// Level_Seika_New.dat and LevelHensa.sav and the values of the four parts of the
// calculation book (control/adjust/LevelBookValues.h), which control/books/
// LevelCalculationBook lays out and writes.
//
// Method: a linear least-squares solve (sub_Matrix) of the junction corrections, one
// equation per route v = A x + l with l the misclosure of the route against the assumed
// junction heights, weight 1 / the route's length in km; the misclosure left on a route is
// spread along it in proportion to distance. The ellipsoidal correction of a stretch is
// Hm 0.00528 sin(phi1 + phi2) (phi1 - phi2) (angles in radians, Hm the mean height of the
// stretch), spread over its sections by distance. The standard deviation of a double run
// per km is sqrt(sum(U U / S) / n / 4) over its n sections (U the difference of the two
// runs in mm, S in km); m0 = sqrt(pvv / (n - u)) in mm, judged against 2, 5, 10, 20 and 40
// mm for the grades 1 to 4 and the simple levelling.
//
// Validity: routes between known points and junctions, every junction tied to a known
// point. Accuracy: the solve to rounding; heights printed to 3 or 4 decimals of a metre.
// Units: heights and corrections in metres, distances in km, U and m0 in mm, latitudes in
// degrees.
//
// The run never shows anything itself: its boxes and its question go through the hooks
// the window passes.
#include "text/RuntimeError.h"

#include <Eigen/Dense>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zv::control::level_adjustment {

enum class BoxIcon { Critical, Exclamation };

struct Hooks {
    // A message box (OK only).
    std::function<void(const std::string& title, const std::string& text, BoxIcon icon)> message;
    // The question after m0: true to go on (Yes), false to stop (No).
    std::function<bool(const std::string& text)> askContinue;
    // The organisation and administrator of the cover; false when none is registered
    // (the hook has shown its box), which stops the run.
    std::function<bool(std::string& organisation, std::string& administrator)> administrator;
    // A run-time fault: the common error box.
    std::function<void(const text::RuntimeError& error)> fault;
};

struct Settings {
    int decimals = 4;        // 3 or 4
    int grade = 1;           // 1 to 4 for 1級 to 4級, 5 for 簡易水準測量
    double calcDate = 0;     // packed yyyy.mmdd
    std::string workName;
};

struct RunResult {
    std::vector<std::string> list;  // the result list: closures, m0, errors, end message
    bool stopped = false;
    // The four parts of the calculation book, in the order A, B, C, D; form feeds are lines
    // holding only "\f". Empty after a stop.
    std::vector<std::string> partA, partB, partC, partD;
};

// bas_Level_Keisan.AdjustNetwork.
// The whole run. Writes Level_Seika_New.dat and LevelHensa.sav in the site folder
// together once the run went through, the variation against the old results included; a
// run that stops (old results that do not match the new ones too) writes neither.
RunResult AdjustNetwork(const std::filesystem::path& siteFolder, const Settings& settings, const Hooks& hooks);

// ---- The adjustment proper, for the run and its tests ---------------------------------

struct Solution {
    Eigen::VectorXd x;   // corrections of the junctions (m)
    Eigen::VectorXd v;   // residuals of the routes (m)
    Eigen::VectorXd q;   // sqrt|(N^-1)jj|
    double pvv = 0;
    double m0 = 0;       // mm, unrounded
};

// Observation equations v = A x + l with weights P: one row a route, one column a junction.
// Without junctions x is empty and v = l. Throws RuntimeError when the network cannot be
// solved (a junction not tied to a known point, fewer routes than junctions).
Solution solveJunctions(const Eigen::VectorXd& P, const Eigen::VectorXd& l, const Eigen::MatrixXd& A);

// The tolerance of m0 (mm) by grade, and the judgement: "◯" within it, "×" beyond.
double tolerance(int grade);
std::string judgement(double m0, int grade);
// m0 rounded to 2 decimals in its shortest form: 7.07, 2.5, 0.
std::string m0Text(double m0);

}  // namespace zv::control::level_adjustment
