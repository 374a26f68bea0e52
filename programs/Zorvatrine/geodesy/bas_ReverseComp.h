#pragma once
// The reverse-projection correction table of a work area: for each whole millimetre of
// correction, the plane distance up to which it holds, from the area's reference height,
// geoid height and scale factor; the list the window shows and the report
// "ReverseComp.txt".
//
// Method: for a plane distance D the ground distance G = (R + H + Hg) (D / m) / R (R = 6
// 370 000 m the mean radius, H the reference height, Hg the geoid height, m the scale
// factor); D scanned in steps of 1 mm, each row the distance up to which the correction G
// - D stays within its whole millimetre.
//
// Validity: plane distances up to 500 m and MaxRows rows (a correction whose next
// millimetre lies beyond ScanLimit holds to the end); a work area whose height and scale
// factor make no correction gives one row.
//
// Accuracy: the distances of the table to the 1 mm step of the scan; the mean radius
// against the ellipsoid's radius in the line's azimuth (some half a percent) moves the
// height part of the correction by that share.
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
