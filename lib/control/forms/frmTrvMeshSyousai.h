#pragma once
// "メッシュ 詳細設定": the coordinate grid of the network diagram: its interval, tick marks
// or grid lines, and the grid-value labels. OK takes the fields into the drawing settings
// and saves "Trv_MeshSettei.sav".
#include "ui/Form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::control::forms {

class frmTrvMeshSyousai : public ui::Form {
    Q_OBJECT
public:
    explicit frmTrvMeshSyousai(QWidget* parent = nullptr);

    QComboBox* Combo1;         // interval, m
    QGroupBox* Frame1;         // "メッシュの種類"
    QRadioButton* Option1;     // tick marks
    QRadioButton* Option2;     // grid lines
    QGroupBox* fraTonbo;
    QLineEdit* txtTonbo;       // tick arm length, mm
    QCheckBox* Check1;         // labels
    QGroupBox* Frame2;         // the label settings
    QLineEdit* txtZahyoutaka;
    QLineEdit* txtZahyouHanare;
    QComboBox* Combo2;         // label form
    QPushButton* cmdEND;

    void Combo1_Click();
    void Check1_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;

private:
    void focusAfterInterval();
};

}  // namespace zv::control::forms
