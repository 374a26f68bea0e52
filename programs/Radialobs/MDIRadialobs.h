#pragma once
// "放射観測点の計算": the frame of the radial observation program. It checks the settings,
// reads the current site and shows the step menu; its two toolbar buttons start the
// point-file program and the contour program.
#include "RadialobsState.h"
#include "ui/MdiFrame.h"

#include <QPointer>

class QAction;

namespace zv::radialobs {

class frmRadialobs;

class MDIRadialobs : public ui::MdiFrame {
    Q_OBJECT
public:
    explicit MDIRadialobs(QWidget* parent = nullptr);
    ~MDIRadialobs() override;

    QAction* Toolbar1;   // the point-file program
    QAction* Toolbar2;   // the contour program
    void Toolbar1_ButtonClick();
    void Toolbar2_ButtonClick();

    RadialobsState& state() { return state_; }
    // The step menu (nullptr before the frame has loaded it).
    frmRadialobs* menu() const;

protected:
    void MDIForm_Load() override;

private:
    RadialobsState state_;
    QPointer<frmRadialobs> menu_;
};

}  // namespace zv::radialobs
