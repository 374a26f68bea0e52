/*
 * Sets up the frame and opens the main menu once StartProgramFrame succeeds; if it fails, no menu
 * is created and menu() stays nullptr.
 */
#include "MDIVarflowcalc.h"

#include "frmVarflowcalc.h"
#include "site/forms/ProgramFrameStart.h"
#include "ui/FixedChild.h"

namespace zv::varflowcalc {

MDIVarflowcalc::MDIVarflowcalc(QWidget* parent) : ui::MdiFrame(parent)
{
    setObjectName("MDIVarflowcalc");
    setCaption("不等流計算");
    addToolbar("Toolbar1");
    addMenu("");
}

MDIVarflowcalc::~MDIVarflowcalc()
{
    // A menu placed in an MDI sub-window is left to that window; only one without is deleted here.
    if (menu_ && !menu_->subWindow())
        delete menu_.data();
}

frmVarflowcalc* MDIVarflowcalc::menu() const { return menu_ && menu_->isLoaded() ? menu_.data() : nullptr; }

void MDIVarflowcalc::MDIForm_Load()
{
    Move(4100, 2300, 7200, 3400);
    if (!site::forms::StartProgramFrame(*this, "不等流計算"))
        return;
    menu_ = new frmVarflowcalc(this);
    menu_->setDeleteOnUnload(true);
    ui::showFixedChild(this, menu_);
}

}  // namespace zv::varflowcalc
