#pragma once
// "座標ファイルの点名変更": puts one character in front of the names of every record of a
// range of point numbers.
#include "ui/Form.h"

class QLineEdit;
class QPushButton;

namespace zv::pointregistry {

class MDI_Pointregistry;

class frmTrvReName : public ui::Form {
    Q_OBJECT
public:
    explicit frmTrvReName(MDI_Pointregistry* frame);

    QLineEdit* txtReName;   // the character to put in front
    QLineEdit* txtBP;       // start number
    QLineEdit* txtEP;       // end number
    QPushButton* cmdOK;
    QPushButton* cmdClear;
    QPushButton* cmdCAN;

    void cmdOK_Click();
    void cmdClear_Click();
    void cmdCAN_Click();

protected:
    void Form_Load() override;

private:
    MDI_Pointregistry* frame_;
};

}  // namespace zv::pointregistry
