#pragma once
// "河川横断測量": the step panel of the river cross-section program, a column of large
// buttons that leads through the job: observation data, the distance-marker table, the
// cross-section calculation, section graphics, depth soundings, pitch division,
// longitudinal data and graphics, the results list, and the end. Each button marks its
// panel green and first closes the windows of the other steps. Steps whose windows are
// not part of the program yet stay disabled (RivsectionSteps).
#include "RivsectionSteps.h"
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::rivsection {

class frmK_Kyorihyo;
class frmRivsectionData;
class frmRivsectionKekkaLis;

class frmRivsection : public ui::Form {
    Q_OBJECT
public:
    frmRivsection(ui::MdiFrame* frame, RivsectionSteps steps, QWidget* parent = nullptr);
    ~frmRivsection() override;

    ui::Panel* SSPanel[11];   // 1 to 10
    QPushButton* cmdData;
    QPushButton* cmdKyorihyoData;
    QPushButton* cmdKeisan;
    QPushButton* cmdOudanGR;
    QPushButton* cmdSeido;
    QPushButton* cmdOudanPitch;
    QPushButton* cmdJyudan;
    QPushButton* cmdJyudanGR;
    QPushButton* cmdKekka;
    QPushButton* cmdEnd;

    void cmdData_Click();
    void cmdKyorihyoData_Click();
    void cmdKeisan_Click();
    void cmdOudanGR_Click();
    void cmdSeido_Click();
    void cmdOudanPitch_Click();
    void cmdJyudan_Click();
    void cmdJyudanGR_Click();
    void cmdKekka_Click();
    void cmdEnd_Click();

    // Panels 1 to 9 get the button face, `panel` turns green, and the windows of every
    // step close.
    void SelectStep(int panel);

    // The step windows while they are open (nullptr otherwise).
    frmRivsectionData* dataMenu() const;
    frmK_Kyorihyo* markerMenu() const;
    frmRivsectionKekkaLis* resultsList() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    ui::MdiFrame* frame_;
    RivsectionSteps steps_;
    QPointer<frmRivsectionData> data_;
    QPointer<frmK_Kyorihyo> kyorihyo_;
    QPointer<frmRivsectionKekkaLis> kekka_;
    bool ending_ = false;
};

}  // namespace zv::rivsection
