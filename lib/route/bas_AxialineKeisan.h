#pragma once
// The centreline computation: reads the site's centreline data file (the IPs with their
// curves, then the plus and width stakes), works out the elements of every curve, walks
// the route from BP to EP and writes every main point, station, calculation point, plus
// stake and width stake to the result file "Axialine.sav", with the coordinate book
// "Cent.txt", the element tables "CentYouso_Tan.txt" and "CentYouso_Kro.txt" and the
// curve-band file "RoadprofileYouso.sav". No window: the dialog that runs it answers the
// overlap question through a callback and shows the message it returns.
//
// Method: at each IP the tangent directions and lengths to its neighbours and the
// intersection angle IA; the curve of its type (1 arc, 2 symmetric clothoid-arc-clothoid,
// 3 asymmetric, 4 clothoid-clothoid without arc, 5 clothoid-arc-clothoid with the second
// parameter found from the first, 6 no curve) by the closed forms: L = A^2 / R, tau = L /
// (2 R), the clothoid's local x, y (calc/bas_RD_Curve, Fresnel series), the shift dR = R cos
// tau + y - R and Xm = x - R sin tau, the tangent lengths from (R + dR) tan(IA / 2) + Xm
// (with the asymmetric terms), the arc length (IA - tau1 - tau2) R. The walk chains the
// elements from BP to EP by arc length, placing every point on its straight, clothoid
// (bas_RD_Curve::ClothoidPoint) or arc (ArcPoint), and the width stakes at right angles to
// the tangent there.
//
// Validity: spirals of tangent angle up to about 0.72 rad (the series' range), curves whose
// spirals turn less than IA (else the IP is refused naming it), tangents long enough for
// their two curves (an overlap is asked about), at most 32 767 points and station numbers.
//
// Accuracy: a point to about 1e-7 m on its element (the series), chainages the sums of the
// element lengths in doubles (well under 1e-6 m along a route of tens of kilometres); the
// book prints coordinates and chainages to the millimetre and angles to 0.01".
#include "route/AxialineDataFile.h"
#include "route/CurveBandFile.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zv::route::bas_AxialineKeisan {

inline constexpr const char* kCentBook = "Cent.txt";
inline constexpr const char* kTanTable = "CentYouso_Tan.txt";
inline constexpr const char* kKroTable = "CentYouso_Kro.txt";
inline constexpr const char* kBandFile = kCurveBandFile;   // its lines: route/CurveBandFile.h

struct Settings {
    double StationPitch = 20;       // metres between named stations
    double CalcPitch = 20;          // metres between calculation points (0.5 to StationPitch)
    int CalcRange = 0;              // 0 centreline only, 1 with width stakes
    std::string StationPrefix = "NO.";  // "NO." or "STA"
};

enum class OverlapAnswer { Abort, Retry, Ignore };
// Asked when two neighbouring curves overlap on the tangent between them; the text is
// the question as shown to the user (title "曲線重複", abort / retry / ignore).
using OverlapQuestion = std::function<OverlapAnswer(const std::string& text)>;
// Told the row of the IP grid just done and the row of the EP.
using Progress = std::function<void(int row, int lastRow)>;

// A message that stopped the run (critical icon).
struct Message {
    std::string title;
    std::string text;   // lines joined by "\n"
};

// The run's end. `error` is set when a check stopped it (too many IPs or stakes, a
// curve that cannot be built); `aborted` also when the user aborted at an overlap.
// The program-wide AbortFlag says the same (1 = stopped). A run-time fault (a missing
// or broken data file, a division by zero, a full disk) raises RuntimeError; AbortFlag is
// then 1 as well. A route of more than 32 767 points or station numbers (the 16 bits of
// the result file's record numbers and of the station names) raises Overflow naming the
// data file's line of the IP the walk was heading for. The books, the band file and the result file are replaced together,
// only by a run that went through: a stop or a fault leaves those of the run before.
struct Outcome {
    bool aborted = false;
    std::optional<Message> error;
};

// One run on the current site (GenbaFolder); PageNo numbers the book's pages.
Outcome ComputeCentreline(const Settings& settings, const OverlapQuestion& ask, const Progress& progress = {});

// bas_AxialineKeisan2 of the stake-coordinates program (AxialineRecalc, TurnSide) is served here.
// The centreline walked again for the points of the route results: the IPs of the data
// file, every multiple of the calculation pitch, every main point and each chainage of
// `chainages` in the given order (a chainage below the walk's position is still its next
// stop). No book and no question on overlapping tangents; the BP record and the IP
// records with their curve values are those of the centreline program, so that every
// reader finds the same alignment, and a point on either spiral carries that spiral's
// parameter and length in A1 and L1. With CalcRange 0 the centreline data are read up to
// the EP row and no width stake is made; with CalcRange 1 the width stakes of the data's
// stakes are made again at their chainages, as the centreline program made them, so the
// readers of the width stakes find them after the rewrite. The result file is replaced
// only when the run went through. Failures as ComputeCentreline.
Outcome AxialineRecalc(const Settings& settings, const std::vector<double>& chainages);

// The turn from direction T1deg to T2deg (decimal degrees): 2 right, 1 left; exactly
// 180 degrees leaves `side` as it was.
void TurnSide(double T1deg, double T2deg, int& side);

// The elements of one IP between its neighbours (angles in radians).
struct Elements {
    double T1 = 0, S1 = 0, T1deg = 0;
    int16_t D1 = 0, M1 = 0;
    double Sec1 = 0;
    double T2 = 0, S2 = 0, T2deg = 0;
    int16_t D2 = 0, M2 = 0;
    double Sec2 = 0;
    int sideRaw = 0;  // TurnSide: 2 right, 1 left
    int s = 0;        // +1 right-hand curve, -1 left-hand
    int g = 0;        // which side the next IP lies of the incoming tangent
    double IA = 0, IAdeg = 0;
    int16_t IAd = 0, IAm = 0;
    double IAs = 0;
    double R = 0, A1 = 0, A2 = 0, L1 = 0, L2 = 0, Lc = 0, CL = 0;
    double TL1 = 0, TL2 = 0, SL = 0;
    double tau1 = 0, tau2 = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, S01 = 0, S02 = 0;
    double dR1 = 0, dR2 = 0, Xm1 = 0, Xm2 = 0, W = 0;
};

// The elements of an IP of curve type 1 to 6 (A1, R, A2 taken without sign). `side`
// carries the turn side from the IP before (used when the tangents turn by exactly 180
// degrees). A curve that cannot be built throws DataError naming the IP.
struct DataError {
    std::string text;
};
Elements ipElements(const route::AxialineIp& before, const route::AxialineIp& ip,
                    const route::AxialineIp& after, int ipNo, int& side);

// The 12-column angle of the books: degrees in 3, "-", minutes in 2, "-", seconds
// with two decimals in 5 ("  5- 3- 7.40").
std::string FormatDms(int degrees, int minutes, double seconds);

}  // namespace zv::route::bas_AxialineKeisan
