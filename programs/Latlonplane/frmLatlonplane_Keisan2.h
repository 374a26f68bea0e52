#pragma once
// "BL ←→ XY 変換": one point at a time, without data file and report: latitude and
// longitude (typed as packed degree-minute-second values) to plane coordinates, or back,
// in one coordinate system, with the meridian convergence and the scale factor. Type the
// first value, Enter, the second, Enter: the result shows and the first box has the focus
// again.
#include "ui/Form.h"

#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::latlonplane {

class frmLatlonplane_Keisan2 : public ui::Form {
    Q_OBJECT
public:
    // `system` is the program's conversion system: read at loading (0, the local system,
    // becomes 1) and set by choosing a system.
    frmLatlonplane_Keisan2(std::int16_t& system, QWidget* parent = nullptr);

    QGroupBox* Frame2;      // "計算方法"
    QRadioButton* Option1;  // "BL → XY 変換"
    QRadioButton* Option2;  // "XY → BL 変換"
    QLabel* Label8;         // "座標系 ="
    QComboBox* Combo1;
    QGroupBox* Frame1;
    QLabel* lblB;
    QLineEdit* txtB;
    QLabel* lblL;
    QLineEdit* txtL;
    QGroupBox* Frame3;  // "計算結果"
    QLabel* lblX;
    QLineEdit* txtX;
    QLabel* lblY;
    QLineEdit* txtY;
    QLabel* Label9;  // "真北方向角 ="
    QLineEdit* txtG;
    QLabel* Label7;  // "縮尺係数 ="
    QLineEdit* txtM;
    QLabel* Label1;   // "世 界 測 地 系"
    QLabel* lblKAKU;  // how angles are typed
    QPushButton* cmdClear;
    QPushButton* cmdEnd;

    void Option1_Click();
    void Option2_Click();
    void Combo1_Click();
    // A typed system 1 to 19 becomes the conversion system; any other text goes back to
    // the system in use, so the box never shows a system the conversion does not use.
    void Combo1_LostFocus();
    void txtB_LostFocus();
    void txtL_LostFocus();
    void cmdClear_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;

private:
    void ClearInput();
    void ClearResult();
    void ConvertBLtoXY();
    void ConvertXYtoBL();
    void showSystem();
    std::int16_t& system_;
};

}  // namespace zv::latlonplane
