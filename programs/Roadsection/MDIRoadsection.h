#pragma once
// "横断測量": the frame of the route cross-section program. It checks the settings, reads
// the current site and shows the step panel; closing the panel ends the program.
#include "ui/MdiFrame.h"

#include <QPointer>

namespace zv::roadsection {

class frmRoadsection;

class MDIRoadsection : public ui::MdiFrame {
    Q_OBJECT
public:
    explicit MDIRoadsection(QWidget* parent = nullptr);
    ~MDIRoadsection() override;

    // The step panel (nullptr before the frame has loaded it).
    frmRoadsection* panel() const;

protected:
    void MDIForm_Load() override;

private:
    QPointer<frmRoadsection> panel_;
};

}  // namespace zv::roadsection
