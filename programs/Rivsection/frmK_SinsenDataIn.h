#pragma once
// "深浅測量 観測データ作成": hand entry of depth soundings, one block per pair of water-edge
// piles: the station header, the known distance and elevation of both piles (copied from
// the water-edge pile table), the observation direction and the observed rows.
// "書き込み" appends the block to "K_SinsenData.dat" (its header lines first when the file
// is new); closing the window ends the file with a separator and the end line, and a file
// without any block is removed.
#include "ui/Form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace zv::ui {
class Grid;
}

namespace zv::rivsection {

class frmK_SinsenDataIn : public ui::Form {
    Q_OBJECT
public:
    explicit frmK_SinsenDataIn(QWidget* parent = nullptr);

    static constexpr const char* Caption = "深浅測量 観測データ作成";
    static constexpr int kGridRows = 400;

    QLineEdit* txtSagyou;
    QTextEdit* txtKasenMei;
    QLineEdit* txtFileName;
    QLineEdit* txtSTA;
    QRadioButton* OptionL;
    QRadioButton* OptionR;
    QLineEdit* txtDate;
    QLineEdit* txtKisyu;
    QLineEdit* txtKikai;
    QLineEdit* txtName;
    QComboBox* Combo1;
    QComboBox* Combo2;
    QLineEdit* txtLWP_S;
    QLineEdit* txtLWP_H;
    QLineEdit* txtRWP_S;
    QLineEdit* txtRWP_H;
    QLineEdit* txt_S;
    QLineEdit* txt_H;
    ui::Grid* SS1;
    QComboBox* Combo3;
    QPushButton* cmdWrite;
    QPushButton* cmdTuika;
    QPushButton* cmdOneClear;
    QPushButton* cmdAllClear;
    QPushButton* cmdEnd;

    void Combo3_Click();
    void cmdWrite_Click();
    void cmdTuika_Click();
    void cmdOneClear_Click();
    void cmdAllClear_Click();
    void cmdEnd_Click();
    void txtRWP_S_LostFocus();
    void txtRWP_H_LostFocus();

    void ClearAllRows();
    void GoFirstCell();

    // Set to 1 after each written block, so the next one is preceded by a separator.
    int StationWritten = 0;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
};

}  // namespace zv::rivsection
