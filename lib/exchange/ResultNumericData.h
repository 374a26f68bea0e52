#pragma once
// The control points of a result numeric data file (the control-point system's
// "基準点成果数値データ.txt", or any file of its layout): comma-separated CP932 text of
// which only the A01 records count. After "A01" come: an item not used, the point name,
// latitude and longitude (packed D.MMSS), X and Y (metres; both 0 for a point given by
// latitude and longitude alone), the coordinate system number and the height; further
// items of the line are passed over.
//
// Method, validity and accuracy of the plane coordinates of a point given by latitude and
// longitude: calc/sub_Latlonplane (Gauss-Krueger series, to micrometres within its
// system).
#include "site/TrvFile.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zv::exchange {

struct NumericPoint {
    std::string name;
    double latitude = 0, longitude = 0;   // packed D.MMSS
    double X = 0, Y = 0, H = 0;
    int system = 0;
};

// The A01 records of the file whose system is `areaNo`, in file order. A line's record
// ends with its line: an A01 record with fewer than eight items after its code, a value
// that is no plain number (an empty height reads 0), a latitude or longitude of 32 768°
// or more (beyond the angle conversion) and a system beyond an integer are refused
// naming the file and line; FileNotFound (53) when the file is missing.
std::vector<NumericPoint> readNumericPoints(const std::filesystem::path& file, int areaNo);

// The point record of a control point in system `areaNo`: a point whose X and Y are both
// (nearly) 0 but whose latitude and longitude are given is projected from them; X, Y and
// H are rounded half away from zero to 3 decimals; the name is padded or cut to 15
// display columns; code 0.
site::TrvRecord numericPointRecord(const NumericPoint& point, int areaNo);

}  // namespace zv::exchange
