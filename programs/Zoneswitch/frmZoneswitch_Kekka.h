#pragma once
// "座標変換 結果表示": hands the converted coordinates on, as the SIMA file Zoneswitch.sim
// (written from Zoneswitch.csv and opened in the report viewer) or as the result file
// itself in the viewer; "終了" ends the program.
#include "ui/Form.h"

class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::zoneswitch {

class frmZoneswitch_Kekka : public ui::Form {
    Q_OBJECT
public:
    explicit frmZoneswitch_Kekka(ui::MdiFrame* frame, QWidget* parent = nullptr);

    ui::Panel* SSPanel1;
    ui::Panel* SSPanel2;
    ui::Panel* SSPanel3;
    QPushButton* cmdItiran;  // "Sima_Format 表示・出力"
    QPushButton* cmdCSV;     // "ＣＳＶデータ 表示・出力"
    QPushButton* cmdEnd;     // "終了"

    // A result file that cannot be read shows the common error box; no SIMA file is
    // written and the viewer is not started.
    void cmdItiran_Click();
    void cmdCSV_Click();
    void cmdEnd_Click();
    void MarkStep(ui::Panel* panel);

protected:
    void Form_Load() override;

private:
    ui::MdiFrame* frame_;
};

}  // namespace zv::zoneswitch
