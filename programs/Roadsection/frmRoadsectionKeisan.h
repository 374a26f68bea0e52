#pragma once
// "横断測量 計算": the step in which the user starts the route cross-section calculation.
// It shows the route name of the longitudinal results, takes the order of the points in
// the results and the first page of the field book; its start button clears the old
// outputs, runs the calculation and shows the result list. It stays open for another run.
#include "forms/CalculationDialog.h"

class QGroupBox;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace zv::roadsection {

class frmRoadsectionKeisan : public forms::CalculationDialog {
    Q_OBJECT
public:
    // `resultList`: the program's result list window, made on first use in `frame`.
    frmRoadsectionKeisan(QPointer<site::forms::frmKaniGosa>& resultList, ui::MdiFrame* frame = nullptr,
                         QWidget* parent = nullptr);

    static constexpr const char* Caption = "横断測量 計算";

    ui::Panel* SSPanel1;
    QPlainTextEdit* txtRosenMei;
    QGroupBox* Frame1;   // "計算結果のソート"
    QRadioButton* Option1;
    QRadioButton* Option2;
    QLineEdit* txtPage;
    QProgressBar* ProgressBar1;
    QPushButton* cmdStart;
    QPushButton* cmdEnd;

    void Option1_Click();
    void Option2_Click();
    void cmdStart_Click();
    void cmdEnd_Click();

    // 1 observation order, 2 ascending offset.
    int SortKind = 1;
    // The stations counted by the last run.
    int StationCount = 0;

protected:
    void Form_Load() override;
};

}  // namespace zv::roadsection
