#pragma once
// "既設基準点 点検観測": the frame of the check of existing control points. It checks the
// settings, reads the current site and shows the step panel; its toolbar button starts
// the point-file program.
#include "ui/MdiFrame.h"

#include <QPointer>

class QAction;

namespace zv::pointaudit {

class frmPointaudit;

class MDI_Pointaudit : public ui::MdiFrame {
    Q_OBJECT
public:
    explicit MDI_Pointaudit(QWidget* parent = nullptr);
    ~MDI_Pointaudit() override;

    QAction* Toolbar2;   // the point-file program
    void Toolbar2_ButtonClick();

    // The step panel (nullptr before the frame has loaded it).
    frmPointaudit* stepPanel() const;

protected:
    void MDIForm_Load() override;

private:
    QPointer<frmPointaudit> panel_;
};

}  // namespace zv::pointaudit
