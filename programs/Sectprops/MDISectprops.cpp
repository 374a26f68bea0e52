/*
 * Starts the program's frame on the current site and puts the step panel in it; panel() answers
 * through a QPointer, so an unloaded or deleted panel reads as nullptr.
 */
#include "MDISectprops.h"

#include "frmSectprops.h"
#include "site/forms/ProgramFrameStart.h"
#include "ui/FixedChild.h"

namespace zv::sectprops {

MDISectprops::MDISectprops(QWidget* parent) : ui::MdiFrame(parent)
{
    setObjectName("MDISectprops");
    setCaption("河川断面特性計算");
    addToolbar("Toolbar1");
}

MDISectprops::~MDISectprops() = default;

frmSectprops* MDISectprops::panel() const { return panel_ && panel_->isLoaded() ? panel_.data() : nullptr; }

void MDISectprops::MDIForm_Load()
{
    Move(4100, 2300, 7200, 3400);
    // A failed start leaves panel_ null, so panel() then gives nullptr.
    if (!site::forms::StartProgramFrame(*this, "河川断面特性計算"))
        return;
    panel_ = new frmSectprops(this);
    panel_->setDeleteOnUnload(true);
    ui::showFixedChild(this, panel_);
}

}  // namespace zv::sectprops
