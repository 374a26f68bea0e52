/*
 * Holds a bare, non-owning pointer to the last plot made current; destroying an older plot leaves
 * it unchanged.
 */
#include "plot/PlotCanvas.h"

namespace zv::plot {

namespace {
PlotCanvas* currentCanvas = nullptr;
}

PlotCanvas* PlotCanvas::current() { return currentCanvas; }

PlotCanvas::~PlotCanvas() {
    if (currentCanvas == this) currentCanvas = nullptr;
}

void PlotCanvas::makeCurrent() { currentCanvas = this; }

}  // namespace zv::plot
