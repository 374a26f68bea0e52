#pragma once
// "間接水準測量": the frame of the indirect levelling program. It checks the settings,
// reads the current site and shows the step panel. Its toolbar strip carries no button.
#include "ui/MdiFrame.h"

#include <QPointer>

namespace zv::indiheight {

class frmIndiheight;

class MDIIndiheight : public ui::MdiFrame {
    Q_OBJECT
public:
    explicit MDIIndiheight(QWidget* parent = nullptr);
    ~MDIIndiheight() override;

    // The step panel (nullptr before the frame has loaded it).
    frmIndiheight* menu() const;

protected:
    void MDIForm_Load() override;

private:
    QPointer<frmIndiheight> menu_;
};

}  // namespace zv::indiheight
