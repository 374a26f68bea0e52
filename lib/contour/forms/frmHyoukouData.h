#pragma once
// "標高点データ選択": the menu of the spot-height selection. A new selection starts from an
// empty grid after the old file has been deleted (on confirmation); the file can also be
// edited in the report viewer.
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::contour::forms {

class frmHyoukouDataIn;

class frmHyoukouData : public ui::Form {
    Q_OBJECT
public:
    // `frame`: the frame the range grid opens in (nullptr: a window of its own).
    explicit frmHyoukouData(ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmHyoukouData() override;

    ui::Panel* SSPanel1;
    ui::Panel* SSPanel2;
    ui::Panel* SSPanel3;
    QPushButton* cmdSentaku;   // "標高点データ選択"
    QPushButton* cmdSyuusei;   // "データ修正・出力"
    QPushButton* cmdEnd;       // "終了"

    void cmdSentaku_Click();
    void cmdSyuusei_Click();
    void cmdEnd_Click();
    void MarkStep(ui::Panel* panel);

    // The range grid while it is open.
    frmHyoukouDataIn* rangeWindow() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void unloadRangeWindow();

    ui::MdiFrame* frame_;
    QPointer<frmHyoukouDataIn> in_;
};

}  // namespace zv::contour::forms
