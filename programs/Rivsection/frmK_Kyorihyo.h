#pragma once
// "河川距離標データ作成": the distance-marker menu. "距離標データ作成" starts a new table
// (after a question when one exists: the old table and the station file go), the second
// button shows the table in the viewer for correction and printing.
#include "ui/Form.h"

class QPushButton;

namespace zv::ui {
class Panel;
}

namespace zv::rivsection {

class frmK_Kyorihyo : public ui::Form {
    Q_OBJECT
public:
    explicit frmK_Kyorihyo(QWidget* parent = nullptr);

    ui::Panel* SSPanel[4];   // 1 to 3
    QPushButton* cmdKitiData;
    QPushButton* cmdKitiMi;
    QPushButton* cmdEnd;

    void cmdKitiData_Click();
    void cmdKitiMi_Click();
    void cmdEnd_Click();

    void SelectStep(int panel);

protected:
    void Form_Load() override;
};

}  // namespace zv::rivsection
