#pragma once
// "オープントラバース データ作成": the entry window of the open traverse. For each route
// the user gives the route number, the backsight (a known point with coordinates, or
// the direction angle to it) and the start point, picked from the point file (caller
// code 18) or typed, and the stations with the included angle and the plane distance to
// the next station. "書き込み" checks the known data and appends one numbered route
// block to "FreewalkData.dat" (the header once per showing); the window stays open for
// the next route with the route number raised by one. Closing after a write asks, and
// Yes ends the file with its end line.
//
// The open traverse program deletes an old data file (after asking) before it shows
// the window modeless.
#include "forms/EntryWindow.h"

class QGroupBox;
class QLabel;
class QRadioButton;

namespace zv::control::forms {

class frmFreewalk_Data : public ::zv::forms::EntryWindow {
    Q_OBJECT
public:
    explicit frmFreewalk_Data(QWidget* parent = nullptr);

    QLabel* Label5;          // "作業名"
    QLabel* Label6;          // "座標系"
    QLabel* Label8;          // "作成ファイル名"
    QGroupBox* Frame2;       // "既知点データ"
    QGroupBox* Frame3;       // "後視点"
    QRadioButton* Option1;   // "方向角入力": backsight by direction angle
    QRadioButton* Option2;   // "座標入力": backsight by coordinates
    QLineEdit* txtRosen;     // route number
    QGroupBox* Frame4;       // "        路線"
    QLabel* Label3;          // "後視点 ："
    QLabel* Label4;          // "出発点 ："
    QLineEdit* txtName0;
    QLineEdit* txtX0;        // backsight X, or the direction angle
    QLineEdit* txtY0;
    QLineEdit* txtName1;
    QLineEdit* txtX1;
    QLineEdit* txtY1;
    QPushButton* cmdClear;   // "ｸﾘｱ"
    QLabel* lblAT;           // heads of the direction-angle mode
    QLabel* lblAXY;          // heads of the coordinates mode
    QLabel* lblXY;
    QGroupBox* Frame1;       // "観測データ"
    QLabel* Label1;
    QLabel* Label2;

    // The number the next numbered line gets (1 until something is written).
    int runningNumber() const { return running_; }

    void Option1_Click();
    void Option2_Click();
    void cmdClear_Click();
    // Enter moves on: txtRosen, txtName0, txtX0, (txtY0,) txtName1, txtX1, txtY1, grid.
    void KnownPoint_KeyPress(QWidget* box, int& keyAscii);
    // A coordinate box leaving the focus is rewritten as its number (txtX0 in the
    // direction-angle mode with 4 decimals in 8 columns, the others 3 decimals in 12).
    // The boxes follow the entry rule: what is no number of its box (no packed angle in
    // the direction-angle mode, wider than the box's columns), a name with a comma or a
    // character the file cannot hold, is refused naming the box before it is left or
    // written.
    void KnownPoint_LostFocus(QLineEdit* box);
    // The grid getting the focus: the start point is the first station.
    void SS1_GotFocus();

    void cmdTrvLis_Click() override;
    // The checks (known points, start name, route number), then the route block.
    void cmdWrite_Click() override;
    // Insert / delete the active row; InputRow and the active cell stay.
    void cmdTuika_Click() override;
    void cmdOneClear_Click() override;

    const ::zv::forms::KnownPointBoxes* trvLisKnownPoints() override { return &boxes_; }

protected:
    void Form_Load() override;
    // Nothing written: closes at once. Otherwise asks; Yes appends the end line, No keeps
    // the window with the focus in txtName0.
    void Form_Unload(bool& cancel) override;

private:
    void ClearKnownPoints();

    ::zv::forms::KnownPointBoxes boxes_;
    int running_ = 1;
};

}  // namespace zv::control::forms
