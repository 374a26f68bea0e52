#pragma once
// "貯水容量計算": the calculation window of the reservoir capacity. It shows the work name
// of the level data and takes the method and the decimals of areas and widths; its
// start button runs the calculation and closes the window when it ends well.
#include "ui/Form.h"

class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::reservoirvol {

class frmReservoirvolKeisan : public ui::Form {
    Q_OBJECT
public:
    explicit frmReservoirvolKeisan(ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);

    ui::Panel* SSPanel1;
    QLineEdit* txtSagyou;
    QGroupBox* Frame1;
    QRadioButton* Option1;   // the simple average end area method
    QRadioButton* Option2;   // the general method
    QGroupBox* Frame2;
    QRadioButton* Opt_1;
    QRadioButton* Opt_2;
    QRadioButton* Opt_3;
    QProgressBar* ProgressBar1;
    QPushButton* cmdKeisan;
    QPushButton* cmdEnd;

    void cmdKeisan_Click();
    void cmdEnd_Click();

    // The level rows counted at load (the progress bar's range).
    int LevelCount = 0;

protected:
    void Form_Load() override;
};

}  // namespace zv::reservoirvol
