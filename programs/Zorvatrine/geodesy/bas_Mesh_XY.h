#pragma once
// The corners of a mesh cell projected into a plane rectangular system, and the report
// "Mesh_XY.txt" the window appends each registration to. No widgets.
//
// Method, validity and accuracy: the corners of bas_MeshCode projected by
// calc/sub_Latlonplane (Gauss-Krueger series; within some 250 km of the system's central
// meridian, to micrometres there); corners far outside the system are projected all the
// same and lose accuracy fast.
#include "bas_MeshCode.h"

#include <array>
#include <filesystem>
#include <string>

namespace zv::zorvatrine::geodesy::bas_Mesh_XY {

inline constexpr const char* ReportFileName = "Mesh_XY.txt";

// The texts of one projection, each right-aligned in 12 columns with 3 decimals: corners
// 1 to 4 (south-west, north-west, north-east, south-east), least, greatest.
struct CornerTexts {
    std::array<std::string, 6> X, Y;
};
CornerTexts ProjectCorners(int system, const bas_MeshCode::Corners& corners);

// The code as the report shows it: the pieces of the order joined by "-".
std::string codeText(int order, const std::string& first, const std::string& second, const std::string& third);

// Appends one registration to Mesh_XY.txt in the site folder (the four head lines first
// when the file is new): survey axes put the X values on the first line and the Y values
// on the second, mathematical axes the other way round. Raises RuntimeError when the file
// cannot be written.
void AppendReport(const std::filesystem::path& siteFolder, bool surveyAxes, int system, const std::string& code,
                  const CornerTexts& texts);

}  // namespace zv::zorvatrine::geodesy::bas_Mesh_XY
