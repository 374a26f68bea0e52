/*
 * Collects clicked points into a polygon and shows its area once the start point is clicked again.
 * PickIndex in the shared state carries the progress from click to click, while the numbers picked
 * are kept in AreaPickNo. Coordinates are not stored; they are read from the point file when the
 * polygon closes.
 */
#include "QuickArea.h"

#include "calc/PlanePoint.h"
#include "calc/sub_Marume.h"
#include "calc/sub_Z_Area.h"
#include "CalcFields.h"
#include "PrepcalcState.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/LegacyText.h"
#include "ui/DialogService.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace zv::prepcalc {

namespace {

void notRegistered() { ui::MsgBox("登録されていません。", ui::Icon::Critical, ui::Buttons::OK, "エラー"); }

std::string padRight(const std::string& s, std::size_t width)
{
    // Longer text is left uncut.
    return s.size() >= width ? s : s + std::string(width - s.size(), ' ');
}

}  // namespace

void QuickArea::pick(CalcFields& area, PrepcalcState& state, int32_t number)
{
    auto& g = site::gs();
    try {
        site::TrvFile file = site::TrvFile::openCurrent(false);
        g.TrvRecord.No = number;
        if (state.PickIndex == 1) {
            area.clearList("List1");
            for (const char* name : {"txtNo1", "txtName1", "txtArea"})
                area.clear(name);
            g.TrvRecord = file.read(number);
            if (g.TrvRecord.empty()) {
                notRegistered();
            } else {
                // PickIndex moves on only for a stored point; after a refusal it is still 1, and
                // the next click starts afresh.
                state.PickIndex = 2;
                area.setText("txtNo1", std::to_string(number));
                area.setText("txtName1", g.TrvRecord.Name);
            }
            AreaStartNo = number;
            AreaPickNo[2] = number;
            return;
        }
        // Pick 500 arrives with PickIndex 500 and goes into element 501, the last of the 502; one
        // more would run past the array.
        if (state.PickIndex > MaxPicks) {
            ui::MsgBox(" DATA OVER FLOW  Max=500点", ui::Icon::Critical, ui::Buttons::OK, "エラー");
            return;
        }
        g.TrvRecord = file.read(number);
        if (g.TrvRecord.empty()) {
            notRegistered();
            return;
        }
        const int index = state.PickIndex + 1;
        AreaPickNo[static_cast<std::size_t>(index)] = number;
        state.PickIndex = static_cast<int16_t>(index);

        area.clearList("List1");
        // Element 2 is the start point, so the list begins at 3 at the earliest. With index 20 it
        // shows elements 9 to 20, twelve lines.
        for (int i = std::max(3, index - 11); i <= index; ++i) {
            const int32_t no = AreaPickNo[static_cast<std::size_t>(i)];
            area.addListItem("List1", padRight(std::to_string(no), 6) + "|" + file.read(no).Name);
        }

        if (number != AreaStartNo)
            return;
        // Closed: the corners are the picks from the start point to the last one before it.
        AreaPickNo[1] = AreaPickNo[static_cast<std::size_t>(index - 1)];
        std::vector<calc::PlanePoint> corners;
        // Picks 10, 11, 12, 10 fill elements 2 to 5; the loop takes 2 to 4, so the repeated start
        // point is not a second corner.
        for (int i = 2; i <= index - 1; ++i) {
            const site::TrvRecord r = file.read(AreaPickNo[static_cast<std::size_t>(i)]);
            corners.push_back({calc::sub_Marume::Marume(r.X, 3), calc::sub_Marume::Marume(r.Y, 3)});
        }
        const double s = calc::sub_Marume::Marume(calc::sub_Z_Area::Z_Area(corners), 7);
        area.setText("txtArea", " " + text::plainNumber(s) + " ㎡");
        // The next click starts a new polygon; until then the list and the area stay on show.
        state.PickIndex = 1;
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
    }
}

}  // namespace zv::prepcalc
