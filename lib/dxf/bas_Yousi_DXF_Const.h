#pragma once
// The sheet of the section drawings (river cross-sections, longitudinal profiles, route
// cross-sections): its settings (gs().Drawing.Sheet) with the site file
// "RD_WakuSettei.sav" shared by the three programs, the paper and inner frames written
// into the primitive list, and the named sheet sizes the sheet window offers.
// Millimetres on paper; the list gives the across value first and the up value second.
#include "site/DrawingSettings.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zv::text {
class TextWriter;
}

namespace zv::dxf::bas_Yousi_DXF_Const {

inline constexpr const char* SheetFileName = "RD_WakuSettei.sav";
// The entry of the size list whose height and width the user types.
inline constexpr const char* CustomSheet = "指定ｻｲｽﾞ";

struct SheetSize {
    const char* name;
    int16_t width;    // across, mm
    int16_t height;   // up, mm
};
// The entries of the size list, in its order; the custom entry has no size.
const std::vector<SheetSize>& sheetSizes();
// The size of a named entry; none for the custom entry or a name not in the list.
std::optional<SheetSize> sheetSize(const std::string& name);

// The eight lines of the file for the settings given.
std::vector<std::string> sheetLines(const site::SheetSettings& s);
// Reads a file over the settings given: a value that cannot be read keeps what it had;
// a sheet name is taken up to a comma. Raises RuntimeError only when the file cannot be
// read at all.
void readSheet(const std::filesystem::path& file, site::SheetSettings& s);

// Defaults, then the site's file when it exists; nothing is reported and no file made.
void LoadPaperSettings();
// Rewrites the site's file; a write failure raises RuntimeError.
void SavePaperSettings();

// The paper rectangle and, when the inner frame is on, the inner frame, as list lines:
// originX up and originY across give the sheet's lower left corner.
std::vector<std::string> paperFrameLines(const site::SheetSettings& s, double originX, double originY);
// Appends paperFrameLines of the current settings to the list the caller holds open.
void DrawPaperFrame(text::TextWriter& list, double originX, double originY);

// What the main windows show of the sheet: "A1横  594㎜ × 841㎜".
std::string sheetSummary(const site::SheetSettings& s);

// The values the sheet window confirms: name, height and width, and the four margins
// (left, top, right, bottom) as typed. Numbers are read as the leading number of the
// text and rounded half to even; a value outside the 16-bit range raises RuntimeError
// Overflow. With the inner frame off the margins are stored as 0.
struct PaperForm {
    std::string name, height, width;
    bool innerFrame = true;
    std::string left, top, right, bottom;
};
site::SheetSettings sheetFromForm(const PaperForm& form);

}  // namespace zv::dxf::bas_Yousi_DXF_Const
