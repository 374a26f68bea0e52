#pragma once
// The geoid heights of a file of points from the geoid model and the reference-surface
// correction model, with the report "Geoid_Keisan.txt", the per-point file and, for
// points given by plane coordinates, the mean geoid height and its report. The caller
// names every output, so that the main program's calculator writes only its own files
// and never the site's known-point files. Nothing here shows a message.
//
// Method: each point's geoid height the sum of the geoid model's value and the
// reference-surface correction's, each by GeoidModel's bilinear interpolation at the
// point's latitude and longitude as the report prints them (plane coordinates first
// taken to latitude and longitude by sub_XY_BL); the mean geoid height the arithmetic
// mean over the points inside the models.
//
// Validity: points inside both models' grids (15 to 50 degrees north, 120 to 160 degrees
// east) with data at the four nodes around them; any other point is reported without a
// height.
//
// Accuracy: that of the models and their 1' x 1.5' cells (a few centimetres for the
// national model); the interpolation and the projection add rounding only; heights printed
// to the millimetre.
#include "control/adjust/GeoidModel.h"
#include "control/files/KnownPointData.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zv::control::bas_Geoid_Keisan {

inline constexpr const char* kReportFile = "Geoid_Keisan.txt";
inline constexpr const char* kMeanReportFile = "T_KititenGeoid_Keisan.txt";
inline constexpr const char* kKnownPointGeoidDataFile = "T_KititenGeoid_Data.dat";
inline constexpr int kMaxPoints = 1000;

// A point of the point file: latitude and longitude packed d.mmss, or X and Y.
struct GeoidPoint {
    std::string name;   // as read (trimmed by the reader)
    double a = 0, b = 0;
};
struct GeoidPointFile {
    int mode = 0;       // 0 latitude/longitude, otherwise the plane system of X and Y
    std::vector<GeoidPoint> points;
};
// Lines 1 and 2 skipped, the mode from line 3, then points up to the first blank name
// (at most 1000). Throws RuntimeError FileNotFound when missing, InputPastEnd when the
// file ends before its end line, and refuses naming the line a latitude or longitude
// (mode 0) of 32 768° or more, which the angle conversion cannot hold, and an X and Y
// (other modes) that the plane conversion or the angle conversion of its result cannot
// take.
GeoidPointFile readGeoidPointFile(const std::filesystem::path& file);

// The lines of "T_KititenGeoid_Data.dat" for the picked known points (X, Y of each).
std::vector<std::string> knownPointGeoidDataLines(const std::string& workName, int areaNo,
                                                  const std::vector<KnownPointRow>& picks);

// Where a run writes; an empty path is not written. The mean files are written only for
// plane coordinates.
struct Outputs {
    std::filesystem::path report;        // "Geoid_Keisan.txt"
    std::filesystem::path pointGeoids;   // "T_KititenGeoidKekka.sav"
    std::filesystem::path meanReport;    // "T_KititenGeoid_Keisan.txt"
    std::filesystem::path meanGeoid;     // "T_KititenGeoid.sav"
};

struct Models {
    const geoid::GeoidGrid* geoid = nullptr;       // geoid heights
    const geoid::GeoidGrid* correction = nullptr;  // reference-surface correction
    std::string version;                           // printed on the page heads
};

struct Result {
    int points = 0;
    std::vector<std::string> outside;  // names of the points outside a model (trimmed)
    bool meanWritten = false;
    double mean = 0;                   // over the points inside both models
};

// Runs the calculation on `pointFile`. A point outside either model gets -9999 in the
// reports and "     無効領域" in the list, no line in the per-point file and no part in
// the mean; when no point lies inside, no mean file is written. Uses gs().PageNo.
// Appends the result lines to `list`. Throws RuntimeError for a missing or damaged
// point file or an output that cannot be written (files closed).
Result GeoidCalculation(const std::filesystem::path& pointFile, const Outputs& outputs, const Models& models,
                        int coordDecimals, std::vector<std::string>& list);

// The mean of the geoid heights typed with the picked known points (names of `table`, in
// the order picked; a point picked twice counts twice, one typed without a geoid height
// counts as 0): the report "T_KititenGeoid_Keisan.txt", the per-point file and the mean
// geoid height file of kind 1 in `siteFolder`. Uses gs().PageNo. Returns the unrounded
// mean. Throws RuntimeError Subscript for a pick that is not in the table and
// DivisionByZero when nothing is picked; no file is written then.
double MeanOfTypedGeoidHeights(const std::filesystem::path& siteFolder, const std::vector<KnownPointRow>& table,
                               const std::vector<std::string>& picks);

}  // namespace zv::control::bas_Geoid_Keisan
