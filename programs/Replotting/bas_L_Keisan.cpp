#include "bas_L_Keisan.h"

#include "calc/fun_Str_Format.h"
#include "frmL_Kyori.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/LegacyText.h"

namespace zv::replotting::bas_L_Keisan {

void MeasurePick(frmL_Kyori* window, int32_t number)
{
    auto& g = site::gs();
    if (g.PlotTool != 115) return;
    if (g.InputRow == 0) {
        g.AreaPickList[1] = calc::fun_Str_Format::Str_Format(std::to_string(number), 5, 1);
        g.InputRow = 1;
        return;
    }
    if (g.InputRow != 1) return;
    // Both points as the point file holds them now, not as the plot loaded them.
    site::TrvFile file = site::TrvFile::openCurrent(false);
    const site::TrvRecord kept = file.read(text::CLng(text::Val(g.AreaPickList[1])));
    const site::TrvRecord picked = file.read(number);
    if (window) window->showSegment(picked.X - kept.X, picked.Y - kept.Y);
    g.AreaPickList[1] = calc::fun_Str_Format::Str_Format(std::to_string(number), 5, 1);
}

}  // namespace zv::replotting::bas_L_Keisan
