#pragma once
// What the two longitudinal computations share: the outcome they hand to their dialog,
// the distribution of a closure over the setups, the tolerance test of forward against
// return, and the writers they keep open for one call.
//
// Method: a closure cut to whole millimetres (toward zero, a billionth of a millimetre
// added first), spread over the setups as whole-millimetre corrections whose running total
// follows the equal share rounded half up, so that they add up to the closure; forward and
// return judged on their difference in whole millimetres against the tolerance.
//
// Accuracy: the corrections are whole millimetres, each within a millimetre of the equal
// share; the heights they correct carry their own readings' accuracy.
#include "text/Files.h"
#include "text/RuntimeError.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zv::text {
class TextWriter;
}

namespace zv::route {

// A critical box the calling window shows (a data stop of the computation).
struct ProfileNotice {
    std::string title, text;
};

struct ProfileOutcome {
    std::vector<std::string> list;             // lines of the result list
    int16_t abort = 0;                         // 1: the dialog stops (no ruled table)
    std::optional<ProfileNotice> notice;       // shown after the list is filled
    std::optional<text::RuntimeError> error;         // shown with the common error box
};

// The yes/no question before the results are written: true to go on.
using ProfileConfirm = std::function<bool(const std::string& title, const std::string& text)>;

// The closure of a run in whole millimetres, cut towards zero (a hair of rounding noise
// lifted first); one beyond the integers (or not finite) raises Overflow, never converts.
int closureMillimetres(double closure);
// The corrections of `setups` setups, in millimetres, that add up to minus the closure:
// equal shares by cumulative rounding (+5 mm over 3 setups gives -2, -1, -2).
std::vector<int> setupCorrections(int closureMm, int setups);
// The forward/return difference and its mark for the result list: "×" when the difference
// in whole millimetres (halves to even) exceeds the tolerance or the millimetre count,
// else "○"; eight blanks and two when the return height is absent.
std::string differenceText(double forward, double back, int tolerance);

// A number right-aligned in `width` columns ("%*d").
std::string rightNumber(int n, int width);
// The value when present (magnitude 0.0001 or more), else nothing: a blank field.
std::optional<double> presentValue(double v);
// A height field of the results tables: 3 decimals in 11 columns, blanks when absent.
std::string heightColumn(std::optional<double> v);
// The page-number line of a book with a page counter of its own (100 blanks, "Page" and
// the number in 4 columns); the counter goes on by one, from 9999 back to 0.
std::string nextPageLine(int& page);

// The head of a results table page, the same in both computations but for the title line:
// the page-number line, the title, the route and the column titles.
void resultsTableHead(text::TextWriter& file, int& page, const std::string& title, const std::string& route);

// Thrown by a computation that stopped on a data fault after filling in its outcome.
struct ProfileStop {};

// The files one computation writes, each rewritten whole, kept for the whole call.
class ProfileWriters {
public:
    ProfileWriters(const std::filesystem::path& siteFolder, const std::vector<std::string>& names);
    ~ProfileWriters();
    text::TextWriter& operator[](size_t i);
    // Replaces the files with what was written, together with `companions` (outputs of
    // the same run made outside these writers), all together or none (a full disk keeps
    // every old file).
    void close(std::vector<text::FileBytes> companions = {});
    // Drops every file's new text: each file stays as it was before the computation.
    void discard();

private:
    std::vector<std::filesystem::path> paths_;
    std::vector<std::unique_ptr<text::TextWriter>> files_;
};

// Makes a computation C(args..., outcome), runs it and closes its files. A run that ends
// with the abort flag up (a data stop, a declined question) or on a run-time fault
// discards its files instead, so that every earlier output stays byte for byte; a stop
// that leaves the flag down (the dialog goes on with what was computed) keeps them. A
// run-time fault (or a failure to close) lands in the outcome with the abort flag up.
template <class C, class... Args>
ProfileOutcome runProfile(Args&&... args)
{
    ProfileOutcome out;
    std::optional<C> c;
    try {
        c.emplace(std::forward<Args>(args)..., out);
        c->run();
    } catch (const ProfileStop&) {
    } catch (const text::RuntimeError& e) {
        out.error = e;
        out.abort = 1;
    }
    try {
        if (c && (out.abort || out.error))
            c->discard();
        else if (c)
            c->close();
    } catch (const text::RuntimeError& e) {
        if (!out.error)
            out.error = e;
        out.abort = 1;
    }
    return out;
}

}  // namespace zv::route
