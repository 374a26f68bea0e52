#pragma once
// "簡易網平均計算": the frame of the simple-network program. It checks the settings, reads
// the current site and the geoid model paths, and shows the step panel; its toolbar
// starts the point-file program. The plot of the point file opens only from the S・T data
// window of the result tables, through ShowPlot.
#include "ui/MdiFrame.h"

#include <QPointer>

class QAction;

namespace zv::quicknet {

class frmQuicknet;

class MDIQuicknet : public ui::MdiFrame {
    Q_OBJECT
public:
    explicit MDIQuicknet(QWidget* parent = nullptr);
    ~MDIQuicknet() override;

    QAction* Toolbar1;   // the point-file program
    void Toolbar1_ButtonClick();

    // The plot of the registered points of the point file (PlotMode 0) at Left 30,
    // Top 1100; an open plot is moved there and raised with its view. A point file it
    // cannot show is said by the plot itself.
    void ShowPlot();

    // The step panel (nullptr before the frame has loaded it, or when the start stopped).
    frmQuicknet* panel() const;

protected:
    void MDIForm_Load() override;
    void MDIForm_Unload(bool& cancel) override;

private:
    QPointer<frmQuicknet> panel_;
};

}  // namespace zv::quicknet
