/*
 * Gets the route or river name from a name file or a survey result file, and stores it in the name
 * file. The site folder is read anew at each call, so a change of site takes effect at the next
 * one. A kind other than 1 is handled as the river.
 */
#include "corridor/bas_RD_RosenMei.h"

#include "corridor/ResultHeads.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/TextChecks.h"

#include <optional>

namespace zv::corridor::bas_RD_RosenMei {

namespace {

constexpr int NameWidth = 34;

std::filesystem::path siteFolder() { return std::filesystem::path(site::gs().GenbaFolder); }

const char* nameFile(int kind) { return kind == 1 ? "RD_RosenMei.sav" : "K_RosenMei.sav"; }

std::string padded(const std::optional<std::string>& name)
{
    // A name not found stays empty instead of becoming 34 blanks, so a caller can tell the two
    // apart.
    return name ? text::fun_Str_Format::Str_Format(*name, NameWidth, 0) : std::string();
}

}  // namespace

std::string ReadRouteName(int kind)
{
    const auto file = text::findFile(siteFolder(), nameFile(kind));
    if (!file)
        return {};
    // The name is the first item of the first line; a name with control bytes (or of
    // megabytes) is refused naming the file and line.
    auto rows = text::RowReader::fromFile(*file);
    // A missing file gave the empty text above, but a file that exists without a line is an error.
    if (rows.empty())
        throw rows.emptyFile();
    const text::LineItems row = rows.row(1, "路線名");
    (void)row.name(0);
    return text::fun_Str_Format::Str_Format(row.raw(0), NameWidth, 0);
}

std::string ReadProfileRouteName(int kind)
{
    const auto name = kind == 1 ? readRoadprofileRouteName(siteFolder()) : river::readRiverProfileName(siteFolder());
    // An optional that holds empty text counts as found and does not lead to the section file.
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

}  // namespace zv::corridor::bas_RD_RosenMei
