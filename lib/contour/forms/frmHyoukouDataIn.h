#pragma once
// "標高点データ選択": the ranges of point numbers whose points are the spot heights of the
// job. "書き込み" writes "ContHyoukou.dat" from the grid and checks it against the highest
// registered point number; the window closes when every range passes and stays open for
// correction otherwise.
#include "ui/Form.h"

#include <cstdint>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::ui {
class Grid;
}

namespace zv::contour::forms {

class frmHyoukouDataIn : public ui::Form {
    Q_OBJECT
public:
    explicit frmHyoukouDataIn(QWidget* parent = nullptr);

    QLabel* Label1;           // "作業名"
    QLineEdit* txtSagyou;
    QLabel* Label2;           // "作成ファイル名 ："
    QLineEdit* txtFileMei;
    QGroupBox* Frame1;        // "標高点データの使用範囲"
    ui::Grid* SS1;
    QLabel* lblTouroku;
    QPushButton* cmdWrite;    // "書き込み"
    QPushButton* cmdTuika;    // "１行追加"
    QPushButton* cmdOneClear; // "１行削除"
    QPushButton* cmdAllClear; // "全行削除"
    QPushButton* cmdCAN;      // "ＣＡＮ"

    void cmdWrite_Click();
    void cmdTuika_Click();
    void cmdOneClear_Click();
    void cmdAllClear_Click();
    void cmdCAN_Click();

protected:
    void Form_Load() override;

private:
    int32_t lastRegistered_ = 0;   // TrvLastNo when the window opened
};

}  // namespace zv::contour::forms
