/*
 * Passes a point picked in the plot on to the calculation window that is open for it. PlotTool
 * chooses the kind of window and InputRow says which step or table row the pick fills; both are
 * shared state, and RoutePick moves InputRow on after a step. Step windows get the point in
 * numbered boxes and return to step 1 after their last point, while list and division windows
 * gather points in the shared pick tables. Controls are looked up by name at each use, so a lookup
 * that finds nothing is skipped.
 */
#include "bas_L_PrepcalcData.h"

#include "parcel/LineFiles.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

#include <algorithm>

namespace zv::replotting::bas_L_PrepcalcData {

namespace {

// Last row the list windows may fill; the division windows go one row further because their
// corners start at row 2.
constexpr int kListRows = 500;

// findChild gives null when the window has no line edit of that name, so callers test the result.
QLineEdit* box(QWidget* w, const char* name) { return w->findChild<QLineEdit*>(name); }

void setBox(QWidget* w, const char* name, const std::string& text)
{
    if (QLineEdit* b = box(w, name)) b->setText(ui::qs(text));
}

void clearBoxes(QWidget* w, std::initializer_list<const char*> names)
{
    for (const char* n : names) setBox(w, n, "");
}

// A missing box counts as empty. RoutePick may then choose it for the focus, and focus() does
// nothing.
bool boxEmpty(QWidget* w, const char* name)
{
    QLineEdit* b = box(w, name);
    return !b || b->text().isEmpty();
}

// The pick was made in the plot: the window taking the next typing becomes the active one.
void focus(QWidget* w, const char* name)
{
    // Looked up as a plain QWidget, so the target may be any kind of control.
    if (QWidget* c = w->findChild<QWidget*>(name)) ui::focusAndActivate(c);
}

void prompt(QWidget* w, const char* text)
{
    if (QLabel* l = w->findChild<QLabel*>("lblCment")) l->setText(ui::qs(text));
}

void clearList(QWidget* w, const char* name)
{
    if (QListWidget* l = w->findChild<QListWidget*>(name)) l->clear();
}

// The point fills txtNoN and txtNameN.
void fill(QWidget* w, int n, int32_t number, const std::string& name)
{
    const std::string k = std::to_string(n);
    setBox(w, ("txtNo" + k).c_str(), std::to_string(number));
    setBox(w, ("txtName" + k).c_str(), name);
}

// The name as the point file holds it: the plot keeps only the first 10 characters, and
// the rename and delete windows must show (and rename from) the whole name.
std::string storedName(int32_t number, const std::string& plotName)
{
    site::TrvFile file = site::TrvFile::openCurrent(false);
    const site::TrvRecord r = file.read(number);
    // An empty record has no name to show, so the name from the plot stands in.
    return r.empty() ? plotName : text::trimmed(r.Name);
}

void overflow(const char* text) { ui::MsgBox(text, ui::Icon::Critical, ui::Buttons::OK, "エラー"); }

// The line entry (100) and area data (125) windows: the point goes to the next row of
// the pick tables and the list shows the last `shown` rows.
void listPick(QWidget* w, const char* listName, int shown, const char* overflowText, int32_t number,
              const std::string& name)
{
    // InputRow is the next free row here. The pick is stored in it first, the list is rebuilt from
    // the tables, and the row then moves on.
    auto& g = site::gs();
    if (g.InputRow < 1) g.InputRow = 1;
    // Reached when picking goes on after the table is full: the pick is dropped and InputRow stays
    // at 501.
    if (g.InputRow > kListRows) {
        overflow(overflowText);
        return;
    }
    const auto row = static_cast<size_t>(g.InputRow);
    g.AreaPickList[row] = text::fun_Str_Format::Str_Format(std::to_string(number), 5, 1);
    g.AreaPickNames[row] = parcel::lineNameField(name);
    if (QListWidget* list = w->findChild<QListWidget*>(listName)) {
        list->clear();
        // With 10 rows shown and InputRow at 12, rows 3 to 12 are listed; with InputRow at 4, the
        // max starts the list at row 1.
        for (int r = std::max(1, g.InputRow - shown + 1); r <= g.InputRow; ++r)
            list->addItem(ui::qs(g.AreaPickList[static_cast<size_t>(r)] + "|" + g.AreaPickNames[static_cast<size_t>(r)]));
    }
    g.InputRow = static_cast<int16_t>(g.InputRow + 1);
    // The 500th pick is stored and the message comes at once, before another pick is tried.
    if (g.InputRow > kListRows) overflow(overflowText);
}

}  // namespace

bool routesTo(int16_t plotTool)
{
    switch (plotTool) {
    case 100: case 113: case 114: case 116: case 117: case 118:
    case 120: case 121: case 122: case 123: case 124: case 125: case 126:
        return true;
    default:
        return false;
    }
}

void RoutePick(QWidget* w, int32_t number, const std::string& name, const std::function<void()>& erasePickLine)
{
    auto& g = site::gs();
    if (!w) return;
    auto erase = [&erasePickLine] {
        if (erasePickLine) erasePickLine();
    };
    // Taken before the switch, so that a case which changes InputRow still tests the step at which
    // the pick arrived.
    const int16_t row = g.InputRow;
    switch (g.PlotTool) {
    case 100:
        listPick(w, "List2", 10, "結線点数 Over Flow Max=500点", number, name);
        break;
    case 125:
        listPick(w, "List1", 8, "点数 Over Flow Max=500点", number, name);
        break;
    case 120: case 121: case 122: case 123:
        // The polygon's corners P1 .. Pn stand in rows 2 .. n + 1; the table ends at row 501.
        if (row < 1 || row >= kListRows + 1) {
            overflow("点数 Over Flow Max=500点");
            return;
        }
        g.AreaPickList[static_cast<size_t>(row) + 1] = text::fun_Str_Format::Str_Format(std::to_string(number), 5, 0);
        g.InputRow = static_cast<int16_t>(row + 1);
        break;
    case 113:
        // A first pick starts a new calculation: the later points, the typed sizes and the results
        // of the previous one are emptied.
        if (row == 1) {
            fill(w, 1, number, name);
            clearBoxes(w, {"txtNo2", "txtName2", "txtNo3", "txtName3", "txtW1", "txtW2", "txtL", "txtPX1", "txtPY1",
                           "txtPX2", "txtPY2"});
            focus(w, "txtW1");
            g.InputRow = 2;
        } else if (row == 2) {
            fill(w, 2, number, name);
            // Sizes may be typed between picks, so the cursor goes to the first one still missing
            // and does not return to a filled box.
            focus(w, boxEmpty(w, "txtW1") ? "txtW1" : "txtL");
            g.InputRow = 3;
        } else if (row == 3) {
            fill(w, 3, number, name);
            focus(w, boxEmpty(w, "txtW1") ? "txtW1" : boxEmpty(w, "txtL") ? "txtL" : "txtW2");
            erase();
            // Back to step 1: the next pick starts over and clears the boxes.
            g.InputRow = 1;
        }
        break;
    case 114:
        if (row == 1) {
            fill(w, 1, number, name);
            clearBoxes(w, {"txtNo2", "txtName2", "txtNo3", "txtName3", "txtR", "txtW", "txtPNo", "txtPName"});
            // The listed points belong to the previous curve and go with its boxes.
            clearList(w, "List1");
            g.InputRow = 2;
        } else if (row == 2) {
            fill(w, 2, number, name);
            g.InputRow = 3;
        } else if (row == 3) {
            fill(w, 3, number, name);
            focus(w, "txtR");
            erase();
            g.InputRow = 1;
        }
        break;
    case 117:
        // In this and the next windows lblCment tells the user what to do next, so its text must
        // keep pace with InputRow.
        if (row == 1) {
            fill(w, 1, number, name);
            clearBoxes(w, {"txtName2", "txtName3"});
            prompt(w, "直線の（Ｐ２）を展開図から選んで下さい。");
            g.InputRow = 2;
        } else if (row == 2) {
            fill(w, 2, number, name);
            prompt(w, "円の中心（Ｐ３）を展開図から選んで下さい。");
            erase();
            g.InputRow = 3;
        } else if (row == 3) {
            fill(w, 3, number, name);
            g.InputRow = 1;
            prompt(w, "円の半径（Ｒ）を入力して下さい。");
            focus(w, "txtR");
            erase();
        }
        break;
    case 118:
        // Two centres are enough here, so the second pick already ends the round and asks for the
        // first radius.
        if (row == 1) {
            fill(w, 1, number, name);
            clearBoxes(w, {"txtName2"});
            prompt(w, "円２の中心（Ｐ２）を展開図から選んで下さい。");
            erase();
            g.InputRow = 2;
        } else if (row == 2) {
            fill(w, 2, number, name);
            prompt(w, "円１の半径（Ｒ１）を入力して下さい。");
            focus(w, "txtR1");
            erase();
            g.InputRow = 1;
        }
        break;
    case 124:
        if (row == 1) {
            fill(w, 1, number, name);
            clearBoxes(w, {"txtName2", "txtName3"});
            prompt(w, "（Ｐ２）を展開図から選んで下さい。");
            g.InputRow = 2;
        } else if (row == 2) {
            fill(w, 2, number, name);
            prompt(w, "（Ｐ３）を展開図から選んで下さい。");
            g.InputRow = 3;
        } else if (row == 3) {
            fill(w, 3, number, name);
            g.InputRow = 1;
            prompt(w, "分割面積（１）を入力して下さい。");
            focus(w, "txtArea1");
            erase();
        }
        break;
    case 116:
        // InputRow plays no part for one-point windows: a new pick replaces the one shown. The
        // pick line stays until the window's own ClearPick takes it away.
        fill(w, 1, number, storedName(number, name));
        break;
    case 126:
        fill(w, 1, number, storedName(number, name));
        erase();
        // The name box gets the focus so that the new name can be typed straight after the pick.
        focus(w, "txtName1");
        break;
    default:
        break;
    }
}

}  // namespace zv::replotting::bas_L_PrepcalcData
