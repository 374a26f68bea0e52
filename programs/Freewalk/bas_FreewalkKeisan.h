#pragma once
// The open traverse: routes of "FreewalkData.dat" computed leg by leg from their start
// point and backsight into the report "Freewalk.txt", the start points "OpenKititen.sav"
// and the route result files "Kani_XY.sav" / "Kani_H.sav" that the registration window
// reads; and the single leg of the point-by-point window. Distances are taken as plane
// distances; no heights are computed. No widgets.
//
// Method: each direction carried from the backsight's direction with the observed angle,
// each point placed by X + S cos T, Y + S sin T with the distance as typed; no misclosure
// and no adjustment (an open traverse has none).
//
// Validity: distances already on the plane (no reduction is made here), routes from a
// known start point and backsight.
//
// Accuracy: that of the observations, to rounding (coordinates printed to the millimetre):
// nothing checks an open traverse, so an error of one leg carries on to every later point.
#include "control/files/FreewalkDataFile.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zv::freewalk::bas_FreewalkKeisan {

inline constexpr const char* DataFileName = "FreewalkData.dat";
inline constexpr const char* ReportFileName = "Freewalk.txt";
// Added to the error of a data file without its system line when the result files of an
// earlier run were there and went with it.
inline constexpr const char* ResultsRemovedNote =
    "前回の計算結果 ( Kani_XY.sav・Kani_H.sav・OpenKititen.sav ) は、別のデータの結果として登録されないよう削除しました。";

// The back direction of a route at its start point, decimal degrees: the typed direction
// angle as it is, or the grid direction to the backsight point less the direction
// correction of system `areaNo`, brought into [0, 360) and rounded to whole seconds.
double BackDirection(const control::freewalk_data::Route& route, int areaNo);

// One leg: the station it starts from and the point it reaches.
struct Leg {
    std::string name;          // of the station
    double angle = 0;          // observed angle, decimal degrees
    double direction = 0;      // direction angle to the next point, decimal degrees in [0, 360)
    double distance = 0;       // observed plane distance
    double Xc = 0, Yc = 0;     // the station
    double Xn = 0, Yn = 0;     // the next point
};
struct RouteResult {
    double back = 0;           // back direction at the start point
    std::vector<Leg> legs;
    std::string endName;
    double Xend = 0, Yend = 0; // the last computed point (the start point without a leg)
    double sumS = 0;
};
// Computes a complete route (its end row found).
RouteResult ComputeRoute(const control::freewalk_data::Route& route, int areaNo);

// Why a run stopped, with the route it stopped at.
enum class Stop { None, RowLimit, StartName, ZeroLeg };
struct Outcome {
    Stop stop = Stop::None;
    int route = 0;
    std::string startName, firstName;  // StartName: the two names compared; ZeroLeg: the station in firstName
};
// The text of the box that reports a stop (title "オープントラバース").
std::string StopMessage(const Outcome& outcome);

// The run over the data file of the site folder. The coordinate system of the data file
// becomes gs().AreaNo (it decides the datum line and goes into "Kani_XY.sav"). Each route
// is computed and written in file order; a route that stops the run leaves the routes
// before it written (and its own start point in "OpenKititen.sav"). A leg of distance 0
// stops the run: the registration would read it as the end of its route. A data file
// that breaks inside a block raises its RuntimeError after the routes before it are
// written; one that breaks before its system line leaves an empty report and no result
// files, so nothing of an earlier run is registered by mistake (its error then ends with
// ResultsRemovedNote when there were such files).
Outcome CalculateDataFile(const std::filesystem::path& siteFolder);

// ---- The point-by-point window ----

// A packed degree-minute-second back direction from the station (KX, KY) to a backsight
// point, grid direction rounded to whole seconds (no correction).
double PackedBackDirection(double backX, double backY, double KX, double KY);

struct SinglePoint {
    double direction = 0;      // decimal degrees, unrounded
    double X = 0, Y = 0;       // unrounded
};
// The point from a packed back direction and angle, a station and a distance; a sum of
// 360 or more comes down once, a negative one stays.
SinglePoint ComputePoint(double backPacked, double KX, double KY, double anglePacked, double distance);

// The direction as the window shows it: "123°4′5″", whole seconds carried.
std::string DirectionText(double degrees);

}  // namespace zv::freewalk::bas_FreewalkKeisan
