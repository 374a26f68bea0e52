/*
 * Builds the program's main frame, with two toolbar buttons that start other programs through
 * RunEXE. Loading places the frame, runs StartProgramFrame and, only if that succeeds, creates the
 * menu with the frame's own state_.
 */
#include "MDIPrepcalc.h"

#include "frmZ_PrepcalcMenu.h"
#include "site/bas_RunEXE.h"
#include "site/forms/ProgramFrameStart.h"
#include "ui/FixedChild.h"

#include <QAction>
#include <QApplication>
#include <QStyle>
#include <QToolBar>

namespace zv::prepcalc {

MDIPrepcalc::MDIPrepcalc(QWidget* parent) : ui::MdiFrame(parent)
{
    setObjectName("MDIPrepcalc");
    setCaption("準備計算");
    QToolBar* bar1 = addToolbar("Toolbar1");
    Toolbar1 = addToolButton(bar1, "Toolbar1", "座標ファイル", QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                             [this] { Toolbar1_ButtonClick(); });
    QToolBar* bar2 = addToolbar("Toolbar2");
    Toolbar2 = addToolButton(bar2, "Toolbar2", "座標点の展開", QApplication::style()->standardIcon(QStyle::SP_DesktopIcon),
                             [this] { Toolbar2_ButtonClick(); });
    for (QToolBar* bar : {bar1, bar2})
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

MDIPrepcalc::~MDIPrepcalc() = default;

frmZ_PrepcalcMenu* MDIPrepcalc::menu() const { return menu_.data(); }

void MDIPrepcalc::MDIForm_Load()
{
    Move(4100, 2300, 7200, 3400);
    // On failure the load ends here and menu_ stays null, so callers of menu() must allow for
    // nullptr.
    if (!site::forms::StartProgramFrame(*this, "準備計算"))
        return;
    // menu_ is a QPointer and becomes null by itself when the menu is deleted, so menu() never
    // returns a dangling pointer.
    menu_ = new frmZ_PrepcalcMenu(state_, this);
    ui::showFixedChild(this, menu_);
}

void MDIPrepcalc::Toolbar1_ButtonClick() { site::bas_RunEXE::RunEXE("Pointregistry.exe"); }

void MDIPrepcalc::Toolbar2_ButtonClick() { site::bas_RunEXE::RunEXE("Pointplotter.exe"); }

}  // namespace zv::prepcalc
