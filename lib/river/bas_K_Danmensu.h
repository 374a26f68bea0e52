#pragma once
// The number of stations in the section results "RivsectionKekka.sav", counted before a
// river program works through them (its progress bar runs over them).
#include <filesystem>
#include <optional>

namespace zv::river::bas_K_Danmensu {

// The stations up to the file's end line (or a header with a blank name), each one's
// point lines passed over up to its code-99 line. Nothing when the site has no section
// results: the caller shows the "河川横断" missing-results box and stops. A line that
// cannot be read raises RuntimeError naming it.
std::optional<int> CountSections(const std::filesystem::path& siteFolder);

}  // namespace zv::river::bas_K_Danmensu
