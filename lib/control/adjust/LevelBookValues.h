#pragma once
// The values the levelling network adjustment hands to its calculation book
// (control/books/LevelCalculationBook), one plain structure per page kind: the adjustment
// computes them, the book lays them out. Heights and distances as the adjustment holds them
// (m, km); double-run differences in mm.
#include <string>
#include <vector>

namespace zv::control::adjust {

// A known point as read from the data: its name and height (m).
struct LevelKnownPoint {
    std::string name;
    double height = 0;
};

// The cover and the known points' page (part A).
struct LevelCover {
    std::string workName;
    int knownPoints = 0, junctions = 0, routes = 0;
    double m0 = 0;        // mm, unrounded
    double calcDate = 0;  // packed yyyy.mmdd
    std::string organisation, administrator;
    std::vector<LevelKnownPoint> known;
};

// The double-run tally of a route, or of all routes: sections, signs of the differences,
// the distance (km) and sum(U U / S).
struct LevelRunTally {
    int n = 0, positive = 0, negative = 0, zero = 0;
    double sumS = 0, uu = 0;
};

// A route's line of the all-route table.
struct LevelRouteTally {
    std::string name6, start, end;  // the end points as read
    LevelRunTally tally;
};

// A section of a route reduced: distance S (km), the two runs and their mean corrected
// (m), the difference U of the runs (mm), the signed rod correction r (mm), the
// ellipsoidal and reference-date corrections E and C (m), the corrected height difference
// d = dh + E + C (m), the running height H (m) and the latitude (degrees, 0 when not
// given) of the point at its end, and that point's name.
struct LevelReducedSection {
    double S = 0, dh1 = 0, dh2 = 0, r = 0, dh = 0, U = 0, E = 0, C = 0, d = 0, H = 0, phi = 0;
    std::string name;
};

// A route's double-run detail (part B): its start point, its tally, the sums of U, r, E
// and C (mm) and of d (m), the sums of the positive and negative U (mm) and the standard
// deviation per km (mm).
struct LevelRouteDetail {
    std::string name6, start;
    double startHeight = 0, startLatitude = 0;
    LevelRunTally tally;
    double sumU = 0, sumR = 0, sumE = 0, sumC = 0, sumD = 0, positiveSum = 0, negativeSum = 0, sigma = 0;
};

// A point of a route after the misclosure is spread along it (part D): the section to it
// (km, m), the section's share of the misclosure and the height (m).
struct LevelHeightPoint {
    std::string name;
    double S = 0, d = 0, correction = 0, H = 0;
};

// A route's heights: its ends as read, the adjusted height of the start, the points, and
// the totals of distance, height difference and correction.
struct LevelRouteHeights {
    std::string name6, start, end;
    double startHeight = 0;
    std::vector<LevelHeightPoint> points;
    double totalS = 0, totalD = 0, totalCorrection = 0;
};

// An observer's line: distance (km), sections, standard deviation per km (mm), the signs
// of the differences and their sums (mm).
struct LevelObserverLine {
    std::string name10;
    double distance = 0;
    int sections = 0;
    double sigma = 0;
    int positive = 0, negative = 0, zero = 0;
    double positiveSum = 0, negativeSum = 0;
};

// A junction after the adjustment: assumed height, correction, standard deviation (m).
struct LevelJunctionLine {
    std::string name;
    double assumed = 0, correction = 0, sigma = 0;
};

// A route after the adjustment: distance (km), observed height difference (m), residual
// (mm) and V V / S.
struct LevelRouteResultLine {
    std::string name6, start, end;
    double S = 0, observed = 0, vmm = 0, vvs = 0;
};

// A line of the variation against the old results, in the order of the result file: a
// route's name, a point with its new height and, when it has one, its old height (m, both
// rounded as printed) and the change (mm), or the distance to the next point (km).
struct LevelVariationLine {
    enum class Kind { Route, Point, Distance };
    Kind kind = Kind::Point;
    std::string name;
    double height = 0, oldHeight = 0, change = 0;
    bool hasOld = false;
    double S = 0;
};

}  // namespace zv::control::adjust
