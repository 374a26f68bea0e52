/*
 * Gives the known-point windows their common loading, picking and report handling. A window loads
 * the point table, fills its list from it and then collects picks in the program-wide
 * PlotPickStations, where InputRow marks the current row. Storing a pick does not advance
 * InputRow; the caller does that, and only then does the pick count in the list of finished picks.
 * Reports are locked before they are opened.
 */
#include "control/forms/bas_T_KititenKeisan.h"

#include "control/files/KnownPointFiles.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Form.h"

#include <QListWidget>

#include <algorithm>

namespace zv::control::forms::bas_T_KititenKeisan {

namespace {
constexpr int kClearedPickRows = 101;
}  // namespace

bool LoadKnownPointList(std::vector<control::KnownPointRow>& table) {
    auto& g = site::gs();
    g.AbortFlag = 0;
    table.clear();
    try {
        table = control::loadKnownPointList(g.GenbaFolder);
    } catch (const text::RuntimeError& e) {
        table.clear();
        site::bas_GenbaKanri::ShowError(e);
        return false;
    }
    // A table with one point is refused and emptied, so a caller never goes on with too few
    // points; two are enough.
    if (table.size() < 2) {
        ui::MsgBox("既知点数  " + std::to_string(table.size()) +
                       " 点\n\n既知点は最低２点必要になります。\n\n「既知点データ作成」 により既知点を追加してください。",
                   ui::Icon::Critical, ui::Buttons::OK, "既知点データ");
        table.clear();
        g.AbortFlag = 1;
        return false;
    }
    return true;
}

void FillKnownPointList(QListWidget* list, const std::vector<control::KnownPointRow>& table) {
    site::gs().AbortFlag = 0;
    // Names are appended without clearing the list, so a second call on the same list would show
    // them twice.
    for (const auto& row : table)
        list->addItem(ui::qs(text::fun_Str_Format::Str_Format(text::trimmed(row.name), 10, 0)));
}

std::vector<std::string> pickPrompt() {
    return {"", "", "", "右のリストから", "", "  既知点を選んで", "", "              ください。"};
}

std::vector<std::string> finishedNote() {
    return {"", "", "", "計算が", "", "     正常終了", "", "             しました。"};
}

void clearPicks() {
    auto& g = site::gs();
    for (int row = 1; row <= kClearedPickRows; ++row) g.PlotPickStations[row][1].clear();
    g.InputRow = 1;
}

void storePick(const std::string& name) {
    auto& g = site::gs();
    // The row is checked before the write because the index operator would not do it. Row 0 passes
    // the check, but picks starts at row 1.
    if (g.InputRow < 0 || static_cast<size_t>(g.InputRow) >= g.PlotPickStations.size())
        throw text::RuntimeError::of(text::err::Subscript);
    g.PlotPickStations[g.InputRow][1] = text::fun_Str_Format::Str_Format(text::trimmed(name), 10, 0);
}

std::vector<std::string> picks() {
    const auto& g = site::gs();
    std::vector<std::string> out;
    // The current row is left out: with InputRow 3 the picks are rows 1 and 2, even if row 3 has
    // just been stored.
    for (int row = 1; row < g.InputRow && static_cast<size_t>(row) < g.PlotPickStations.size(); ++row)
        out.push_back(g.PlotPickStations[row][1]);
    return out;
}

void showRecentPicks(QListWidget* list, int shown) {
    const auto& g = site::gs();
    list->clear();
    // Unlike picks, this includes the current row, so a name just stored is visible. With 13 shown
    // and InputRow 20 the rows are 8 to 20.
    for (int row = std::max(1, g.InputRow - shown + 1); row <= g.InputRow; ++row)
        list->addItem(ui::qs(g.PlotPickStations[row][1]));
}

void removeReportQuietly(const std::string& name) { site::bas_GenbaKanri::RemoveSiteFile(name); }

void showReport(const std::string& name) {
    try {
        // A fault while finding or marking the file is swallowed, so the viewer is still called
        // afterwards.
        if (auto file = text::findFile(site::gs().GenbaFolder, name)) text::setReadOnly(*file, true);
    } catch (const text::RuntimeError&) {
    }
    site::bas_GenbaKanri::OpenInViewer(name);
}

void closeChild(ui::Form* window) {
    if (!window) return;
    // The window is unloaded while it still exists and then deleted; the caller's pointer must not
    // be used afterwards.
    window->unload();
    delete window;
}

}  // namespace zv::control::forms::bas_T_KititenKeisan
