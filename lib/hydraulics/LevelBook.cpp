/*
 * Lays out the printed text of a water level calculation, as blocks of rows with totals and as a
 * paged summary. For a block, level() sets the head and prints the heading, row() adds lines and
 * total() closes it. Both classes print and advance the page number held in site::gs(), so the
 * order of calls decides the numbering.
 */
#include "hydraulics/LevelBook.h"

#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"

#include <utility>

namespace zv::hydraulics::level_sweep {

LevelBook::LevelBook(int blockRows, int pageGap, site::PageCounter counter, std::vector<std::string> columnHeads)
    : blockRows_(blockRows), pageGap_(pageGap), counter_(counter), columnHeads_(std::move(columnHeads))
{
    out_.line();
}

void LevelBook::level(std::string head)
{
    head_ = std::move(head);
    heading();
}

void LevelBook::heading()
{
    if (blocks_ == 1) {
        out_.line();
        out_.line();
        // The first 100 characters give way to the head and gap; a shorter line would make substr
        // throw.
        out_.line();
        // The page number as the summary's page line ends: 4 columns, a fifth digit when
        // the counter goes on past 9999.
        const std::string number = site::pageNumberLine(site::gs().PageNo, counter_).substr(100);
        out_.line(head_ + text::Space(pageGap_) + number);
        site::advancePage(counter_);
    } else {
        out_.line();
        out_.line(head_);
    }
    for (const std::string& l : columnHeads_)
        out_.line(l);
    rows_ = 0;
}

void LevelBook::row(const std::string& line)
{
    // Checked before printing, so a block that is exactly full starts no empty page.
    if (rows_ >= blockRows_) {
        out_.line("\f");
        heading();
    }
    out_.line(line);
    ++rows_;
}

void LevelBook::total(int sections, const std::vector<std::string>& totals)
{
    for (const std::string& l : totals)
        out_.line(l);
    ++blocks_;
    // Two blocks of up to 10 sections share a page: blocks_ goes 1, 2, 3 and returns to 1.
    if (sections > 10 || blocks_ > 2) {
        out_.line("\f");
        blocks_ = 1;
    }
}

LevelSummary::LevelSummary(int pageRows, site::PageCounter counter, std::vector<std::string> heads)
    : pageRows_(pageRows), counter_(counter), heads_(std::move(heads))
{
    out_.line();
}

void LevelSummary::header()
{
    out_.line(site::pageNumberLine(site::gs().PageNo, counter_));
    out_.line();
    site::advancePage(counter_);
    for (const std::string& l : heads_)
        out_.line(l);
    rows_ = 0;
}

void LevelSummary::row(const std::string& line)
{
    if (rows_ >= pageRows_) {
        out_.line("\f");
        header();
    }
    out_.line(line);
    ++rows_;
}

Box TooFewLevels(const char* title, const std::string& amount, size_t stored)
{
    // Any nonzero count gets the "just one level" text, so callers pass 0 or 1.
    return {title, stored == 0 ? amount + "のある水位がありません。\n\n計算水位を変更してください。"
                               : amount + "のある水位が１つだけです。\n\n計算水位を２つ以上にしてください。"};
}

}  // namespace zv::hydraulics::level_sweep
