/*
 * Sets up the frame of the cross-section program and places the step panel in it, but only once
 * the shared program start has succeeded; after a refused start panel() stays null.
 */
#include "MDIRoadsection.h"

#include "frmRoadsection.h"
#include "site/forms/ProgramFrameStart.h"
#include "ui/FixedChild.h"

namespace zv::roadsection {

MDIRoadsection::MDIRoadsection(QWidget* parent) : ui::MdiFrame(parent)
{
    setObjectName("MDIRoadsection");
    setCaption("横断測量");
}

MDIRoadsection::~MDIRoadsection() = default;

frmRoadsection* MDIRoadsection::panel() const { return panel_.data(); }

void MDIRoadsection::MDIForm_Load()
{
    Move(4100, 2300, 7200, 3400);
    if (!site::forms::StartProgramFrame(*this, "横断測量"))
        return;
    panel_ = new frmRoadsection(this);
    ui::showFixedChild(this, panel_);
}

}  // namespace zv::roadsection
