#pragma once
// "オープントラバース座標計算" without report: one new point at a time from a station, a
// back direction (typed, or worked out from a backsight point) and an observed angle
// and distance. "放射（単独）" keeps station and backsight for every observation;
// "連　続" makes each computed point the next station, so an open traverse is followed
// leg by leg. Nothing is read or written.
#include "ui/Form.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::ui {
class Panel;
}

namespace zv::freewalk {

class frmFreewalk2 : public ui::Form {
    Q_OBJECT
public:
    explicit frmFreewalk2(QWidget* parent = nullptr);

    ui::Panel* SSPanel1;
    QLabel* Label1;          // "計算の種類 ："
    QRadioButton* Option1;   // "放射（単独）"
    QRadioButton* Option2;   // "連　続"
    QGroupBox* Frame1;       // "入力データ"
    QGroupBox* Frame2;       // "後視点"
    QCheckBox* Check1;       // "座標入力"
    QGroupBox* fraBackXY;
    QLineEdit* txtBackX;
    QLineEdit* txtBackY;
    QLabel* lblBackT;        // "後視方向角（Ｔ） ="
    QLineEdit* txtBackT;
    QGroupBox* Frame3;       // "既知点座標"
    QLineEdit* txtKX;
    QLineEdit* txtKY;
    QGroupBox* Frame4;       // "観測データ"
    QLineEdit* txtA;
    QLineEdit* txtS;
    QPushButton* cmdClear;   // "クリア"
    QLabel* lblKAKU;         // how angles are typed
    QGroupBox* Frame5;       // "計算結果"
    QLineEdit* txtPT;
    QLineEdit* txtPX;
    QLineEdit* txtPY;
    QPushButton* cmdNEXT;    // "次へ"
    QPushButton* cmdEND;     // "終了"

    void Option1_Click();
    void Option2_Click();
    void Check1_Click();
    // A number field rewritten as its plain number ("0" when empty).
    void Field_LostFocus(QLineEdit* box);
    void txtKY_LostFocus();
    void txtS_LostFocus();
    void cmdClear_Click();
    void cmdNEXT_Click();
    void cmdNEXT_LostFocus();
    void cmdEnd_Click();

    void ComputePoint();
    void AdvanceStation();
    void ClearAll();
    void ClearObservation();

protected:
    void Form_Load() override;

private:
    void rewrite(QLineEdit* box);
    double lastDirection_ = 0;        // unrounded direction of the last computed leg
    double PX_ = 0, PY_ = 0;          // the last computed point, to millimetres
};

}  // namespace zv::freewalk
