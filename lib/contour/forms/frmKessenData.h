#pragma once
// "結線データ作成": the menu of the break lines. Both entry buttons need a spot-height
// selection; they show the plot of the spot heights (PlotMode 17) maximised in the frame
// and the entry window above it. "新 規 作 成" first deletes the old break lines (on
// confirmation), "追 加 作 成" appends to them.
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::contour::forms {

class frmKessenDataIn;

class frmKessenData : public ui::Form {
    Q_OBJECT
public:
    explicit frmKessenData(ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmKessenData() override;

    ui::Panel* SSPanel1;
    ui::Panel* SSPanel2;
    ui::Panel* SSPanel3;
    ui::Panel* SSPanel4;
    QPushButton* cmdSinki;     // "新 規 作 成"
    QPushButton* cmdTuika;     // "追 加 作 成"
    QPushButton* cmdSyuusei;   // "修正・出力"
    QPushButton* cmdEnd;       // "終了"

    void cmdSinki_Click();
    void cmdTuika_Click();
    void cmdSyuusei_Click();
    void cmdEnd_Click();
    void MarkStep(ui::Panel* panel);
    // AbortFlag := 1 with the box "標高点データが選択されていません。" when there is no
    // spot-height selection, else 0.
    void CheckSpotHeights();

    frmKessenDataIn* entryWindow() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void openEntry();
    void unloadEntry();

    ui::MdiFrame* frame_;
    QPointer<frmKessenDataIn> in_;
};

}  // namespace zv::contour::forms
