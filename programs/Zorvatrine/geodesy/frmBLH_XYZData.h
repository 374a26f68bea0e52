#pragma once
// "BLH ←→ XYZ変換 データ作成": the entry window of the batch conversion between latitude,
// longitude, ellipsoidal height and geocentric X, Y, Z. Two tabs: points by hemisphere
// words, packed angles and height (SS1) or by X, Y, Z (SS2). "書き込み" replaces
// "BLH_XYZ.dat" with the showing tab's rows up to the first blank name and closes.
#include "forms/EntryWindow.h"

class QTabWidget;

namespace zv::zorvatrine::geodesy {

class frmBLH_XYZData : public zv::forms::EntryWindow {
    Q_OBJECT
public:
    explicit frmBLH_XYZData(QWidget* parent = nullptr);

    QTabWidget* SSTab;  // tab 0 "BLH → XYZ 変換データ" (SS1), tab 1 "ＸＹZ → ＢＬH 変換データ" (SS2)

    void cmdWrite_Click() override;

protected:
    void Form_Load() override;
    zv::ui::Grid* rowGrid() override;
    int lastDataColumn() const override;
};

}  // namespace zv::zorvatrine::geodesy
