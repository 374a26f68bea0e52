#pragma once
// "偏心補正計算データ作成": the eccentric data are entered by clicking station names of the
// reduced observations: the observation point, its zero-direction point, the main point and
// up to six further sighted points. The window shows the eccentric distance and angle and
// the observed directions it found, and "書き込み" appends the block of names to
// "T_HensinData.dat" (the numbers are taken from the observations when calculating).
#include "control/files/ReducedObservations.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zv::cpsuite {

class frmT_HensinData : public ui::Form {
    Q_OBJECT
public:
    explicit frmT_HensinData(QWidget* parent = nullptr);

    QPushButton* cmdSorted;
    QListWidget* List2;
    QListWidget* List3;
    QGroupBox* fraSort;
    QRadioButton* Option8;
    QRadioButton* Option9;
    QLabel* Label1;
    QGroupBox* Frame1;
    ui::ControlArray<QLineEdit> txtName;  // 0 observation point, 1 zero direction, 2 main point
    QLineEdit* txtE;
    QLineEdit* txtF;
    QPushButton* cmdHensinClear;
    QGroupBox* Frame2;
    ui::ControlArray<QLineEdit> txtKaName;  // 0 to 6
    ui::ControlArray<QLineEdit> txtKaku;
    QPushButton* cmdKansokuClear;
    QLabel* Label2;
    QPushButton* cmdKakikomi;
    QPushButton* Command2;

    void cmdSorted_Click();
    void Option8_Click();
    void Option9_Click();
    void List2_Click();
    void List3_Click();
    void cmdHensinClear_Click();
    void cmdKansokuClear_Click();
    void cmdKakikomi_Click();
    void Command2_Click();

    // What a click on a station name means at the present step.
    void PickStation(const std::string& name);
    void ClearEntry();
    void ClearElements();
    void ClearDirections(int first);

    int EntryStep = 1;  // 1 observation point, 2 zero direction, 3 main point, 4-9 rows 2-7, 10 full
    int LineNo = 1;
    bool BannerWritten = false;
    std::string Names[3];
    std::string Sighted[7];

protected:
    void Form_Load() override;

private:
    // The first record from -> to (10-column names compared), or null.
    const control::ReducedObservation* findDirection(const std::string& from, const std::string& to) const;
    void PickSightedPoint(const std::string& name);
    void showIn(QLineEdit* box, const std::string& text);

    std::vector<control::ReducedObservation> Directions;
};

}  // namespace zv::cpsuite
