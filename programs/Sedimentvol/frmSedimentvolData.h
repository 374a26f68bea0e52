#pragma once
// "河川堆砂量データ作成": the modal entry window of the previous survey. The distance
// markers of the reach are typed into a grid in the order of the current cross-section
// results, with the reference elevation and, when there was a previous survey, its
// lowest bed, mean bed and area; "書き込み" appends them to SedimentvolData.dat.
#include "ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace zv::ui {
class Grid;
}

namespace zv::sedimentvol {

class frmSedimentvolData : public ui::Form {
    Q_OBJECT
public:
    explicit frmSedimentvolData(QWidget* parent = nullptr);

    // Rows of the grid.
    static constexpr int kRows = 500;

    QLineEdit* txtSagyou;
    QLineEdit* txtFileName;
    QTextEdit* txtKasenMei;
    QLineEdit* txtDate;
    QLabel* lblNengetu;
    ui::Grid* SS1;
    QPushButton* cmdWrite;
    QPushButton* cmdTuika;
    QPushButton* cmdOneClear;
    QPushButton* cmdAllClear;
    QPushButton* cmdEnd;

    void cmdWrite_Click();
    void cmdTuika_Click();
    void cmdOneClear_Click();
    void cmdAllClear_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;

private:
    void ClearGrid();
    void GoFirstCell();
};

}  // namespace zv::sedimentvol
