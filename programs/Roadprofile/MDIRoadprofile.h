#pragma once
// "縦断測量": the frame of the route longitudinal program. It checks the settings, reads
// the current site and shows the step panel. Its toolbar strip carries no button.
#include "ui/MdiFrame.h"

#include <QPointer>

namespace zv::roadprofile {

class frmRoadprofile;

class MDIRoadprofile : public ui::MdiFrame {
    Q_OBJECT
public:
    explicit MDIRoadprofile(QWidget* parent = nullptr);
    ~MDIRoadprofile() override;

    // The step panel (nullptr before the frame has loaded it).
    frmRoadprofile* menu() const;

protected:
    void MDIForm_Load() override;

private:
    QPointer<frmRoadprofile> menu_;
};

}  // namespace zv::roadprofile
