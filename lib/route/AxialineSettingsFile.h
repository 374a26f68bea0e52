#pragma once
// "AxialineYouso.sav": how the centreline result file was computed, rewritten by every
// start of the computation and read by the programs that take the result file further.
// One line of five fields, each followed by a comma: station pitch, calculation pitch,
// range (0 centreline, 1 with width stakes), station prefix ("NO." or "STA"), first page.
#include <filesystem>
#include <string>
#include <string_view>

namespace zv::route {

inline constexpr const char* kAxialineSettingsFile = "AxialineYouso.sav";

struct AxialineRunSettings {
    double stationPitch = 20;
    double calcPitch = 20;
    int calcRange = 0;
    std::string stationPrefix = "NO.";
    int firstPage = 1;
};

// The line without its line end: "100,20,1,STA,1,".
std::string axialineSettingsLine(const AxialineRunSettings& s);
// Replaces the site's settings file by the one line.
void writeAxialineSettings(const std::filesystem::path& siteFolder, const AxialineRunSettings& s);
// The site's settings as written. Throws RuntimeError: FileNotFound when the file is
// missing, InputPastEnd when it holds fewer than five fields, TypeMismatch when a field
// that must be a number is none (an empty one is 0).
AxialineRunSettings readAxialineSettings(const std::filesystem::path& siteFolder);

// The calculation pitch a run uses for the typed text: its leading number, no more than
// the station pitch and no less than 0.5 (text that is no number runs as 0.5).
double fitCalcPitch(std::string_view typed, double stationPitch);

}  // namespace zv::route
