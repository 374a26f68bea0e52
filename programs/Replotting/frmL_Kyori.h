#pragma once
// "距離測定": the land readjustment program's distance window. While it is open
// (PlotTool 115) each point picked in the main window's plot after the first shows the
// direction angle and distance from the point before and the running total.
#include "forms/ToolWindow.h"

class QLabel;
class QLineEdit;

namespace zv::replotting {

class frmGR_Kukaku;

class frmL_Kyori : public forms::MeasureToolWindow {
    Q_OBJECT
public:
    explicit frmL_Kyori(frmGR_Kukaku& main, QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* txtT;    // direction angle
    QLineEdit* txtS;    // distance of the last pair
    QLineEdit* txtTS;   // running total

    void cmdClear_Click() override;
    void cmdEnd_Click() override;

    // The segment between two picked points: direction and distance from (dX, dY), the
    // distance added to the running total (DistanceTotal), shown in CoordDecimals.
    void showSegment(double dX, double dY);

protected:
    void Form_Load() override;

private:
    void clearBoxes();
    frmGR_Kukaku& main_;
};

}  // namespace zv::replotting
