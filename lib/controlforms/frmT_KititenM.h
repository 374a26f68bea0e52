#pragma once
// "既知点 平均縮尺係数の計算": the user picks known points from "全既知点" (the same point
// may be picked again and then counts again) and "計算開始" writes the report
// "T_KititenM_Keisan.txt" and the mean scale factor "T_KititenM.sav". The picks are
// column 1 of gs().PlotPickStations, rows 1 to InputRow - 1.
#include <vector>

#include "control/KnownPointData.h"
#include "ui/Form.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zv::controlforms {

class frmT_KititenM : public ui::Form {
    Q_OBJECT
public:
    explicit frmT_KititenM(QWidget* parent = nullptr);

    QLineEdit* txtSagyou;   // work name, not used by the calculation
    QLineEdit* txtArea;     // disabled
    QListWidget* List2;     // "全既知点"
    QListWidget* List1;     // "入力データ": the newest picks
    QPushButton* cmdAllClear;
    QPushButton* cmdKeisan;
    QPushButton* cmdKekka;
    QPushButton* cmdEnd;

    void List2_Click();
    void cmdAllClear_Click();
    void cmdKeisan_Click();
    void cmdKekka_Click();
    void cmdEnd_Click();
    void ResetPickList();

    const std::vector<control::KnownPointRow>& table() const { return table_; }

protected:
    void Form_Load() override;

private:
    std::vector<control::KnownPointRow> table_;
};

}  // namespace zv::controlforms
