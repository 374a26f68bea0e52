#include "LevelSheets.h"

#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::heightnet::LevelSheets {

const char* resultTemplate(int decimals) { return decimals == 4 ? ResultTemplate4 : ResultTemplate3; }

void copyTemplate(const std::string& templateName, const std::string& copyName)
{
    const auto& g = site::gs();
    const auto from = text::findFile(g.ProgramFolder, templateName);
    if (!from || !std::filesystem::is_regular_file(*from))
        throw RuntimeError::of(err::FileNotFound);
    text::atomicWrite(std::filesystem::path(g.GenbaFolder) / copyName, text::readBytes(*from));
}

bool siteHas(const std::string& name) { return text::findFile(site::gs().GenbaFolder, name).has_value(); }

}  // namespace zv::heightnet::LevelSheets
