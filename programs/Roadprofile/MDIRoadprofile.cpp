/*
 * Builds the program's main window and opens the step panel inside it once StartProgramFrame
 * reports success; when it reports failure, no panel is made and menu() stays null.
 */
#include "MDIRoadprofile.h"

#include "frmRoadprofile.h"
#include "site/forms/ProgramFrameStart.h"
#include "ui/FixedChild.h"

#include <QMenu>

namespace zv::roadprofile {

MDIRoadprofile::MDIRoadprofile(QWidget* parent) : ui::MdiFrame(parent)
{
    setObjectName("MDIRoadprofile");
    setCaption("縦断測量");
    addToolbar("Toolbar1");
    // The one top-level menu item "aki": empty, without a command.
    addMenu("")->setObjectName("aki");
}

MDIRoadprofile::~MDIRoadprofile() = default;

// menu_ is a QPointer, so this falls back to null once the panel has been destroyed.
frmRoadprofile* MDIRoadprofile::menu() const { return menu_.data(); }

void MDIRoadprofile::MDIForm_Load()
{
    Move(4100, 2300, 7200, 3400);
    if (!site::forms::StartProgramFrame(*this, "縦断測量"))
        return;
    menu_ = new frmRoadprofile(this);
    ui::showFixedChild(this, menu_);
}

}  // namespace zv::roadprofile
