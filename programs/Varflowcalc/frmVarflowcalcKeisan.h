#pragma once
// "不等流計算": the calculation conditions of the non-uniform flow program: the book title,
// the energy coefficient, gravity, the precision and the start level at the most
// downstream section. "計算開始" runs the standard-step calculation with its progress bar,
// then the mean bed heights, and shows the course of the run in the result list.
#include "ui/Form.h"

#include <QPointer>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::site::forms {
class frmKaniGosa;
}

namespace zv::varflowcalc {

class frmVarflowcalcKeisan : public ui::Form {
    Q_OBJECT
public:
    // `resultList` is the menu's slot of the result list, made here on first use.
    frmVarflowcalcKeisan(QPointer<site::forms::frmKaniGosa>& resultList, ui::MdiFrame* frame, QWidget* parent = nullptr);

    ui::Panel* Panel1;
    QLineEdit* txtSagyou;
    QComboBox* cboTitle;
    QGroupBox* Frame1;
    QLineEdit* txt_Alph;
    QLineEdit* txt_Jyu;
    QLineEdit* txt_Ga;
    QLineEdit* txt_EL;
    QProgressBar* ProgressBar1;
    QPushButton* cmdKeisan;
    QPushButton* cmdEnd;

    void cmdKeisan_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;

private:
    QPointer<site::forms::frmKaniGosa>& list_;
    ui::MdiFrame* frame_;
};

}  // namespace zv::varflowcalc
