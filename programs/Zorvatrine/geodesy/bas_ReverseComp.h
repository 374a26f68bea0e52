#pragma once
// The reverse-projection correction table of a work area: for each whole millimetre of
// correction, the plane distance up to which it holds, from the area's reference height,
// geoid height and scale factor; the list the window shows and the report
// "ReverseComp.txt".
#include <filesystem>
#include <string>
#include <vector>

namespace zv::zorvatrine::geodesy::bas_ReverseComp {

inline constexpr const char* ReportFileName = "ReverseComp.txt";
inline constexpr int MaxRows = 78;
// The scan never goes further: a correction that grows so slowly that its next
// millimetre lies beyond this distance is taken as holding to the table's end.
inline constexpr double ScanLimit = 1000.0;

struct Row {
    double distance = 0;  // metres, on the 1 mm grid
    int correction = 0;   // millimetres, + where the ground distance is the longer
};

// At most 78 rows; row n holds a correction of ±(n - 1) mm. A scale factor of 0 raises
// RuntimeError.
std::vector<Row> buildTable(double H, double Hg, double m);

// The correction in 3 characters with "+" before a positive value: " +5", "  0", "-12".
std::string FormatCorrection(int correction);

// The lines the window's list shows after its head: one per row and the closing line.
std::vector<std::string> listLines(const std::vector<Row>& rows);

// Writes the report anew in the site folder: head, the rows in two column pairs, end.
void writeReport(const std::filesystem::path& siteFolder, double H, double Hg, double m,
                 const std::vector<Row>& rows);

}  // namespace zv::zorvatrine::geodesy::bas_ReverseComp
