/*
 * Builds the program's frame and, once its start-up has succeeded, opens the one step panel inside
 * it.
 */
#include "MDIIndiheight.h"

#include "frmIndiheight.h"
#include "site/forms/ProgramFrameStart.h"
#include "ui/FixedChild.h"

namespace zv::indiheight {

MDIIndiheight::MDIIndiheight(QWidget* parent) : ui::MdiFrame(parent)
{
    setObjectName("MDIIndiheight");
    setCaption("間接水準測量");
    addToolbar("Toolbar1");
}

MDIIndiheight::~MDIIndiheight() = default;

frmIndiheight* MDIIndiheight::menu() const { return menu_.data(); }

void MDIIndiheight::MDIForm_Load()
{
    Move(4100, 2300, 7200, 3400);
    // When the start fails no panel is made, so menu() goes on returning null.
    if (!site::forms::StartProgramFrame(*this, "間接水準測量"))
        return;
    menu_ = new frmIndiheight(this);
    ui::showFixedChild(this, menu_);
}

}  // namespace zv::indiheight
