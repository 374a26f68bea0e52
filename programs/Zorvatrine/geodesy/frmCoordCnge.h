#pragma once
// "日本測地系→世界測地系 座標変換": the driver of the datum conversion through the outside
// converter. Five steps: make the conversion input file (chooser frmCoord_Data), edit it
// in the viewer, start the converter the user picks, show the converter's result file
// chosen by the user, register its points into the point file (frmCoordCnge_toTrv).
// The main program converts nothing itself.
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::zorvatrine::geodesy {

class frmCoordCnge : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmCoordCnge(zv::ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmCoordCnge() override;

    zv::ui::Panel* SSPanel1;
    zv::ui::Panel* SSPanel2;
    zv::ui::Panel* SSPanel3;
    zv::ui::Panel* SSPanel4;
    zv::ui::Panel* SSPanel5;
    zv::ui::Panel* SSPanel6;
    QPushButton* cmdDataSinki;    // "データ 作成"
    QPushButton* cmdDataSyuusei;  // "データ 修正・出力"
    QPushButton* cmdKeisan;       // "測地系 座標変換"
    QPushButton* cmdKekka;        // "変換結果表示・出力"
    QPushButton* cmdZahyou;       // "座標ファイルへ登録"
    QPushButton* cmdEnd;          // "終了"

    void cmdDataSinki_Click();
    void cmdDataSyuusei_Click();
    // The instructions, then the converter the user picks is started as a program of its
    // own (its path as chosen, no arguments, no shell); nothing of its work is read back.
    void cmdKeisan_Click();
    void cmdKekka_Click();
    void cmdZahyou_Click();
    void cmdEnd_Click();

    zv::ui::Form* chooser() const;
    zv::ui::Form* registration() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void HighlightStep(zv::ui::Panel* panel);
    zv::ui::MdiFrame* frame_;
    QPointer<zv::ui::Form> chooser_;
    QPointer<zv::ui::Form> registration_;
};

}  // namespace zv::zorvatrine::geodesy
