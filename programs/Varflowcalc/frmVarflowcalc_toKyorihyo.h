#pragma once
// "不等流計算結果→距離標データ": writes the levels of the last non-uniform flow calculation,
// with the discharge and roughness used, into the river's distance-marker table, the
// levels brought to the number of decimals chosen. The table as it was is kept.
#include "ui/Form.h"

#include <QPointer>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::site::forms {
class frmKaniGosa;
}

namespace zv::varflowcalc {

class frmVarflowcalc_toKyorihyo : public ui::Form {
    Q_OBJECT
public:
    // `resultList`: the calculation's result list, closed with this window.
    explicit frmVarflowcalc_toKyorihyo(QPointer<site::forms::frmKaniGosa>& resultList, QWidget* parent = nullptr);

    QLineEdit* txtSagyou;
    QGroupBox* Frame1;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    QPushButton* cmdKeisan;
    QPushButton* cmdEnd;

    // Decimals of the level written (1 to 3).
    int Decimals = 3;

    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void cmdKeisan_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;

private:
    QPointer<site::forms::frmKaniGosa>& list_;
};

}  // namespace zv::varflowcalc
