#pragma once
// "ディジタイザ座標読み取り": the frame of the digitizer program. It checks the settings,
// reads the current site and shows the reading window; its two toolbar buttons start the
// point-file program and show the plot of the site's points.
#include "ui/MdiFrame.h"

#include <QPointer>

class QAction;

namespace zv::plot {
class frmGR_Kakuti;
}

namespace zv::digitizer {

class frmTabletComm;

class MDITablet : public zv::ui::MdiFrame {
    Q_OBJECT
public:
    explicit MDITablet(QWidget* parent = nullptr);
    ~MDITablet() override;

    QAction* Toolbar1;   // the point-file program
    QAction* Toolbar2;   // the plot of the site's points
    void Toolbar1_ButtonClick();
    void Toolbar2_ButtonClick();

    // The reading window (nullptr before the frame has loaded it).
    frmTabletComm* readingWindow() const;
    zv::plot::frmGR_Kakuti* plotWindow() const;

protected:
    void MDIForm_Load() override;
    void MDIForm_Unload(bool& cancel) override;

private:
    QPointer<frmTabletComm> window_;
    QPointer<zv::plot::frmGR_Kakuti> plot_;
};

}  // namespace zv::digitizer
