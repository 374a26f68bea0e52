#pragma once
// "河川横断測量 計算": the step in which the user starts the river cross-section
// calculation. It shows the river name of the distance-marker table, takes the accuracy
// class of the marker check, the order of the points in the results and the first page
// of the field book; its start button clears the old outputs, runs the calculation and
// the station-record pass, marks the results as not yet merged with soundings and shows
// the result list. It stays open for another run.
#include "forms/CalculationDialog.h"

class QGroupBox;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace zv::rivsection {

class frmRivsectionKeisan : public forms::CalculationDialog {
    Q_OBJECT
public:
    // `resultList`: the program's result list window, made on first use in `frame`.
    frmRivsectionKeisan(QPointer<site::forms::frmKaniGosa>& resultList, ui::MdiFrame* frame = nullptr,
                        QWidget* parent = nullptr);

    static constexpr const char* Caption = "河川横断測量 計算";
    // The merge marker: "123" after a calculation, empty after soundings were merged.
    static constexpr const char* MergeMarkerFile = "Rivsection.sav";

    ui::Panel* SSPanel1;
    QPlainTextEdit* txtKasenMei;
    QGroupBox* Frame1;   // "精度区分"
    QRadioButton* Option1;
    QRadioButton* Option2;
    QGroupBox* Frame2;   // "計算結果のソート"
    QRadioButton* Option3;
    QRadioButton* Option4;
    QLineEdit* txtPage;
    QProgressBar* ProgressBar1;
    QPushButton* cmdStart;
    QPushButton* cmdEnd;

    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void txtPage_Enter();
    void cmdStart_Click();
    void cmdEnd_Click();

    int sortOrder() const { return order_; }

protected:
    void Form_Load() override;

private:
    int order_ = 1;
};

}  // namespace zv::rivsection
