#pragma once
// "間接水準測量 既知点データ作成": the grid of known benchmarks (name, height) that
// "書き込み" writes whole into IndiheightKititenData.dat before the grid is cleared and
// the window closes.
#include "ui/Form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zv::ui {
class Grid;
class Panel;
}  // namespace zv::ui

namespace zv::indiheight {

class frmIndiheightKititenData : public ui::Form {
    Q_OBJECT
public:
    explicit frmIndiheightKititenData(QWidget* parent = nullptr);

    ui::Panel* SSPanel2;
    QLabel* Label1;             // "作業名"
    QPlainTextEdit* txtSagyou;
    QLabel* Label2;             // "作成ファイル名"
    QLineEdit* txtFileName;
    QGroupBox* Frame1;
    ui::Grid* SS1;              // 100 rows: known point name, height
    QLabel* Label3;             // the notes beside the grid
    QLabel* Label4;
    QPushButton* cmdWrite;      // "書き込み"
    QPushButton* cmdTuika;      // "１行追加"
    QPushButton* cmdOneClear;   // "１行削除"
    QPushButton* cmdAllClear;   // "全行削除"
    QPushButton* cmdCAN;        // "ＣＡＮ"

    void cmdWrite_Click();
    void cmdTuika_Click();
    void cmdOneClear_Click();
    void cmdAllClear_Click();
    void cmdCAN_Click();
    void GoToFirstCell();
    void ClearAllRows();

protected:
    void Form_Load() override;
};

}  // namespace zv::indiheight
