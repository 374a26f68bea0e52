#pragma once
// The paged files the storage programs write beside their curve: the calculation book,
// one block of section rows per level, and the summary, one row per level. Each program
// gives its own lines; the paging is the same in both.
#include "hydraulics/LevelSweep.h"
#include "site/PageHeader.h"

#include <string>
#include <vector>

namespace zv::hydraulics::level_sweep {

// The book: a level's block opens with the level's line and the column heads and ends
// with its totals. Two blocks share a page when the site has at most ten sections; the
// first block of a page opens after three blank lines and carries the page number
// `pageGap` blanks after the level's line. A block of more than `blockRows` rows goes on
// on a fresh page under its line and heads again (and the next page number).
class LevelBook {
public:
    LevelBook(int blockRows, int pageGap, site::PageCounter counter, std::vector<std::string> columnHeads);

    // Opens the block of a level under its line `head`.
    void level(std::string head);
    void row(const std::string& line);
    // Closes the block with `totals`; `sections` is the count of stations.
    void total(int sections, const std::vector<std::string>& totals);
    const PendingFile& file() const { return out_; }

private:
    void heading();

    int blockRows_;
    int pageGap_;
    site::PageCounter counter_;
    std::vector<std::string> columnHeads_;
    PendingFile out_;
    std::string head_;
    int blocks_ = 1;
    int rows_ = 0;
};

// The summary: each page opens with the page number line, a blank line and `heads`; a
// page holds `pageRows` rows.
class LevelSummary {
public:
    LevelSummary(int pageRows, site::PageCounter counter, std::vector<std::string> heads);

    void header();
    void row(const std::string& line);
    // A line outside the rows (the notes under them).
    void line(const std::string& text) { out_.line(text); }
    const PendingFile& file() const { return out_; }

private:
    int pageRows_;
    site::PageCounter counter_;
    std::vector<std::string> heads_;
    PendingFile out_;
    int rows_ = 0;
};

// The box that refuses a run with fewer than two levels holding storage: `amount` names
// what is stored (it opens both texts).
Box TooFewLevels(const char* title, const std::string& amount, size_t stored);

}  // namespace zv::hydraulics::level_sweep
