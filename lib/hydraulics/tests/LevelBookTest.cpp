// The paging of the storage programs' books and summaries: blocks per page by the count
// of sections, long blocks going on under their heads, the page counter's two rules, and
// the refusal of a run with too few levels holding storage.
#include "hydraulics/LevelBook.h"
#include "site/Globals.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::hydraulics {
namespace {

using level_sweep::LevelBook;
using level_sweep::LevelSummary;
using site::PageCounter;
using Lines = std::vector<std::string>;

class LevelBookTest : public ::testing::Test {
protected:
    // The page number lives in the global site state, not in the book, so each test starts from a
    // reset state and sets page 1 itself. Without this the page lines would depend on the test run
    // before.
    void SetUp() override
    {
        site::resetState();
        site::gs().PageNo = 1;
    }
    void TearDown() override { site::resetState(); }
};

// Levels of one row each, closed with a one-line total.
Lines bookOf(LevelBook& book, int sections, const Lines& heads)
{
    // The order matters: level() opens the block, row() fills it, and total() closes it with the
    // section count that decides whether a second block may share the page.
    for (const std::string& h : heads) {
        book.level(h);
        book.row("r " + h);
        book.total(sections, {"t " + h});
    }
    return book.file().lines();
}

TEST_F(LevelBookTest, TwoLevelsSharePageOnlyWhenTheSiteHasAtMostTenSections)
{
    LevelBook few(28, 2, PageCounter::WrapsAfter9999, {"cols"});
    // With 10 sections A and B share page 1 and a form feed closes it. C stands alone on page 2
    // with no feed after it, as a second block could still follow.
    EXPECT_EQ(bookOf(few, 10, {"A", "B", "C"}),
              (Lines{"", "", "", "", "A  Page   1", "cols", "r A", "t A", "", "B", "cols", "r B", "t B", "\f", "", "",
                     "", "C  Page   2", "cols", "r C", "t C"}));

    // The first book moved the shared counter on, so it is set back for the second book to start
    // at page 1 too.
    site::gs().PageNo = 1;
    LevelBook many(28, 2, PageCounter::WrapsAfter9999, {"cols"});
    // With 11 sections one block fills its page, so a form feed follows B as well, although no
    // further level comes.
    EXPECT_EQ(bookOf(many, 11, {"A", "B"}), (Lines{"", "", "", "", "A  Page   1", "cols", "r A", "t A", "\f", "", "",
                                                   "", "B  Page   2", "cols", "r B", "t B", "\f"}));
}

TEST_F(LevelBookTest, LongBlockGoesOnUnderItsHeadsOnTheNextPage)
{
    LevelBook book(2, 1, PageCounter::WrapsAfter9999, {"", "cols"});
    book.level("A");
    for (const char* r : {"1", "2", "3"})
        book.row(r);
    // The third row does not fit the 2 rows of a page, so row() itself breaks the page and repeats
    // the heads. On the new page the form feed takes the place of the first of the four blank
    // lines.
    EXPECT_EQ(book.file().lines(),
              (Lines{"", "", "", "", "A Page   1", "", "cols", "1", "2", "\f", "", "", "", "A Page   2", "", "cols", "3"}));
}

TEST_F(LevelBookTest, PageCounterWrapsOrGoesOnPast9999)
{
    const struct {
        PageCounter counter;
        const char* second;
    } cases[] = {{PageCounter::WrapsAfter9999, "A Page   0"}, {PageCounter::NeverWraps, "A Page10000"}};
    for (const auto& c : cases) {
        site::gs().PageNo = 9999;
        LevelBook book(1, 1, c.counter, {});
        book.level("A");
        book.row("1");
        book.row("2");
        const Lines& l = book.file().lines();
        // Two pages of one row: 4 blanks, page line, row, then form feed, 3 blanks, page line,
        // row. That makes 12 lines, with the page lines at indexes 4 and 10.
        ASSERT_EQ(l.size(), 12u);
        EXPECT_EQ(l[4], "A Page9999");
        EXPECT_EQ(l[10], c.second);
    }
}

TEST_F(LevelBookTest, SummaryPageHoldsItsRowsUnderThePageLineAndHeads)
{
    LevelSummary summary(2, PageCounter::WrapsAfter9999, {"title", "cols"});
    // Page 1 needs this call; page 2 gets its heads from row().
    summary.header();
    for (const char* r : {"1", "2", "3"})
        summary.row(r);
    summary.line("note");
    const std::string page = std::string(100, ' ') + "Page";
    EXPECT_EQ(summary.file().lines(), (Lines{"", page + "   1", "", "title", "cols", "1", "2", "\f", page + "   2", "",
                                             "title", "cols", "3", "note"}));
}

TEST(LevelRefusal, NamesWhatIsStoredAndWhetherNoneOrOneLevelHoldsIt)
{
    EXPECT_EQ(level_sweep::TooFewLevels("T", "貯水容量", 0).text, "貯水容量のある水位がありません。\n\n計算水位を変更してください。");
    const auto one = level_sweep::TooFewLevels("T", "貯砂量", 1);
    EXPECT_EQ(one.title, "T");
    EXPECT_EQ(one.text, "貯砂量のある水位が１つだけです。\n\n計算水位を２つ以上にしてください。");
}

}  // namespace
}  // namespace zv::hydraulics
