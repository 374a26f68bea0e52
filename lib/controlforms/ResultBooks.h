#pragma once
// What the results lists of the control-point programs share: the finished books marked
// read-only before anything is shown, and the listings of the adjustment input files,
// written afresh from their data file at every look and then shown read-only.
#include <functional>
#include <string>
#include <vector>

namespace zv::controlforms::ResultBooks {

// Marks each book of the site that exists read-only; one that cannot be marked is shown
// all the same.
void markReadOnly(const std::vector<std::string>& books);

// Writes the listing with `writer` (gs().AbortFlag 0 first; a RuntimeError it raises goes
// to the common error box), then marks it read-only and opens it in the viewer; nothing is
// opened when the writer failed (AbortFlag 1).
void showFreshListing(const std::string& listing, const std::function<void()>& writer);

// The listing of a data file: the box "「title」 は存在しませんでした。" when the data file
// is missing; otherwise the old listing is removed (read-only or not) and a fresh one
// written and shown.
void showDataListing(const std::string& dataFile, const std::string& listing, const std::function<void()>& writer,
                     const std::string& title);

// The S・T book "Seika_ST.txt" of the rigorous result tables by grade code: grades 1, 2, 5
// and 20 have none (a box says so), 3, 4 and 21 to 26 show it after the line-spacing
// note, any other code (0: no adjustment recorded) does nothing.
void showStBook(int gradeCode);

// "基準点成果数値データ.txt" after its printing note.
void showNumericData();

}  // namespace zv::controlforms::ResultBooks
