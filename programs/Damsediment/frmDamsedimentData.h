#pragma once
// "砂防ダム貯砂量データ作成": the water levels at the dam (the most downstream section)
// from a start level down to an end level at a pitch.
#include "ui/Form.h"

class QLineEdit;
class QPushButton;
class QGroupBox;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::damsediment {

class frmDamsedimentData : public ui::Form {
    Q_OBJECT
public:
    explicit frmDamsedimentData(ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);

    ui::Panel* SSPanel1;
    QLineEdit* txtSagyou;
    QLineEdit* txtFileName;
    QGroupBox* Frame1;
    QLineEdit* txtBP;
    QLineEdit* txtEP;
    QLineEdit* txtPitch;
    QPushButton* cmdWrite;
    QPushButton* cmdEnd;

    void cmdWrite_Click();
    void cmdEnd_Click();
    void txtPitch_LostFocus();

protected:
    void Form_Load() override;
};

}  // namespace zv::damsediment
