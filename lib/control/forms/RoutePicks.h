#pragma once
// The route being picked in a route data window of the control-point programs: the
// stations are slot 1 of the program-wide PlotPickStations, entries 1 to 100 (entry 101
// stays blank), InputRow the entry the next pick fills. The station lists of the window
// and the control-point plot (PlotMode 14) fill the same entries.
#include <string>
#include <vector>

namespace zv::ui {
class MdiFrame;
}

namespace zv::control::forms::RoutePicks {

inline constexpr int kMaxStations = 100;

// The lines "入力データ" shows while the route is empty.
const std::vector<std::string>& helpLines();
// Entries 1 to 101 blank, InputRow 1.
void clear();
// A name blank after trimming is ignored (false). With 100 stations picked the critical
// box "計算点 Over Flow Max=100点" titled "エラー" is shown and nothing is stored (false);
// otherwise the name, fitted to 10 columns, fills entry InputRow, which rises by one.
bool add(const std::string& name);
// The entries from last − 12 (at least 1) to `last`, fitted to 10 columns: the tail
// "入力データ" shows.
std::vector<std::string> recentLines(int last);
// The last station blanked (InputRow falls by one); false when the route is empty.
bool removeLast();
// The stations of entries 1, 2, ... up to the first blank one (at most 100).
std::vector<std::string> stations();
// Takes the pick line off the plot when it was opened for this window (PlotOpen 1).
void erasePickLine();
// Shows the control-point plot (PlotMode 14) at `left`, `top`, or raises it when open;
// a plot that cannot be read leaves the entry going on without it.
void showPlot(ui::MdiFrame* frame, int left, int top);

}  // namespace zv::control::forms::RoutePicks
