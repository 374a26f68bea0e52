/*
 * Picks the blank result workbook, where any count other than 4 gives the 3-decimal one, and looks
 * up site files.
 */
#include "LevelSheets.h"

#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::heightnet::LevelSheets {

const char* resultTemplate(int decimals) { return decimals == 4 ? ResultTemplate4 : ResultTemplate3; }

bool siteHas(const std::string& name) { return text::findFile(site::gs().GenbaFolder, name).has_value(); }

}  // namespace zv::heightnet::LevelSheets
