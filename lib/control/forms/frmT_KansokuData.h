#pragma once
// "基準点測量 観測データ作成": observations typed into a grid and appended to the site's
// T_KansokuData.dat. One empty row separates stations; two end the input. Each opening
// of the window starts a new block with its header; later writes continue its numbers.
#include "ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::ui {
class Grid;
}

namespace zv::control::forms {

class frmT_KansokuData : public ui::Form {
    Q_OBJECT
public:
    explicit frmT_KansokuData(QWidget* parent = nullptr);

    QLineEdit* txtSagyou;
    QLineEdit* txtArea;
    QLineEdit* txtFileName;
    ui::Grid* SS1;
    QPushButton* cmdWrite;
    QPushButton* cmdTuika;
    QPushButton* cmdOneClear;
    QPushButton* cmdAllClear;
    QPushButton* cmdEnd;
    QLabel* Label1;

    void cmdWrite_Click();
    void cmdTuika_Click();
    void cmdOneClear_Click();
    void cmdAllClear_Click();
    void cmdEnd_Click();
    void ClearGrid();
    void GoTopLeft();

    // The number the next written row takes.
    int rowCounter() const { return counter_; }

protected:
    void Form_Load() override;

private:
    int counter_ = 1;
};

}  // namespace zv::control::forms
