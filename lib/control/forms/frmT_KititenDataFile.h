#pragma once
// "既知点データファイル作成": builds the known-point data file "T_KititenData.dat" from the
// entry file, the mean scale factor and the per-point geoid heights (neutral values in
// the local system), and shows it in the viewer.
#include "ui/Form.h"

class QPushButton;

namespace zv::ui {
class Panel;
}

namespace zv::control::forms {

class frmT_KititenDataFile : public ui::Form {
    Q_OBJECT
public:
    explicit frmT_KititenDataFile(QWidget* parent = nullptr);

    ui::Panel* SSPanel[4];   // 1 to 3
    QPushButton* cmdKitiData;
    QPushButton* cmdKitiMi;
    QPushButton* cmdEnd;

    void cmdKitiData_Click();
    void cmdKitiMi_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;

private:
    void MarkButton(int panel);
};

}  // namespace zv::control::forms
