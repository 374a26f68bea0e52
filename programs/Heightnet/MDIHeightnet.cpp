/*
 * Sizes the frame on loading and creates the step panel on the frame's own state, but only after
 * the common program start has succeeded.
 */
#include "MDIHeightnet.h"

#include "frmHeightnet.h"
#include "site/forms/ProgramFrameStart.h"
#include "ui/FixedChild.h"

namespace zv::heightnet {

MDIHeightnet::MDIHeightnet(QWidget* parent) : ui::MdiFrame(parent)
{
    setObjectName("MDIHeightnet");
    setCaption("水準網平均計算");
}

MDIHeightnet::~MDIHeightnet() = default;

// Null again once the panel is destroyed, because QPointer clears itself.
frmHeightnet* MDIHeightnet::panel() const { return panel_.data(); }

void MDIHeightnet::MDIForm_Load()
{
    Move(4100, 2300, 7200, 3400);
    if (!site::forms::StartProgramFrame(*this, "水準網平均計算"))
        return;
    panel_ = new frmHeightnet(state_, this, makeHeightnetSteps(this, state_));
    ui::showFixedChild(this, panel_);
}

}  // namespace zv::heightnet
