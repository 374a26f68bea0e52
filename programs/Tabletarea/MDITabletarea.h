#pragma once
// The frame of the tablet area program: the start-up checks and the area window.
#include "ui/MdiFrame.h"

namespace zv::tabletarea {

class frmTabletarea;

class MDITabletarea : public zv::ui::MdiFrame {
    Q_OBJECT
public:
    explicit MDITabletarea(QWidget* parent = nullptr);
    frmTabletarea* areaWindow() const { return window_; }

protected:
    void MDIForm_Load() override;

private:
    frmTabletarea* window_ = nullptr;
};

}  // namespace zv::tabletarea
