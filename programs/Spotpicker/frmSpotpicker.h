#pragma once
// "標高点の抽出": the menu of the spot-height extraction program. Its buttons open the
// spot-height selection and the extraction dialog and end the program; each first marks
// its panel green and closes the windows of the other steps.
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::contour::forms {
class frmHyoukouData;
}
namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::spotpicker {

class frmHeight;

class frmSpotpicker : public ui::Form {
    Q_OBJECT
public:
    // `frame`: the frame the step windows open in (nullptr: windows of their own).
    explicit frmSpotpicker(ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmSpotpicker() override;

    static constexpr const char* Caption = "標高点の抽出";

    ui::Panel* SSPanel[4];   // SSPanel1 to SSPanel3
    QPushButton* cmdHyoukou;
    QPushButton* cmdSankaku;
    QPushButton* cmdEnd;

    void cmdHyoukou_Click();
    void cmdSankaku_Click();
    void cmdEnd_Click();

    // The spot-height selection and the extraction dialog while they are open
    // (nullptr otherwise).
    contour::forms::frmHyoukouData* selection() const;
    frmHeight* dialog() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void SelectPanel(int panel);
    void showStep(ui::Form* made);

    ui::MdiFrame* frame_;
    QPointer<contour::forms::frmHyoukouData> selection_;
    QPointer<frmHeight> dialog_;
    bool ending_ = false;
};

}  // namespace zv::spotpicker
