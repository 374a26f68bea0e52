#pragma once
// The correction runs over the points of a correction data file (PatchData.dat,
// CrustdriftData.dat): each point is turned into latitude and longitude, shifted by the
// mesh-grid parameters and written as one line of the report (Gridshift.txt,
// Crustdrift.txt) and one line of the result list. Window-free: the window calls a run
// and shows the list. The report of the run before stays until a run that gets to its
// end replaces it whole.
//
// A run keeps the data file's coordinate system in its own result; the program-wide
// system of the site is never touched, so a plane block entered after a latitude and
// longitude run is still written in the site's system.
//
// Method: a plane point to latitude and longitude by sub_XY_BL; the shift dB, dL (and dH)
// by bilinear interpolation between the four grid nodes of its cell (calc::mesh,
// revisionShift, semiDynamicShift; the semi-dynamic correction taken back with its sign
// reversed, interpolated at the given position once, not iterated); the shifted point
// back to the plane by sub_Latlonplane; for latitude and longitude the shift's north and
// east components on the ground by sub_Hoikaku.
//
// Validity: points inside the published grid whose four nodes are in the parameter file;
// any other point is reported without a correction.
//
// Accuracy: that of the published parameters between their nodes (the interpolation is
// exact at a node and linear along a cell side; the return of the semi-dynamic correction
// differs from its exact inverse by the change of the parameters over the shift, far
// below 0.1 mm); the projections add micrometres; the report prints plane coordinates to
// 0.1 mm and angles to 1e-5 seconds, the list the shifts to the millimetre.
#include "geodesy/MeshParameterFile.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zv::geodesy::correction_run {

struct RunResult {
    int system = 0;                        // of the data file's line 3 (0: latitude/longitude)
    std::vector<std::string> resultList;   // the lines of the result list, as far as the run got
};

// bas_Patch_Keisan.CorrectDataFile is CorrectRevision, bas_Crustdrift_Keisan.CorrectDataFile
// CorrectSemiDynamic; their mesh codes are calc::mesh::MeshCodeOf and MeshCornerOf.
// Revision of survey results: `heights` is nullptr when no height file is named.
// `progress` (may be empty) is called with the number of each point from 1.
// A run-time fault (a damaged or missing data file, a full disk) raises RuntimeError with
// the report of the run before left as it was; `out` holds the list so far.
void CorrectRevision(const std::filesystem::path& dataFile, const std::filesystem::path& reportFile,
                     const mesh_parameters::ParameterFile& coordinates, const mesh_parameters::ParameterFile* heights,
                     const std::function<void(int)>& progress, RunResult& out);

// Semi-dynamic correction: `direction` 1 reference epoch to current, 2 back; `range` 2
// leaves the report's heights blank, 3 corrects them too.
void CorrectSemiDynamic(const std::filesystem::path& dataFile, const std::filesystem::path& reportFile,
                        const mesh_parameters::ParameterFile& parameters, int direction, int range, RunResult& out);

// The angle text of the reports: degrees and minutes right-aligned in 3, the seconds
// with 5 decimals in 9 (35°04'23.1846" gives " 35  4 23.18460").
std::string angleText(double degrees);

}  // namespace zv::geodesy::correction_run
