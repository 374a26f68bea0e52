#pragma once
// "中心線 中間点の計算": the element once, then chainage after chainage; each point's
// distance from the base point, place, tangent direction and, on a clothoid, radius.
#include "RouteWindows.h"

namespace zv::zorvatrine::route {

class frmRD_Tyukan : public ElementWindow {
    Q_OBJECT
public:
    explicit frmRD_Tyukan(Element kind, QWidget* parent = nullptr);

    QLineEdit* txtPTD;
    QPushButton* cmdPTDClear;
    QLabel* lblPL;
    QLabel* lblPR;
    QLineEdit* txtPL;
    QLineEdit* txtPX;
    QLineEdit* txtPY;
    QLineEdit* txtPT;
    QLineEdit* txtPR;

    void CheckAndCompute();
    void ClearResults();
    void cmdBCClear_Click();

protected:
    void Form_Load() override;
};

// The menu of the point calculator, "中心線　中間点の計算".
RouteKindMenu* makeTyukanMenu();

}  // namespace zv::zorvatrine::route
