#pragma once
// "放射観測点の計算": the step menu of the radial observation program, a column of large
// buttons that opens one step window at a time: observation data, calculation,
// registration into the point file, the list of outputs, and the end of the program.
// Each button marks its panel green and closes every step window first.
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::fieldbook::forms {
class frmRadialobs_toTrv;
}

namespace zv::radialobs {

struct RadialobsState;
class frmRadialobsData;
class frmRadialobsKeisan;
class frmRadialobsKekkaLis;

class frmRadialobs : public ui::Form {
    Q_OBJECT
public:
    frmRadialobs(RadialobsState& state, ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmRadialobs() override;

    ui::Panel* SSPanel1;
    ui::Panel* SSPanel2;
    ui::Panel* SSPanel3;
    ui::Panel* SSPanel4;
    ui::Panel* SSPanel5;
    QPushButton* cmdFcData;
    QPushButton* cmdRadialobsKeisan;
    QPushButton* cmdTrv;
    QPushButton* cmdKekka;
    QPushButton* cmdEnd;

    void cmdFcData_Click();
    void cmdRadialobsKeisan_Click();
    void cmdTrv_Click();
    void cmdKekka_Click();
    void cmdEnd_Click();

    // Marks `panel` green, the first four panels the button face, and closes every step
    // window that is open.
    void MarkStep(ui::Panel* panel);

    // The step windows while they are open (nullptr otherwise).
    frmRadialobsData* dataWindow() const;
    frmRadialobsKeisan* calculationWindow() const;
    fieldbook::forms::frmRadialobs_toTrv* registrationWindow() const;
    frmRadialobsKekkaLis* outputList() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    template <class W>
    void showStep(QPointer<W>& slot, W* made);

    RadialobsState& state_;
    ui::MdiFrame* frame_;
    QPointer<frmRadialobsData> data_;
    QPointer<frmRadialobsKeisan> keisan_;
    QPointer<fieldbook::forms::frmRadialobs_toTrv> toTrv_;
    QPointer<frmRadialobsKekkaLis> kekka_;
    bool ending_ = false;
};

}  // namespace zv::radialobs
