#pragma once
// "等高線の作成": the frame of the contour program. It checks the settings, reads the
// current site and shows the step menu; its toolbar button starts the point-file program.
#include "ui/MdiFrame.h"
#include "VerazovState.h"

#include <QPointer>

class QAction;

namespace zv::verazov {

class frmContour;

class MDIContour : public ui::MdiFrame {
    Q_OBJECT
public:
    explicit MDIContour(QWidget* parent = nullptr);
    ~MDIContour() override;

    QAction* Toolbar1;   // "座標ファイル"

    void Toolbar1_ButtonClick();

    VerazovState& state() { return state_; }
    // The step menu (nullptr before the frame has loaded it or after it was closed).
    frmContour* menu() const;

protected:
    void MDIForm_Load() override;
    void MDIForm_Unload(bool& cancel) override;

private:
    VerazovState state_;
    QPointer<frmContour> menu_;
};

}  // namespace zv::verazov
