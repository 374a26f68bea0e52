#pragma once
// The window that frmCrustdrift_Data ("セミ・ダイナミック補正 データ作成", caller code 20,
// CrustdriftData.dat) and frmPatch_Data ("成果改正座標変換 データ作成", caller code 21,
// PatchData.dat) both are: the user lists the points to be corrected by latitude and
// longitude (SS1, packed degrees with 9 decimals) or by plane coordinates (SS2, metres
// with 4 decimals; filled from the point file by the picker), each with an optional
// height, and "書き込み" appends the grid in use as one block to the data file and closes
// the window.
//
// The block's heading starts with 0 for latitude and longitude and with the site's
// coordinate system for X and Y; on a site of system 0 the X/Y input is refused, since
// its block would read back as latitude and longitude.
//
// The correction program shows the window modeless, after discarding an old data file
// when the user agrees; the window itself only appends. The work name is the program's
// and cannot be edited here.
#include <string>

#include "forms/CoordEntryFiles.h"
#include "forms/EntryWindow.h"

class QGroupBox;
class QLabel;
class QRadioButton;

namespace zv::forms {

class CorrectionDataWindow : public EntryWindow {
    Q_OBJECT
public:
    QLabel* Label5;          // "作業名"
    QLabel* Label1;          // "座標系"
    QLabel* Label8;          // "作成ファイル名"
    QGroupBox* Frame1;       // "入力データの種類"
    QRadioButton* Option1;   // "経緯度"
    QRadioButton* Option2;   // "ＸＹ座標"
    QLabel* Label2;          // the angle input hint above SS1
    QLabel* Label3;          // "標高は省略可"

    // The grid in use: "SS1" latitude and longitude, "SS2" plane X and Y.
    std::string InputGrid = "SS1";

    // Latitude/longitude input: SS1 and the hint shown, the picker button hidden.
    void Option1_Click();
    // X/Y input: SS2 and the picker button shown, focus to SS2. Refused with a message
    // on a site of system 0 (the latitude/longitude input stays).
    void Option2_Click();
    // The picker beside the window; "１行追加" is disabled until it is cancelled.
    void cmdTrvLis_Click() override;
    // An empty row at the active row of the grid in use (the last row's content is
    // lost); InputRow and the active cell stay.
    void cmdTuika_Click() override;
    // Deletes the active row of the grid in use; with X/Y input InputRow first goes down
    // by one (not below 1).
    void cmdOneClear_Click() override;
    // The block of the grid in use appended to the data file (data ended by two empty
    // rows, then "    n,,,,** DATA END **,"); then the picker and the window close. A file
    // that cannot be written shows the common error box and the window stays open.
    void cmdWrite_Click() override;

protected:
    CorrectionDataWindow(coord_entry::CorrectionFile file, QWidget* parent);
    void Form_Load() override;
    ui::Grid* rowGrid() override;
    int lastDataColumn() const override;
    // Clears columns 1 to 4 of the grid in use; InputRow := 1 only with X/Y input.
    void ClearAllRows() override;

private:
    coord_entry::CorrectionFile file_;
};

}  // namespace zv::forms
