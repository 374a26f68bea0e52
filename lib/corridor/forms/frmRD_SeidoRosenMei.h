#pragma once
// The name window of the route and river accuracy-control tables: the route or river
// name for the table's title block, then the table of the kind written blank.
#include "ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace zv::corridor::forms {

class frmRD_SeidoRosenMei : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmRD_SeidoRosenMei(QWidget* parent = nullptr);

    QLabel* Label1;           // "作業名 ："
    QLineEdit* txtWorkName;   // disabled
    QLabel* lblRosen;         // "路線名 ：" or "河川名 ："
    QTextEdit* txtRosenMei;   // the name
    QPushButton* cmdStart;    // "作成開始"
    QPushButton* cmdCAN;      // "キャンセル"

    void txtRosenMei_KeyPress(int& keyAscii);
    void cmdStart_Click();
    void cmdCAN_Click();

protected:
    void Form_Load() override;

private:
    int kind_ = 0;
};

}  // namespace zv::corridor::forms
