#pragma once
// The three detail windows of the route cross-section drawing settings: the layout of the
// sections on a sheet ("断面配置 詳細設定"), the station label and datum stubs ("測点位置
// 詳細設定") and the text heights ("文字高 詳細設定"). Each fills its boxes from the
// settings, and on OK takes them back, saves its file and hands the main window its cue
// to show the new summary.
#include "corridor/forms/SectionDetailForm.h"

#include <functional>

class QCheckBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::sectdrafter {

// A count or length typed into a box: its leading number rounded half to even (2.5 gives
// 2, 3.5 gives 4); an empty or non-numeric box gives 0. RuntimeError Overflow beyond the
// 16-bit range.
int16_t boxInteger(const QLineEdit* box);

class frmRoadsectionmenSyousai : public corridor::forms::SectionDetailForm {
    Q_OBJECT
public:
    frmRoadsectionmenSyousai(std::function<void()> confirmed, QWidget* parent = nullptr);

    QRadioButton* Option1;   // "路線方式"
    QRadioButton* Option2;   // "河川方式"
    QLineEdit* txtDanGyou;   // sections per column
    QLineEdit* txtDanRetu;   // columns
    QFrame* LineRD[5];       // the road order sketch
    QFrame* LineKA[5];       // the river order sketch

    void Option1_Click();
    void Option2_Click();
    // A count of 0 or less becomes 1.
    void txtDanRetu_LostFocus();
    void txtDanGyou_LostFocus();
    bool DataKakutei() override;

protected:
    void Form_Load() override;

private:
    void ShowRoadArrows();
    void ShowRiverArrows();
};

class frmRD_OuSokutenSyousai : public corridor::forms::SectionDetailForm {
    Q_OBJECT
public:
    frmRD_OuSokutenSyousai(std::function<void()> confirmed, QWidget* parent = nullptr);

    QLineEdit* txtSTA_Iti;
    QLineEdit* txtDL_Iti;
    QLineEdit* txtDL_Hen;
    QCheckBox* Check1;   // "TH= ：有り"

    void Check1_Click();
    bool DataKakutei() override;

protected:
    void Form_Load() override;
};

class frmRD_OuMozitakaSyousai : public corridor::forms::SectionDetailForm {
    Q_OBJECT
public:
    frmRD_OuMozitakaSyousai(std::function<void()> confirmed, QWidget* parent = nullptr);

    QLineEdit* txtSTA_Mozi;
    QLineEdit* txtGH_Mozi;
    QLineEdit* txtDL_Mozi;

    bool DataKakutei() override;

protected:
    void Form_Load() override;
};

}  // namespace zv::sectdrafter
