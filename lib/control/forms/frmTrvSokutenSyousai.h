#pragma once
// "測点名 詳細設定": the height of the point names and their distance from the mark, in
// mm. OK takes the fields into the drawing settings and saves "Trv_SokutenSettei.sav".
#include "ui/Form.h"

class QLineEdit;
class QPushButton;

namespace zv::control::forms {

class frmTrvSokutenSyousai : public ui::Form {
    Q_OBJECT
public:
    explicit frmTrvSokutenSyousai(QWidget* parent = nullptr);

    QLineEdit* txtMozitaka;
    QLineEdit* txtMoziHanare;
    QPushButton* cmdEND;

    void cmdEnd_Click();

protected:
    void Form_Load() override;
};

}  // namespace zv::control::forms
