#pragma once
// The break-line file "ContKessenData.dat" of the contour program: blocks of a "D00"
// record (sequence number, sequence number as text, route type 2, land category), one
// "B01" record per point (point number of the point file, name, one more item) and a
// "D99" record. It shares the tagged-record layout of the parcel file, so it is read
// with the same record reader.
#include "parcel/ParcelFile.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zv::contour {

inline constexpr const char* kBreakLineFile = "ContKessenData.dat";

// The file in the site folder, found in any case.
std::filesystem::path breakLineFilePath(const std::filesystem::path& siteFolder);

// A reader of its records; throws RuntimeError FileNotFound when the file is missing.
parcel::ParcelReader openBreakLineFile(const std::filesystem::path& siteFolder);

// A point of a break line as the entry holds it: its number right-aligned in 5 columns
// and its name left-aligned in 15.
struct BreakLinePoint {
    std::string number;
    std::string name;
};

// The parcel block (parcel/ParcelFileWriter) of one open line numbered `lineNo`: the
// number is its sequence number and its name, route type 2, no land category.
std::vector<std::string> breakLineBlock(int lineNo, const std::vector<BreakLinePoint>& points);

// Appends the block to the file of the site folder (created when missing).
void appendBreakLine(const std::filesystem::path& siteFolder, int lineNo, const std::vector<BreakLinePoint>& points);

}  // namespace zv::contour
