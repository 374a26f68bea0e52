#pragma once
// "高低計算 結果": opens the height book Vertical.txt (marked read-only first) or the table
// Vertical.csv in the report viewer.
#include "ui/Form.h"

class QPushButton;

namespace zv::ui {
class Panel;
}

namespace zv::vertical {

class frmVertical_Kekka : public ui::Form {
    Q_OBJECT
public:
    explicit frmVertical_Kekka(QWidget* parent = nullptr);

    ui::Panel* SSPanel1;
    ui::Panel* SSPanel2;
    ui::Panel* SSPanel4;
    QPushButton* cmdKekka;  // "計算結果表示・出力"
    QPushButton* cmdCSV;    // "ＣＳＶ変換データ"
    QPushButton* cmdEND;    // "終了"

    void cmdKekka_Click();
    void cmdCSV_Click();
    void cmdEND_Click();
    // The button-face colour on the two result panels, cyan on `panel`.
    void HighlightPanel(ui::Panel* panel);

protected:
    void Form_Load() override;
};

}  // namespace zv::vertical
