#pragma once
// Height-of-instrument levelling: one run worked out (instrument heights, heights of turning
// points and intermediate sights, the misclosure against the known height at its end in
// whole millimetres, spread over the setups as whole-millimetre corrections), and the whole
// book calculation of "InstheightData.dat": for every route its forward and return runs into
// the field book "InstheightSyubo.txt", the heights of both runs side by side in the results
// table "InstheightSeika.txt", and the forward-return difference of every station judged ○ or
// × against a limit in the lines of the result list. No widget is touched: the misclosure
// question is asked through a callback, and a stop is thrown for the window to show.
//
// Method: the height of instrument of each setup, the backsight's height plus its reading,
// and each foresight's or intermediate sight's height that less its reading; the
// misclosure on the known height at the run's end in whole millimetres spread over the
// setups as whole-millimetre corrections, the rounding carried on so that they add up to
// the misclosure.
//
// Validity: levelling runs between points of known height; readings in metres.
//
// Accuracy: arithmetic to the millimetre of the readings; the heights carry the run's own
// errors, the misclosure shared out by setups, not by distance.
#include "InstheightDataFile.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zv::instheight::bas_InstheightKeisan {

inline constexpr const char* kFieldBook = "InstheightSyubo.txt";
inline constexpr const char* kResultsTable = "InstheightSeika.txt";
inline constexpr int kFieldBookRowsPerPage = 36;
inline constexpr int kResultsRowsPerPage = 43;

// Which known height of a run is not known but computed from the run itself.
enum class Unknown { None, End, Start };

struct RunRowResult {
    enum class Role { Start, Turning, Intermediate, End, Unused };
    Role role = Role::Unused;
    double instrumentHeight = 0;  // 0 where the book leaves the column blank
    bool hasCorrection = false;   // the correction column is printed
    int correction = 0;           // mm
    double height = 0;
};

struct RunResult {
    double sumBs = 0, sumFs = 0;
    int setups = 0;
    double S = 0, E = 0;          // known (or computed) heights at the start and the end
    double observed = 0;          // Σbs − Σfs
    double knownDifference = 0;   // E − S
    int D = 0;                    // misclosure in whole mm
    std::vector<int> corrections; // per setup, mm
    std::vector<RunRowResult> rows;
};

// The misclosure w (metres) in whole millimetres, cut toward zero after adding 1e-9 mm.
int misclosureMm(double w);
// The corrections of `setups` setups that remove a misclosure of D mm: they add up to −D,
// and the odd millimetres fall where the running total passes a half.
std::vector<int> distribute(int D, int setups);
// One run: the rows in the order observed, from the start height S to the end height E
// (one of them computed when `unknown` says so; the misclosure is then 0 and no correction
// is printed). Raises DivisionByZero for a run without any back sight.
RunResult computeRun(const std::vector<LevelRow>& rows, double S, double E, Unknown unknown);
// The limit typed in millimetres as a 16-bit whole number, a half going to the even
// neighbour (4.5 gives 4, 5.5 gives 6); Overflow beyond the range.
int limitFromText(const std::string& typed);
// "○" when the forward-return difference in whole millimetres (a half to the even
// neighbour) is within the limit, else "×".
std::string judgement(double forward, double back, int limit);

// A stop with the box to show (title "" and text "": a stop without a box).
struct CalculationStop {
    std::string title;
    std::string text;
};

// Asked after the runs of each route, with the text of the box; false stops.
using MisclosureQuestion = std::function<bool(const std::string& text)>;

// The whole calculation over the site's observation file; returns the lines of the result
// list. Throws CalculationStop or RuntimeError; what was written to the books before the
// stop stays in them.
std::vector<std::string> InstheightCalculation(const std::filesystem::path& siteFolder, int limit,
                                               const MisclosureQuestion& ask);

}  // namespace zv::instheight::bas_InstheightKeisan
