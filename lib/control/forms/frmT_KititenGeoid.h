#pragma once
// "既知点 平均ジオイド高の計算": the user picks known points from "全既知点" (a point picked
// twice counts twice) and chooses how the mean geoid height is found: the mean of the
// geoid heights typed with the known points, or a new calculation of each point's geoid
// height from the geoid model named in GeoidPath.sav. "計算開始" writes the report
// "T_KititenGeoid_Keisan.txt", the per-point file "T_KititenGeoidKekka.sav" and the mean
// "T_KititenGeoid.sav". The model calculation is refused in the local system (0), whose
// X and Y are no plane coordinates of a zone.
#include "control/adjust/GeoidModel.h"
#include "control/forms/KnownPointPickWindow.h"

class QGroupBox;
class QRadioButton;

namespace zv::control::forms {

class frmT_KititenGeoid : public KnownPointPickWindow {
    Q_OBJECT
public:
    explicit frmT_KititenGeoid(QWidget* parent = nullptr);

    QGroupBox* Frame1;       // "平均ジオイド高の求め方"
    QRadioButton* Option1;   // the mean of the typed geoid heights
    QRadioButton* Option2;   // a new calculation from the geoid model
    QPushButton* cmdST_Keisan;   // "計算開始"

    // The size of the model grids read (the national grid; a test reads a small one).
    int ModelRows = control::geoid::ModelRows;
    int ModelColumns = control::geoid::ModelColumns;

    void List2_Click() override;
    void cmdST_Keisan_Click();

protected:
    void Form_Load() override;
    void startClicked() override { cmdST_Keisan_Click(); }

private:
    // The model calculation; false when it stopped (its box has been shown).
    bool CalculateFromModel();
};

}  // namespace zv::control::forms
