#pragma once
// "縦・横断点座標計算": the dialog of the point-coordinate program. The user chooses the
// data (longitudinal, cross-sections or both, and whether the sections are route or river
// data), the kind of points (rounded heights, change points or both) and the rounding
// pitch; "計算開始" writes Stakecoords.sim and shows the result list, "結果表示" plots the
// file, "Sim_File" opens it in the viewer.
#include "ui/Form.h"

#include <QPointer>

#include <cstdint>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::ui {
class MdiFrame;
}
namespace zv::site::forms {
class frmKaniGosa;
}
namespace zv::plot {
class frmGR_Kakuti;
}

namespace zv::stakecoords {

class frmStakecoords : public ui::Form {
    Q_OBJECT
public:
    explicit frmStakecoords(ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmStakecoords() override;

    int16_t CalcTarget = 3;    // 1 longitudinal only, 2 cross-sections only, 3 both
    int16_t SectionSign = 0;   // 1 route data, -1 river data, 0 not chosen

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label8;
    QLineEdit* txtSagyou;
    QLabel* Label4;
    QLineEdit* txtRosenMei;
    QLabel* Label3;
    QLineEdit* txtFileMei;
    QGroupBox* Frame3;         // "使用するデータ"
    QRadioButton* Option4;
    QRadioButton* Option5;
    QRadioButton* Option6;
    QGroupBox* Frame4;         // "横断データタイプ"
    QRadioButton* Option7;
    QRadioButton* Option8;
    QGroupBox* Frame1;         // "計算の種類"
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    QGroupBox* Frame2;         // "標高ラウンド値"
    QRadioButton* Opt05;
    QRadioButton* Opt10;
    QPushButton* cmdKeisan;
    QPushButton* cmdKekka;
    QPushButton* cmdSIMA;
    QPushButton* cmdEnd;

    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    void Option6_Click();
    void Option7_Click();
    void Option8_Click();
    void cmdKeisan_Click();
    void cmdKekka_Click();
    void cmdSIMA_Click();
    void cmdEnd_Click();

    site::forms::frmKaniGosa* resultList() const;
    plot::frmGR_Kakuti* plotWindow() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    ui::MdiFrame* frame_;
    QPointer<site::forms::frmKaniGosa> list_;
    QPointer<plot::frmGR_Kakuti> plot_;
};

}  // namespace zv::stakecoords
