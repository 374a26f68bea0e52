#pragma once
// "砂防ダム貯砂量計算": the calculation window of the dam sediment storage, a window of
// its own beside the frame. It shows the work name of the level data and takes the
// planned bed slope 1/n, the thickness of the retained layer and the regulation share;
// its start button runs the calculation and closes the window when it ends well.
#include "ui/Form.h"

class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace zv::ui {
class Panel;
}  // namespace zv::ui

namespace zv::damsediment {

class frmDamsedimentKeisan : public ui::Form {
    Q_OBJECT
public:
    explicit frmDamsedimentKeisan(QWidget* parent = nullptr);

    ui::Panel* SSPanel1;
    QLineEdit* txtSagyou;
    QGroupBox* Frame1;
    QLineEdit* txt_I;   // n of the planned bed slope 1/n
    QLineEdit* txt_K;   // thickness of the retained layer, m
    QLineEdit* txt_C;   // regulation share, whole percent
    QProgressBar* ProgressBar1;
    QPushButton* cmdKeisan;
    QPushButton* cmdEnd;

    void cmdKeisan_Click();
    void cmdEND_Click();
    void txt_K_LostFocus();
    void txt_C_LostFocus();

    // The level rows counted at load (the progress bar's range).
    int LevelCount = 0;

protected:
    void Form_Load() override;
};

}  // namespace zv::damsediment
