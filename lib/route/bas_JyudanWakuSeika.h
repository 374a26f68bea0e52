#pragma once
// The ruled longitudinal results table "JyudanWakuSeika.txt": the rows of "JyudanKekka.sav"
// in a table drawn with double-width box characters, 34 row slots a page, every table
// line 102 bytes wide. Either longitudinal computation is followed by it.
#include "text/RuntimeError.h"

#include <filesystem>
#include <optional>

namespace zv::route::bas_JyudanWakuSeika {

constexpr const char* kTableFile = "JyudanWakuSeika.txt";
constexpr int kRowsPerPage = 34;

// Reads "JyudanKekka.sav", writes the table and deletes the work file (also after a
// fault, when it could be opened). Each route heading of the work file opens a page of
// its own. Sets PageNo to 1 first. A fault (missing work file, a field that is not a
// number, more than 5000 rows) comes back for the common error box; the table is then
// not written, and a table there before stays as it was (never a table cut short).
std::optional<text::RuntimeError> MakeRuledTable(const std::filesystem::path& siteFolder);

}  // namespace zv::route::bas_JyudanWakuSeika
