#pragma once
// "等高線の作成": the chooser of the contour method. Choosing a method records it and opens
// its window; at most one method window is open, switching closes the other.
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::verazov {

struct VerazovState;

class frmToukousen : public ui::Form {
    Q_OBJECT
public:
    frmToukousen(VerazovState& state, ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmToukousen() override;

    ui::Panel* SSPanel1;
    ui::Panel* SSPanel2;
    ui::Panel* SSPanel3;
    QPushButton* cmdHougan;    // "方眼（メッシュ）方式"
    QPushButton* cmdSankaku;   // "三角形分割方式"
    QPushButton* cmdEnd;       // "終了"

    void cmdHougan_Click();
    void cmdSankaku_Click();
    void cmdEnd_Click();
    void MarkStep(ui::Panel* panel);

    // The method window opened from here, while it is open.
    ui::Form* methodWindow() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void openMethod(int method);
    void unloadMethod();

    VerazovState& state_;
    ui::MdiFrame* frame_;
    QPointer<ui::Form> method_;
};

}  // namespace zv::verazov
