#pragma once
// "既知点データ作成" (data menu): opens the entry window, after discarding an existing
// "T_Kititen.dat" when the user agrees, and shows the entry file in the viewer.
#include "control/forms/frmT_KititenDataIn.h"
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::control::forms {

class frmT_KititenData : public ui::Form {
    Q_OBJECT
public:
    explicit frmT_KititenData(ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);
    ~frmT_KititenData() override;

    ui::Panel* SSPanel[4];   // 1 to 3
    QPushButton* cmdKitiData;
    QPushButton* cmdKitiMi;
    QPushButton* cmdEnd;

    void cmdKitiData_Click();
    void cmdKitiMi_Click();
    void cmdEnd_Click();

    frmT_KititenDataIn* entryWindow() const { return entry_; }

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void MarkButton(int panel);
    void closeEntry();

    ui::MdiFrame* frame_;
    QPointer<frmT_KititenDataIn> entry_;
};

}  // namespace zv::control::forms
