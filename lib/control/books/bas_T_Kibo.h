#pragma once
// The observation record book "T_Kibo.txt": for every occupied station, pages of up to
// four sighted directions each, with the station block (eccentric relations,
// coordinates, geoid heights, scale factor), the horizontal angles with their eccentric
// corrections and the reduction to the zero direction, the vertical angles set against
// the opposite observation with the heights of both ends, and the measured distances
// with their reductions. Its page list "T_KiboMokuzi.sav" gives the page on which each
// station begins (the tables of contents read it).
//
// Stations come in the order of the reduced observations "T_Ho_Kek.sav" (handbook
// order) or in the order of "T_KiboData.dat" (specified order). A station prints all
// of its directions, however many: four to a page.
#include "control/files/EccentricFiles.h"
#include "control/files/ReducedObservations.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zv::control::bas_T_Kibo {

inline constexpr const char* kBookFile = "T_Kibo.txt";
inline constexpr const char* kTitle = "観測記簿";
inline constexpr int kMaxRecords = 29999;
inline constexpr int kMaxEccentricLines = 50;
inline constexpr int kLinesPerPage = 54;
inline constexpr int kColumnsPerPage = 4;

enum OrderMode { HandbookOrder = 1, SpecifiedOrder = 2 };

// Everything the book is made from, read from the site files.
struct BookInputs {
    std::vector<ReducedObservation> records;
    OrderMode order = HandbookOrder;
    std::vector<std::string> orderNames;     // specified order: station names in book order
    std::vector<std::string> knownPoints;    // names of the known points
    double meanScaleFactor = 0;
    double meanGeoidHeight = 0;
    int areaNo = 0;                          // coordinate system number (0: local)
    std::vector<EccentricDistance> eccentric;
};

struct Book {
    std::vector<std::string> lines;     // the book ("\f" is a form-feed line)
    std::vector<std::string> pageList;  // lines of "T_KiboMokuzi.sav"
    int nextPage = 1;                   // the number the next page would have had
};

// The unit rows of `columns` cells (1 to 4; any other count gives an empty row).
std::string AngleUnitRow(int columns);
std::string MetreUnitRow(int columns);

// The book of `in`, its pages numbered from `firstPage`. Raises RuntimeError Overflow
// for an angle whose degrees exceed a 16-bit integer.
Book MakeRecordBook(const BookInputs& in, int firstPage = 1);

// Reads the site files, makes the book and writes "T_Kibo.txt" and "T_KiboMokuzi.sav"
// together (on a full disk neither). Sets gs().AbortFlag to 0 and gs().PageNo to 1 at its start; afterwards
// PageNo holds the next page's number and gs().AreaNo the system number of the
// known-point data file. A missing "T_KititenData.dat", "T_KititenGeoid.sav",
// "T_HensinKyori.sav" or (specified order) "T_KiboData.dat", an unreadable item, more
// than 100 known points, 50 eccentric lines or 29999 records throw RuntimeError with
// AbortFlag 1, before anything is written. A missing "T_Ho_Kek.sav" reads as empty.
void WriteRecordBook(const std::filesystem::path& siteFolder, OrderMode order);

}  // namespace zv::control::bas_T_Kibo
