#pragma once
// "河川断面特性計算": the calculation window of the section characteristics. It shows the
// river name of the water-level data and takes the decimals of A, B and S; its start
// button runs the calculation and shows the result list. It stays open for another run.
#include "ui/Form.h"

#include <QPointer>

class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace zv::site::forms {
class frmKaniGosa;
}
namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::sectprops {

class frmSectpropsKeisan : public ui::Form {
    Q_OBJECT
public:
    frmSectpropsKeisan(QPointer<site::forms::frmKaniGosa>& resultList, ui::MdiFrame* frame = nullptr,
                       QWidget* parent = nullptr);

    ui::Panel* SSPanel1;
    QLineEdit* txtKasenMei;
    QGroupBox* Frame1;
    QRadioButton* Option[4];   // Option0 .. Option3: the decimals
    QProgressBar* ProgressBar1;
    QPushButton* cmdStart;
    QPushButton* cmdEnd;

    void cmdStart_Click();
    void cmdEnd_Click();

    // The decimals of A, B and S (0 to 3), set by the option buttons.
    int CalcDecimals = 3;

protected:
    void Form_Load() override;

private:
    QPointer<site::forms::frmKaniGosa>& list_;
    ui::MdiFrame* frame_;
};

}  // namespace zv::sectprops
