#pragma once
// "土量計算": the step panel of the earthwork program: the entry data, its correction in
// the viewer, the computation, the book in the viewer, and the end. Each button marks
// its panel green and first closes the windows of the other steps.
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::earthvolume {

class frmEarthvolumeKeisan;

class frmEarthvolume : public ui::Form {
    Q_OBJECT
public:
    explicit frmEarthvolume(ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmEarthvolume() override;

    ui::Panel* SSPanel1;
    ui::Panel* SSPanel2;
    ui::Panel* SSPanel3;
    ui::Panel* SSPanel4;
    ui::Panel* SSPanel5;
    QPushButton* cmdData;
    QPushButton* cmdDataHyozi;
    QPushButton* cmdKeisan;
    QPushButton* cmdKekka;
    QPushButton* cmdEnd;

    void cmdData_Click();
    void cmdDataHyozi_Click();
    void cmdKeisan_Click();
    void cmdKekka_Click();
    void cmdEnd_Click();
    void SelectPanel(ui::Panel* panel);

    // The computation window while it is open.
    frmEarthvolumeKeisan* computationWindow() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    ui::MdiFrame* frame_;
    QPointer<frmEarthvolumeKeisan> keisan_;
    bool ending_ = false;
};

}  // namespace zv::earthvolume
