#pragma once
// Uniform (normal) flow by Manning's formula, V = R^(2/3) / n × √I and Q = V × A, for
// the irregular river sections of "RivsectionKekka.sav", a rectangle or a circular pipe:
// a table of levels at a pitch, or the level that carries a given discharge. The report
// "Uniflowcalc.txt" numbers its pages from 1 and never wraps the counter.
//
// Method: A, B (surface width) and S (wetted perimeter) of the section at a level in
// closed form (an irregular section from its points, a rectangle, the circular segment of
// a pipe), R = A / S. The level that carries a given discharge is found by Newton-like
// steps (from the lowest bed, 1 m first; in a rectangle from its floor, 0.001 m first), each next step the missing discharge over V and
// B, until the discharge is met to 0.0001 m^3/s (kMaxLevelSteps steps at most); in a pipe,
// whose discharge is not monotonic near the crown, every level is scanned in steps of
// 0.0001 m and each within 0.0005 m^3/s of the discharge written (a band stepped over is
// found by bisection), and an overflowing pipe gets the smallest diameter, in steps of
// 0.0001 m, whose full section carries it within 0.0005 m^3/s.
//
// Validity: steady uniform flow, the water-surface slope I taken for the energy slope; any level from the
// lowest bed to the top of the section.
//
// Accuracy: the formula to rounding; the levels written are rounded to the millimetre.
//
// Units: metres, seconds; V m/s, Q m^3/s; n in s/m^(1/3); I a ratio (not per cent).
#include <filesystem>
#include <optional>
#include <string>

namespace zv::hydraulics::bas_UniflowcalcKeisan {

inline constexpr const char* kReportFile = "Uniflowcalc.txt";
// Lines a report page takes (6 header lines and 42 rows) before it breaks.
inline constexpr int kPageLines = 48;
// Steps a given-discharge search may take before it is given up.
inline constexpr int kMaxLevelSteps = 1000;
// Steps of 0.0001 m the required pipe diameter may grow by (100 m).
inline constexpr int kMaxDiameterSteps = 1000000;

enum SectionKind { Irregular = 1, Rectangle = 2, Pipe = 3 };
enum Method { PitchTable = 1, GivenDischarge = 2 };

struct Conditions {
    int SectionKind = 0;
    int Method = 0;
    double W = 0;       // rectangle width, m
    double H = 0;       // rectangle height, m
    double D = 0;       // pipe diameter, m; becomes the required diameter when a pipe overflows
    double n = 0;       // Manning roughness
    double I = 0;       // water-surface slope, as a ratio
    double Pitch = 0;   // level pitch, m
    double Q = 0;       // given discharge, m³/s
};

// The box that stopped the run; lines joined by "\n".
struct Message {
    enum class Icon { Critical, Exclamation };
    std::string title;
    std::string text;
    Icon icon = Icon::Critical;
};

// The wetted part of a circular pipe of diameter D at `level` (the bottom at 0). A level
// at or above D is lowered to D: the full pipe, whose surface width is 0.
struct PipeWetted {
    double A = 0;
    double B = 0;
    double S = 0;
};
PipeWetted PipeSection(double& level, double D);

// The whole calculation; replaces siteFolder/Uniflowcalc.txt whole when it ends well.
// PageNo starts at 1; AbortFlag is 0 after a run that ended well and 1 after a stop. A
// stop on the data returns its message: the missing section file, a section without two
// area-range points, a given-discharge search that does not settle. A run-time fault (a
// zero roughness, a negative slope, an unreadable line ...) sets AbortFlag and is thrown
// on as RuntimeError for the common error box. A stop or a fault leaves the report of
// the run before as it was.
std::optional<Message> UniformFlow(const std::filesystem::path& siteFolder, Conditions& c);

}  // namespace zv::hydraulics::bas_UniflowcalcKeisan
