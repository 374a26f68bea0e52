// The sheet of the section drawings: its site file, its frames in the primitive list,
// the values the sheet window confirms, and the text extent used to centre labels.
#include "dxf/bas_DXFmk1.h"
#include "dxf/bas_Pointdrafter.h"
#include "dxf/bas_Yousi_DXF_Const.h"
#include "dxf/sub_MoziSift.h"
#include "DxfSiteFixture.h"
#include "text/Cp932.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>

namespace zv::dxf {
namespace {

namespace ys = bas_Yousi_DXF_Const;
using ys::CustomSheet;
using ys::PaperForm;
using ys::SheetFileName;
using DrawingSheetTest = testing::DxfSiteTest;
using Lines = std::vector<std::string>;

TEST_F(DrawingSheetTest, WithoutTheFileTheSheetIsA1LandscapeWithAFifteenMillimetreInnerFrame)
{
    // Another name is set first, so that A1 can only come from the load.
    site::gs().Drawing.Sheet.SheetName = "A3縦";
    ys::LoadPaperSettings();
    const auto& sheet = site::gs().Drawing.Sheet;
    EXPECT_EQ(ys::sheetSummary(sheet), "A1横  594㎜ × 841㎜");
    // Unlike the point drawing's settings, loading this sheet does not create its file.
    EXPECT_FALSE(text::findFile(site(), SheetFileName).has_value());
    // Each frame is a header and five corners, the first repeated to close it, with across before
    // up. The inner frame lies 15 inside: 841 - 15 = 826 and 594 - 15 = 579.
    EXPECT_EQ(ys::paperFrameLines(sheet, 0, 0),
              (Lines{"P,,,0,S-SUV-TTL 用紙枠,", "0,0,,,,", "0,594,,,,", "841,594,,,,", "841,0,,,,", "0,0,,,,",
                     "P,,,0,S-SUV-TTL 用紙枠,", "15,15,,,,", "15,579,,,,", "826,579,,,,", "826,15,,,,",
                     "15,15,,,,"}));
    // A sheet placed elsewhere: up origin first, across origin second.
    const Lines moved = ys::paperFrameLines(sheet, 20, 861);
    // Index 0 is the header, so 1 is the first corner and 3 the opposite one: 861 + 841 = 1702
    // across and 20 + 594 = 614 up.
    EXPECT_EQ(moved[1], "861,20,,,,");
    EXPECT_EQ(moved[3], "1702,614,,,,");
}

TEST_F(DrawingSheetTest, ConfirmedSheetsAreStoredHeightBeforeWidth)
{
    struct Case {
        PaperForm form;
        Lines file;
        int polylines;
    };
    // Without an inner frame the margins are stored as 0, whatever the boxes hold. Halves round to
    // the even number, so 12.5 becomes 12 and 13.5 becomes 14.
    const std::vector<Case> cases = {
        {{"A4縦", "297", "210", false, "20", "10", "10", "10"},
         {"A4縦", " 297 ", " 210 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 "}, 1},
        {{"A3横", "297", "420", true, "25", "10", "12.5", "13.5"},
         {"A3横", " 297 ", " 420 ", " 1 ", " 25 ", " 10 ", " 12 ", " 14 "}, 2},
        // The custom size with empty boxes is a sheet of no size, stored as such.
        {{CustomSheet, "", "", false, "", "", "", ""}, {CustomSheet, " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 "}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form.name);
        site::gs().Drawing.Sheet = ys::sheetFromForm(c.form);
        ys::SavePaperSettings();
        EXPECT_EQ(lines(SheetFileName), c.file);
        // Clearing the sheet makes sure the next check sees what the file holds, not what the form
        // left in memory.
        site::gs().Drawing.Sheet = {};
        ys::LoadPaperSettings();
        EXPECT_EQ(ys::sheetLines(site::gs().Drawing.Sheet), c.file);
        const Lines frame = ys::paperFrameLines(site::gs().Drawing.Sheet, 0, 0);
        // A polyline takes six lines, a header and five corners, so a sheet gives 6 lines, or 12
        // with an inner frame. A sheet of no size still gives its 6.
        EXPECT_EQ(frame.size(), size_t(6 * c.polylines));
    }
    // A height of 40000 raises an error instead of being cut down to fit.
    EXPECT_THROW(ys::sheetFromForm({"A4縦", "40000", "210", false, "", "", "", ""}), text::RuntimeError);
}

TEST_F(DrawingSheetTest, AValueThatCannotBeReadKeepsItsDefault)
{
    struct Case {
        std::string bytes;
        Lines expected;
    };
    // Defaults are those of A1 landscape whatever name the file gives, so the short A2縦 file gets
    // a width of 841. The name ends at a comma, line ends may be LF alone, and the last line needs
    // none.
    const std::vector<Case> cases = {
        {"A2縦\n 594\n", {"A2縦", " 594 ", " 841 ", " 1 ", " 15 ", " 15 ", " 15 ", " 15 "}},
        {"A0横, wide\r\nabc\r\n 1189\r\n 0\r\n 5 \r\n 99999\r\n 7\r\n 8",
         {"A0横", " 594 ", " 1189 ", " 0 ", " 5 ", " 15 ", " 7 ", " 8 "}},
        {"", {"A1横", " 594 ", " 841 ", " 1 ", " 15 ", " 15 ", " 15 ", " 15 "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        // The literals are UTF-8, so they are converted to CP932 before they are written as the
        // site file.
        testing_support::putBytes(site() / SheetFileName, text::toCp932(c.bytes));
        ys::LoadPaperSettings();
        EXPECT_EQ(ys::sheetLines(site::gs().Drawing.Sheet), c.expected);
    }
}

TEST_F(DrawingSheetTest, TheSizeListOffersElevenEntriesWidthAcross)
{
    ASSERT_EQ(ys::sheetSizes().size(), 11u);
    EXPECT_STREQ(ys::sheetSizes().front().name, CustomSheet);
    // The custom entry has no size of its own and gives the same empty result as an unknown name
    // such as B5.
    EXPECT_FALSE(ys::sheetSize(CustomSheet).has_value());
    const auto a4 = ys::sheetSize("A4縦");
    ASSERT_TRUE(a4.has_value());
    EXPECT_EQ(a4->width, 210);
    EXPECT_EQ(a4->height, 297);
    EXPECT_EQ(ys::sheetSize("A0横")->width, 1189);
    EXPECT_FALSE(ys::sheetSize("B5").has_value());
}

TEST_F(DrawingSheetTest, TheTextExtentCountsEveryCharacterAsOne)
{
    // Each text has five characters but 5, 13 and 15 bytes in UTF-8, so counting bytes would give
    // three widths. The expected width is 5 x 5 x 0.75 = 18.75.
    for (const char* t : {"No.12", "測点ＡＢ1", "ｱｲｳｴｵ"}) {
        SCOPED_TRACE(t);
        const auto e = sub_MoziSift::MoziSift(t, 5);
        EXPECT_DOUBLE_EQ(e.width, 18.75);
        EXPECT_DOUBLE_EQ(e.halfWidth, 9.375);
        EXPECT_DOUBLE_EQ(e.heightM, 0.005);
    }
    EXPECT_DOUBLE_EQ(sub_MoziSift::MoziSift("", 5).width, 0);
}

TEST_F(DrawingSheetTest, TheSheetBecomesAReadableDrawing)
{
    ys::LoadPaperSettings();
    {
        // The list must be complete on disk before WriteDxf reads it, hence the close inside its
        // own block.
        text::TextWriter list(site() / bas_DXFmk1::ListFileName);
        ys::DrawPaperFrame(list, 0, 0);
        list.close();
    }
    bas_DXFmk1::WriteDxf("Sheet.dxf");
    // A failed drawing stops the test here, so that it is not kept for the audit.
    ASSERT_EQ(site::gs().AbortFlag, 0);
    testing_support::keepForAudit(site() / "Sheet.dxf");
}

TEST_F(DrawingSheetTest, HeightLabelSettingsAreKeptInTheirOwnFile)
{
    namespace pd = bas_Pointdrafter;
    using pd::Missing;
    auto& h = site::gs().Drawing.Height;
    // The point drawing leaves a missing file missing until its first save.
    pd::LoadHeightSettings(Missing::Keep);
    // The Missing argument makes this unqualified call reach the point drawing's function, not the
    // one of the same name in ys.
    LoadPaperSettings(Missing::Keep);
    EXPECT_FALSE(text::findFile(site(), pd::HeightFileName).has_value());
    EXPECT_FALSE(text::findFile(site(), pd::PaperFileName).has_value());
    // Although no file was written, the defaults are in memory.
    EXPECT_EQ(pd::heightLines(h), (Lines{" 1 ", " 1.5 ", " .5 ", " 2 ", " 4227264 "}));
    h = {0, 2.5, 1, 3, 255};
    pd::SaveHeightSettings();
    // The reference is to the global settings, so this wipes them and the load has to bring the
    // values back from the file.
    h = {};
    pd::LoadHeightSettings(Missing::Keep);
    EXPECT_EQ(pd::heightLines(h), (Lines{" 0 ", " 2.5 ", " 1 ", " 3 ", " 255 "}));
}

}  // namespace
}  // namespace zv::dxf
