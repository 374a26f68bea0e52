// The mouse handlers of the plot picture: reading the pointer's coordinates, the zoom
// rectangle, picking points with the rubber-band line, the measuring tools and handing
// picked points to the entry windows belong here. Until they are built a click does
// nothing, so the plot is a view only.
#include "forms/frmGR_Kakuti.h"

namespace zv::forms {

void frmGR_Kakuti::Picture1_MouseDown(int, int, double, double) {}

void frmGR_Kakuti::Picture1_MouseMove(int, int, double, double) {}

void frmGR_Kakuti::Picture1_MouseUp(int, int, double, double) {}

}  // namespace zv::forms
