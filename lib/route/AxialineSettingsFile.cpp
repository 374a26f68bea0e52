#include "route/AxialineSettingsFile.h"

#include "site/ItemParsing.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

namespace zv::route {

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
    // One row of five fields, read as typed variables: a field that is no number, or a
    // row cut short, is refused naming the file and line, not taken as 0.
    auto in = text::RowReader::fromFile(text::sitePath(siteFolder, kAxialineSettingsFile));
    const text::LineItems row = in.inputRow(5, "設定");
    AxialineRunSettings s;
    s.stationPitch = row.plainNumber(0);
    s.calcPitch = row.plainNumber(1);
    s.calcRange = row.integer(2);
    (void)row.name(3);   // no control bytes; the prefix is kept as it stands
    s.stationPrefix = row.raw(3);
    s.firstPage = row.integer(4);
    return s;
}

double fitCalcPitch(std::string_view typed, double stationPitch)
{
    double pitch;
    try {
        pitch = text::Val(typed);
    } catch (const text::RuntimeError&) {
        // A number beyond any range: above the station pitch, or below 0.5 when negative.
        pitch = text::trimmed(typed).rfind('-', 0) == 0 ? 0.0 : stationPitch;
    }
    if (pitch > stationPitch)
        pitch = stationPitch;
    if (!(pitch >= 0.5))
        pitch = 0.5;
    return pitch;
}

}  // namespace zv::route
