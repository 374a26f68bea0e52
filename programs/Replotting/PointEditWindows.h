#pragma once
// The two point-editing tool windows of the land readjustment plot, one point at a time
// as picked in the plot: "点名変更" renames it (PlotTool 126), "点の削除" empties its
// record and lowers the last registered number when it was the last (PlotTool 116).
#include "ui/Form.h"

class QLineEdit;
class QPushButton;

namespace zv::replotting {

class frmGR_Kukaku;

// What both windows share: the picked point's number and name, the action, "ＣＡＮ" and
// "終了".
class PointEditWindow : public ui::Form {
    Q_OBJECT
public:
    QLineEdit* txtNo1;
    QLineEdit* txtName1;
    QPushButton* cmdDel;
    QPushButton* cmdCAN;
    QPushButton* cmdEND;

    virtual void cmdDel_Click() = 0;
    void cmdCAN_Click() { ClearPick(); }
    void cmdEND_Click();
    void ClearPick();

protected:
    PointEditWindow(frmGR_Kukaku& main, const char* objectName, const char* caption, const char* action,
                    QWidget* parent);
    void load(int16_t plotTool);
    frmGR_Kukaku& main_;
};

class frmL_TenHenkou : public PointEditWindow {
    Q_OBJECT
public:
    explicit frmL_TenHenkou(frmGR_Kukaku& main, QWidget* parent = nullptr);
    // "変更": the typed name (blank: the number) into the picked point's record.
    void cmdDel_Click() override;

protected:
    void Form_Load() override;
};

class frmL_TenSakuzyo : public PointEditWindow {
    Q_OBJECT
public:
    explicit frmL_TenSakuzyo(frmGR_Kukaku& main, QWidget* parent = nullptr);
    // "削除": the picked point's record emptied.
    void cmdDel_Click() override;

protected:
    void Form_Load() override;
};

}  // namespace zv::replotting
