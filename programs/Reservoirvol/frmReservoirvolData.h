#pragma once
// "貯水容量データ作成": the water levels of the reservoir from a start level down to an
// end level at a pitch; the level search proposes the two from the highest point and the
// lowest bed of all sections.
#include "ui/Form.h"

class QLineEdit;
class QPushButton;
class QGroupBox;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::reservoirvol {

class frmReservoirvolData : public ui::Form {
    Q_OBJECT
public:
    explicit frmReservoirvolData(ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);

    ui::Panel* SSPanel1;
    QLineEdit* txtSagyou;
    QLineEdit* txtFileName;
    QGroupBox* Frame1;
    QLineEdit* txtBP;
    QLineEdit* txtEP;
    QLineEdit* txtPitch;
    QPushButton* cmdSuiiSansyo;
    QPushButton* cmdWrite;
    QPushButton* cmdEnd;

    void cmdSuiiSansyo_Click();
    void cmdWrite_Click();
    void cmdEnd_Click();
    void txtPitch_LostFocus();

protected:
    void Form_Load() override;
};

}  // namespace zv::reservoirvol
