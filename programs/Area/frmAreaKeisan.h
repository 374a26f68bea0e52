#pragma once
// "座標面積計算": the step panel of the Area program: "データ 作成・修正" (the parcel data
// menu), "座標面積計算" (the settings window of the calculation, once there is a parcel
// file), "計算書の表示・出力" and "集計表の表示・出力" (the books, made read-only, in
// the viewer) and "終了" (the program ends). Each step marks its panel green and closes
// the windows of the other steps.
#include "ui/Form.h"

#include <vector>

class QPushButton;

namespace zv::ui {
class Panel;
}

namespace zv::area {

class MDIArea;

class frmAreaKeisan : public ui::Form {
    Q_OBJECT
public:
    explicit frmAreaKeisan(MDIArea* frame, QWidget* parent = nullptr);

    std::vector<ui::Panel*> panels;   // SSPanel1 ... SSPanel5
    QPushButton* cmdData;             // "データ 作成・修正"
    QPushButton* cmdKeisan;           // "座標面積計算"
    QPushButton* cmdKekka;            // "計算書の表示・出力"
    QPushButton* cmdSyuukei;          // "集計表の表示・出力"
    QPushButton* cmdEnd;              // "終了"

    void cmdData_Click();
    void cmdKeisan_Click();
    void cmdKekka_Click();
    void cmdSyuukei_Click();
    void cmdEnd_Click();
    // Panels 1 to 4 the button face and `panel` green; the other steps' windows close.
    void MarkButton(ui::Panel* panel);

protected:
    void Form_Load() override;

private:
    void showBook(const char* fileName);
    MDIArea* frame_;
};

}  // namespace zv::area
