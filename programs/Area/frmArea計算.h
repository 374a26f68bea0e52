#pragma once
// "座標面積計算": the chooser the Area program starts with: "計算書無し" (the quick area
// grid), "計算書付き" (the step panel with books) or "ＣＡＮ" (neither; the frame's menu
// stays).
#include "ui/Form.h"

class QPushButton;

namespace zv::ui {
class Panel;
}

namespace zv::area {

class MDIArea;

// No Q_OBJECT: the meta-object compiler cannot spell the class's name, and the window
// declares no signals or slots of its own.
class frmArea計算 : public ui::Form {
public:
    explicit frmArea計算(MDIArea* frame, QWidget* parent = nullptr);

    ui::Panel* SSPanel1;
    ui::Panel* SSPanel2;
    ui::Panel* SSPanel3;
    QPushButton* cmdNasi;   // "計算書無し"
    QPushButton* cmdAri;    // "計算書付き"
    QPushButton* cmdEnd;    // "ＣＡＮ"

    void cmdNasi_Click();
    void cmdAri_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;

private:
    MDIArea* frame_;
};

}  // namespace zv::area
