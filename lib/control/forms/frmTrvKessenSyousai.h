#pragma once
// "結線 詳細設定": the length on paper of the stub drawn toward a back-sight point and
// whether the sight lines stop at the marks. OK takes the fields into the drawing
// settings and saves "Trv_KessenSettei.sav".
#include "ui/Form.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace zv::control::forms {

class frmTrvKessenSyousai : public ui::Form {
    Q_OBJECT
public:
    explicit frmTrvKessenSyousai(QWidget* parent = nullptr);

    QLineEdit* txtKesenTyo;
    QCheckBox* Check1;       // clip at the marks
    QGroupBox* fraClip;      // illustration with clipping
    QGroupBox* fraNoClip;    // illustration without
    QPushButton* cmdEND;

    void Check1_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;
};

}  // namespace zv::control::forms
