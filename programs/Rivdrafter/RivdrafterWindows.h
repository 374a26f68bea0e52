#pragma once
// The four detail windows of the river cross-section drawing settings: the dimension
// lines ("寸法線 詳細設定"), the dimension frame and view side ("寸法枠配置 詳細設定"), the
// section layout ("断面配置 詳細設定") and the text heights ("文字高 詳細設定"). Each shows
// the current values beside a small sketch; OK takes them back, hands the main window its
// cue to show the new summary and saves the file. A value no setting can hold is refused
// with a message and changes nothing.
#include "corridor/forms/SectionDetailForm.h"

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::rivdrafter {

class frmK_OuSunSenSyousai : public corridor::forms::SectionDetailForm {
    Q_OBJECT
public:
    frmK_OuSunSenSyousai(std::function<void()> confirmed, QWidget* parent = nullptr);

    QRadioButton* Option4;   // "外側"
    QRadioButton* Option5;   // "内側"
    QLineEdit* txtSunYoko1;  // V短
    QLineEdit* txtSunYoko2;  // V長
    QLineEdit* txtSunTate1;  // H短
    QLineEdit* txtSunTate2;  // H長
    QRadioButton* Option6;   // "上側"
    QRadioButton* Option7;   // "下側"
    QRadioButton* Option1;   // pitch 1 m
    QRadioButton* Option2;   // 2 m
    QRadioButton* Option10;  // 10 m
    QRadioButton* Option50;  // 50 m

    bool DataKakutei() override;

protected:
    void Form_Load() override;
};

class frmK_OuSunWakuSyousai : public corridor::forms::SectionDetailForm {
    Q_OBJECT
public:
    frmK_OuSunWakuSyousai(std::function<void()> confirmed, QWidget* parent = nullptr);

    QRadioButton* Option1;   // "上流から下流を見た図"
    QRadioButton* Option2;   // "下流から上流を見た図"
    QCheckBox* Check1;       // "寸法枠有り"
    QLineEdit* txtSunTitle;
    QLineEdit* txtSunSoku;
    QLineEdit* txtSunSita;
    QLabel* lblLP;
    QLabel* lblRP;
    QLabel* lblL;
    QLabel* lblR;

    void Option1_Click();
    void Option2_Click();
    // The frame switch takes effect at once.
    void Check1_Click();
    bool DataKakutei() override;

protected:
    void Form_Load() override;

private:
    void ShowUpstreamLabels();
    void ShowDownstreamLabels();
};

class frmRivsectionmenSyousai : public corridor::forms::SectionDetailForm {
    Q_OBJECT
public:
    frmRivsectionmenSyousai(std::function<void()> confirmed, QWidget* parent = nullptr);

    QLineEdit* txtDanUe;
    QLineEdit* txtDanSita;
    QLineEdit* txtDanYoko;
    QLineEdit* txtTonbo;

    bool DataKakutei() override;

protected:
    void Form_Load() override;
};

class frmK_OuMozitakaSyousai : public corridor::forms::SectionDetailForm {
    Q_OBJECT
public:
    frmK_OuMozitakaSyousai(std::function<void()> confirmed, QWidget* parent = nullptr);

    QLineEdit* txtMoziTitle;
    QLineEdit* txtMoziVH;
    QLineEdit* txtMoziSoku;
    QLineEdit* txtMoziDay;
    QLineEdit* txtMoziLR;
    QLineEdit* txtMoziSun;
    QRadioButton* Option1;   // "P.H.W.L ："
    QRadioButton* Option2;   // "H.W.L ："
    QRadioButton* Option3;   // "EL ："
    QLineEdit* txtMoziEL;
    QLabel* lblEL;           // the sample label

    bool DataKakutei() override;

protected:
    void Form_Load() override;
};

}  // namespace zv::rivdrafter
