#pragma once
// "器高式レベル計算" without books: one levelling run typed into a grid (station, back sight,
// fore sight; the start height on the first row and, for a closed run, the end height on
// the last), and "計算開始" writes instrument heights, corrections and heights into the same
// grid. Nothing is read from or written to the site. It opens with a sample run.
#include "ui/Form.h"

class QLabel;
class QPushButton;

namespace zv::ui {
class Grid;
}

namespace zv::instheight {

class frmInstheightKeisan2 : public ui::Form {
    Q_OBJECT
public:
    explicit frmInstheightKeisan2(QWidget* parent = nullptr);

    static constexpr int kMaxRows = 200;  // rows the calculation reads

    ui::Grid* SS1;
    QPushButton* cmdKeisan;
    QPushButton* cmdTuika;
    QPushButton* cmdOneClear;
    QPushButton* cmdAllClear;
    QPushButton* cmdEnd;

    void cmdKeisan_Click();
    void cmdTuika_Click();
    void cmdOneClear_Click();
    void cmdAllClear_Click();
    void cmdEnd_Click();
    void LoadSampleData();
    void ClearGrid();
    void GoToFirstCell();

protected:
    void Form_Load() override;
};

}  // namespace zv::instheight
