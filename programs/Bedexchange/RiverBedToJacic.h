#pragma once
// River-bed data of a site to the four JACIC exchange files: the section results
// "RivsectionKekka.sav" with the station file "K_Data.sav" and the river structures of
// "J_KouzoubutuData.dat" give the base, cross-section and two bank files; the mean bed
// height of every station with a planned high water level is computed and stored in its
// station record, and the station file is then completed again from the section results
// and the distance-marker table. No window: the dialog shows what this returns.
//
// Method, validity and accuracy of the mean bed height: river/sub_K_Area at the planned
// high water level (exact for the ground line as straight segments), H - A/B from the
// wetted area and surface width; the other values are copied from the files, not computed.
#include "river/JacicFiles.h"

#include <filesystem>
#include <optional>
#include <string>

namespace zv::bedexchange {

// A box that ended the run short of the end (stop icon); lines joined by "\n".
struct ExportStop {
    std::string title;
    std::string text;
};

// Station k of the section results takes record k of the station file (by position).
// The files are written only when every station went through: a station with a planned
// high water level but without two area-range points stops the run with the area-range
// box, and a run-time fault (a missing file, an unreadable line, more than 200 structures
// or a station of more than 1000 lines) raises RuntimeError; either way no file of the
// site changes. After the files are written, the station file is completed again; a stop
// there is returned with its box. AbortFlag is 0 after a run that went through, 1 after a
// stop.
std::optional<ExportStop> RiverBedToJacic(const std::filesystem::path& siteFolder, const river::jacic::RiverNames& names);

}  // namespace zv::bedexchange
