#pragma once
// "面積測定": the land readjustment program's area tool, the plot's area window placed at
// the top of the screen. While it is open (PlotTool 119) the plot's picks gather the
// corners of a polygon; picking the first corner again shows its area
// (bas_L_Keisan::MeasurePick).
#include "plot/frmG_Area.h"

namespace zv::replotting {

class frmGR_Kukaku;

class frmL_Area : public plot::frmG_Area {
    Q_OBJECT
public:
    explicit frmL_Area(frmGR_Kukaku& main, QWidget* parent = nullptr);

    void cmdClear_Click() override;

protected:
    void Form_Load() override;
    // This program's plot measures on the shared rows (AreaPickList from row 2, InputRow).
    void resetPolygon() override;

private:
    frmGR_Kukaku& main_;
};

}  // namespace zv::replotting
