#pragma once
// "成果改正座標変換": the frame of the revision-of-results correction. It checks the
// settings, reads the current site and shows the step panel; its toolbar button starts
// the point-file program.
#include <QPointer>

#include "ui/MdiFrame.h"

class QAction;

namespace zv::forms {
class CorrectionStepPanel;
}

namespace zv::gridshift {

class MDI_Patch : public ui::MdiFrame {
    Q_OBJECT
public:
    explicit MDI_Patch(QWidget* parent = nullptr);
    ~MDI_Patch() override;

    QAction* Toolbar1;

    void Toolbar1_ButtonClick();
    // The step panel frmPatch (nullptr before the frame has loaded it or after it closed).
    forms::CorrectionStepPanel* frmPatch() const;

protected:
    void MDIForm_Load() override;
    void MDIForm_Unload(bool& cancel) override;

private:
    QPointer<forms::CorrectionStepPanel> panel_;
};

}  // namespace zv::gridshift
