/*
 * Checks how colours become DXF colour numbers, how the drawing scale is kept in a site file and
 * how grid node labels are written to the primitive list. The colour tests need no fixture. The
 * scale and label tests use the fixture's fresh site folder, since they work through the global
 * drawing settings and files in that folder.
 */
#include "dxf/bas_DXF_Const.h"
#include "DxfSiteFixture.h"
#include "text/LegacyText.h"

#include <gtest/gtest.h>

namespace zv::dxf {
namespace {

using namespace bas_DXF_Const;
using DrawingConstantsTest = testing::DxfSiteTest;

TEST(ColourNumbers, TheTableAndColoursOutsideIt)
{
    // The lowest byte of a colour is red, so 0x0000FF gives 1 (red) and 0xFF0000 gives 5 (blue).
    const std::vector<std::pair<int32_t, int>> cases = {
        {0x000000, 0},   {0x0000FF, 1},   {0x00FFFF, 2},   {0x00FF00, 3},   {0xFFFF00, 4},   {0xFF0000, 5},
        {0xFF00FF, 6},   {0xFFFFFF, 7},   {0xC0C0C0, 9},   {0x0080FF, 30},  {0x80C080, 82},  {0xFF8000, 161},
        {0xFF4080, 181}, {0x8000C0, 222}, {0x4080C0, 242}, {0x808080, 253},
    };
    for (const auto& [colour, aci] : cases) {
        // Starting from -1 tells a colour that was not found from black, whose number is 0.
        int n = -1;
        ColorToAci(colour, n);
        EXPECT_EQ(n, aci) << std::hex << colour;
    }
    // A colour outside the table leaves the number as it was: callers start from 0.
    int n = 12;
    ColorToAci(0x123456, n);
    EXPECT_EQ(n, 12);
    EXPECT_EQ(colorNumber(0x123456), 0);
    // One step off red is not matched to the nearest colour; it gives 0, as black does.
    EXPECT_EQ(colorNumber(0x0000FE), 0);
}

TEST(ColourNumbers, EveryPickerColourHasItsNumber)
{
    // Top to bottom: black, red, green, blue, yellow, magenta, cyan, white, peony, brown,
    // orange, light green, light blue, blue-violet, light grey, dark grey.
    const int expected[16] = {0, 1, 3, 5, 2, 6, 4, 7, 222, 242, 30, 82, 161, 181, 9, 253};
    for (size_t i = 0; i < 16; ++i)
        EXPECT_EQ(colorNumber(pickerColours()[i].colour), expected[i]) << pickerColours()[i].label;
    EXPECT_STREQ(pickerColours()[9].label, "茶 ：");
    EXPECT_EQ(pickerColours()[9].colour, 0x4080C0);
}

TEST_F(DrawingConstantsTest, ScaleFileRoundTrip)
{
    // 777 is neither the default nor a stored value, so the 2000 must come from ReadScale.
    site::gs().Drawing.ScaleDenominator = 777;
    ReadScale();
    EXPECT_EQ(site::gs().Drawing.ScaleDenominator, 2000);
    EXPECT_FALSE(std::filesystem::exists(site() / ScaleFileName));
    site::gs().Drawing.ScaleDenominator = 500;
    SaveScale();
    EXPECT_EQ(bytes(ScaleFileName), " 500 \r\n");
    site::gs().Drawing.ScaleDenominator = 1;
    ReadScale();
    EXPECT_EQ(site::gs().Drawing.ScaleDenominator, 500);
}

TEST_F(DrawingConstantsTest, UnusableScaleFilesGiveTheDefault)
{
    // Reading stops at a comma, so "600,1000" gives 600. 32767 is still accepted and 50000 is not;
    // zero, negative and non-numeric content gives 2000.
    const std::vector<std::pair<std::string, int>> cases = {
        {" 2500 \r\n", 2500}, {"600,1000\r\n", 600}, {"50000\r\n", 2000}, {"32767\r\n", 32767},
        {"0\r\n", 2000},      {"-500\r\n", 2000},    {"abc\r\n", 2000},   {"", 2000},
        {"\r\n", 2000},       {"1E+300\r\n", 2000},
    };
    for (const auto& [content, scale] : cases) {
        testing_support::putBytes(site() / ScaleFileName, content);
        ReadScale();
        EXPECT_EQ(site::gs().Drawing.ScaleDenominator, scale) << content;
    }
    // The last case left a file behind; it is removed so that a folder can stand in its place.
    std::filesystem::remove(site() / ScaleFileName);
    std::filesystem::create_directory(site() / "scalesettei.sav");
    ReadScale();
    EXPECT_EQ(site::gs().Drawing.ScaleDenominator, 2000);
}

TEST_F(DrawingConstantsTest, GridNodeLabels)
{
    site::gs().Drawing.ScaleDenominator = 1000;
    {
        text::TextWriter list(site() / "dxfmk1.csv");
        WriteMeshValueText(list, 5, 345.6, -78.9);
        WriteMeshValueText(list, 0, -123.4, 0);
        list.close();
    }
    // Values are rounded down, so 345.6 is labelled 345 and -78.9 is labelled -79. Positions are
    // written across first: the X label sits at -78.9 + 2.5 = -76.4 and 345.6 - 1 = 344.6, the Y
    // label, turned by 90, at -78.9 + 1 = -77.9 and 345.6 + 2.5 = 348.1.
    EXPECT_EQ(lines("dxfmk1.csv"), (std::vector<std::string>{
                                       "M,X=345,0.001,0,S-SUV-HTXT メッシュ値,",
                                       "-76.4,344.6,,5,,",
                                       "M,Y=-79,0.001,90,S-SUV-HTXT メッシュ値,",
                                       "-77.9,348.1,,5,,",
                                       "M,X=-124,0.001,0,S-SUV-HTXT メッシュ値,",
                                       "2.5,-124.4,,0,,",
                                       "M,Y=0,0.001,90,S-SUV-HTXT メッシュ値,",
                                       "1,-120.9,,0,,",
                                   }));
}

}  // namespace
}  // namespace zv::dxf
