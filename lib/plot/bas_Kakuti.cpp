#include "plot/bas_Kakuti.h"

#include "plot/PlotRubberBand.h"
#include "plot/frmGR_Kakuti.h"
#include "site/Globals.h"
#include "ui/Colors.h"
#include "ui/PictureBox.h"

namespace zv::forms::bas_Kakuti {

void ErasePickLine(ui::PictureBox& picture) {
    auto& g = site::gs();
    // Only the line that is on the overlay is taken away: one never drawn (no move since
    // the pick) leaves nothing behind.
    if (g.PickLineShown != 0)
        rubber_band::erase(picture, rubber_band::Figure::Line, g.PickLine[0], g.PickLine[1], g.PickLine[2],
                           g.PickLine[3]);
    picture.setDrawMode(ui::PictureBox::CopyPen);
    g.PickLineShown = 0;
}

void ErasePickLine(frmGR_Kakuti& plot) { ErasePickLine(*plot.Picture1); }

void UnloadPlotWindows() {
    if (frmGR_Kakuti* plot = frmGR_Kakuti::current()) plot->unloadWithTools();
}

}  // namespace zv::forms::bas_Kakuti
