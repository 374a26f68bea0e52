#pragma once
// "用紙 詳細設定": the paper of the network diagram (a named size or a given height and
// width), the inner frame with its four margins and the north-arrow enlargement. OK
// takes the fields into the drawing settings and saves "Trv_WakuSettei.sav".
#include "dxf/forms/frmRD_WakuSyousai.h"
#include "ui/Form.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::control::forms {

class frmTrvWakuSyousai : public ui::Form, public dxf::forms::SheetControls {
    Q_OBJECT
public:
    explicit frmTrvWakuSyousai(QWidget* parent = nullptr);

    QLineEdit* txtHouiKakudai;
    QPushButton* cmdEND;

    void WakuAri_ON();
    void WakuAri_OFF();
    // Takes the fields into the settings and saves them; false (with its box) when a
    // value is refused or the file cannot be written, and nothing is stored then.
    bool DataKakutei();

    void Combo1_Click();
    void cmdWakuAri_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;

private:
    void showMargins(bool on);
};

}  // namespace zv::control::forms
