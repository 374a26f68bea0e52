/*
 * Counts stations by walking the section results with SectionResultReader, header by header.
 */
#include "river/bas_K_Danmensu.h"

#include "river/RivsectionKekkaFile.h"
#include "text/Files.h"

namespace zv::river::bas_K_Danmensu {

std::optional<int> CountSections(const std::filesystem::path& siteFolder)
{
    if (!text::findFile(siteFolder, kSectionResultFile))
        return std::nullopt;
    SectionResultReader file(siteFolder);
    int count = 0;
    while (const std::optional<SectionStationHeader> h = file.nextHeader()) {
        if (h->name.empty())
            break;
        ++count;
        // The point lines must be used up before nextHeader is called again; a missing 99 ends in
        // nextPoint's error.
        while (file.nextPoint(h->name).code != "99") {
        }
    }
    return count;
}

}  // namespace zv::river::bas_K_Danmensu
