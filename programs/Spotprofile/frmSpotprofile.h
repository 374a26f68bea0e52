#pragma once
// "標高点 → 縦・横断図作成": the step menu of the spot-height profile program. Its nine
// buttons start the centreline program, open the spot-height selection, the break lines,
// the creation dialog, the two section graphics, the drawing sub-menu and the exchange
// with SIMA, and end the program. Each button marks its panel green and first closes the
// windows of the other steps.
#include "ui/Form.h"

#include <QPointer>

class QFrame;
class QPushButton;

namespace zv::site::forms {
class frmKaniGosa;
}
namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::spotprofile {

class frmRD_Pran;
class frmSpotprofileZu;

class frmSpotprofile : public ui::Form {
    Q_OBJECT
public:
    explicit frmSpotprofile(ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmSpotprofile() override;

    static constexpr const char* Caption = "標高点 → 縦・横断図作成";

    ui::Panel* SSPanel[10];   // 1 to 9
    QPushButton* cmdCent;
    QPushButton* cmdHyoukou;
    QPushButton* cmdSankaku;
    QPushButton* cmdContour;
    QPushButton* cmdGKSJyudan;
    QPushButton* cmdGKSOudan;
    QPushButton* cmdJyuOudan;
    QPushButton* cmdRDSim;
    QPushButton* cmdEnd;
    QFrame* Line1;
    QFrame* Line2;

    void cmdCent_Click();
    void cmdHyoukou_Click();
    void cmdSankaku_Click();
    void cmdContour_Click();
    void cmdGKSJyudan_Click();
    void cmdGKSOudan_Click();
    void cmdJyuOudan_Click();
    void cmdRDSim_Click();
    void cmdEnd_Click();

    // Marks `panel` green, the others the button face, and closes the step windows.
    void SelectPanel(int panel);

    // The creation dialog while it is open (nullptr otherwise).
    frmRD_Pran* creation() const;
    frmSpotprofileZu* drawingMenu() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void showStep(ui::Form* made);
    void graphics(int16_t viewKind);

    ui::MdiFrame* frame_;
    QPointer<site::forms::frmKaniGosa> list_;
    QPointer<frmRD_Pran> creation_;
    QPointer<frmSpotprofileZu> drawing_;
    bool ending_ = false;
};

// "縦・横断図作成": starts the longitudinal and the cross-section drawing programs.
class frmSpotprofileZu : public ui::Form {
    Q_OBJECT
public:
    explicit frmSpotprofileZu(QWidget* parent = nullptr);

    ui::Panel* SSPanel[4];   // 1 to 3
    QPushButton* cmdJyudanZu;
    QPushButton* cmdOudanZu;
    QPushButton* cmdEnd;

    void cmdJyudanZu_Click();
    void cmdOudanZu_Click();
    void cmdEnd_Click();
    void SelectPanel(int panel);

protected:
    void Form_Load() override;
};

}  // namespace zv::spotprofile
