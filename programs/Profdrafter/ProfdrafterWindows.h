#pragma once
// The three detail windows of the longitudinal drawing settings: the text heights
// ("縦断文字高 詳細設定"), the layout of the band table ("縦断面配置 詳細設定") and the band
// table ("縦断帯項目 詳細設定"). Each shows the current values, offers the defaults, and
// on OK takes the values, hands the main window its cue to show the new summary and
// saves its file; a value that cannot be taken or a file that cannot be written is
// reported and the window stays open with what the user typed.
#include "corridor/forms/SectionDetailForm.h"

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::profdrafter {

class frmRD_JyuMozitakaSyousai : public corridor::forms::SectionDetailForm {
    Q_OBJECT
public:
    frmRD_JyuMozitakaSyousai(std::function<void()> confirmed, QWidget* parent = nullptr);

    QGroupBox* Frame33;
    std::array<QLineEdit*, 5> txtMozi{};
    QPushButton* cmdSyokika;

    void cmdSyokika_Click();
    bool DataKakutei() override;

protected:
    void Form_Load() override;

private:
    void show();
};

class frmRoadprofilemenSyousai : public corridor::forms::SectionDetailForm {
    Q_OBJECT
public:
    frmRoadprofilemenSyousai(std::function<void()> confirmed, QWidget* parent = nullptr);

    QGroupBox* Frame33;
    std::array<QLineEdit*, 10> txtDanmen{};
    QPushButton* cmdSyokika;

    void cmdSyokika_Click();
    bool DataKakutei() override;

protected:
    void Form_Load() override;

private:
    void show();
};

class frmRD_JyuObiSyousai : public corridor::forms::SectionDetailForm {
    Q_OBJECT
public:
    frmRD_JyuObiSyousai(std::function<void()> confirmed, QWidget* parent = nullptr);

    QGroupBox* Frame33;
    QGroupBox* Frame1;
    QRadioButton* Option1;   // "縦書き"
    QRadioButton* Option2;   // "横書き"
    std::array<QCheckBox*, 10> Check1{};
    std::array<QLineEdit*, 10> txtObi{};
    std::array<QComboBox*, 10> Combo1{};
    std::array<QFrame*, 10> Line1{}, Line2{}, Line3{};
    QCheckBox* Check2;       // "中心結果を使用する"
    QPushButton* cmdSyokika;

    void Check1_Click(int index);
    void Check2_Click();
    void cmdSyokika_Click();
    bool DataKakutei() override;
    void DataSaihyouzi();

protected:
    void Form_Load() override;

private:
    void showEntry(int index, bool on);
};

}  // namespace zv::profdrafter
