/*
 * Builds the program's outer window and, once StartProgramFrame lets the load go on, opens the
 * step panel in it as a fixed child.
 */
#include "MDIUniflowcalc.h"

#include "frmUniflowcalc.h"
#include "site/forms/ProgramFrameStart.h"
#include "ui/FixedChild.h"

namespace zv::uniflowcalc {

MDIUniflowcalc::MDIUniflowcalc(QWidget* parent) : ui::MdiFrame(parent)
{
    setObjectName("MDIUniflowcalc");
    setCaption("等流計算");
    addToolbar("Toolbar1");
    addMenu("");
}

MDIUniflowcalc::~MDIUniflowcalc()
{
    // The panel has no Qt parent until a subwindow takes it, so one left without is deleted here.
    if (panel_ && !panel_->subWindow())
        delete panel_.data();
}

frmUniflowcalc* MDIUniflowcalc::panel() const { return panel_ && panel_->isLoaded() ? panel_.data() : nullptr; }

void MDIUniflowcalc::MDIForm_Load()
{
    Move(4100, 2300, 7200, 3400);
    if (!site::forms::StartProgramFrame(*this, "等流計算"))
        return;
    panel_ = new frmUniflowcalc(this);
    panel_->setDeleteOnUnload(true);
    ui::showFixedChild(this, panel_);
}

}  // namespace zv::uniflowcalc
