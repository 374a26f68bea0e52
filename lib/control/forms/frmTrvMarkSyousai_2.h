#pragma once
// " マーク 詳細設定": the marks of the known points and of the new points: shape (" ◎" a
// circle with an inner circle, " ○" a circle) and diameters in mm. OK takes the fields
// into the drawing settings and saves "Trv_MarkSettei.sav".
#include "ui/Form.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::control::forms {

class frmTrvMarkSyousai_2 : public ui::Form {
    Q_OBJECT
public:
    explicit frmTrvMarkSyousai_2(QWidget* parent = nullptr);

    QGroupBox* Frame1;   // known points (captioned by the opener)
    QComboBox* Combo1;
    QLabel* lblNaikei_1;
    QLineEdit* txtNaikei_1;
    QLabel* lblNaikeitani_1;
    QLineEdit* txtGaikei_1;
    QGroupBox* Frame2;   // new points
    QComboBox* Combo2;
    QLabel* lblNaikei_2;
    QLineEdit* txtNaikei_2;
    QLabel* lblNaikeitani_2;
    QLineEdit* txtGaikei_2;
    QPushButton* cmdEND;

    // A shape chosen in box 1 (known) or 2 (new).
    void Combo_Click(int mark);
    void cmdEnd_Click();

protected:
    void Form_Load() override;

private:
    void showInner(int mark, bool on);
    void focusAfterShape(int mark);
};

}  // namespace zv::control::forms
