#pragma once
// "間接縦断測量 既知点データ作成": the known points (benchmarks) of the indirect
// longitudinal survey, typed into a grid of name and height and written whole to
// "TS_JyuKititenData.dat", which replaces the file before only then. The known-point menu
// asks before a file there would be lost and shows this window modally; the window never
// reads the file back.
#include "ui/Form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::ui {
class Grid;
class Panel;
}  // namespace zv::ui

namespace zv::indiprofile {

class frmTS_JyuKititenData : public ui::Form {
    Q_OBJECT
public:
    explicit frmTS_JyuKititenData(QWidget* parent = nullptr);

    static constexpr int kRows = 100;

    ui::Panel* SSPanel2;
    QLabel* Label5;
    QLineEdit* txtSagyou;
    QLabel* Label8;
    QLineEdit* txtFileName;
    QGroupBox* Frame1;
    ui::Grid* SS1;
    QLabel* Label2;
    QLabel* Label1;
    QPushButton* cmdWrite;
    QPushButton* cmdTuika;
    QPushButton* cmdOneClear;
    QPushButton* cmdAllClear;
    QPushButton* cmdCAN;

    void cmdWrite_Click();
    void cmdTuika_Click();
    void cmdOneClear_Click();
    void cmdAllClear_Click();
    void cmdCAN_Click();

protected:
    void Form_Load() override;

private:
    void ClearGrid();
    void GoFirstCell();
};

}  // namespace zv::indiprofile
