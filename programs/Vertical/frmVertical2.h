#pragma once
// "高低計算" without books: one sight at a time from a known point (cumulative distance,
// height, instrument height) with vertical angle, slope distance and target height;
// leaving the target-height box computes the horizontal distance, the height difference,
// the two-difference and the sighted point's cumulative distance and height. "放射（単独）"
// keeps the known point for every sight, "連　続" carries each result on as the next known
// point. Nothing is read from or written to the site.
#include "ui/Form.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::vertical {

class frmVertical2 : public ui::Form {
    Q_OBJECT
public:
    explicit frmVertical2(QWidget* parent = nullptr);

    QRadioButton* Option1;  // "放射（単独）"
    QRadioButton* Option2;  // "連　続"
    QLineEdit* txtTD0;
    QLineEdit* txtH0;
    QLineEdit* txtI;
    QPushButton* cmdKititenClear;
    QLineEdit* txtV;
    QLineEdit* txtD;
    QLineEdit* txtF;
    QPushButton* cmdClear;
    QLineEdit* txtS;
    QLineEdit* txtdH;
    QLineEdit* txtZ;
    QLineEdit* txtTD2;
    QLineEdit* txtH2;
    QPushButton* cmdNEXT;
    QPushButton* cmdEND;

    void Option1_Click();
    void Option2_Click();
    void txtF_LostFocus();
    void cmdNEXT_Click();
    void cmdNEXT_LostFocus();
    void cmdKititenClear_Click();
    void cmdClear_Click();
    void cmdEND_Click();
    void Compute();
    void ClearAll();
    void ClearKnownPoint();
    void ClearObservation();
    void ClearResults();

protected:
    void Form_Load() override;

private:
    double TD2_ = 0;
    double H2_ = 0;
};

}  // namespace zv::vertical
