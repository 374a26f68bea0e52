#pragma once
// "座標ファイルの削除": empties every record of a range of point numbers. While it is open,
// clicks on the entry window's list fill its start and end numbers in turn.
#include "ui/Form.h"

class QLineEdit;
class QPushButton;

namespace zv::pointregistry {

class MDI_Pointregistry;

class frmTrvDel : public ui::Form {
    Q_OBJECT
public:
    explicit frmTrvDel(MDI_Pointregistry* frame);

    QLineEdit* Text1;   // start number
    QLineEdit* Text2;   // end number
    QPushButton* cmdOK;
    QPushButton* cmdClear;
    QPushButton* cmdCAN;

    void cmdOK_Click();
    void cmdClear_Click();
    void cmdCAN_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    MDI_Pointregistry* frame_;
};

}  // namespace zv::pointregistry
