#pragma once
// "縦断測量  計算": starts one of the two longitudinal computations of the site, chosen by
// ViewKind (1 the direct levelling computation over "RoadprofileData.dat", 3 the indirect
// computation over "IndiprofileData.dat"), with the limit of the forward/return difference
// in millimetres; clears the old reports, runs the computation, then the ruled results
// table, and shows the result list. It stays open for another run with another limit.
#include "forms/CalculationDialog.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace zv::route::forms {

class frmRoadprofileKeisan : public ::zv::forms::CalculationDialog {
    Q_OBJECT
public:
    // `resultList`: the program's result list window, made on first use in `frame`.
    frmRoadprofileKeisan(QPointer<site::forms::frmKaniGosa>& resultList, ui::MdiFrame* frame = nullptr,
                         QWidget* parent = nullptr);

    static constexpr const char* DesignCaption = "縦断測量  計算";

    ui::Panel* SSPanel1;
    QLabel* Label9;
    QLineEdit* txtSagyou;
    QLabel* lblRosen;
    QLineEdit* txtRosenMei;
    QGroupBox* Frame3;
    QLabel* Label8;
    QLineEdit* txtSeigen;
    QLabel* Label1;
    QPushButton* cmdKeisan;
    QPushButton* cmdCAN;

    void txtSeigen_Enter();
    void cmdKeisan_Click();
    void cmdCAN_Click();

protected:
    void Form_Load() override;
};

}  // namespace zv::route::forms
