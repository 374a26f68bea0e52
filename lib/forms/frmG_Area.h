#pragma once
// "面積測定": the area tool of the plot window. While it is open (PlotTool 119) the
// plot's picks collect the corners of a polygon in AreaPickList; picking the first
// corner again closes it and shows its area.
#include <vector>

#include "forms/PlotGeometry.h"
#include "forms/ToolWindow.h"

class QLineEdit;
class QLabel;

namespace zv::forms {

class frmG_Area : public MeasureToolWindow {
    Q_OBJECT
public:
    explicit frmG_Area(QWidget* parent = nullptr);

    QLabel* Label7;
    QLabel* Label1;
    QLineEdit* txtArea;

    void cmdClear_Click() override;
    void cmdEnd_Click() override;

    // A closed polygon: its corners' area with CoordDecimals into txtArea. The plot's
    // pick handling calls it.
    void showArea(const std::vector<PlotCoord>& corners);

protected:
    void Form_Load() override;

private:
    void ClearArea();
};

}  // namespace zv::forms
