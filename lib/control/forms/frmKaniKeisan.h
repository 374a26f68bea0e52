#pragma once
// "簡易網平均計算": the run form of the simple adjustment. The user picks the grade of
// the routes and what to adjust (horizontal, height or both), checks the date and the
// work name and presses "計算開始": the adjustment kind and grade go to "T_Toukyu.sav",
// the old reports go, the steps run with their lines in the result list, the adjusted
// coordinates go into "T_Ho_Kek.sav" when the control-point system opened the form, and
// the entry data is rebuilt from the adjustment input.
#include "ui/Form.h"

#include <QPointer>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui
namespace zv::site::forms {
class frmKaniGosa;
}

namespace zv::control::forms {

class frmKaniKeisan : public ui::Form {
    Q_OBJECT
public:
    frmKaniKeisan(QPointer<site::forms::frmKaniGosa>& resultList, ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);

    static constexpr const char* Title = "簡易網平均計算";

    // Set by the control-point system's adjustment menu before it shows the form: the run
    // then stores the adjusted coordinates in the reduced observations.
    bool storeAdjustedXY = false;

    QLineEdit* txtSagyou;
    QLineEdit* txtArea;
    QLineEdit* txtNen;
    QLineEdit* txtTuki;
    QLineEdit* txtDay;
    QGroupBox* Frame1;        // "計算の範囲"
    QRadioButton* Option1;    // horizontal only
    QRadioButton* Option2;    // height only
    QRadioButton* Option3;    // both
    QGroupBox* Frame2;        // "路線の等級"
    QRadioButton* Option4;    // grade 3
    QRadioButton* Option5;    // grade 4
    ui::Panel* SSPanel2;
    QPushButton* cmdStart;
    QPushButton* cmdEnd;

    void cmdStart_Click();
    void cmdEnd_Click();

    // The date of the boxes packed as year + month / 100 + day / 10000, each the leading
    // number of its text (0 when there is none).
    double packedDate() const;

protected:
    void Form_Load() override;

private:
    QPointer<site::forms::frmKaniGosa>& list_;
    ui::MdiFrame* frame_;
};

}  // namespace zv::control::forms
