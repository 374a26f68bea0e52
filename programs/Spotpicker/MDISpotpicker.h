#pragma once
// "標高点の抽出": the frame of the spot-height extraction program. It checks the settings,
// reads the current site and shows the menu; its toolbar starts the point-file program.
#include "ui/MdiFrame.h"

#include <QPointer>

namespace zv::spotpicker {

class frmSpotpicker;

class MDISpotpicker : public ui::MdiFrame {
    Q_OBJECT
public:
    explicit MDISpotpicker(QWidget* parent = nullptr);
    ~MDISpotpicker() override;

    // The menu (nullptr before the frame has loaded it).
    frmSpotpicker* menu() const;
    void Toolbar1_ButtonClick();

protected:
    void MDIForm_Load() override;

private:
    QPointer<frmSpotpicker> menu_;
};

}  // namespace zv::spotpicker
