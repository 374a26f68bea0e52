/*
 * Sets up the frame on load and, once the program start succeeds, puts a self-deleting step panel
 * in it.
 */
#include "MDIK_JACIC.h"

#include "frmK_JACIC.h"
#include "site/forms/ProgramFrameStart.h"

namespace zv::bedexchange {

MDIK_JACIC::MDIK_JACIC(QWidget* parent) : ui::MdiFrame(parent)
{
    setObjectName("MDIK_JACIC");
    setCaption("河床データ → JACIC_Format 変換");
    addToolbar("Toolbar1");
}

MDIK_JACIC::~MDIK_JACIC()
{
    // Only a panel without a subwindow is deleted here; the QPointer is null if the panel has
    // already gone.
    if (panel_ && !panel_->subWindow())
        delete panel_.data();
}

frmK_JACIC* MDIK_JACIC::panel() const { return panel_ && panel_->isLoaded() ? panel_.data() : nullptr; }

void MDIK_JACIC::MDIForm_Load()
{
    Move(4100, 2300, 7200, 3400);
    if (!site::forms::StartProgramFrame(*this, "JACIC_Format変換"))
        return;
    panel_ = new frmK_JACIC(this);
    panel_->setDeleteOnUnload(true);
    showFixedChild(panel_);
}

}  // namespace zv::bedexchange
