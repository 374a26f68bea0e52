#pragma once
// The lines written to a parcel file (ParcelFile.h reads them back): the two title lines
// a new file starts with, and the block of one parcel, a "D00" line, one "B01" line per
// boundary point and a "D99" line. Every program that appends a parcel (the SIMA import,
// the break lines of the contour program, the parcel programs) builds its lines here.
#include <string>
#include <string_view>
#include <vector>

namespace zv::parcel {

// The two title lines a new parcel file starts with: the banner and "作業名 ： " with the
// work name.
std::vector<std::string> parcelFileTitleLines(std::string_view workName);
// The same with the banner of the land readjustment program's area data
// ("座標面積計算 データ作成").
std::vector<std::string> areaDataTitleLines(std::string_view workName);

// "D00," the sequence number right-aligned in 5 columns, "," the name left-aligned in 15,
// "," the route type (1 closed, 2 open) "," the land category. Texts are fitted as they
// are given (a caller trims them first when it wants them trimmed); a longer text is cut.
std::string parcelStartLine(std::string_view number, std::string_view name, std::string_view routeType,
                            std::string_view category);
// "B01," the point number right-aligned in 5 columns, "," the point name left-aligned in
// 15, ",".
std::string boundaryPointLine(std::string_view pointNo, std::string_view name);
inline constexpr const char* ParcelEndLine = "D99,";

struct BoundaryPoint {
    std::string number;   // point number of the point file, as text
    std::string name;
};

struct ParcelBlock {
    std::string number;      // sequence number, as text
    std::string name;
    std::string routeType;   // "1" closed, "2" open
    std::string category;
    std::vector<BoundaryPoint> points;
};

// The lines of one parcel: its start line, a boundary line per point, the end line.
std::vector<std::string> parcelBlockLines(const ParcelBlock& block);

}  // namespace zv::parcel
