#pragma once
// "ジオイド高の計算 データ作成": the entry window of the geoid height calculation. The
// user lists the points whose geoid height is wanted, by latitude and longitude (SS1,
// packed degrees with 8 decimals) or by plane coordinates (SS2, metres with 3 decimals;
// filled from the point file by the picker, caller code 15), and "書き込み" appends the
// grid in use as one block to "Geoid_Data.dat" and closes the window.
//
// The block's column line starts with 0 for latitude and longitude and with the site's
// coordinate system for X and Y; on a site of system 0 the X/Y input is refused, since
// its block would read back as latitude and longitude.
//
// The main program shows the window modal; the picker it opens stays usable beside it.
// The work name is the program's and cannot be edited here.
#include <string>

#include "forms/EntryWindow.h"

class QGroupBox;
class QLabel;
class QRadioButton;

namespace zv::forms {

class frmGeoid_Data : public EntryWindow {
    Q_OBJECT
public:
    explicit frmGeoid_Data(QWidget* parent = nullptr);

    QLabel* Label5;          // "作業名"
    QLabel* lblArea;         // "座標系"
    QLabel* Label8;          // "作成ファイル名"
    QGroupBox* Frame1;       // "入力データの種類"
    QRadioButton* Option1;   // "経緯度"
    QRadioButton* Option2;   // "ＸＹ座標"
    QLabel* Label2;          // the angle input hint (latitude/longitude input)

    // The grid in use: "SS1" latitude and longitude, "SS2" plane X and Y.
    std::string InputGrid = "SS1";

    // Latitude/longitude input: SS1 and the hint shown, the system box and the picker
    // button hidden.
    void Option1_Click();
    // X/Y input: SS2, the system box and the picker button shown, focus to SS2. Refused
    // with a message on a site of system 0 (the latitude/longitude input stays).
    void Option2_Click();
    // The picker beside the window; "１行追加" is disabled until it is cancelled.
    void cmdTrvLis_Click() override;
    // An empty row at the active row of the grid in use; InputRow and the active cell stay.
    void cmdTuika_Click() override;
    // Deletes the active row of the grid in use; with X/Y input InputRow first goes down
    // by one (not below 1).
    void cmdOneClear_Click() override;
    // The block of the grid in use appended to Geoid_Data.dat (data ended by two empty
    // rows, then the end line); then the picker and the window close. A file that
    // cannot be written shows the common error box and the window stays open.
    void cmdWrite_Click() override;

protected:
    void Form_Load() override;
    ui::Grid* rowGrid() override;
    // Clears the grid in use; InputRow := 1 only with X/Y input.
    void ClearAllRows() override;
};

}  // namespace zv::forms
