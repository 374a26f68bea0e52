#pragma once
// "既知点データ作成": the known-point menu of the indirect levelling program. A new list of
// benchmarks starts from an empty grid after the old file is deleted (on the user's OK);
// the file itself is corrected in the report viewer.
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::ui {
class Panel;
}

namespace zv::indiheight {

class frmIndiheightKititenData;

class frmIndiheightKititen : public ui::Form {
    Q_OBJECT
public:
    explicit frmIndiheightKititen(QWidget* parent = nullptr);
    ~frmIndiheightKititen() override;

    ui::Panel* SSPanel[4];  // 1 to 3
    QPushButton* cmdKitiData;  // "既知点データ作成"
    QPushButton* cmdKitiMi;    // "既知点データ修正・出力"
    QPushButton* cmdEnd;       // "終了"

    void cmdKitiData_Click();
    void cmdKitiMi_Click();
    void cmdEnd_Click();
    void MarkPanel(ui::Panel* panel);

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    QPointer<frmIndiheightKititenData> data_;
};

}  // namespace zv::indiheight
