#pragma once
// "中心線測量": the step panel of the centreline program, a column of large buttons that
// leads through the job: centreline data, plus and width stakes, the data file in the
// viewer, the computation, the coordinate book, the curve-element table, registration
// into the point file, and the end. Each button marks its panel green and first closes
// the windows of the other steps.
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::axialine {

class frmAxialineKeisan;
class frmAxialine_toTrv;

class frmAxialine : public ui::Form {
    Q_OBJECT
public:
    explicit frmAxialine(ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmAxialine() override;

    ui::Panel* SSPanel1;
    ui::Panel* SSPanel2;
    ui::Panel* SSPanel3;
    ui::Panel* SSPanel4;
    ui::Panel* SSPanel5;
    ui::Panel* SSPanel6;
    ui::Panel* SSPanel7;
    ui::Panel* SSPanel8;
    QPushButton* cmdCentData;
    QPushButton* cmdHabaData;
    QPushButton* cmdDataSyuusei;
    QPushButton* cmdKeisan;
    QPushButton* cmdKekka;
    QPushButton* cmdYouso;
    QPushButton* cmdSeikaToTrv;
    QPushButton* cmdEnd;

    void cmdCentData_Click();
    void cmdHabaData_Click();
    void cmdDataSyuusei_Click();
    void cmdKeisan_Click();
    void cmdKekka_Click();
    void cmdYouso_Click();
    void cmdSeikaToTrv_Click();
    void cmdEnd_Click();

    // Panels 1 to 7 get the button face, `panel` turns green, and the windows of the
    // other steps close (registration, point list, computation, plot and its tools).
    void SelectStep(ui::Panel* panel);

    // The step windows while they are open (nullptr otherwise).
    frmAxialineKeisan* computationWindow() const;
    frmAxialine_toTrv* registrationWindow() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    template <class W>
    void showStep(QPointer<W>& slot, W* made);

    ui::MdiFrame* frame_;
    QPointer<frmAxialineKeisan> keisan_;
    QPointer<frmAxialine_toTrv> toTrv_;
    bool ending_ = false;
};

}  // namespace zv::axialine
