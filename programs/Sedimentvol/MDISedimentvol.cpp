#include "MDISedimentvol.h"

#include "frmSedimentvol.h"
#include "site/forms/ProgramFrameStart.h"
#include "ui/FixedChild.h"

namespace zv::sedimentvol {

MDISedimentvol::MDISedimentvol(QWidget* parent) : ui::MdiFrame(parent)
{
    setObjectName("MDISedimentvol");
    setCaption("河川堆砂量計算");
    addToolbar("Toolbar1");
    addMenu("");
}

MDISedimentvol::~MDISedimentvol()
{
    if (panel_ && !panel_->subWindow())
        delete panel_.data();
}

frmSedimentvol* MDISedimentvol::panel() const { return panel_ && panel_->isLoaded() ? panel_.data() : nullptr; }

void MDISedimentvol::MDIForm_Load()
{
    Move(4100, 2300, 7200, 3400);
    if (!site::forms::StartProgramFrame(*this, "河川堆砂量計算"))
        return;
    panel_ = new frmSedimentvol(this);
    panel_->setDeleteOnUnload(true);
    ui::showFixedChild(this, panel_);
}

}  // namespace zv::sedimentvol
