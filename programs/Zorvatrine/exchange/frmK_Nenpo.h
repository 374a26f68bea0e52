#pragma once
// "河床年報作成": collects the planning body, the survey year and month and the river name,
// writes the river-bed annual report "K_Nenpo.csv" beside a fresh copy of its base sheet
// "河床年報.xls", and opens either in the spreadsheet program.
#include "ui/Form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace zv::zorvatrine::exchange {

class frmK_Nenpo : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmK_Nenpo(QWidget* parent = nullptr);

    QLineEdit *txtSagyou, *txtNen;
    QComboBox* Combo1;
    QTextEdit* txtKasenMei;
    QLabel* lblNengetu;
    QPushButton *cmdStart, *cmdCSV, *cmdXLS, *cmdEnd;

    void txtKasenMei_Enter();
    void cmdStart_Click();
    void cmdCSV_Click();
    void cmdXLS_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;
};

}  // namespace zv::zorvatrine::exchange
