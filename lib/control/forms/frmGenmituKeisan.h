#pragma once
// "厳密網平均計算": the run form of the rigorous adjustment. It shows what the run will use
// (work name, coordinate system, the a-priori accuracies and the grade of
// "GenmituData.dat" and "T_Toukyu.sav"), lets the user choose the scope (horizontal,
// height or both) and the calculation date, and on "計算開始" runs the steps in order
// with their lines in the result list: the horizontal adjustment, the height
// adjustment, the result formats and, when the control-point system opened it, the store
// of the adjusted coordinates into "T_Ho_Kek.sav".
#include "ui/Form.h"

#include <QPointer>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui
namespace zv::site::forms {
class frmKaniGosa;
}

namespace zv::control::forms {

class frmGenmituKeisan : public ui::Form {
    Q_OBJECT
public:
    frmGenmituKeisan(QPointer<site::forms::frmKaniGosa>& resultList, ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);

    static constexpr const char* Title = "厳密網平均計算";

    QLineEdit* txtSagyou;
    QLineEdit* txtArea;
    QLineEdit* txtMt;
    QLineEdit* txtMs;
    QLineEdit* txtMg;
    ui::Panel* SSPanel2;
    QGroupBox* Frame1;        // "精度区分"
    QLineEdit* txtKubun;
    QGroupBox* Frame2;        // "隣接座標系の成果表の作成"
    QRadioButton* Option5;    // none
    QRadioButton* Option6;    // an adjacent system (hidden)
    QLabel* Label8;
    QLabel* Label11;
    QLineEdit* txtArea2;
    QGroupBox* Frame3;        // "計算の範囲"
    QRadioButton* Option7;    // horizontal only
    QRadioButton* Option8;    // height only
    QRadioButton* Option9;    // both
    QGroupBox* Frame4;
    QLineEdit* txtNen;
    QLineEdit* txtTuki;
    QLineEdit* txtDay;
    QPushButton* cmdStart;
    QPushButton* cmdEnd;

    void Option5_Click();
    void Option6_Click();
    void cmdStart_Click();
    void cmdEnd_Click();

    // The date of the boxes packed as year + month / 100 + day / 10000, each the leading
    // number of its text (0 when there is none).
    double packedDate() const;

protected:
    void Form_Load() override;

private:
    void showAdjacent(bool shown);

    QPointer<site::forms::frmKaniGosa>& list_;
    ui::MdiFrame* frame_;
};

}  // namespace zv::control::forms
