#pragma once
// "中心線測量": the frame of the centreline program. It checks the settings, reads the
// current site and shows the step panel; its two toolbar buttons start the point-file
// program and the preparation program.
#include "ui/MdiFrame.h"

#include <QPointer>

class QAction;

namespace zv::axialine {

class frmAxialine;

class MDIAxialine : public ui::MdiFrame {
    Q_OBJECT
public:
    explicit MDIAxialine(QWidget* parent = nullptr);
    ~MDIAxialine() override;

    QAction* Toolbar1;   // the point-file program
    QAction* Toolbar2;   // the preparation program
    void Toolbar1_ButtonClick();
    void Toolbar2_ButtonClick();

    // The step panel (nullptr before the frame has loaded it).
    frmAxialine* panel() const;

protected:
    void MDIForm_Load() override;

private:
    QPointer<frmAxialine> panel_;
};

}  // namespace zv::axialine
