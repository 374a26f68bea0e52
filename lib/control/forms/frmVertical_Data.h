#pragma once
// "高低計算 データ作成": the grid editor of "VerticalData.dat", the input of the
// trigonometric height calculation. Each "書き込み" appends one route (start point and,
// for a connecting route, end point with their heights, then a row per station with
// vertical angle, distance, instrument and target height); closing after a write asks,
// and Yes appends the end lines.
#include "ui/Form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::ui {
class Grid;
}

namespace zv::control::forms {

class frmVertical_Data : public ui::Form {
    Q_OBJECT
public:
    explicit frmVertical_Data(QWidget* parent = nullptr);
    ~frmVertical_Data() override;

    QLineEdit* txtSagyou;
    QLineEdit* txtFileName;
    QLineEdit* txtRosenMei;
    QLineEdit* txtRoban;
    QRadioButton* Option3;   // "結合路線"
    QRadioButton* Option4;   // "開放路線"
    QLineEdit* txtBpTen;
    QLineEdit* txtBpH;
    QLabel* lblEP;
    QLineEdit* txtEpTen;
    QLineEdit* txtEpH;
    ui::Grid* SS1;
    QPushButton* cmdWrite;
    QPushButton* cmdTuika;
    QPushButton* cmdOneClear;
    QPushButton* cmdAllClear;
    QPushButton* cmdEnd;

    int RouteNo = 1;
    int LineNo = 1;

    void Option3_Click();
    void Option4_Click();
    void SS1_GotFocus();
    void cmdWrite_Click();
    void cmdTuika_Click();
    void cmdOneClear_Click();
    void cmdAllClear_Click();
    void cmdEnd_Click();
    void ClearGrid();
    void GridHome();
    void ClearKnownPoints();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void append(const std::vector<std::string>& lines);
};

}  // namespace zv::control::forms
