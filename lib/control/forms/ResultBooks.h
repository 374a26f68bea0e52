#pragma once
// What the results lists of the control-point programs share: the finished books marked
// read-only before anything is shown, and the listings of the adjustment input files,
// written afresh from their data file at every look and then shown read-only.
#include <functional>
#include <string>
#include <vector>

namespace zv::control::forms::ResultBooks {

// Sets or clears the read-only mark of the site file `name` where it exists; a fault of
// the marking is ignored (the book is shown all the same).
void setReadOnly(const std::string& name, bool readOnly);
// Marks each book of the site that exists read-only.
void markReadOnly(const std::vector<std::string>& books);

// Whether a listing whose writer failed is marked read-only all the same, or keeps the
// mark it had before the click (a stopped run leaves the listing before as it was, its
// read-only mark too).
enum class FailedListing { StaysWritable, MarkedReadOnly, KeptAsItWas };

// Makes `listing` writable and writes it with `writer` (gs().AbortFlag 0 first; a
// RuntimeError it raises goes to the common error box and sets AbortFlag 1), then marks
// it read-only and opens it in the viewer. Nothing is opened when the writer failed.
// Returns whether it opened.
bool showFreshListing(const std::string& listing, const std::function<void()>& writer,
                      FailedListing failed = FailedListing::StaysWritable);

// The listing of a data file: the box "「title」 は存在しませんでした。" when the data file
// is missing; otherwise a fresh one replaces the old listing (read-only or not) and is
// shown. A writer that stops on damaged data leaves the old listing's bytes.
void showDataListing(const std::string& dataFile, const std::string& listing, const std::function<void()>& writer,
                     const std::string& title, FailedListing failed = FailedListing::StaysWritable);

// The S・T book "Seika_ST.txt" of the rigorous result tables by grade code: grades 1, 2, 5
// and 20 have none (a box says so), 3, 4 and 21 to 26 show it after the line-spacing
// note, any other code (0: no adjustment recorded) does nothing.
void showStBook(int gradeCode);

// "基準点成果数値データ.txt" after its printing note.
void showNumericData();

}  // namespace zv::control::forms::ResultBooks
