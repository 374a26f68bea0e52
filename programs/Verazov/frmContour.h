#pragma once
// "等高線の作成": the step menu of the contour program: spot heights, break lines, contours
// (after the densification of the break lines, by the method chosen), DXF, end. Every step
// first closes the windows of the step before.
#include "ui/Form.h"

#include <QPointer>

class QFrame;
class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::contour::forms {
class frmHyoukouData;
class frmKessenData;
}  // namespace zv::contour::forms

namespace zv::verazov {

using contour::forms::frmHyoukouData;
using contour::forms::frmKessenData;
class frmToukousen;
struct VerazovState;

class frmContour : public ui::Form {
    Q_OBJECT
public:
    frmContour(VerazovState& state, ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmContour() override;

    ui::Panel* SSPanel1;
    ui::Panel* SSPanel2;
    ui::Panel* SSPanel3;
    ui::Panel* SSPanel4;
    ui::Panel* SSPanel5;
    QPushButton* cmdHyoukou;   // "標高点データ選択"
    QPushButton* cmdSankaku;   // "結線データの作成"
    QPushButton* cmdContour;   // "等高線の作成"
    QPushButton* cmdDXF;       // "等高線 ＤＸＦ 変換"
    QPushButton* cmdEnd;       // "終了"
    QFrame* Line1;

    void cmdHyoukou_Click();
    void cmdSankaku_Click();
    void cmdContour_Click();
    void cmdDXF_Click();
    void cmdEnd_Click();
    // Marks the panel and closes every other window of the program.
    void MarkStep(ui::Panel* panel);

    // The windows of the steps while they are open.
    frmHyoukouData* spotHeightMenu() const;
    frmKessenData* breakLineMenu() const;
    frmToukousen* methodChooser() const;
    ui::Form* dxfWindow() const;

private:
    template <class W>
    void show(QPointer<W>& window, W* made);

    VerazovState& state_;
    ui::MdiFrame* frame_;
    QPointer<frmHyoukouData> spot_;
    QPointer<frmKessenData> lines_;
    QPointer<frmToukousen> chooser_;
    QPointer<ui::Form> dxf_;
};

}  // namespace zv::verazov
