#pragma once
// The settings of the contour drawing, kept per site in four files of the site folder,
// one value a line as the print statement writes them (" 50 ", " 1.5 "):
//   "MeshSettei.sav"      grid interval, cross arm length, grid colour
//   "LineSettei.sav"      intermediate-contour, index-contour and break-line colours
//   "ContMarkSettei.sav"  mark diameter, a reserve number, mark colour
//   "ContMoziSettei.sav"  a reserve number, text height, gap to the mark, a reserve
//                         colour, text colour, decimals
// Lengths are paper millimetres, colours 0x00BBGGRR. The reserve values are kept as read
// and written back unchanged. Loading never reports: a missing, short or unreadable file
// leaves the defaults (or the values read before the fault).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zv::contour {

struct ContourDxfSettings {
    int16_t MeshPitch = 50;              // metres; 0 draws no grid
    double MeshTickLength = 1.5;
    int32_t MeshColor = 0xFFFFFF;
    int32_t MainContourColor = 0xFF0000;
    int32_t IndexContourColor = 0x0000FF;
    int32_t BreakLineColor = 0x00FF00;
    double MarkSize = 0.3;               // diameter of the spot-height circle
    double MarkReserve = 0;
    int32_t MarkColor = 0x000000;
    double TextReserve = 0;
    double HeightTextSize = 0.7;
    double HeightTextGap = 0.5;
    int32_t TextReserveColor = 0xFF0000;
    int32_t HeightTextColor = 0x4080C0;
    int16_t HeightDecimals = 2;
    bool operator==(const ContourDxfSettings&) const = default;
};

enum class DxfSettingsFile { Mesh, Line, Mark, Text };

inline constexpr const char* kMeshSettingsFile = "MeshSettei.sav";
inline constexpr const char* kLineSettingsFile = "LineSettei.sav";
inline constexpr const char* kMarkSettingsFile = "ContMarkSettei.sav";
inline constexpr const char* kTextSettingsFile = "ContMoziSettei.sav";

const char* settingsFileName(DxfSettingsFile file);

// The lines of one file for the settings given.
std::vector<std::string> settingsLines(DxfSettingsFile file, const ContourDxfSettings& s);

// Reads the values of one file over `s`, one value a line (the first item of each): a
// value that is missing or is no number keeps what it had. Raises RuntimeError when the
// file cannot be read at all, and refuses a file with more lines than values (a line
// added would shift the values after it) naming the file and line before taking any.
void readSettingsFile(const std::filesystem::path& path, DxfSettingsFile file, ContourDxfSettings& s);

// The file's values set to their defaults, then read from the site folder when the file
// is there; errors are ignored.
void loadSettings(const std::filesystem::path& siteFolder, DxfSettingsFile file, ContourDxfSettings& s);
// Rewrites the file whole; a write failure raises RuntimeError.
void saveSettings(const std::filesystem::path& siteFolder, DxfSettingsFile file, const ContourDxfSettings& s);

// The grid interval of a typed text: its leading number rounded to a whole number,
// halves to the even one (12.5 gives 12); a text without a number gives 0. A number
// beyond the 16-bit range raises RuntimeError Overflow.
int16_t meshPitchOfText(const std::string& typed);

// The same against the current site folder (gs().GenbaFolder).
namespace bas_Cont_toDXF {
void LoadMeshSettings(ContourDxfSettings& s);
void SaveMeshSettings(const ContourDxfSettings& s);
void LoadLineSettings(ContourDxfSettings& s);
void SaveLineSettings(const ContourDxfSettings& s);
void LoadMarkSettings(ContourDxfSettings& s);
void SaveMarkSettings(const ContourDxfSettings& s);
void LoadTextSettings(ContourDxfSettings& s);
void SaveTextSettings(const ContourDxfSettings& s);
}  // namespace bas_Cont_toDXF

}  // namespace zv::contour
