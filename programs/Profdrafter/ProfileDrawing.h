#pragma once
// The longitudinal drawing: the route of "Roadprofile_Sima.sav" on as many sheets as it
// needs, side by side in rows of five. Each sheet carries the band table with its
// titles, the datum line with "DL=", the height scale, the scale triangle with the
// scale notes, the ground line, an ordinate at every station, the station values in the
// bands whose title names them and, from the centreline results, the curve band. The
// primitive list lines are built in memory; no widgets.
#include "bas_Profdrafter.h"
#include "ProfileSimaFile.h"
#include "site/DrawingSettings.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zv::profdrafter {

inline constexpr const char* OutputFile = "Roadprofile.dxf";
inline constexpr const char* DoneTitle = "縦断ﾃﾞｰﾀ → DXFﾌｧｲﾙ 変換";

// Layers of the drawing.
inline constexpr const char* BandLayer = "S-SUV-LINE 縦断帯";
inline constexpr const char* DatumLayer = "S-SUV-TTL LINE";
inline constexpr const char* TextLayer = "S-SUV-HTXT 縦断帯";
inline constexpr const char* GroundLayer = "S-SUV-BGD 地盤線";
inline constexpr const char* CurveLayer = "S-SUV-LINE 曲線方向";

// The entries of both scale lists, in their order.
const std::vector<std::string>& scaleEntries();
// The denominator of a scale text: " 1/200" gives 200 (the text from its third character,
// blanks around it ignored). RuntimeError Overflow past the 16-bit range.
int16_t scaleOf(const std::string& entry);

// The number of sheets the sheet count rule gives for a drawing length of `length` mm
// and bands of `bandLength` mm: whole band lengths, one more for a remainder.
int sheetCount(double length, int bandLength);

// The upward shift of a number text of the band values so that the decimal points of a
// band line up: 0 to 3 quarter-text-height steps by the digits before the point.
double DigitShift(double value, double valueTextHeight);

// Offset across and spacing along of the characters of a band title (`count` characters
// in a box of `along` by `across`), for the title text height `h`.
struct TitleSpacingResult {
    double offsetAcross = 0, spacingAlong = 0;
};
TitleSpacingResult TitleSpacing(int count, double along, double across, double h);

// What a drawing needs besides the profile rows.
struct DrawingInput {
    bas_Profdrafter::Settings settings;
    site::SheetSettings sheet;
    double highestGround = 0;
    double smallestChainage = 0;
    double totalRange = 0;       // largest minus smallest chainage, as the window shows it
    // The curve band is drawn (the centreline flag is set and "Axialine.sav" exists);
    // its files are read from this folder.
    bool curveBand = false;
    std::filesystem::path siteFolder;
};

// The primitive list lines of the whole drawing. Sheets go on until the route's last
// station is drawn. Raises RuntimeError for a scale of 0, a band count past the table,
// a title of more than 8 characters on an active band (naming it), a station gap wider
// than a band can hold, a value past the 16-bit range, a chainage range whose drawing at
// the horizontal scale no sheet count holds (naming the range and the scale), or a missing
// or damaged curve file. The curve band takes every main point of the centreline.
std::vector<std::string> drawingLines(const std::vector<ProfileRow>& rows, const DrawingInput& input);

}  // namespace zv::profdrafter
