#pragma once
// "日本測地系 → 世界測地系 座標変換データ作成" (typed): plane coordinates or latitudes and
// longitudes typed into a grid and appended to CoordData.in in the site folder; only the
// tab that is open is written. Shown modally by the chooser.
#include "forms/EntryWindow.h"

class QLabel;
class QTabWidget;

namespace zv::zorvatrine::geodesy {

class frmCoord_Te_Data : public zv::forms::EntryWindow {
    Q_OBJECT
public:
    explicit frmCoord_Te_Data(QWidget* parent = nullptr);

    QTabWidget* SSTab;  // tab 0 "ＸＹ座標 入力" (SS1), tab 1 "経緯度 入力" (SS2)

    // The rows of the open tab up to the first row with all three cells empty (at most
    // 200) are appended with the head lines; then the window closes. A latitude or
    // longitude that is no number refuses the writing with a message naming its row.
    void cmdWrite_Click() override;

protected:
    void Form_Load() override;
    zv::ui::Grid* rowGrid() override;
};

}  // namespace zv::zorvatrine::geodesy
