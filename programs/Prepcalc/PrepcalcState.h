#pragma once
// What the windows of the preparation program share while it runs: the chosen kind and
// menu mode, the slot the next picked point fills, the decimals of computed values, the
// name proposed for the next computed point, the report counters of every kind and the
// totals of the last calculation that its report prints. The frame owns one; every
// window and module of the program works on that one (tests make their own).
//
// The kinds, 1 to 23 in menu order, with their menu texts, windows and report files,
// are the table of kindInfo().
#include <array>
#include <cstdint>
#include <string>

namespace zv::prepcalc {

inline constexpr int KindCount = 23;
inline constexpr int NameWidth = 15;   // a point name of the point file, in CP932 bytes

// The three modes of the menu.
enum MenuModes : int16_t { ModeCompute = 1, ModeShowReport = 2, ModeClearReport = 3 };

struct PrepcalcState {
    int16_t CalcKind = 0;          // 1 to 23 once a kind is chosen
    int16_t MenuMode = ModeCompute;
    int16_t PickIndex = 1;         // input slot the next picked point fills
    int16_t CalcDecimals = 3;      // 3 or 6
    std::string NextPointName;     // the name proposed for the next point (none at first)
    // Per kind (element 0 unused): the page number the next page header of the kind's
    // report prints (1 = the report has no page yet), and the entries (list kinds: lines)
    // already on its current page.
    std::array<int16_t, KindCount + 1> ReportPage{};
    std::array<int16_t, KindCount + 1> ReportEntries{};
    // Angles (decimal degrees) and lengths (metres) of the last calculation, kept for its
    // report; elements 1 to 3.
    std::array<double, 4> ResultAngle{};
    std::array<double, 4> ResultDist{};

    PrepcalcState() { resetReportCounters(); }
    // Every kind back to page 1 without entries.
    void resetReportCounters()
    {
        ReportPage.fill(1);
        ReportEntries.fill(0);
    }
};

struct KindInfo {
    const char* menuText;
    const char* window;        // class of the kind's calculation window
    const char* reportFile;    // the report in the site folder; the clear mode looks for it
    const char* clearTitle;    // title of the clear-mode boxes
    bool hasReport;            // false: the window writes no report
};

// The kind `kind` (1 to 23); a kind outside them raises RuntimeError Subscript.
const KindInfo& kindInfo(int kind);
bool validKind(int kind);

}  // namespace zv::prepcalc
