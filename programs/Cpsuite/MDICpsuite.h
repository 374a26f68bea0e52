#pragma once
// "基準点測量トータルシステム": the frame of the control-point total system. It checks the
// settings, reads the current site and its step flags, and shows the workflow panel; its
// toolbar starts the point-file program and opens the plot of the control-point network,
// the latter only once the vertical angles have been corrected.
#include "CpsuiteSteps.h"
#include "ui/MdiFrame.h"

#include <QPointer>

class QAction;

namespace zv::plot {
class frmGR_Kakuti;
}

namespace zv::cpsuite {

class frmCpsuite;

class MDICpsuite : public ui::MdiFrame {
    Q_OBJECT
public:
    explicit MDICpsuite(QWidget* parent = nullptr, CpsuiteSteps steps = {});
    ~MDICpsuite() override;
    // The steps the panel and the results list hand on (before the frame is shown).
    void setSteps(CpsuiteSteps steps) { steps_ = std::move(steps); }

    QAction* Toolbar1;   // the point-file program
    QAction* Toolbar2;   // the plot of the control-point network
    void Toolbar1_ButtonClick();
    void Toolbar2_ButtonClick();

    void setPlotButtonVisible(bool visible);
    bool plotButtonVisible() const;

    // The workflow panel (nullptr before the frame has loaded it, or when the start stopped).
    frmCpsuite* panel() const;
    plot::frmGR_Kakuti* plot() const;

protected:
    void MDIForm_Load() override;

private:
    CpsuiteSteps steps_;
    QPointer<frmCpsuite> panel_;
    QPointer<plot::frmGR_Kakuti> plot_;
};

}  // namespace zv::cpsuite
