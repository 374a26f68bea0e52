/*
 * Places the frame, starts it on the current site through StartProgramFrame, and opens the step
 * panel only if that succeeds.
 */
#include "MDIReservoirvol.h"

#include "frmReservoirvol.h"
#include "site/forms/ProgramFrameStart.h"
#include "ui/FixedChild.h"

namespace zv::reservoirvol {

MDIReservoirvol::MDIReservoirvol(QWidget* parent) : ui::MdiFrame(parent)
{
    setObjectName("MDIReservoirvol");
    setCaption("貯水容量計算");
    addToolbar("Toolbar1");
}

MDIReservoirvol::~MDIReservoirvol() = default;

// QPointer turns null once the panel is deleted; isLoaded() also hides one that still exists but
// is not loaded.
frmReservoirvol* MDIReservoirvol::panel() const { return panel_ && panel_->isLoaded() ? panel_.data() : nullptr; }

void MDIReservoirvol::MDIForm_Load()
{
    Move(4100, 2300, 7200, 3400);
    if (!site::forms::StartProgramFrame(*this, "貯水容量計算"))
        return;
    panel_ = new frmReservoirvol(this);
    panel_->setDeleteOnUnload(true);
    ui::showFixedChild(this, panel_);
}

}  // namespace zv::reservoirvol
