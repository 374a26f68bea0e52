#pragma once
// The result files of a contour run in the site folder, n = 1 for the grid method and 2
// for the triangle method:
//  - "Contour_n.sim": SIMA text, every record ending with a comma: "G00,01,<work name>,",
//    "Z00,** 等高線データ **,", "A00,", one "A01,k,k,X,Y,H," per contour point (k from 1,
//    X and Y in 10 columns, H in 7, 2 decimals), "A99,", "Z00,** 等高線結線データ **,",
//    then per line "D00,...,2,", its "B01,p,p," records (p in 6 columns) and "D99,".
//  - "GR_Contour_n.txt": the link section alone, byte for byte as in the SIMA file.
//  - "Keikyoku_n.dat": the index-contour interval (5 times the contour interval).
//  - "Verazov.sav" (ContourRunFile.h): the method and dialect of the latest complete run.
//  - "Narabekae.txt" (triangle method): X,Y,H of each contour point in the order of the A01
//    records.
// The D00 record has two item orders: dialect 11 puts the level label (6 columns, 1
// decimal) before the line number, dialect 12 after it.
#include "contour/ContourGeneration.h"
#include "contour/ContourRunFile.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zv::contour {

inline constexpr int16_t kGridMethod = 11;
inline constexpr int16_t kNetMethod = 12;
inline constexpr int16_t kDialectLabelFirst = 11;   // "Mercury_Win "
inline constexpr int16_t kDialectNumberFirst = 12;  // "その他"

// "Contour_1.sim" / "Contour_2.sim" and the like for the method's file number (1 or 2).
std::string contourSimaName(int fileNo);
std::string contourLinkName(int fileNo);
std::string indexIntervalName(int fileNo);
inline constexpr const char* kOrderedPointFile = "Narabekae.txt";

// The file number of a method: 1 for the grid method, 2 for the net method.
int contourFileNo(int16_t method);

// The records of the SIMA file.
std::string contourPointRecord(int32_t number, const LevelPoint& point);
std::vector<std::string> contourLineBlock(const ContourLine& line, int32_t lineNo, int16_t dialect);
// The link section: the second Z00 line and every line's block.
std::vector<std::string> contourLinkSection(const std::vector<ContourLine>& lines, int16_t dialect);
std::vector<std::string> contourSimaLines(const std::string& workName, const ContourResult& result, int16_t dialect);

// Writes a complete result: the SIMA and link files, "Narabekae.txt" for the triangle method,
// "Keikyoku_n.dat" and "Verazov.sav", all replaced together (atomicWriteAll). Throws
// RuntimeError when a file cannot be written; every file then stays as it was, so
// "Verazov.sav" still names the earlier result, whole.
void writeContourResult(const std::filesystem::path& siteFolder, int16_t method, int16_t dialect,
                        const std::string& workName, double interval, const ContourResult& result);

// "Verazov.sav" written whole.
void writeContourRun(const std::filesystem::path& siteFolder, const ContourRun& run);

// The index-contour interval of "Keikyoku_n.dat". Throws RuntimeError FileNotFound when
// missing, InputPastEnd when empty.
double readIndexInterval(const std::filesystem::path& siteFolder, int fileNo);

// A contour result as the view and the DXF export read it back.
struct ContourSima {
    std::string workName;
    std::vector<LevelPoint> points;   // the A01 records in file order (point k = record k)
    struct Line {
        double level = 0;
        int32_t number = 0;
        std::vector<int32_t> points;  // A01 numbers, each within 1 .. points.size()
    };
    std::vector<Line> lines;
};

// Reads "Contour_n.sim": the work name, the A01 records up to "A99", then the D00, B01
// and D99 records of the link section (D00 items in the order of `dialect`). Throws
// RuntimeError: FileNotFound, InputPastEnd for a file cut short, Subscript for a B01
// record naming no A01 record or a B01 outside a line.
ContourSima readContourSima(const std::filesystem::path& siteFolder, int fileNo, int16_t dialect);

// The lines of "GR_Contour_n.txt" against the points of the SIMA file (`pointCount`).
std::vector<ContourSima::Line> readContourLinks(const std::filesystem::path& siteFolder, int fileNo, int16_t dialect,
                                                size_t pointCount);

}  // namespace zv::contour
