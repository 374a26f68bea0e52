#pragma once
// "SIMAファイルリスト" / "座標ファイルリスト": the pick list beside the Simxform main window.
// It lists the A01 points of the chosen SIMA file (source kind 1; a click fills grid
// columns 1 to 3 of the next row) or the registered points of the point file (kind 2;
// columns 4 to 7, weight 1.0), in file order or sorted by name. Each list starts again at
// grid row 1 (the program-wide InputRow).
#include "ui/Form.h"

#include <string>

class QGroupBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace zv::ui {
class Grid;
}

namespace zv::simxform {

class frmZahyoList : public ui::Form {
    Q_OBJECT
public:
    // `simaFile`: the SIMA file of kind 1. `grid`: the main window's reference grid.
    frmZahyoList(int sourceKind, std::string simaFile, ui::Grid* grid, QWidget* parent = nullptr);

    QLabel* lblTorokuZyun;
    QLabel* lblNamaeZyun;
    QListWidget* List1;
    QListWidget* List2;
    QPushButton* cmdSort;
    QGroupBox* fraSort;
    QRadioButton* Option8;
    QRadioButton* Option9;
    QProgressBar* ProgressBar1;
    QLabel* Label1;
    QPushButton* cmdEnd;

    void cmdSort_Click();
    void Option8_Click();
    void Option9_Click();
    void List1_Click(int row);
    void List2_Click(int row);
    void cmdEND_Click();

    int SourceKind() const { return sourceKind_; }

protected:
    void Form_Load() override;

private:
    void PutPickIntoGrid(const std::string& name, double X, double Y);
    void showOrder(bool byName);

    int sourceKind_;
    std::string simaFile_;
    ui::Grid* grid_;
};

}  // namespace zv::simxform
