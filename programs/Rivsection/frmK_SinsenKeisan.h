#pragma once
// "河川深浅測量 計算": the step in which the user starts the sounding calculation. It shows
// the river name of the observation file and takes the first page number of the book;
// its start button clears the old book and check table, runs the calculation and shows
// the result list (after a complete run as after a stopped one). It stays open for
// another run.
#include "forms/CalculationDialog.h"

class QProgressBar;
class QPushButton;

namespace zv::rivsection {

class frmK_SinsenKeisan : public forms::CalculationDialog {
    Q_OBJECT
public:
    // `resultList`: the program's result list window, made on first use in `frame`.
    frmK_SinsenKeisan(QPointer<site::forms::frmKaniGosa>& resultList, ui::MdiFrame* frame = nullptr,
                      QWidget* parent = nullptr);

    static constexpr const char* Caption = "河川深浅測量 計算";

    ui::Panel* SSPanel1;
    QPlainTextEdit* txtKasenMei;
    QLineEdit* txtPage;
    QProgressBar* ProgressBar1;
    QPushButton* cmdStart;
    QPushButton* cmdEnd;

    void txtPage_Enter();
    void cmdStart_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;
};

}  // namespace zv::rivsection
