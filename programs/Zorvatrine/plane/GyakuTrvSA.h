#pragma once
// The inverse calculation with the included angle, without its window: back point ->
// base (S1, T1), base -> fore point (S2, T2) and the angle at the base turned clockwise
// from the back point to the fore point; the result texts and the lines of
// "GyakuTrvSA.txt".
//
// Method, validity and accuracy: those of calc/sub_Gyaku for both legs; the angle the
// difference of the two directions brought into 0 to 360 degrees.
#include "AppendedReport.h"
#include "HeldPoint.h"

#include <filesystem>
#include <string>

namespace zv::zorvatrine::plane::GyakuTrvSA {

constexpr const char* ReportName = "GyakuTrvSA.txt";

constexpr int Single = 1;  // 単独
constexpr int Chain = 2;   // 連続

// The clockwise angle at the base from the back point to the fore point, in [0, 360),
// from the directions back -> base (T1) and base -> fore (T2).
double includedAngle(double T1, double T2);

struct Result {
    double S1 = 0, T1 = 0;   // back -> base
    double S2 = 0, T2 = 0;   // base -> fore
    double A = 0;            // included angle from the unrounded directions (shown)
    double reportA = 0;      // the same from the directions rounded to whole seconds (printed)
};
Result compute(const HeldPoint& back, const HeldPoint& base, const HeldPoint& fore);

// The result boxes: a distance with `decimals` (3 or 6) decimals and "m ", an angle as
// degrees "°" minutes "′" seconds with `decimals` decimals "″".
std::string distanceText(double S, int decimals);
std::string angleText(double degrees, int decimals);

const ReportHeading& heading(int kind);

// A point of a report line: its number and name as the window shows them.
struct LinePoint {
    int32_t No = 0;
    std::string Name;  // cut to 10 characters in the line
    double X = 0, Y = 0;
};
LinePoint heldLinePoint(const HeldPoint& p);      // the held number and 10-character name
LinePoint shownLinePoint(const HeldPoint& p);     // the name as the box shows it, trimmed

std::string pointLine(const LinePoint& p);
std::string distanceLine(double S, double T);
std::string angleLine(const LinePoint& p, double A);

struct Report {
    std::filesystem::path file;
    ReportState state;

    // A single triple: back point, S1 T1, base with the angle, S2 T2, fore point, empty line.
    void writeSingle(const LinePoint& back, const LinePoint& base, const LinePoint& fore, const Result& r);
    // The first triple of a chain: back point, S1 T1, base with the angle.
    void writeChainStart(const LinePoint& back, const LinePoint& base, const Result& r);
    // A further triple of a chain: S1 T1 to the new base, the new base with its angle.
    void writeChainStep(const LinePoint& base, const Result& r);
    // Closes a chain: S2 T2 of the last triple, its fore point, an empty line (no page check).
    void finishChain(const LinePoint& fore, const Result& r);
    // One counted empty line between chains.
    void emptyLine();
};

}  // namespace zv::zorvatrine::plane::GyakuTrvSA
