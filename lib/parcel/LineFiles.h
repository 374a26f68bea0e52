#pragma once
// The line files of a land readjustment project: four files in the site folder, one per
// kind of line, each holding open routes of point numbers in the block layout of the
// parcel file (ParcelFileWriter.h writes the blocks, ParcelFile.h reads them):
//   11 "地区界" district boundary   "L_TikukaiKessenData.dat"
//   12 "中心線" road centre lines    "L_TyuusinKessenData.dat"
//   13 "街区線" block lines          "L_GaikuKessenData.dat"
//   14 "画地線" parcel lines         "L_KakutiKessenData.dat"
// A file is found under its name in any case; the routes only grow (appended whole).
//
// A route block: "D00," the sequence right-aligned in 5 columns, "," the sequence again
// left-aligned in 15, ",2," (open route, no land category); one "B01," point number (5
// columns, right-aligned) "," name "," per point; "D99,". The name field is 15
// characters wide, a double-width character counting as one, so a plot name of up to ten
// kanji is written whole.
#include "parcel/ParcelFile.h"
#include "parcel/ParcelFileWriter.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::parcel {

inline constexpr int FirstLineKind = 11;
inline constexpr int LastLineKind = 14;

// The file name of a kind (11 to 14); nullptr for any other value.
const char* lineFileName(int kind);
// The kind's name as the line entry lists it ("地区界" ...); nullptr outside 11 to 14.
const char* lineKindName(int kind);

// The kind's file in `folder`, found in any case; nothing when the folder has none.
std::optional<std::filesystem::path> findLineFile(const std::filesystem::path& folder, int kind);

// A point name as the line files and the pick tables hold it: left-aligned in 15
// characters (a double-width one counting as one), cut after 15.
std::string lineNameField(std::string_view name);

// The lines of one route block.
std::vector<std::string> lineRouteBlock(int sequence, const std::vector<BoundaryPoint>& points);

// Appends one route numbered `sequence` (an open route block) to the kind's file,
// creating it when missing. Fewer than two points is no line: throws RuntimeError
// InvalidCall and writes nothing. Throws RuntimeError on a write failure (the file keeps
// what it held).
void appendLineRoute(const std::filesystem::path& folder, int kind, int sequence,
                     const std::vector<BoundaryPoint>& points);

// A reader of the kind's file, read whole under the file's lock after a route a killed
// append left cut is taken off; throws RuntimeError FileNotFound when it is missing.
ParcelReader openLineFile(const std::filesystem::path& folder, int kind);

}  // namespace zv::parcel
