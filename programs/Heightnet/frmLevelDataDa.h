#pragma once
// "水準網 観測データ作成": the choice between a new levelling data file and adding to the
// existing one, shown when Level_Data.dat already holds data.
#include "ui/Form.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::heightnet {

struct HeightnetState;

class frmLevelDataDa : public ui::Form {
    Q_OBJECT
public:
    explicit frmLevelDataDa(HeightnetState& state, QWidget* parent = nullptr);

    QLineEdit* txtFileName;
    QRadioButton* Option1;  // 新規作成
    QRadioButton* Option2;  // 追加作成
    QPushButton* cmdEND;

    void Option1_Click();
    void Option2_Click();
    void cmdEND_Click();

protected:
    void Form_Load() override;

private:
    HeightnetState& state_;
};

}  // namespace zv::heightnet
