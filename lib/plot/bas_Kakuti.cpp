#include "plot/bas_Kakuti.h"

#include "plot/PlotCanvas.h"
#include "plot/PlotRubberBand.h"
#include "site/Globals.h"
#include "ui/Colors.h"
#include "ui/PictureBox.h"

namespace zv::plot::bas_Kakuti {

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

void ErasePickLine(PlotCanvas& plot) { ErasePickLine(plot.pickPicture()); }

void ErasePicks(ui::PictureBox& picture) {
    ErasePickLine(picture);
    rubber_band::eraseAll(picture);
    picture.setDrawMode(ui::PictureBox::CopyPen);
}

void UnloadPlotWindows() {
    if (PlotCanvas* plot = PlotCanvas::current()) plot->unloadWithTools(true);
}

}  // namespace zv::plot::bas_Kakuti
