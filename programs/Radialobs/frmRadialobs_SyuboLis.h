#pragma once
// "観測手簿の表示": shows one of the two printed field books in the report viewer, made
// read-only first.
#include "ui/Form.h"

class QPushButton;

namespace zv::ui {
class Panel;
}

namespace zv::radialobs {

class frmRadialobs_SyuboLis : public ui::Form {
    Q_OBJECT
public:
    explicit frmRadialobs_SyuboLis(QWidget* parent = nullptr);

    ui::Panel* SSPanel1;
    ui::Panel* SSPanel2;
    ui::Panel* SSPanel3;
    QPushButton* cmdKizyun;
    QPushButton* cmdIppan;
    QPushButton* cmdEnd;

    void cmdKizyun_Click();
    void cmdIppan_Click();
    void cmdEnd_Click();
    void HighlightPanel(ui::Panel* panel);

protected:
    void Form_Load() override;

private:
    void show(const char* book);
};

}  // namespace zv::radialobs
