/*
 * Turns a typed position into mesh codes and a mesh code back into the corners of its cell.
 * EncodeMesh converts packed angles to degrees and joins the cell indices of each order into one
 * text. DecodeMesh goes the other way: it narrows a south-west corner order by order and derives
 * the other three corners from the cell size. Both put the latitude digits before the longitude
 * digits, so the two must be changed together.
 */
#include "bas_MeshCode.h"

#include "calc/MeshGrid.h"
#include "calc/sub_Hms.h"
#include "calc/sub_Hr.h"
#include "site/ItemParsing.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::zorvatrine::geodesy::bas_MeshCode {

namespace {

// A field of exactly `width` characters: cut after it or padded with blanks.
std::string field(const std::string& text, size_t width)
{
    std::string f = text.substr(0, std::min(text.size(), width));
    f.resize(width, ' ');
    return f;
}

// One digit group of a code: a number, blanks around it allowed; nothing but blanks is
// no number.
double piece(const std::string& text)
{
    if (zv::text::trimmed(text).empty())
        throw zv::text::RuntimeError::of(zv::text::err::TypeMismatch);
    return zv::site::itemToDouble(text);
}

// (B1, L1) is the south-west corner; the latitude rises for corners 2 and 3, the longitude for 3
// and 4, which gives a ring around the cell.
void setCorners(Corners& c, double B1, double L1, double dB, double dL)
{
    c.B = {0, B1, B1 + dB, B1 + dB, B1};
    c.L = {0, L1, L1, L1 + dL, L1 + dL};
}

std::string num(int n, int width) { return zv::text::padLeft(std::to_string(n), width); }

std::string dms(double degrees)
{
    const auto h = zv::calc::sub_Hms::Hms(degrees);
    return num(h.Dr, 3) + "°" + num(h.Mr, 2) + "′" + num(h.Sr, 2) + "″";
}

}  // namespace

bool latitudeAccepted(double packed) { return packed >= 0 && packed <= 90; }
bool longitudeAccepted(double packed) { return packed >= 100 && packed <= 180; }

Codes EncodeMesh(double packedLatitude, double packedLongitude)
{
    const double B = zv::calc::sub_Hr::Hr(packedLatitude).degrees;
    const double L = zv::calc::sub_Hr::Hr(packedLongitude).degrees;
    const auto m = zv::calc::mesh::meshIndicesOf(B, L);
    return {std::to_string(m.p) + std::to_string(m.u), std::to_string(m.q) + std::to_string(m.v),
            std::to_string(m.r) + std::to_string(m.w)};
}

bool secondOrderExists(const std::string& text)
{
    return zv::text::CInt(zv::text::Val(text)) <= 77;
}

Corners DecodeMesh(int order, std::string& first, const std::string& second, const std::string& third)
{
    std::string f1 = field(first, 4);
    if (zv::text::trimmed(f1).empty()) {
        f1 = "0000";
        first = f1;
    }
    Corners c;
    // "5339" gives 53 / 1.5 = 35.333° and 39 + 100 = 139°.
    double B = piece(f1.substr(0, 2)) / 1.5;
    double L = piece(f1.substr(2, 2)) + 100;
    setCorners(c, B, L, 40.0 / 60, 1.0);
    if (order >= 2) {
        const std::string f2 = field(second, 2);
        // "26" after "5339" adds 2 x 5' and 6 x 7.5', which moves the corner to 35.5°, 139.75°.
        // The finer setCorners call replaces the corners of the coarser order.
        B += piece(f2.substr(0, 1)) * 5 / 60;
        L += piece(f2.substr(1, 1)) * 7.5 / 60;
        setCorners(c, B, L, 5.0 / 60, 7.5 / 60);
    }
    if (order >= 3) {
        const std::string f3 = field(third, 2);
        B += piece(f3.substr(0, 1)) * 0.5 / 60;
        L += piece(f3.substr(1, 1)) * 0.75 / 60;
        setCorners(c, B, L, 0.5 / 60, 0.75 / 60);
    }
    return c;
}

std::string latitudeText(double degrees) { return " " + dms(degrees); }
std::string longitudeText(double degrees) { return dms(degrees); }

}  // namespace zv::zorvatrine::geodesy::bas_MeshCode
