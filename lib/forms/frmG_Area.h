#pragma once
// "面積測定": the area tool of the plot window. While it is open (PlotTool 119) the
// plot's picks collect the corners of a polygon in AreaPickList; picking the first
// corner again closes it and shows its area.
#include <vector>

#include "forms/PlotGeometry.h"
#include "ui/Form.h"

class QAction;
class QLineEdit;
class QLabel;
class QMenuBar;
class QPushButton;

namespace zv::forms {

class frmG_Area : public ui::Form {
    Q_OBJECT
public:
    explicit frmG_Area(QWidget* parent = nullptr);

    QMenuBar* menuBar;
    QAction* Keta_3;
    QAction* Keta_6;
    QLabel* Label7;
    QLabel* Label1;
    QLineEdit* txtArea;
    QPushButton* cmdClear;
    QPushButton* cmdEND;

    void Keta_3_Click();
    void Keta_6_Click();
    void cmdClear_Click();
    void cmdEnd_Click();

    // A closed polygon: its corners' area with CoordDecimals into txtArea. The plot's
    // pick handling calls it.
    void showArea(const std::vector<PlotCoord>& corners);

protected:
    void Form_Load() override;

private:
    void ClearArea();
};

}  // namespace zv::forms
