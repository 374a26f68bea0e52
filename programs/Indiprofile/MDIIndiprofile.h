#pragma once
// "間接縦断測量": the frame of the indirect longitudinal program. It checks the settings,
// reads the current site and shows the step panel. Its toolbar strip carries no button.
#include "ui/MdiFrame.h"

#include <QPointer>

namespace zv::indiprofile {

class frmIndiprofile;

class MDIIndiprofile : public ui::MdiFrame {
    Q_OBJECT
public:
    explicit MDIIndiprofile(QWidget* parent = nullptr);
    ~MDIIndiprofile() override;

    // The step panel (nullptr before the frame has loaded it).
    frmIndiprofile* menu() const;

protected:
    void MDIForm_Load() override;

private:
    QPointer<frmIndiprofile> menu_;
};

}  // namespace zv::indiprofile
