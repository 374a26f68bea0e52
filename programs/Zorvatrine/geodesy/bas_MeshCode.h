#pragma once
// Standard regional mesh codes (JIS X 0410) as the mesh windows use them: the codes of
// the first-, second- and third-order cells that hold a position typed as packed
// degree-minute-second values, and the four corners of the cell a code of a chosen order
// names, decoded from the pieces as typed. No widgets.
//
// Method: calc::mesh's counting of cell indices in seconds of arc (first order 40' by 1
// degree, second 5' by 7'30", third 30" by 45"); a code's corners are its indices times
// the cell sizes.
//
// Validity: the ranges below (latitude 0 to 90, longitude 100 to 180 degrees); a second
// order code up to 77.
//
// Accuracy: exact, the cells are counted on whole seconds; a position within some 1e-9" of
// a cell line is put north or east of it.
#include <array>
#include <string>

namespace zv::zorvatrine::geodesy::bas_MeshCode {

// The ranges a typed position must lie in (packed values as typed): latitude 0 to 90,
// longitude 100 to 180.
bool latitudeAccepted(double packedLatitude);
bool longitudeAccepted(double packedLongitude);
inline constexpr const char* LatitudeProblem = "緯度の入力値がおかしい ？";
inline constexpr const char* LongitudeProblem = "経度の入力値がおかしい ？";

// The codes of the three orders: "5339", "26", "00". A position on a cell line belongs to
// the cell north or east of it.
struct Codes {
    std::string first, second, third;
};
Codes EncodeMesh(double packedLatitude, double packedLongitude);

// Corners 1 to 4 (south-west, north-west, north-east, south-east) in decimal degrees;
// index 0 is unused.
struct Corners {
    std::array<double, 5> B{}, L{};
};

// The second-order piece as a number rounded to a whole number is at most 77. Raises
// RuntimeError Overflow for a number beyond a 16-bit integer.
bool secondOrderExists(const std::string& piece);
inline constexpr const char* SecondOrderProblem = "２次メッシュコードが存在しません。（00～77）";

// The corners of the cell of order 1, 2 or 3 named by the pieces. The first piece is
// read as a field of 4 characters (a field of blanks only reads "0000", which is written
// back into `first`), the others as fields of 2. Every character pair must read as a
// number: a letter or a blank digit raises RuntimeError TypeMismatch.
Corners DecodeMesh(int order, std::string& first, const std::string& second, const std::string& third);

// A corner as the windows show it: latitude " 35°20′ 0″", longitude "139° 0′ 0″"
// (whole seconds, carried).
std::string latitudeText(double degrees);
std::string longitudeText(double degrees);

}  // namespace zv::zorvatrine::geodesy::bas_MeshCode
