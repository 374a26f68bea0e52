#pragma once
// "任意点より中心線へ垂線を下ろす": the element once, then point after point; each point's
// foot, tangent direction and offset. No report.
#include "RouteWindows.h"

namespace zv::zorvatrine::route {

class frmRD_Suisen : public ElementWindow {
    Q_OBJECT
public:
    explicit frmRD_Suisen(Element kind, QWidget* parent = nullptr);

    QLineEdit* txtNiniX;
    QLineEdit* txtNiniY;
    QPushButton* cmdNiniClear;
    QLineEdit* txtPTD;
    QLineEdit* txtPX;
    QLineEdit* txtPY;
    QLineEdit* txtPT;
    QLineEdit* txtPW;

    void CheckAndCompute();
    void ClearResults();
    void cmdBCClear_Click();
    void cmdNiniClear_Click();

protected:
    void Form_Load() override;
};

// The menu of the foot calculator, "中心線に垂線を下ろす".
RouteKindMenu* makeSuisenMenu();

}  // namespace zv::zorvatrine::route
