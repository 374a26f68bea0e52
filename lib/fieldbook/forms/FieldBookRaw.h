#pragma once
// The import of a raw field-book file the user chose into the site folder. The names of
// the raw files and the Topcon unpacking are in fieldbook/FieldBookNames.h. Nothing here shows a window: failures are
// zv::text::RuntimeError.
#include "fieldbook/FieldBookNames.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::fieldbook::forms {

// The import of a chosen file into the site folder: the file is copied under its own
// name and under the raw-data name `rawName`. The raw-data file is the import's own and
// is replaced; a file of the chosen name already in the site folder is never
// overwritten, nor are the site's identity and point files, and a file is never copied
// onto itself.
struct RawImportResult {
    // Set when the copy under the file's own name was not made because the site folder
    // already holds a different file of that name (or the name is one of the site's own
    // files); the name as found in the site folder.
    std::string keptName;
};
RawImportResult importRawFile(const std::filesystem::path& chosen, const std::filesystem::path& siteFolder,
                              const std::string& rawName);

}  // namespace zv::fieldbook::forms
