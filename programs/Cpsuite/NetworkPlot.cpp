#include "NetworkPlot.h"

#include "forms/bas_Kakuti.h"
#include "forms/frmGR_Kakuti.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/MdiFrame.h"

namespace zv::cpsuite {

void showNetworkPlot(ui::MdiFrame* frame) {
    try {
        site::gs().PlotMode = 14;
        forms::frmGR_Kakuti* plot = forms::frmGR_Kakuti::current();
        if (plot && plot->isLoaded()) {
            if (QWidget* c = plot->container()) c->raise();
            return;
        }
        if (!plot) {
            plot = new forms::frmGR_Kakuti(frame);
            plot->setDeleteOnUnload(true);
        }
        if (frame)
            frame->showChild(plot);
        else
            plot->showModeless();
        if (plot->isLoaded()) plot->Move(30, 1100);
    } catch (const RuntimeError&) {
        // The plot is a help for picking; the entry goes on without it.
    }
}

void eraseNetworkPickLine() {
    // Only a plot loaded since the window opened carries its pick line.
    if (site::gs().PlotOpen != 1) return;
    if (forms::frmGR_Kakuti* plot = forms::frmGR_Kakuti::current(); plot && plot->isLoaded())
        forms::bas_Kakuti::ErasePickLine(*plot);
}

}  // namespace zv::cpsuite
