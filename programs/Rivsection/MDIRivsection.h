#pragma once
// "河川横断測量": the frame of the river cross-section program. It checks the settings,
// reads the current site and shows the step panel; closing the panel ends the program.
#include "ui/MdiFrame.h"

#include <QPointer>

namespace zv::rivsection {

class frmRivsection;

class MDIRivsection : public ui::MdiFrame {
    Q_OBJECT
public:
    explicit MDIRivsection(QWidget* parent = nullptr);
    ~MDIRivsection() override;

    // The step panel (nullptr before the frame has loaded it).
    frmRivsection* panel() const;

protected:
    void MDIForm_Load() override;

private:
    QPointer<frmRivsection> panel_;
};

}  // namespace zv::rivsection
