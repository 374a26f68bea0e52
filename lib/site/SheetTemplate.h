#pragma once
// Blank spreadsheet forms kept in the program folder, copied into the site folder before
// they are filled in and opened (bas_ExcelFile_Open).
#include "text/Files.h"

#include <string>

namespace zv::site {

// Copies the program-folder template to the site folder under `copyName`, replacing an
// earlier copy. Throws zv::text::RuntimeError FileNotFound when the template is missing (the
// site copy is then left as it was) and PathFileAccess when the copy fails.
void copyTemplate(const std::string& templateName, const std::string& copyName);

// The copy copyTemplate makes, as a file and its bytes, for a run that replaces it together
// with the outputs it belongs to (text::atomicWriteAll). Throws as copyTemplate does before
// it writes; nothing is written.
text::FileBytes templateCopy(const std::string& templateName, const std::string& copyName);

}  // namespace zv::site
