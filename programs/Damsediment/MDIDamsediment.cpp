/*
 * Starts the dam sediment frame: the load places the window, runs the shared program start and
 * opens the step panel only if that succeeds.
 */
#include "MDIDamsediment.h"

#include "frmDamsediment.h"
#include "site/forms/ProgramFrameStart.h"
#include "ui/FixedChild.h"

namespace zv::damsediment {

MDIDamsediment::MDIDamsediment(QWidget* parent) : ui::MdiFrame(parent)
{
    setObjectName("MDIDamsediment");
    setCaption("砂防ダム貯砂量計算");
    addToolbar("Toolbar1");
}

MDIDamsediment::~MDIDamsediment() = default;

// The pointer clears itself when the panel is deleted; isLoaded also covers one unloaded but still
// alive.
frmDamsediment* MDIDamsediment::panel() const { return panel_ && panel_->isLoaded() ? panel_.data() : nullptr; }

void MDIDamsediment::MDIForm_Load()
{
    Move(4100, 2300, 7200, 3400);
    if (!site::forms::StartProgramFrame(*this, "砂防ダム貯砂量計算"))
        return;
    panel_ = new frmDamsediment(this);
    panel_->setDeleteOnUnload(true);
    ui::showFixedChild(this, panel_);
}

}  // namespace zv::damsediment
