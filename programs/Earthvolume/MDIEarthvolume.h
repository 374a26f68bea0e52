#pragma once
// "土量計算": the frame of the earthwork program. It checks the settings, reads the
// current site and shows the step panel; its toolbar strip and menu bar carry nothing.
#include "ui/MdiFrame.h"

#include <QPointer>

namespace zv::earthvolume {

class frmEarthvolume;

class MDIEarthvolume : public ui::MdiFrame {
    Q_OBJECT
public:
    explicit MDIEarthvolume(QWidget* parent = nullptr);
    ~MDIEarthvolume() override;

    // The step panel (nullptr before the frame has loaded it or after it closed).
    frmEarthvolume* panel() const;

protected:
    void MDIForm_Load() override;

private:
    QPointer<frmEarthvolume> panel_;
};

}  // namespace zv::earthvolume
