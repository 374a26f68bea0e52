#pragma once
// "座標系座標変換 データ作成": the entry window of the conversion of points from one plane
// rectangular system to another. The user chooses the source and target systems (each
// shown with the latitude and longitude of its origin) and types or picks the points
// (name, X, Y; caller code 17) in the source system. "書き込み" replaces
// "Zoneswitch.dat" in the site folder with one block and closes the window.
#include "forms/EntryWindow.h"

#include <string>

class QComboBox;
class QGroupBox;
class QLabel;

namespace zv::geodesy::forms {

class frmZoneswitch_Data : public ::zv::forms::EntryWindow {
    Q_OBJECT
public:
    explicit frmZoneswitch_Data(QWidget* parent = nullptr);

    QLabel* Label5;        // "作業名"
    QLabel* Label6;        // "座標系"
    QLabel* Label8;        // "作成ファイル名"
    QGroupBox* Frame1;     // "元座標系"
    QComboBox* Combo1;
    QLineEdit* txtB1;
    QLineEdit* txtL1;
    QLabel* Label3;        // "B0："
    QLabel* Label4;        // "L0："
    QLabel* lblYazirusi;   // "→"
    QGroupBox* Frame2;     // "変換座標系"
    QComboBox* Combo2;
    QLineEdit* txtB2;
    QLineEdit* txtL2;
    QLabel* Label7;        // "B0："
    QLabel* Label9;        // "L0："
    QGroupBox* Frame3;     // "入力データ"

    // The systems chosen so far (the source starts as the site's, the target as 0).
    int sourceSystem() const { return source_; }
    int targetSystem() const { return target_; }

    // Choosing an item of a combo: the system and its origin; the focus goes on to the
    // target combo, then to the grid. A system typed instead is taken as the combo is
    // left, the picker opened or the block written; what is no system number (0 to 19)
    // is refused naming the combo.
    void Combo1_Click();
    void Combo2_Click();

    // When the site's system is not the source system, asks first whether to use the
    // point file; then the picker beside the window, "１行追加" disabled until it is
    // cancelled.
    void cmdTrvLis_Click() override;
    // The block replaces Zoneswitch.dat; the grid is cleared and the picker and the
    // window close. A file that cannot be written shows the common error box and the
    // window stays open with its data.
    void cmdWrite_Click() override;
    // An empty row at the active row; InputRow and the active cell stay.
    void cmdTuika_Click() override;

    // The origin latitude and longitude of a system as the window shows them.
    static void OriginText(int system, std::string& b, std::string& l);

protected:
    void Form_Load() override;

private:
    static void fillSystems(QComboBox* combo);
    // The systems the combos show, where they were typed rather than chosen.
    void takeTypedSystems();
    int source_ = 0;
    int target_ = 0;
};

}  // namespace zv::geodesy::forms
