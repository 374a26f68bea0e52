/*
 * Fits the common area window to this program's plot: it sets the position and wipes the main
 * window's pick line before the inherited clear runs.
 */
#include "frmL_Area.h"

#include "frmGR_Kukaku.h"
#include "site/Globals.h"

namespace zv::replotting {

frmL_Area::frmL_Area(frmGR_Kukaku& main, QWidget* parent) : plot::frmG_Area(parent), main_(main)
{
    setObjectName("frmL_Area");
}

void frmL_Area::Form_Load()
{
    plot::frmG_Area::Form_Load();
    placeTool(10970, 0, 3480, 1725);
}

void frmL_Area::resetPolygon()
{
    auto& g = site::gs();
    // With InputRow 4, rows 1 to 4 are emptied.
    for (int i = 1; i <= g.InputRow && i < static_cast<int>(g.AreaPickList.size()); ++i)
        g.AreaPickList[static_cast<size_t>(i)].clear();
    g.InputRow = 1;
}

void frmL_Area::cmdClear_Click()
{
    main_.erasePickLine();
    plot::frmG_Area::cmdClear_Click();
}

}  // namespace zv::replotting
