#pragma once
// "河川距離標データ作成": the grid entry of the distance-marker table. One row per marker:
// its name, twelve distances, heights and planned values, and the structure flag (chosen
// from the combo box). "書き込み" replaces "K_KyorihyoData.dat" with the rows down to the
// first empty name and keeps the river name in "K_RosenMei.sav". Shown modal by the
// marker menu; it always starts with an empty grid.
#include "ui/Form.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace zv::ui {
class Grid;
}

namespace zv::rivsection {

class frmK_KyorihyoData : public ui::Form {
    Q_OBJECT
public:
    explicit frmK_KyorihyoData(QWidget* parent = nullptr);

    static constexpr int kGridRows = 500;

    QLineEdit* txtSagyou;
    QLineEdit* txtFileName;
    QTextEdit* txtKasenMei;
    ui::Grid* SS1;
    QComboBox* Combo1;
    QPushButton* cmdWrite;
    QPushButton* cmdTuika;
    QPushButton* cmdOneClear;
    QPushButton* cmdAllClear;
    QPushButton* cmdCAN;

    void Combo1_Click();
    void cmdWrite_Click();
    void cmdTuika_Click();
    void cmdOneClear_Click();
    void cmdAllClear_Click();
    void cmdCAN_Click();

    void ClearGrid();
    void GoToFirstCell();

protected:
    void Form_Load() override;
};

}  // namespace zv::rivsection
