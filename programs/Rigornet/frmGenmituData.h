#pragma once
// "厳密網平均データ作成": the grid editor of one rigorous network. The grade of the
// calculation sets the a-priori accuracies (and is recorded in "T_Toukyu.sav" at once);
// six tabs hold the known points, the new points, the distances, the fixed directions, the
// angle sets and the height data. Each press of "書き込み" appends the current tab's
// section to "GenmituData.dat" and clears its grid; closing with Yes appends the end lines
// (a file that holds nothing more is removed). The editor never reads the file back.
#include "control/files/bas_T_GenmituData.h"
#include "ui/Form.h"

#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace zv::ui {
class Grid;
class Panel;
}  // namespace zv::ui

namespace zv::rigornet {

class frmGenmituData : public ui::Form {
    Q_OBJECT
public:
    explicit frmGenmituData(QWidget* parent = nullptr);

    static constexpr const char* Title = "厳密網平均データ作成";

    QPlainTextEdit* txtSagyou;
    QLineEdit* txtArea;
    QComboBox* Combo1;
    QLineEdit* txtMt;
    QLineEdit* txtMs;
    QLineEdit* txtMg;
    QLineEdit* txtFileName;
    QTabWidget* SSTab;
    ui::Grid* SS1;  // known points
    ui::Grid* SS2;  // new points
    ui::Grid* SS3;  // distances
    ui::Grid* SS4;  // fixed directions
    ui::Grid* SS5;  // angle sets
    ui::Grid* SS6;  // height data
    QPushButton* cmdWrite;
    QPushButton* cmdTuika;
    QPushButton* cmdOneClear;
    QPushButton* cmdAllClear;
    QPushButton* cmdEnd;

    void Combo1_Click();
    void SSTab_Click(int tab);
    void cmdWrite_Click();
    void cmdTuika_Click();
    void cmdOneClear_Click();
    void cmdAllClear_Click();
    void cmdEnd_Click();

    // The number of the next numbered line of the file.
    int LineNo = 1;

    ui::Grid* grid(int tab) const;
    ui::Grid* currentGrid() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void ClearGrid();
    void GoToFirstCell();
    control::bas_T_GenmituData::entry::Rows gridRows(ui::Grid* grid) const;
    // False after a box when the tab's rows cannot be written as they stand.
    bool checkRows(int tab, const control::bas_T_GenmituData::entry::Rows& rows);
};

}  // namespace zv::rigornet
