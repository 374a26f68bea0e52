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

}  // namespace zv::control::adjust
