#pragma once
// "トラバース測量": the frame of the traverse program. It checks the settings, reads the
// current site and the geoid model paths, and shows the step panel; its toolbar starts
// the point-file program and opens the plot of the observation network, the latter only
// once the observations have been tidied.
#include "PolywalkState.h"
#include "PolywalkSteps.h"
#include "ui/MdiFrame.h"

#include <QPointer>

class QAction;

namespace zv::plot {
class frmGR_Kakuti;
}

namespace zv::polywalk {

class frmPolywalk;

class MDI_Polywalk : public ui::MdiFrame {
    Q_OBJECT
public:
    explicit MDI_Polywalk(QWidget* parent = nullptr, PolywalkSteps steps = {});
    ~MDI_Polywalk() override;

    QAction* Toolbar1;   // the point-file program
    QAction* Toolbar2;   // the plot window
    void Toolbar1_ButtonClick();
    void Toolbar2_ButtonClick();

    // Shows or hides the plot button (the tidy step hides it while it runs).
    void setPlotButtonVisible(bool visible);
    bool plotButtonVisible() const;

    PolywalkState& state() { return state_; }
    // The step panel (nullptr before the frame has loaded it, or when the start stopped).
    frmPolywalk* panel() const;
    // The plot window while it is open.
    plot::frmGR_Kakuti* plot() const;

protected:
    void MDIForm_Load() override;
    // Closes the step windows, also those that are windows of their own (the route editor).
    void MDIForm_Unload(bool& cancel) override;

private:
    PolywalkState state_;
    PolywalkSteps steps_;
    bool stepsGiven_ = false;
    QPointer<frmPolywalk> panel_;
    QPointer<plot::frmGR_Kakuti> plot_;
};

}  // namespace zv::polywalk
