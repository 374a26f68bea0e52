/*
 * Keeps the route a user is picking in the program-wide PlotPickStations table, with InputRow
 * pointing at the row the next pick fills. Adding writes that row and then moves the pointer on;
 * removing moves it back and then blanks the row. Reading the finished route does not use the
 * pointer but stops at the first blank row, so the rows must be filled without gaps. The plot
 * functions open, raise or tidy the plot window that serves the same picking.
 */
#include "control/forms/RoutePicks.h"

#include "plot/bas_Kakuti.h"
#include "plot/frmGR_Kakuti.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"
#include "ui/MdiFrame.h"

#include <algorithm>

namespace zv::control::forms::RoutePicks {

namespace {

// Row 101 is where InputRow comes to rest once 100 stations are stored; add refuses to fill it.
constexpr int kLastRow = kMaxStations + 1;
constexpr int kShownRows = 13;

// Rows count from 1, and the index is not checked, so callers keep the row within the table.
std::string& entry(int row) { return site::gs().PlotPickStations[static_cast<size_t>(row)][1]; }
std::string fitted(const std::string& s) { return text::fun_Str_Format::Str_Format(s, 10, 0); }

}  // namespace

const std::vector<std::string>& helpLines() {
    static const std::vector<std::string> lines = {"", "", "", "右のリスト、又は", "", "  基準点網図から", "", "  観測点を選んで", "",
                                                   "              ください。"};
    return lines;
}

void clear() {
    for (int r = 1; r <= kLastRow; ++r) entry(r).clear();
    site::gs().InputRow = 1;
}

bool add(const std::string& name) {
    if (text::trimmed(name).empty()) return false;
    auto& g = site::gs();
    if (g.InputRow < 1 || g.InputRow >= kLastRow) {
        ui::MsgBox("計算点 Over Flow Max=100点", ui::Icon::Critical, ui::Buttons::OK, "エラー");
        return false;
    }
    entry(g.InputRow) = fitted(name);
    g.InputRow = static_cast<int16_t>(g.InputRow + 1);
    return true;
}

std::vector<std::string> recentLines(int last) {
    last = std::clamp<int>(last, 1, kLastRow);
    std::vector<std::string> lines;
    // At most 13 rows end at last: 20 gives rows 8 to 20, while 5 gives rows 1 to 5.
    for (int r = std::max(1, last - (kShownRows - 1)); r <= last; ++r) lines.push_back(fitted(entry(r)));
    return lines;
}

bool removeLast() {
    auto& g = site::gs();
    if (g.InputRow <= 1) return false;
    // InputRow 4 becomes 3 and row 3 is blanked. The upper limit brings a pointer far past the
    // end, such as 200, back to row 101.
    g.InputRow = static_cast<int16_t>(std::min<int>(g.InputRow, kLastRow + 1) - 1);
    entry(g.InputRow).clear();
    return true;
}

std::vector<std::string> stations() {
    std::vector<std::string> out;
    for (int r = 1; r <= kMaxStations && !text::trimmed(entry(r)).empty(); ++r) out.push_back(fitted(entry(r)));
    return out;
}

void erasePickLine() {
    if (site::gs().PlotOpen != 1) return;
    if (plot::frmGR_Kakuti* plot = plot::frmGR_Kakuti::current(); plot && plot->isLoaded())
        plot::bas_Kakuti::ErasePickLine(*plot);
}

void showPlot(ui::MdiFrame* frame, int left, int top) {
    try {
        // The mode is set before the branches, so it holds for a plot that is already open as well
        // as for a new one.
        site::gs().PlotMode = 14;
        plot::frmGR_Kakuti* plot = plot::frmGR_Kakuti::current();
        if (plot && plot->isLoaded()) {
            if (QWidget* c = plot->container()) c->raise();
            return;
        }
        // An existing window that is not loaded is shown again; a new one is made only when there
        // is none.
        if (!plot) {
            plot = new plot::frmGR_Kakuti(frame);
            plot->setDeleteOnUnload(true);
        }
        if (frame)
            frame->showChild(plot);
        else
            plot->showModeless();
        // The load state is asked again after showing, so only a plot that really loaded is moved.
        if (plot->isLoaded()) plot->Move(left, top);
    } catch (const text::RuntimeError&) {
        // The plot is a help for picking; the entry goes on without it.
    }
}

}  // namespace zv::control::forms::RoutePicks
