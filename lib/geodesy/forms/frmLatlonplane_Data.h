#pragma once
// "BL←→XY 変換 データ作成": the entry window of the latitude/longitude conversion.
// Two tabs: points by latitude and longitude to be converted to plane coordinates (SS1,
// packed degrees with 9 decimals, 35°04′23.1846″ typed 35.04231846) and points by X and
// Y to be converted to latitude and longitude (SS2, metres with 4 decimals; filled from
// the point file by the picker, caller code 12). "書き込み" appends the points of the tab
// that is showing as one block to "Latlonplane.dat", marked with its direction, and
// closes the window; the other tab is not written.
//
// The conversion program shows it modeless, after discarding an old data file when the
// user agrees; the window itself never deletes the file.
#include "forms/EntryWindow.h"

class QLabel;
class QTabWidget;

namespace zv::geodesy::forms {

class frmLatlonplane_Data : public ::zv::forms::EntryWindow {
    Q_OBJECT
public:
    explicit frmLatlonplane_Data(QWidget* parent = nullptr);

    QLabel* Label5;        // "作業名"
    QLabel* lblArea;       // "座標系"
    QLabel* lblFileName;   // "作成ファイル名"
    QTabWidget* SSTab;     // tab 0 "BL→XY 変換データ" (SS1), tab 1 "ＸＹ→ＢＬ 変換データ" (SS2)
    QLabel* Label2;        // the angle input hint above SS1

    // The chosen tab's grid gets the focus.
    void SSTab_Click(int previousTab);
    // The picker beside the window; "１行追加" is disabled until it is cancelled.
    void cmdTrvLis_Click() override;
    // An empty row at the active row of the showing grid; InputRow and the active cell stay.
    void cmdTuika_Click() override;
    // Deletes the active row of the showing grid; on the X/Y tab InputRow goes down by
    // one (not below 1) and the cursor goes to column 1 of the active row.
    void cmdOneClear_Click() override;
    // The block of the showing tab (direction 1 on the first tab, 2 on the second)
    // appended to Latlonplane.dat, up to the first row without a name; WorkName becomes
    // the text of txtSagyou; then the picker and the window close. A file that cannot
    // be written shows the common error box and the window stays open; a text at or below
    // the first row without a name is refused naming that row, and nothing is written.
    void cmdWrite_Click() override;

protected:
    void Form_Load() override;
    ui::Grid* rowGrid() override;
};

}  // namespace zv::geodesy::forms
