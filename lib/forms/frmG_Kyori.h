#pragma once
// "距離測定": the distance tool of the plot window. While it is open (PlotTool 115) the
// plot's picks measure: each picked point after the first shows the direction angle
// and distance from the point before and the running total.
#include "ui/Form.h"

class QAction;
class QLineEdit;
class QLabel;
class QMenuBar;
class QPushButton;

namespace zv::forms {

class frmG_Kyori : public ui::Form {
    Q_OBJECT
public:
    explicit frmG_Kyori(QWidget* parent = nullptr);

    QMenuBar* menuBar;
    QAction* Keta_3;
    QAction* Keta_6;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* txtT;
    QLineEdit* txtS;
    QLineEdit* txtTS;
    QPushButton* cmdClear;
    QPushButton* cmdEND;

    void Keta_3_Click();
    void Keta_6_Click();
    void cmdClear_Click();
    void cmdEnd_Click();

    // A measured segment: from the previous point to one `dX`, `dY` away. Fills the
    // boxes with CoordDecimals and adds the distance to the number that txtTS shows
    // (DistanceTotal). The plot's pick handling calls it.
    void showSegment(double dX, double dY);

protected:
    void Form_Load() override;

private:
    void ClearBoxes();
};

}  // namespace zv::forms
