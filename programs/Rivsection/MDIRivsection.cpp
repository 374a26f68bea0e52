/*
 * Titles the frame and, on load, sizes it and fills it with the step panel, which is created only
 * after the shared start-up has succeeded.
 */
#include "MDIRivsection.h"

#include "frmRivsection.h"
#include "RivsectionSteps.h"
#include "site/forms/ProgramFrameStart.h"
#include "ui/FixedChild.h"

namespace zv::rivsection {

MDIRivsection::MDIRivsection(QWidget* parent) : ui::MdiFrame(parent)
{
    setObjectName("MDIRivsection");
    setCaption("河川横断測量");
}

MDIRivsection::~MDIRivsection() = default;

frmRivsection* MDIRivsection::panel() const { return panel_.data(); }

void MDIRivsection::MDIForm_Load()
{
    Move(4100, 2300, 7200, 3400);
    // On false the load ends here and panel() stays null.
    if (!site::forms::StartProgramFrame(*this, "河川横断測量"))
        return;
    panel_ = new frmRivsection(this, makeRivsectionSteps(this));
    ui::showFixedChild(this, panel_);
}

}  // namespace zv::rivsection
