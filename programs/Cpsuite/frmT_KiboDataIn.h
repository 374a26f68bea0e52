#pragma once
// "指定順　観測記簿データ作成": the stations of the record book are picked one after the
// other from the observed stations (in observation or name order); "連続ﾃﾞｰﾀ" stands for
// the names counted up between the pick before it and the pick after it. "書き込み"
// writes the order to "T_KiboData.dat".
#include "ui/Form.h"

#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zv::ui {
class Panel;
}

namespace zv::cpsuite {

class frmT_KiboDataIn : public ui::Form {
    Q_OBJECT
public:
    explicit frmT_KiboDataIn(QWidget* parent = nullptr);

    ui::Panel* SSPanel1;
    QLineEdit* txtSagyou;
    QLineEdit* txtFileMei;
    QLabel* Label3;  // "入力データ"
    QListWidget* List1;
    QPushButton* cmdSorted;
    QListWidget* List2;
    QListWidget* List3;
    QGroupBox* fraSort;
    QRadioButton* Option8;
    QRadioButton* Option9;
    QLabel* Label1;
    QPushButton* cmdSpace;
    QLabel* Label2;
    QPushButton* cmdAllClear;
    QPushButton* cmdOneClear;
    QPushButton* cmdWrite;
    QPushButton* Command1;

    void cmdSorted_Click();
    void Option8_Click();
    void Option9_Click();
    void List2_Click();
    void List3_Click();
    void cmdSpace_Click();
    void cmdOneClear_Click();
    void cmdAllClear_Click();
    void cmdWrite_Click();
    void Command1_Click();

    void AddStation(const std::string& name);
    void ShowOrderTail();
    void ClearOrder();

    // Positions 1 to 30000 (index 0 unused) and the position the next pick fills.
    std::vector<std::string> Order;
    int OrderNext = 1;

protected:
    void Form_Load() override;
};

}  // namespace zv::cpsuite
