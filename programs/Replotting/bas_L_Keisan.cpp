#include "bas_L_Keisan.h"

#include "frmL_Area.h"
#include "frmL_Kyori.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "ui/DialogService.h"

#include <QLineEdit>

namespace zv::replotting::bas_L_Keisan {

void MeasurePick(frmL_Kyori* window, int32_t number)
{
    auto& g = site::gs();
    if (g.PlotTool != 115) return;
    if (g.InputRow == 0) {
        g.AreaPickList[1] = text::fun_Str_Format::Str_Format(std::to_string(number), 5, 1);
        g.InputRow = 1;
        return;
    }
    if (g.InputRow != 1) return;
    // Both points as the point file holds them now, not as the plot loaded them.
    site::TrvFile file = site::TrvFile::openCurrent(false);
    const site::TrvRecord kept = file.read(text::CLng(text::Val(g.AreaPickList[1])));
    const site::TrvRecord picked = file.read(number);
    if (window) window->showSegment(picked.X - kept.X, picked.Y - kept.Y);
    g.AreaPickList[1] = text::fun_Str_Format::Str_Format(std::to_string(number), 5, 1);
}

void MeasurePick(frmL_Area* window, int32_t number, const std::function<void()>& erasePickLine)
{
    auto& g = site::gs();
    if (g.PlotTool != 119) return;
    if (g.InputRow == 1 && window) window->txtArea->clear();
    const std::string picked = std::to_string(number);
    // Only a polygon that has its first corner can be closed: with InputRow at 1, row 2
    // still holds the start of the last polygon, and a pick of that point begins anew.
    if (g.InputRow >= 2 && text::trimmed(g.AreaPickList[2]) == picked) {
        const int last = g.InputRow;
        std::vector<plot::PlotCoord> corners;
        {
            site::TrvFile file = site::TrvFile::openCurrent(false);
            for (int i = 2; i <= last; ++i) {
                const site::TrvRecord r = file.read(text::CLng(text::Val(g.AreaPickList[static_cast<size_t>(i)])));
                corners.push_back({r.X, r.Y});
            }
        }
        if (window) window->showArea(corners);
        if (erasePickLine) erasePickLine();
        for (int i = 1; i <= last; ++i) g.AreaPickList[static_cast<size_t>(i)].clear();
        g.InputRow = 1;
        return;
    }
    if (g.InputRow < 1) g.InputRow = 1;
    g.AreaPickList[static_cast<size_t>(g.InputRow) + 1] = text::fun_Str_Format::Str_Format(picked, 5, 1);
    g.InputRow = static_cast<int16_t>(g.InputRow + 1);
    if (g.InputRow > 500) {
        ui::MsgBox(" Data Over Flow  Max=500点", ui::Icon::Critical, ui::Buttons::OK, "エラー");
        g.InputRow = 1;
    }
}

}  // namespace zv::replotting::bas_L_Keisan
