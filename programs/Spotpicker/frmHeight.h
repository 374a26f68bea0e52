#pragma once
// "標高点の抽出": the extraction dialog. The work name, the scale of the map sheet and the
// density of the kept points (one a square of N centimetres on the map) are chosen here;
// "抽出開始" thins the selected spot heights into "Spotpicker.sim" and "SIMA_Format表示"
// opens that file in the viewer.
#include "ui/Form.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zv::spotpicker {

class frmHeight : public ui::Form {
    Q_OBJECT
public:
    explicit frmHeight(QWidget* parent = nullptr);

    QLabel* Label1;
    QPlainTextEdit* txtSagyou;
    QLabel* Label2;
    QLineEdit* txtFileMei;
    QLabel* Label3;
    QComboBox* Combo1;   // scale denominator
    QGroupBox* Frame1;
    QComboBox* Combo2;   // density in centimetres
    QLabel* Label4;
    QPushButton* cmdKeisan;
    QPushButton* cmdKekka;
    QPushButton* cmdEnd;

    void cmdKeisan_Click();
    void cmdKekka_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;
};

}  // namespace zv::spotpicker
