/*
 * Builds the program's outer window and, once the start check has passed, places the step panel
 * inside it; a failed check leaves the frame without a panel.
 */
#include "MDIEarthvolume.h"

#include "frmEarthvolume.h"
#include "site/forms/ProgramFrameStart.h"
#include "ui/FixedChild.h"

namespace zv::earthvolume {

MDIEarthvolume::MDIEarthvolume(QWidget* parent) : ui::MdiFrame(parent)
{
    setObjectName("MDIEarthvolume");
    setCaption("土量計算");
    addToolbar("Toolbar1");
    addMenu("");
}

MDIEarthvolume::~MDIEarthvolume()
{
    // A panel not held by a sub-window is deleted here; the QPointer reads null if it went
    // earlier.
    if (panel_ && !panel_->subWindow())
        delete panel_.data();
}

frmEarthvolume* MDIEarthvolume::panel() const { return panel_ && panel_->isLoaded() ? panel_.data() : nullptr; }

void MDIEarthvolume::MDIForm_Load()
{
    Move(4100, 2300, 7200, 3400);
    if (!site::forms::StartProgramFrame(*this, "土量計算"))
        return;
    panel_ = new frmEarthvolume(this);
    panel_->setDeleteOnUnload(true);
    ui::showFixedChild(this, panel_);
}

}  // namespace zv::earthvolume
