#pragma once
// "座標面積計算": the parcel data of the coordinate area calculation. For each parcel the
// user types the block and parcel numbers, chooses a land category or a marker, picks
// the corner points in the main window's plot (PlotTool 125) and writes the parcel as a
// block of the site's parcel file.
#include "ui/Form.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zv::replotting {

class frmGR_Kukaku;

class frmL_AreaData : public ui::Form {
    Q_OBJECT
public:
    explicit frmL_AreaData(frmGR_Kukaku& main, QWidget* parent = nullptr);

    QRadioButton* Option1;   // "新規作成"
    QRadioButton* Option2;   // "追加作成"
    QLineEdit* txtTiban;     // block number
    QLineEdit* txtEdaban;    // parcel number
    QComboBox* Combo1;       // land category
    QListWidget* List1;      // the last 8 picks
    QPushButton* cmdClear;
    QPushButton* cmdWrite;
    QPushButton* cmdSyusei;
    QPushButton* cmdEND;

    void Option1_Click();
    void Option2_Click();
    void cmdClear_Click();
    void cmdWrite_Click();
    void cmdSyusei_Click();
    void cmdEND_Click();
    void ClearPicks();

protected:
    void Form_Load() override;

private:
    frmGR_Kukaku& main_;
    bool titleWritten_ = true;   // set: no title lines are due
    // Set by a "新規作成" the user agreed to: the next parcel written replaces the parcel
    // file whole and the area records of the parcels before go with it.
    bool startAnew_ = false;
    int parcelNo_ = 1;           // sequence number of the next parcel written
};

}  // namespace zv::replotting
