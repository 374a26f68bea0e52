/*
 * Reads and writes the route or river name of the current site folder, where kind 1 selects the
 * road files and any other value the river ones. Names found are formatted to one common width.
 */
#include "river/bas_RD_RosenMei.h"

#include <optional>

#include "river/ResultHeads.h"
#include "site/Globals.h"
#include "calc/fun_Str_Format.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"

namespace zv::section::bas_RD_RosenMei {

namespace {

constexpr int NameWidth = 34;

std::filesystem::path siteFolder() { return std::filesystem::path(site::gs().GenbaFolder); }

const char* nameFile(int kind) { return kind == 1 ? "RD_RosenMei.sav" : "K_RosenMei.sav"; }

// A name that is absent gives an empty string, not a field of blanks, so callers can tell the two
// apart.
std::string padded(const std::optional<std::string>& name)
{
    return name ? calc::fun_Str_Format::Str_Format(*name, NameWidth, 0) : std::string();
}

}  // namespace

std::string ReadRouteName(int kind)
{
    const auto file = text::findFile(siteFolder(), nameFile(kind));
    if (!file)
        return {};
    auto reader = text::ItemReader::fromFile(*file);
    return calc::fun_Str_Format::Str_Format(reader.item(), NameWidth, 0);
}

// Falls back to the section's name only when the profile gives no name at all; an empty one is
// still used.
std::string ReadProfileRouteName(int kind)
{
    const auto name = kind == 1 ? readRoadprofileRouteName(siteFolder()) : readRiverProfileName(siteFolder());
    if (!name)
        return ReadSectionRouteName(kind);
    return padded(name);
}

std::string ReadSectionRouteName(int kind)
{
    return padded(kind == 1 ? readRoadsectionRouteName(siteFolder()) : readRivsectionRiverName(siteFolder()));
}

void WriteRouteName(int kind, const std::string& name)
{
    text::atomicWriteLines(siteFolder() / nameFile(kind), {text::writeItems({name})});
}

}  // namespace zv::section::bas_RD_RosenMei
