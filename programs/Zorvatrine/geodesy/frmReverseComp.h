#pragma once
// "逆投影補正量計算": the reverse-projection correction table of a work area, shown in the
// window's list and written as "ReverseComp.txt" in the site folder, which "計算書の
// 出力" opens in the viewer.
#include "ui/Form.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace zv::zorvatrine::geodesy {

class frmReverseComp : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmReverseComp(QWidget* parent = nullptr);

    QLineEdit* txtH;
    QLineEdit* txtHg;
    QLineEdit* txtM;
    QPushButton* cmdKeisan;
    QPushButton* cmdCan;
    QListWidget* List1;
    QPushButton* cmdPrint;
    QPushButton* cmdEnd;

    void boxEnter(QLineEdit* box);
    void cmdKeisan_Click();
    void cmdCAN_Click();
    void cmdPrint_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;

private:
    void ClearInputs();
};

}  // namespace zv::zorvatrine::geodesy
