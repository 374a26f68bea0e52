/*
 * Keeps the drawing scale of a site and turns colours into DXF colour numbers for the drawing
 * list. The scale passes from its file through readScaleFile and scaleFromText into the shared
 * site settings, where WriteMeshValueText picks it up, so ReadScale has to run before mesh values
 * are written. Scale text that cannot be used ends as DefaultScale and not as an error.
 */
#include "dxf/bas_DXF_Const.h"

#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <string_view>
#include <vector>

namespace zv::dxf::bas_DXF_Const {

namespace {

struct ColourRow {
    int32_t colour;
    int aci;
};

// Colours hold blue in the high byte and red in the low one, so 0x0000FF is red and maps to 1.
constexpr ColourRow ColourTable[] = {
    {0x000000, 0},   {0x0000FF, 1},   {0x00FFFF, 2},   {0x00FF00, 3},   {0xFFFF00, 4},   {0xFF0000, 5},
    {0xFF00FF, 6},   {0xFFFFFF, 7},   {0xC0C0C0, 9},   {0x0080FF, 30},  {0x80C080, 82},  {0xFF8000, 161},
    {0xFF4080, 181}, {0x8000C0, 222}, {0x4080C0, 242}, {0x808080, 253},
};

// Rounds down, not toward zero: -12.3 gives -13.
std::string integerPart(double v)
{
    return text::plainNumber(std::floor(v));
}

}  // namespace

int16_t scaleFromText(const std::string& fileText)
{
    try {
        // The first item of the first line only: a line without a value is no scale, and
        // the next line is never taken for it.
        const std::string_view first = std::string_view(fileText).substr(0, fileText.find_first_of("\r\n"));
        const std::vector<std::string> items = text::lineItems(first);
        const std::string item = items.empty() ? std::string() : items[0];
        if (text::trimmed(item).empty())
            return DefaultScale;
        const double v = text::Val(item);
        // Keeps CInt within 16 bits; written as a negation, the test also turns away NaN. A value
        // such as -50 passes here and is replaced by the n >= 1 test below.
        if (!(v > -32768.5 && v < 32767.5))
            return DefaultScale;
        const int16_t n = text::CInt(v);
        return n >= 1 ? n : DefaultScale;
    } catch (const text::RuntimeError&) {
        return DefaultScale;
    }
}

int16_t readScaleFile(const std::filesystem::path& file)
{
    try {
        std::string all;
        for (const auto& line : text::readLines(file))
            all += line + "\n";
        return scaleFromText(all);
    } catch (const text::RuntimeError&) {
        return DefaultScale;
    }
}

void ReadScale()
{
    auto& d = site::gs().Drawing;
    // Set first, so a site without a scale file does not keep the scale of the one before.
    d.ScaleDenominator = DefaultScale;
    if (const auto file = text::findFile(site::gs().GenbaFolder, ScaleFileName))
        d.ScaleDenominator = readScaleFile(*file);
}

void SaveScale()
{
    text::atomicWriteLines(text::sitePath(site::gs().GenbaFolder, ScaleFileName),
                           {text::printNumber(site::gs().Drawing.ScaleDenominator)});
}

// Leaves aci untouched for a colour outside the table, so the caller must set it beforehand.
void ColorToAci(int32_t colour, int& aci)
{
    for (const auto& row : ColourTable)
        if (row.colour == colour) {
            aci = row.aci;
            return;
        }
}

int colorNumber(int32_t colour)
{
    int aci = 0;
    ColorToAci(colour, aci);
    return aci;
}

void WriteMeshValueText(text::TextWriter& list, int colourNumber, double X, double Y)
{
    const auto& d = site::gs().Drawing;
    const double n = d.ScaleDenominator;
    const double s = d.Mesh.ArmLength;
    // 0.001 * n turns a paper millimetre into metres at 1:n. With an arm of 5 and a scale of 500,
    // d1 is 3 and d2 is 0.5. The lines below give Y before X.
    const double d1 = text::checked((s + 1) * 0.001 * n);
    const double d2 = text::checked(0.001 * n);
    const std::string c = std::to_string(colourNumber);
    list.line("M,X=" + integerPart(X) + ",0.001,0,S-SUV-HTXT メッシュ値,");
    list.line(text::plainNumber(text::checked(Y + d1)) + "," + text::plainNumber(text::checked(X - d2)) + ",," + c + ",,");
    list.line("M,Y=" + integerPart(Y) + ",0.001,90,S-SUV-HTXT メッシュ値,");
    list.line(text::plainNumber(text::checked(Y + d2)) + "," + text::plainNumber(text::checked(X + d1)) + ",," + c + ",,");
}

// Every colour here has a row in ColourTable; one added without it would get 0, the number of
// black, from colorNumber.
const std::array<PickerColour, 16>& pickerColours()
{
    static const std::array<PickerColour, 16> colours{{
        {"黒 ：", 0x000000}, {"赤 ：", 0x0000FF}, {"緑 ：", 0x00FF00}, {"青 ：", 0xFF0000},
        {"黄 ：", 0x00FFFF}, {"マゼンタ ：", 0xFF00FF}, {"シアン ：", 0xFFFF00}, {"白 ：", 0xFFFFFF},
        {"牡丹 ：", 0x8000C0}, {"茶 ：", 0x4080C0}, {"橙 ：", 0x0080FF}, {"薄緑 ：", 0x80C080},
        {"明青 ：", 0xFF8000}, {"青紫 ：", 0xFF4080}, {"明灰 ：", 0xC0C0C0}, {"暗灰 ：", 0x808080},
    }};
    return colours;
}

}  // namespace zv::dxf::bas_DXF_Const
