#pragma once
// "成果数値ﾃﾞｰﾀﾌｧｲﾙ作成": the result numeric data of the adjusted control points
// ("基準点成果数値データ.txt", window mode 1 after a rigorous and 2 after a simple
// adjustment) or of the levelling points ("水準成果数値データ.txt", mode 3). The opener
// sets the mode in gs().PlotPickForm before it shows the window. The user gives the kind
// of creation, the business name, whether geoid heights and the known points go in, and
// for levelling the year of the mean results; "作成開始" writes the file, "作成ファイル表示"
// opens it in the report viewer.
#include "ui/Form.h"

#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::control::forms {

// No Q_OBJECT: the meta-object compiler cannot spell the class's name, and the window
// declares no signals or slots of its own.
class frmTrv_成果数値 : public ui::Form {
public:
    explicit frmTrv_成果数値(QWidget* parent = nullptr);

    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QCheckBox* Check1;
    QComboBox* Combo1;
    QLineEdit* txtTitol;
    QLabel* lblKubun;
    QLineEdit* txtToukyu;
    QLabel* lblNendo;
    QLineEdit* txtNen;
    QLabel* lblSeika;
    QLineEdit* txtSagyou;
    QLineEdit* txtFileMei;
    QPushButton* cmdSakusei;
    QPushButton* cmdHyouzi;
    QPushButton* cmdCAN;

    void cmdSakusei_Click();
    void cmdHyouzi_Click();
    void cmdCAN_Click();

    int Mode() const { return mode_; }
    // The output file of a window mode.
    static std::string fileOf(int mode);
    // The grade label of the grade box.
    static std::string gradeLabel(int mode, int gradeCode);

protected:
    void Form_Load() override;

private:
    int mode_ = 0;
};

}  // namespace zv::control::forms
