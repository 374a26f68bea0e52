#include "route/AxialineSettingsFile.h"

#include "site/ItemParsing.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::section {

std::string axialineSettingsLine(const AxialineRunSettings& s)
{
    return text::plainNumber(s.stationPitch) + "," + text::plainNumber(s.calcPitch) + "," +
           std::to_string(s.calcRange) + "," + s.stationPrefix + "," + std::to_string(s.firstPage) + ",";
}

void writeAxialineSettings(const std::filesystem::path& siteFolder, const AxialineRunSettings& s)
{
    text::atomicWriteLines(text::sitePath(siteFolder, kAxialineSettingsFile), {axialineSettingsLine(s)});
}

AxialineRunSettings readAxialineSettings(const std::filesystem::path& siteFolder)
{
    auto in = text::ItemReader::fromFile(text::sitePath(siteFolder, kAxialineSettingsFile));
    // Read as typed variables: a field that is no number is refused, not taken as 0.
    AxialineRunSettings s;
    s.stationPitch = site::itemToDouble(in.item());
    s.calcPitch = site::itemToDouble(in.item());
    s.calcRange = site::itemToInt(in.item());
    s.stationPrefix = in.item();
    s.firstPage = site::itemToInt(in.item());
    return s;
}

double fitCalcPitch(std::string_view typed, double stationPitch)
{
    double pitch;
    try {
        pitch = text::Val(typed);
    } catch (const RuntimeError&) {
        // A number beyond any range: above the station pitch, or below 0.5 when negative.
        pitch = text::trimmed(typed).rfind('-', 0) == 0 ? 0.0 : stationPitch;
    }
    if (pitch > stationPitch)
        pitch = stationPitch;
    if (!(pitch >= 0.5))
        pitch = 0.5;
    return pitch;
}

}  // namespace zv::section
