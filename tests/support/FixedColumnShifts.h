#pragma once
// A fixed-column line with a field moved one column left or right, as an editor moves the
// rest of a line when a blank is deleted or added before it: the file reads exactly as
// before (the field stays within its columns) or is refused naming the line, never read
// as other values.
#include "text/RuntimeError.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::testing_support {

// The lines of a book, each ended by CR LF.
inline std::string joinedLines(const std::vector<std::string>& lines)
{
    std::string s;
    for (const auto& x : lines)
        s += x + "\r\n";
    return s;
}

// `line` with the blank before column `col` (from 1) deleted, the rest moved left, or a
// blank added before it, the rest moved right; empty when there is no blank to delete.
inline std::string shiftedAt(const std::string& line, int col, bool left)
{
    std::string s = line;
    if (left) {
        if (col < 2 || static_cast<size_t>(col - 2) >= s.size() || s[static_cast<size_t>(col - 2)] != ' ')
            return {};
        s.erase(static_cast<size_t>(col - 2), 1);
    } else {
        s.insert(std::min(s.size(), static_cast<size_t>(col - 1)), " ");
    }
    return s;
}

// Every shift of the fields starting at `columns` on line `damaged` (from 1) of `book`
// (lines joined with CR LF): read exactly as the book itself, or refused naming that
// line. `someRead`: the line has a field a shift leaves within its columns (a layout
// whose records end after a whole right-aligned field has none: every shift reaches over
// an edge or cuts the record).
inline void expectShiftsReadExactlyOrRefused(const std::vector<std::string>& book, size_t damaged,
                                             const std::vector<int>& columns,
                                             const std::function<std::string(const std::string&)>& read,
                                             bool someRead = true)
{
    const std::string canonical = read(joinedLines(book));
    int refused = 0, same = 0;
    for (const int col : columns)
        for (const bool left : {true, false}) {
            SCOPED_TRACE("column " + std::to_string(col) + (left ? ", one left" : ", one right"));
            std::vector<std::string> changed = book;
            changed[damaged - 1] = shiftedAt(book[damaged - 1], col, left);
            if (changed[damaged - 1].empty())
                continue;   // no blank before the field to delete
            try {
                EXPECT_EQ(read(joinedLines(changed)), canonical) << "read as other values: " << changed[damaged - 1];
                ++same;
            } catch (const text::RuntimeError& e) {
                EXPECT_NE(e.description().find(" " + std::to_string(damaged) + " 行目"), std::string::npos)
                    << e.description();
                ++refused;
            }
        }
    // The table holds both outcomes: the check refuses no sound shift, and catches the rest.
    EXPECT_GT(refused, 0);
    if (someRead) {
        EXPECT_GT(same, 0);
    }
}

}  // namespace zv::testing_support
