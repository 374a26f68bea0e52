#pragma once
// "座標面積計算": the quick area grid of the Area program. Corners typed as point name, X
// and Y; "面積" shows the polygon's area. Nothing is read from or written to the site.
#include "ui/Form.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace zv::ui {
class Grid;
}

namespace zv::area {

class frmAreaKeisan2 : public ui::Form {
    Q_OBJECT
public:
    explicit frmAreaKeisan2(QWidget* parent = nullptr);

    QGroupBox* Frame1;           // "入力データ"
    ui::Grid* SS1;               // 測点名, Ｘ, Ｙ
    QPushButton* cmdTuika;       // "１行追加"
    QPushButton* cmdOneClear;    // "１行削除"
    QPushButton* cmdAllClear;    // "全行削除"
    QPushButton* cmdAreaKeisan;  // "面積"
    QLineEdit* txtArea;
    QPushButton* cmdEnd;         // "終了"

    void cmdTuika_Click();
    void cmdOneClear_Click();
    void cmdAllClear_Click();
    void cmdAreaKeisan_Click();
    void cmdEnd_Click();
    void ClearGrid();
    void GoTopLeft();

protected:
    void Form_Load() override;
};

}  // namespace zv::area
