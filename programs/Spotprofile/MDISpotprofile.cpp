/*
 * Builds the program's main window: the constructor sets the caption and toolbar, and loading the
 * frame starts the site and then opens the step menu inside it.
 */
#include "MDISpotprofile.h"

#include "frmSpotprofile.h"
#include "site/bas_RunEXE.h"
#include "site/forms/ProgramFrameStart.h"
#include "ui/FixedChild.h"

#include <QApplication>
#include <QStyle>

namespace zv::spotprofile {

MDISpotprofile::MDISpotprofile(QWidget* parent) : ui::MdiFrame(parent)
{
    setObjectName("MDISpotprofile");
    setCaption("標高点 → 縦・横断図作成");
    QToolBar* bar = addToolbar("Toolbar1");
    addToolButton(bar, "Toolbar1", "座標ファイル", QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                  [this] { Toolbar1_ButtonClick(); });
}

MDISpotprofile::~MDISpotprofile() = default;

frmSpotprofile* MDISpotprofile::menu() const { return menu_.data(); }

void MDISpotprofile::Toolbar1_ButtonClick() { site::bas_RunEXE::RunEXE("Pointregistry.exe"); }

void MDISpotprofile::MDIForm_Load()
{
    Move(4100, 2300, 7200, 3400);
    // A failed start ends the load here, so menu_ stays null and menu() returns nullptr; callers
    // have to allow for that.
    if (!site::forms::StartProgramFrame(*this, "標高点 → 縦・横断図作成"))
        return;
    menu_ = new frmSpotprofile(this);
    ui::showFixedChild(this, menu_);
}

}  // namespace zv::spotprofile
