#include "corridor/ResultHeads.h"

#include "river/RivsectionKekkaFile.h"
#include "route/RoadsectionResults.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

namespace zv::corridor {

namespace {

std::optional<std::string> firstItem(const std::filesystem::path& siteFolder, std::string_view name)
{
    const auto file = text::findFile(siteFolder, name);
    if (!file)
        return std::nullopt;
    return text::firstItemOfFile(*file);
}

}  // namespace

std::optional<std::string> readRivsectionRiverName(const std::filesystem::path& siteFolder)
{
    if (!text::findFile(siteFolder, river::kSectionResultFile))
        return std::nullopt;
    return river::SectionResultReader(siteFolder).riverName();
}

std::optional<std::string> readRoadprofileRouteName(const std::filesystem::path& siteFolder)
{
    return firstItem(siteFolder, "RoadprofileKekka.sav");
}

std::optional<std::string> readRoadsectionRouteName(const std::filesystem::path& siteFolder)
{
    return route::readRoadsectionRouteItem(siteFolder);
}

}  // namespace zv::corridor
