#include "section/ResultHeads.h"

#include "section/RivsectionKekkaFile.h"
#include "section/RoadsectionResults.h"
#include "text/Files.h"
#include "text/LegacyText.h"

namespace zv::section {

namespace {

std::optional<std::string> firstItem(const std::filesystem::path& siteFolder, std::string_view name)
{
    const auto file = text::findFile(siteFolder, name);
    if (!file)
        return std::nullopt;
    auto reader = text::ItemReader::fromFile(*file);
    return reader.item();
}

}  // namespace

std::optional<std::string> readRivsectionRiverName(const std::filesystem::path& siteFolder)
{
    if (!text::findFile(siteFolder, kSectionResultFile))
        return std::nullopt;
    return SectionResultReader(siteFolder).riverName();
}

std::optional<std::string> readRiverProfileName(const std::filesystem::path& siteFolder)
{
    return firstItem(siteFolder, "K_JyudanKekka.sav");
}

std::optional<std::string> readRoadprofileRouteName(const std::filesystem::path& siteFolder)
{
    return firstItem(siteFolder, "RoadprofileKekka.sav");
}

std::optional<std::string> readRoadsectionRouteName(const std::filesystem::path& siteFolder)
{
    return readRoadsectionRouteItem(siteFolder);
}

}  // namespace zv::section
