#pragma once
// "BL←→UTM変換 データ作成": the entry window of the UTM conversion. The zone box and two
// tabs: points by latitude and longitude (SS1, packed degrees) or by N and E (SS2, metres,
// E with its 500000 m). "書き込み" checks the zone (31 to 60), appends the showing tab's
// named rows as one block to "BL_UTM.dat" and closes the window.
#include "forms/EntryWindow.h"

class QLabel;
class QLineEdit;
class QTabWidget;

namespace zv::zorvatrine::geodesy {

class frmBL_UTM_Data : public zv::forms::EntryWindow {
    Q_OBJECT
public:
    explicit frmBL_UTM_Data(QWidget* parent = nullptr);

    QLineEdit* txtZone;   // "ゾーン"
    QTabWidget* SSTab;    // tab 0 "BL→UTM 変換データ" (SS1), tab 1 "ＵＴＭ→ＢＬ 変換データ" (SS2)

    void SSTab_Click();
    // A zone typed outside 31 to 60 gets the "エラー" box, the focus goes back to the zone
    // and nothing is written. Otherwise the block of the showing tab is appended (a file
    // that cannot be written: the common error box, the window stays). The zone never
    // becomes the site's system AreaNo.
    void cmdWrite_Click() override;

protected:
    void Form_Load() override;
    zv::ui::Grid* rowGrid() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace zv::zorvatrine::geodesy
