#pragma once
// The observed stations the data windows of the control-point checks pick from: every
// station of the reduced observations, then every sighted point that is never a station,
// each once, excluded records ("*") and blank names skipped.
#include <filesystem>
#include <string>
#include <vector>

namespace zv::control::bas_T_KansokuTen {

inline constexpr int kMaxObservedStations = 30000;

// The names in observation order: stations in the order of their first record, then the
// sighted points never observed from, in the order of their first sight. Names are told
// apart as their 10-column fields and returned without trailing blanks. A missing
// "T_Ho_Kek.sav" gives an empty list (the file is not created: its existence tells the
// later steps that the reductions have run). Throws RuntimeError InputPastEnd for a cut
// file and Subscript for more than 30000 names.
std::vector<std::string> ListObservedStations(const std::filesystem::path& siteFolder);

}  // namespace zv::control::bas_T_KansokuTen
