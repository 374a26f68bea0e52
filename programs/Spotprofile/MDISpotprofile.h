#pragma once
// "標高点 → 縦・横断図作成": the frame of the spot-height profile program. It checks the
// settings, reads the current site and shows the step menu; its toolbar starts the
// point-file program.
#include "ui/MdiFrame.h"

#include <QPointer>

namespace zv::spotprofile {

class frmSpotprofile;

class MDISpotprofile : public ui::MdiFrame {
    Q_OBJECT
public:
    explicit MDISpotprofile(QWidget* parent = nullptr);
    ~MDISpotprofile() override;

    // The step menu (nullptr before the frame has loaded it).
    frmSpotprofile* menu() const;
    void Toolbar1_ButtonClick();

protected:
    void MDIForm_Load() override;

private:
    QPointer<frmSpotprofile> menu_;
};

}  // namespace zv::spotprofile
