#pragma once
// The four-point intersection without its window: where the line through the first two
// picked points meets the line through the other two, the point record it registers,
// the next proposed name and the entries of "Kouten_4.txt" (nine to a page).
//
// Method, validity and accuracy: those of calc/sub_Kouten_4 (slope form, closed-form
// crossing, to rounding at a fair crossing angle); lines that do not meet or a line whose
// two points coincide are refused (sub_Kouten_4::Parallel); the point rounded to the
// millimetre as it is registered.
#include "AppendedReport.h"
#include "calc/PlanePoint.h"
#include "HeldPoint.h"
#include "site/TrvCoordinateLimit.h"
#include "site/TrvFile.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace zv::zorvatrine::plane::Kouten4 {

constexpr const char* ReportName = "Kouten_4.txt";
constexpr int16_t IntersectionCode = 12;
// A coordinate beyond this (metres, either sign) is no usable intersection.
constexpr double CoordinateLimit = zv::site::TrvCoordinateLimit;
constexpr int EntriesPerPage = 9;

// The intersection of P1P2 with P3P4; nothing for parallel lines (or two lines of
// constant X) and for an intersection with a coordinate beyond the limit.
std::optional<zv::calc::PlanePoint> Intersect(const HeldPoint& p1, const HeldPoint& p2, const HeldPoint& p3,
                                              const HeldPoint& p4);

// The name proposed after the last registered one (its first 10 characters): its number
// counted on by one; "" when there is none or it holds no digit.
std::string NextName(const std::string& lastName10);

// The name stored for a typed name: trimmed, fitted to 15 display columns; blank gives
// the number.
std::string StoredName(const std::string& typed, int32_t number);

// The record registered for the intersection: X and Y rounded to `decimals`, H 0, code 12.
zv::site::TrvRecord Record(int32_t number, const std::string& storedName, const zv::calc::PlanePoint& p,
                           int decimals);

// A point as an entry prints it.
struct EntryPoint {
    int32_t No = 0;
    std::string Name10;
    double X = 0, Y = 0;
};
EntryPoint entryPoint(const HeldPoint& p);

// The entry's lines: P1 beside P3, P2 beside P4, the intersection on the right.
std::string pairLine(const EntryPoint& left, const EntryPoint& right);
std::string intersectionLine(const EntryPoint& p);

// Appends one entry to the report: the page header before the first entry of a new or
// cleared report (page 1, fill 0) and after nine entries on a page (after a form feed).
// `state.LineCount` is the page fill, the entries on the current page.
void AppendEntry(const std::filesystem::path& file, ReportState& state, const EntryPoint (&picked)[4],
                 const EntryPoint& intersection);

}  // namespace zv::zorvatrine::plane::Kouten4
