// The lines the flow programs' entry grid appends for a section typed by hand, and that
// the section reader takes them back with both ends as the area-range points.
#include "river/bas_K_DataRead.h"
#include "river/RivsectionKekka.h"
#include "river/RivsectionKekkaFile.h"
#include "TempFolder.h"
#include "text/Files.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::river {
namespace {

using RivsectionKekka::EntryRow;
using RivsectionKekka::EntrySectionLines;

TEST(SectionEntryLines, ThreePointsGiveTheFlaggedEndsAndTheEndLine)
{
    const std::vector<EntryRow> rows = {{"0.0", "12.5"}, {"5", "10.25"}, {"10.000", "12.5"}, {"", ""}, {"99", "1"}};
    EXPECT_EQ(EntrySectionLines("No.1", 120.5, rows),
              (std::vector<std::string>{"No.1         ,   120.500,         ,         ,         ,",
                                        "63,       0.0,      12.5", "  ,       0.0,      12.5",
                                        "  ,         5,     10.25", "  ,    10.000,      12.5",
                                        "63,    10.000,      12.5", "99,          ,"}));
}

TEST(SectionEntryLines, EdgeCasesOfNamesCellsAndEmptyGrids)
{
    // One point: flagged, plain, flagged again.
    EXPECT_EQ(EntrySectionLines("A", 0, {{"1", "2"}}),
              (std::vector<std::string>{"A            ,     0.000,         ,         ,         ,",
                                        "63,         1,         2", "  ,         1,         2",
                                        "63,         1,         2", "99,          ,"}));
    // A long station is cut to 13 columns, a long cell keeps its first 10, a lone blank
    // cell is written blank.
    const auto lines = EntrySectionLines("ABCDEFGHIJKLMNOP", 0, {{"123456789012", " "}, {"", "3"}});
    EXPECT_EQ(lines.at(0).substr(0, 14), "ABCDEFGHIJKLM,");
    EXPECT_EQ(lines.at(1), "63,1234567890,          ");
    EXPECT_EQ(lines.at(3), "  ,          ,         3");
    // No point: nothing, rather than a section without its second range point.
    EXPECT_TRUE(EntrySectionLines("A", 0, {}).empty());
    EXPECT_TRUE(EntrySectionLines("A", 0, {{" ", ""}, {"1", "2"}}).empty());
}

TEST(SectionEntryLines, TheSectionReaderTakesTheEndsAsRangePoints)
{
    testing_support::TempFolder site;
    std::vector<std::string> lines = {"試験川"};
    for (const std::string& l : EntrySectionLines("No.0", 0, {{"0", "5"}, {"2", "1.5"}, {"8", "1"}, {"10", "5"}}))
        lines.push_back(l);
    lines.push_back(RivsectionKekka::kEntryEndLine);
    text::atomicWriteLines(site / kSectionResultFile, lines);
    SectionResultReader file(site.path());
    const auto h = file.nextHeader();
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(h->name, "No.0");
    const auto st = bas_K_DataRead::K_DataRead(h->name, file);
    EXPECT_EQ(st.nTen, 6);
    EXPECT_EQ(st.nHata1, 1);
    EXPECT_EQ(st.nHata2, 6);
    EXPECT_DOUBLE_EQ(st.dsaisin, 1.0);
    EXPECT_FALSE(file.nextHeader().has_value());
}

}  // namespace
}  // namespace zv::river
