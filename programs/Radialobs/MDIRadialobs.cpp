/*
 * Builds the frame of the radial observation program: two icon toolbars that start other programs,
 * and the step menu as a fixed child. The constructor makes only the toolbars. The menu follows in
 * MDIForm_Load(), once the start checks have passed, and is given the frame's shared state.
 */
#include "MDIRadialobs.h"

#include "frmRadialobs.h"
#include "site/bas_RunEXE.h"
#include "site/forms/ProgramFrameStart.h"
#include "ui/FixedChild.h"

#include <QAction>
#include <QApplication>
#include <QStyle>
#include <QToolBar>

namespace zv::radialobs {

MDIRadialobs::MDIRadialobs(QWidget* parent) : ui::MdiFrame(parent)
{
    setObjectName("MDIRadialobs");
    setCaption("放射観測点の計算");
    QToolBar* bar1 = addToolbar("Toolbar1");
    Toolbar1 = addToolButton(bar1, "Toolbar1", "座標ファイル", QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                             [this] { Toolbar1_ButtonClick(); });
    QToolBar* bar2 = addToolbar("Toolbar2");
    Toolbar2 = addToolButton(bar2, "Toolbar2", "等高線", QApplication::style()->standardIcon(QStyle::SP_DesktopIcon),
                             [this] { Toolbar2_ButtonClick(); });
    for (QToolBar* bar : {bar1, bar2})
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

MDIRadialobs::~MDIRadialobs() = default;

frmRadialobs* MDIRadialobs::menu() const { return menu_.data(); }

void MDIRadialobs::MDIForm_Load()
{
    Move(4100, 2300, 7200, 3400);
    // When the start fails no menu is made, and menu() goes on returning nullptr.
    if (!site::forms::StartProgramFrame(*this, "放射観測点の計算"))
        return;
    // The frame is the menu's parent and deletes it. The QPointer turns null by itself if the menu
    // goes first.
    menu_ = new frmRadialobs(state_, this);
    ui::showFixedChild(this, menu_);
}

void MDIRadialobs::Toolbar1_ButtonClick() { site::bas_RunEXE::RunEXE("Pointregistry.exe"); }

void MDIRadialobs::Toolbar2_ButtonClick() { site::bas_RunEXE::RunEXE("Verazov.exe"); }

}  // namespace zv::radialobs
