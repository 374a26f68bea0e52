#pragma once
// "河川堆砂量計算": the frame of the sedimentation volume program. It checks the settings,
// reads the current site and shows the step panel; its toolbar strip and menu bar carry
// nothing.
#include "ui/MdiFrame.h"

#include <QPointer>

namespace zv::sedimentvol {

class frmSedimentvol;

class MDISedimentvol : public ui::MdiFrame {
    Q_OBJECT
public:
    explicit MDISedimentvol(QWidget* parent = nullptr);
    ~MDISedimentvol() override;

    // The step panel (nullptr before the frame has loaded it or after it closed).
    frmSedimentvol* panel() const;

protected:
    void MDIForm_Load() override;

private:
    QPointer<frmSedimentvol> panel_;
};

}  // namespace zv::sedimentvol
