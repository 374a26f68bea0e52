#pragma once
// JACIC base and cross-section files to river-bed data of the site: the distance-marker
// table "K_KyorihyoData.dat" and the section results "RivsectionKekka.sav", then the
// station file "K_Data.sav" completed again from them. The JACIC files carry only the
// distance of each station from the previous one, so the thalweg added distance of the
// first marker is given. No window: the dialog asks and shows what this returns.
#include "RiverBedToJacic.h"

#include <filesystem>
#include <optional>
#include <string>

namespace zv::bedexchange {

struct JacicImport {
    std::filesystem::path baseFile;      // "JACIC_Jyudan基礎.csv" or another name, anywhere
    std::filesystem::path sectionFile;   // "JACIC_Oudan.csv" or another name, anywhere
    std::string river;                   // the river name of the two new files
    double firstDistance = 0;            // thalweg added distance of the first marker
};

inline constexpr const char* kImportTitle = "JACIC_Format → 河床データ変換";

// Both JACIC files are read whole and checked before anything is written; the two
// river-bed files are written under temporary names and replace the old ones only when
// both are complete. A station whose names differ in the two files stops the run with the
// mismatch box and the site unchanged; an unreadable line, a cross-section file short of
// the base file's stations or a file that cannot be written raises RuntimeError, the site
// unchanged. A stop of the station-file pass after the files are replaced is returned
// with its box. AbortFlag is 0 after a run that went through, 1 after a stop.
std::optional<ExportStop> JacicToRiverBed(const std::filesystem::path& siteFolder, const JacicImport& in);

}  // namespace zv::bedexchange
