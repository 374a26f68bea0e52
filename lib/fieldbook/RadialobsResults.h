#pragma once
// The result files of the radial observation calculation: "RadialobsKekka.sav" (the
// computed points) and "RadialobsTrv.sav" (the instrument stations used), one record
// a line: quoted name, X, Y, H. A computed point without a height carries H 8888.888.
// The existence of the result file tells that the calculation has run.
#include "text/Files.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zv::fieldbook {

inline constexpr const char* kRadialobsResultFile = "RadialobsKekka.sav";
inline constexpr const char* kRadialobsStationFile = "RadialobsTrv.sav";
// The similarity transformation's results have the same record form.
inline constexpr const char* kSimxformResultFile = "SimxformKekka.sav";
// The H written for a point whose height was not computed.
inline constexpr double kRadialobsNoHeight = 8888.888;

struct RadialPoint {
    std::string name;
    double X = 0, Y = 0, H = 0;
};

// Every record of a file of this form, in order; FileNotFound when it is missing.
std::vector<RadialPoint> readPointRecords(const std::filesystem::path& file);
// Every record of the file, in order, each from its own line; FileNotFound when it is
// missing; a row short of its four items, a number that is not a plain finite number and
// a name with control bytes are refused naming the file and line.
std::vector<RadialPoint> readRadialobsResults(const std::filesystem::path& siteFolder);
std::vector<RadialPoint> readRadialobsStations(const std::filesystem::path& siteFolder);

// Rewrites the file whole: one quoted record a line, the name as given (the calculation
// pads it to 10 display columns), X, Y, H as plain numbers.
void writeRadialobsResults(const std::filesystem::path& siteFolder, const std::vector<RadialPoint>& points);
void writeRadialobsStations(const std::filesystem::path& siteFolder, const std::vector<RadialPoint>& stations);
// The two files as they would be written, for a replacement together with the books.
text::FileBytes radialobsResultsFile(const std::filesystem::path& siteFolder, const std::vector<RadialPoint>& points);
text::FileBytes radialobsStationsFile(const std::filesystem::path& siteFolder, const std::vector<RadialPoint>& stations);
// One line of either file, without its line end.
std::string radialobsRecord(const RadialPoint& point);

// True when H is the "no height" mark (within 0.0001).
bool isRadialobsNoHeight(double H);

}  // namespace zv::fieldbook
