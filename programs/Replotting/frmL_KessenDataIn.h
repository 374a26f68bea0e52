#pragma once
// "結線データ作成": the line entry window. The user picks a route's points in the main
// window's plot (PlotTool 100; the pick routing fills the list) and "書き込み" appends
// the route to the line file of the chosen kind.
#include "ui/Form.h"

#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace zv::replotting {

class frmGR_Kukaku;

class frmL_KessenDataIn : public ui::Form {
    Q_OBJECT
public:
    explicit frmL_KessenDataIn(frmGR_Kukaku& main, QWidget* parent = nullptr);

    QLabel* Label1;           // "線種 ："
    QComboBox* Combo1;        // the kind of line
    QGroupBox* Frame1;        // "入力データ"
    QLabel* Label2;           // "登録No  点名"
    QListWidget* List2;       // the last ten picked points
    QPushButton* cmdCAN;      // "CAN"
    QPushButton* cmdWrite;    // "書き込み"
    QPushButton* cmdSyusei;   // "データ修正"
    QPushButton* cmdEND;      // "終了"

    // The sequence number of the next route written.
    int16_t LineSeqNo = 1;

    void Combo1_Click();
    void cmdCAN_Click();
    void cmdWrite_Click();
    void cmdSyusei_Click();
    void cmdEND_Click();
    // Drops the picked points: InputRow 1, the pick tables blank, the list empty.
    void ClearLine();

protected:
    void Form_Load() override;

private:
    frmGR_Kukaku& main_;
};

}  // namespace zv::replotting
