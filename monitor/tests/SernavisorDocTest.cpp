/*
 * Checks the document without any window: which lines it keeps, which of them the filters show,
 * what a selection yields and what is saved. StoreLine keeps the bytes as given, while AddLine
 * first applies a character code setting. A selection is made by choosing word mode, then setting
 * the anchor and the end, and is read with GetSelectedText.
 */
#include "CharCode.h"
#include "SernavisorDoc.h"
#include "VisibleLines.h"

#include <gtest/gtest.h>

using namespace zv::sernavisor;

namespace {
using Lines = std::vector<std::string>;
}

TEST(SernavisorDoc, TheLineAfterCapacityEvictsTheOldest)
{
    CSernavisorDoc doc; // default capacity 9999
    // One line more than fits: "L1" leaves, every other line moves down by one index, and the
    // newest takes the last.
    for (int i = 1; i <= 10000; ++i) doc.StoreLine("L" + std::to_string(i));
    EXPECT_EQ(doc.GetVisibleCount(), 9999);
    EXPECT_EQ(doc.GetVisibleLine(0), "L2");
    EXPECT_EQ(doc.GetVisibleLine(9998), "L10000");
}

TEST(SernavisorDoc, CapacityBelowOneIsClampedSoLinesStillStore)
{
    // The capacity is raised to 1, the filter limit to 0. With no room for a filter, AddFilter
    // refuses even the first.
    CSernavisorDoc doc(0, -3);
    EXPECT_EQ(doc.GetCapacity(), 1);
    EXPECT_EQ(doc.GetFilterMax(), 0);
    doc.StoreLine("A");
    doc.StoreLine("B");
    EXPECT_EQ(test_support::shown(doc), Lines{"B"});
    EXPECT_EQ(doc.AddFilter("B"), -1);
}

TEST(SernavisorDoc, FiltersAndInverseDecideTheShownLines)
{
    CSernavisorDoc doc(100, 10);
    doc.StoreLine("xxABCyy");
    doc.StoreLine("abc");
    doc.StoreLine("ABC");
    doc.SetFiltering(true);
    // With no filter texts no line matches, so the plain filter shows nothing and its inverse
    // shows all. Matching is case-sensitive, which is why "abc" ends up on the inverse side.
    EXPECT_EQ(test_support::shown(doc), Lines{});              // no filter texts: nothing
    doc.SetInverse(true);
    EXPECT_EQ(test_support::shown(doc), (Lines{"xxABCyy", "abc", "ABC"})); // inverse: everything
    doc.SetInverse(false);
    doc.AddFilter("ABC");                        // earlier lines are re-examined at once
    EXPECT_EQ(test_support::shown(doc), (Lines{"xxABCyy", "ABC"}));
    doc.SetInverse(true);
    EXPECT_EQ(test_support::shown(doc), Lines{"abc"});
    doc.SetFiltering(false);
    EXPECT_EQ(doc.GetVisibleCount(), 3);
}

TEST(SernavisorDoc, FilterMatchNeverStartsOnATrailByte)
{
    CSernavisorDoc doc(10, 10);
    doc.AddFilter("\x41");
    doc.StoreLine("\x83\x41"); // ア: its trail byte is 'A'
    // The literal is split because a hex escape takes in every hex digit after it, the A included.
    // This line has a real A behind the two-byte character, so it alone matches.
    doc.StoreLine("\x83\x41" "A");
    EXPECT_EQ(doc.FindFilter("\x83\x41"), -1);
    doc.SetFiltering(true);
    EXPECT_EQ(test_support::shown(doc), Lines{"\x83\x41" "A"});
}

TEST(SernavisorDoc, FilterListChanges)
{
    CSernavisorDoc doc(10, 3);
    EXPECT_EQ(doc.AddFilter("a"), 0);
    EXPECT_EQ(doc.AddFilter("b"), 0);
    EXPECT_EQ(doc.AddFilter("c"), 0);
    EXPECT_EQ(doc.AddFilter("d"), -1);
    // Index 3 is one past the last filter. Deleting index 0 below moves "b" into its place.
    EXPECT_EQ(doc.DeleteFilter(3), -1);
    EXPECT_EQ(doc.DeleteFilter(0), 0);
    std::string t;
    EXPECT_EQ(doc.GetFilter(0, t), 0);
    EXPECT_EQ(t, "b");
    EXPECT_EQ(doc.GetFilterCount(), 2);
    EXPECT_EQ(doc.FindFilter("xcxb"), 0); // list order decides, not position in the line
}

TEST(SernavisorDoc, WidestLineStaysUntilClearAll)
{
    CSernavisorDoc doc(2, 10);
    doc.StoreLine("\tab");  // 4 + 2 columns
    doc.StoreLine("x");
    // Capacity is 2, so this pushes out the tabbed line, yet the width stays at its 6 columns
    // until the lines are cleared.
    doc.StoreLine("y");    // the wide line has left
    EXPECT_EQ(doc.GetMaxWidth(), 6);
    doc.ClearLines();
    EXPECT_EQ(doc.GetMaxWidth(), 0);
    EXPECT_EQ(doc.GetVisibleCount(), 0);
}

TEST(SernavisorDoc, SelectionAcrossThreeLinesCopiesThreePieces)
{
    CSernavisorDoc doc(10, 10);
    doc.StoreLine("first line");
    doc.StoreLine("middle");
    doc.StoreLine("last line");
    doc.SetWordMode(false);
    doc.SetAnchor(2, 4); // from the end backwards: the order of the points does not matter
    doc.SetEnd(0, 6);
    std::string text;
    const int length = doc.GetSelectedText(text);
    EXPECT_EQ(text, "line\r\nmiddle\r\nlast");
    // The line ends count too: 4 + 2 + 6 + 2 + 4.
    EXPECT_EQ(length, 18);
}

TEST(SernavisorDoc, SelectionExpandsTabsAndSnapsOffTrailBytes)
{
    CSernavisorDoc doc(10, 10);
    doc.StoreLine("a\tb");
    doc.StoreLine("\x82\xA0\x82\xA2");
    doc.SetAnchor(0, 0);
    doc.SetEnd(0, 99); // beyond the end: snapped to it
    std::string text;
    doc.GetSelectedText(text);
    // A tab becomes four spaces wherever it stands; filling up to a tab stop would give only three
    // after the "a".
    EXPECT_EQ(text, "a    b");
    doc.SetAnchor(1, 1); // second byte of あ: back to its first
    // Column 3 is the second byte of the next character and snaps back to 2, so only the first
    // character is selected.
    doc.SetEnd(1, 3);
    doc.GetSelectedText(text);
    EXPECT_EQ(text, "\x82\xA0");
}

TEST(SernavisorDoc, NoSelectionCopiesNothing)
{
    CSernavisorDoc doc(10, 10);
    doc.StoreLine("abc");
    doc.SetAnchor(0, 1);
    doc.SetEnd(0, 1);
    // Filled beforehand to show that a failed call empties the string instead of leaving it alone.
    std::string text = "x";
    EXPECT_FALSE(doc.HasSelection());
    EXPECT_EQ(doc.GetSelectedText(text), -1);
    EXPECT_EQ(text, "");
}

TEST(SernavisorDoc, DoubleClickSelectsAWordOrOneDelimiter)
{
    CSernavisorDoc doc(10, 10);
    doc.StoreLine("a,b");
    doc.StoreLine("12.345 m");
    const struct { int line, column; std::string word; } cases[] = {
        {0, 1, ","}, {0, 2, "b"}, {0, 0, "a"}, {1, 4, "345"}, {1, 0, "12"}, {1, 50, "m"},
    };
    for (const auto& c : cases) {
        doc.SetWordMode(true);
        // Anchor and end are the same point, which selects nothing in character mode but a whole
        // word here. The full stop divides "12.345", a delimiter is selected by itself, and column
        // 50 falls back to the last word.
        doc.SetAnchor(c.line, c.column);
        doc.SetEnd(c.line, c.column);
        std::string text;
        doc.GetSelectedText(text);
        EXPECT_EQ(text, c.word) << c.line << ":" << c.column;
    }
}

TEST(SernavisorDoc, SwitchingFilteringClearsTheSelectionInverseDoesNot)
{
    CSernavisorDoc doc(10, 10);
    doc.StoreLine("abc");
    doc.SetAnchor(0, 0);
    doc.SetEnd(0, 2);
    // Filtering is still off, so the inverse setting changes none of the shown lines.
    doc.SetInverse(true);
    EXPECT_TRUE(doc.HasSelection());
    doc.SetFiltering(true);
    EXPECT_FALSE(doc.HasSelection());
}

TEST(SernavisorDoc, SelectionStaysOnItsTextWhenTheOldestLineLeaves)
{
    CSernavisorDoc doc(3, 10);
    for (const char* l : {"one", "two", "three"}) doc.StoreLine(l);
    doc.SetAnchor(1, 0);
    doc.SetEnd(2, 2);
    doc.StoreLine("four"); // "one" leaves
    std::string text;
    doc.GetSelectedText(text);
    EXPECT_EQ(text, "two\r\nth");
}

TEST(SernavisorDoc, SaveWritesOnlyTheShownLinesEachWithCrLf)
{
    CSernavisorDoc doc(10, 10);
    doc.AddLine("ABC 1", CHARCODE_AUTO);
    doc.AddLine("", CHARCODE_AUTO);
    doc.AddLine("\xA4\xA2 ABC", CHARCODE_AUTO); // EUC-JP, stored in Shift_JIS
    doc.AddLine("xyz\t", CHARCODE_AUTO);
    // The empty line is saved as a bare line end, and the tab stays a tab, unlike in copied text.
    EXPECT_EQ(doc.SerializeShown(), "ABC 1\r\n\r\n\x82\xA0 ABC\r\nxyz\t\r\n");
    doc.AddFilter("ABC");
    doc.SetFiltering(true);
    EXPECT_EQ(doc.SerializeShown(), "ABC 1\r\n\x82\xA0 ABC\r\n");
    doc.AddFilter("nothing");
    // Index 0 is "ABC". Only "nothing" is left, which matches no line, so the output is empty.
    doc.DeleteFilter(0);
    EXPECT_EQ(doc.SerializeShown(), "");
}
