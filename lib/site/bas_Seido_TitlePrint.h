#pragma once
// The five-line ruled title block of the accuracy-control tables, filled from the
// current site's identity file and the era file. Every line is 201 display columns.
#include "text/LegacyText.h"

#include <string>

namespace zv::site::bas_Seido_TitlePrint {

// Prints the block into `file`. `label` heads the first cell of line 4; when it is
// "路線名" the 34-column field beside it holds `routeName`, otherwise the site's purpose.
// `workAmount` is printed as given. A missing identity or era file throws RuntimeError.
void Seido_TitlePrint(text::TextWriter& file, const std::string& label, const std::string& routeName,
                      const std::string& workAmount);

}  // namespace zv::site::bas_Seido_TitlePrint
