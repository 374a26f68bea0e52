#pragma once
// "ジオイド高の計算 データ作成": the entry window of the geoid height calculation. The
// user lists the points whose geoid height is wanted, by latitude and longitude (SS1,
// packed degrees with 8 decimals) or by plane coordinates (SS2, metres with 3 decimals;
// filled from the point file by the picker, caller code 15), and "書き込み" appends the
// grid in use as one block to "Geoid_Data.dat" and closes the window.
//
// The system box shows only with X/Y input. The main program shows the window modal;
// the picker it opens stays usable beside it.
#include "geodesy/forms/CoordModeEntryWindow.h"

namespace zv::geodesy::forms {

class frmGeoid_Data : public CoordModeEntryWindow {
    Q_OBJECT
public:
    explicit frmGeoid_Data(QWidget* parent = nullptr);

    QLabel* Label5;          // "作業名"
    QLabel* lblArea;         // "座標系"
    QLabel* Label8;          // "作成ファイル名"

    // As the family, and the cursor to column 1 before the row goes.
    void cmdOneClear_Click() override;

protected:
    void Form_Load() override;
    // The system box (lblArea, txtArea) only with X/Y input.
    void showInputKind(bool plane) override;
    std::vector<std::string> dataBlock(coord_entry::CoordKind kind, const std::string& workName,
                                       const std::string& areaText,
                                       const std::vector<coord_entry::PointRow>& rows) override;
};

}  // namespace zv::geodesy::forms
