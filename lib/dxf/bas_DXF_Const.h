#pragma once
// The drawing scale with its site file "ScaleSettei.sav", the colour numbers of the
// primitive list, and the value labels of a grid drawn without a sheet frame.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace zv::text {
class TextWriter;
}

namespace zv::dxf::bas_DXF_Const {

inline constexpr const char* ScaleFileName = "ScaleSettei.sav";
inline constexpr int16_t DefaultScale = 2000;

// The denominator stored in the text of the scale file; DefaultScale when the text holds
// no number, one beyond the 16-bit range, or one of 0 or less (no drawing has that scale).
int16_t scaleFromText(const std::string& fileText);
// The denominator stored in a scale file; DefaultScale when the file cannot be read.
int16_t readScaleFile(const std::filesystem::path& file);

// The scale denominator (gs().Drawing.ScaleDenominator) from the site's scale file;
// 2000 when it is missing or unreadable. Nothing is reported.
void ReadScale();
// Writes the denominator as " 2000 ". A write failure raises RuntimeError.
void SaveScale();

// The colour number (CAD colour index) of a 0x00BBGGRR colour. `aci` is left as it is
// for a colour outside the table.
void ColorToAci(int32_t colour, int& aci);
// The colour number of a colour: 0 for a colour outside the table.
int colorNumber(int32_t colour);

// The sixteen colours the drawing programs' colour windows offer, top to bottom, with
// their labels.
struct PickerColour {
    const char* label;
    int32_t colour;   // 0x00BBGGRR
};
const std::array<PickerColour, 16>& pickerColours();

// Appends to the open list the labels "X=<integer part of X>" east of the node and
// "Y=<integer part of Y>" north of it, reading upwards; X north and Y east in metres.
void WriteMeshValueText(text::TextWriter& list, int colourNumber, double X, double Y);

}  // namespace zv::dxf::bas_DXF_Const
