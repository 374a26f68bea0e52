#pragma once
// The tidying of a traverse's observations: "T_KansokuData.dat" becomes the observation
// records "T_Ho_Kek.sav", one per sight in file order. A sight between two known points
// keeps only its horizontal reading; of a distance measured both ways the one measured
// first stays and the other is cleared, the pairs listed in "I_Zyuhuku.txt".
#include <filesystem>

namespace zv::polywalk::bas_I_Koudo {

inline constexpr const char* kDuplicateFile = "I_Zyuhuku.txt";
inline constexpr int kMaxPairs = 900;

// Sets gs().AbortFlag to 0 and gs().PageNo to 1 at its start; the record file is written
// from record 1 (the caller deletes the old one). The duplicate list is written only when
// a pair was found, so that an earlier list otherwise stays. Throws RuntimeError (the
// common error box; the caller sets AbortFlag 1) for a missing or damaged observation or
// known-point file, more than 100 known points, more than 900 pairs or more than 30000
// records; the records written before stay.
void TidyObservations(const std::filesystem::path& siteFolder);

}  // namespace zv::polywalk::bas_I_Koudo
