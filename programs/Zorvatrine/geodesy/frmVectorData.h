#pragma once
// "基線ベクトル各成分変換 データ作成": the entry window of the baseline-vector conversion.
// The known point (name, latitude, longitude) and two tabs: components ΔX, ΔY, ΔZ (SS1)
// or ΔN, ΔE, ΔU (SS2) of from-to rows. "書き込み" checks the known point, replaces
// "VectorData.dat" with the showing tab's rows up to the first blank from-name and closes
// the window.
#include "forms/EntryWindow.h"

class QLineEdit;
class QTabWidget;

namespace zv::zorvatrine::geodesy {

class frmVectorData : public zv::forms::EntryWindow {
    Q_OBJECT
public:
    explicit frmVectorData(QWidget* parent = nullptr);

    QLineEdit* txtName;  // "既知点名 ："
    QLineEdit* txtB;     // "緯度（Ｂ）："
    QLineEdit* txtL;     // "経度（Ｌ）："
    QTabWidget* SSTab;   // tab 0 ΔX,Y,Z (SS1), tab 1 ΔN,E,U (SS2)

    void cmdWrite_Click() override;

protected:
    void Form_Load() override;
    zv::ui::Grid* rowGrid() override;
    int lastDataColumn() const override { return 5; }
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace zv::zorvatrine::geodesy
