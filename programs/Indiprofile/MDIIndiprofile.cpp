/*
 * Builds the program's frame window and, once StartProgramFrame() succeeds, creates the step panel
 * and shows it as a fixed child; if it returns false, no panel is made and menu() stays null.
 */
#include "MDIIndiprofile.h"

#include "frmIndiprofile.h"
#include "site/forms/ProgramFrameStart.h"
#include "ui/FixedChild.h"

namespace zv::indiprofile {

MDIIndiprofile::MDIIndiprofile(QWidget* parent) : ui::MdiFrame(parent)
{
    setObjectName("MDIIndiprofile");
    setCaption("間接縦断測量");
    addToolbar("Toolbar1");
}

MDIIndiprofile::~MDIIndiprofile() = default;

frmIndiprofile* MDIIndiprofile::menu() const { return menu_.data(); }

void MDIIndiprofile::MDIForm_Load()
{
    Move(4100, 2300, 7200, 3400);
    if (!site::forms::StartProgramFrame(*this, "間接縦断測量"))
        return;
    menu_ = new frmIndiprofile(this);
    ui::showFixedChild(this, menu_);
}

}  // namespace zv::indiprofile
