#include "site/SheetTemplate.h"

#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <filesystem>

namespace zv::site {

void copyTemplate(const std::string& templateName, const std::string& copyName)
{
    const text::FileBytes copy = templateCopy(templateName, copyName);
    text::atomicWrite(copy.file, copy.bytes);
}

text::FileBytes templateCopy(const std::string& templateName, const std::string& copyName)
{
    const auto& g = gs();
    const auto from = text::findFile(g.ProgramFolder, templateName);
    if (!from || !std::filesystem::is_regular_file(*from))
        throw text::fileNotFound(templateName);
    return {std::filesystem::path(g.GenbaFolder) / copyName, text::readBytes(*from)};
}

}  // namespace zv::site
