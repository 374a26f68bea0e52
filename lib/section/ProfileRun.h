#pragma once
// What the two longitudinal computations share: the outcome they hand to their dialog,
// the distribution of a closure over the setups, the tolerance test of forward against
// return, and the writers they keep open for one call.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "text/RuntimeError.h"

namespace zv::text {
class TextWriter;
}

namespace zv::section {

// A critical box the calling window shows (a data stop of the computation).
struct ProfileNotice {
    std::string title, text;
};

struct ProfileOutcome {
    std::vector<std::string> list;             // lines of the result list
    int16_t abort = 0;                         // 1: the dialog stops (no ruled table)
    std::optional<ProfileNotice> notice;       // shown after the list is filled
    std::optional<RuntimeError> error;         // shown with the common error box
};

// The yes/no question before the results are written: true to go on.
using ProfileConfirm = std::function<bool(const std::string& title, const std::string& text)>;

// The closure of a run in whole millimetres, cut towards zero (a hair of rounding noise
// lifted first).
int closureMillimetres(double closure);
// The corrections of `setups` setups, in millimetres, that add up to minus the closure:
// equal shares by cumulative rounding (+5 mm over 3 setups gives -2, -1, -2).
std::vector<int> setupCorrections(int closureMm, int setups);
// The forward/return difference and its mark for the result list: "×" when the difference
// in whole millimetres (halves to even) exceeds the tolerance, else "○"; eight blanks and
// two when the return height is absent.
std::string differenceText(double forward, double back, int tolerance);

// The files one computation writes, each rewritten whole, kept for the whole call.
class ProfileWriters {
public:
    ProfileWriters(const std::filesystem::path& siteFolder, const std::vector<std::string>& names);
    ~ProfileWriters();
    text::TextWriter& operator[](size_t i);
    // Closes every file, keeping what was written; the first failure is raised after all
    // were tried.
    void close();

private:
    std::vector<std::unique_ptr<text::TextWriter>> files_;
};

}  // namespace zv::section
