#pragma once
// What the known-point windows share: loading the entry file "T_Kititen.dat" into a
// window's table with its messages, the list of all known points, the pick list in
// column 1 of gs().PlotPickStations, and closing a child window of a menu.
#include "control/files/KnownPointData.h"

#include <string>
#include <vector>

class QListWidget;

namespace zv::ui {
class Form;
}

namespace zv::control::forms::bas_T_KititenKeisan {

// Fills `table` from "T_Kititen.dat". AbortFlag := 0; fewer than two points: the
// critical box "既知点データ" ("既知点数  n 点" ... "既知点は最低２点必要になります。" ...),
// the table emptied and AbortFlag := 1; a missing or damaged file or more than 100
// rows: the common error box (AbortFlag 1). True when AbortFlag is 0.
bool LoadKnownPointList(std::vector<control::KnownPointRow>& table);

// Adds the names of the table, in order, to `list` (the window's "全既知点").
// AbortFlag := 0.
void FillKnownPointList(QListWidget* list, const std::vector<control::KnownPointRow>& table);

// The lines a pick list shows before anything is picked and after a calculation.
std::vector<std::string> pickPrompt();
std::vector<std::string> finishedNote();

// Column 1 of gs().PlotPickStations rows 1 to 101 blanked; InputRow := 1.
void clearPicks();
// `name` (kept in 10 columns) into column 1 of row InputRow. Throws RuntimeError
// Subscript for a row past the table (301).
void storePick(const std::string& name);
// The picks of rows 1 to InputRow - 1, in order.
std::vector<std::string> picks();
// Clears `list` and shows the picks of rows max(1, InputRow - shown + 1) to InputRow.
void showRecentPicks(QListWidget* list, int shown);

// A report of the site made writable and deleted; errors are ignored.
void removeReportQuietly(const std::string& name);
// A report of the site made read-only (errors ignored) and opened in the viewer.
void showReport(const std::string& name);

// A child window unloaded and deleted (nothing for a null one).
void closeChild(ui::Form* window);

}  // namespace zv::control::forms::bas_T_KititenKeisan
