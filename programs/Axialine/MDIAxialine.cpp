/*
 * Sets up the main window: the constructor builds two toolbars whose buttons start other programs,
 * and loading places the frame, runs the program start and only then adds the step panel. The
 * panel is held through a QPointer, so panel() also returns nullptr once the panel has been
 * destroyed.
 */
#include "MDIAxialine.h"

#include "frmAxialine.h"
#include "site/bas_RunEXE.h"
#include "site/forms/ProgramFrameStart.h"
#include "ui/FixedChild.h"

#include <QAction>
#include <QApplication>
#include <QStyle>
#include <QToolBar>

namespace zv::axialine {

MDIAxialine::MDIAxialine(QWidget* parent) : ui::MdiFrame(parent)
{
    setObjectName("MDIAxialine");
    setCaption("中心線測量");
    QToolBar* bar1 = addToolbar("Toolbar1");
    Toolbar1 = addToolButton(bar1, "Toolbar1", "座標ファイル", QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                             [this] { Toolbar1_ButtonClick(); });
    QToolBar* bar2 = addToolbar("Toolbar2");
    Toolbar2 = addToolButton(bar2, "Toolbar2", "準備計算", QApplication::style()->standardIcon(QStyle::SP_FileDialogListView),
                             [this] { Toolbar2_ButtonClick(); });
    // The buttons show their icon only; the caption is not drawn on them.
    for (QToolBar* bar : {bar1, bar2})
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

MDIAxialine::~MDIAxialine() = default;

frmAxialine* MDIAxialine::panel() const { return panel_.data(); }

void MDIAxialine::MDIForm_Load()
{
    Move(4100, 2300, 7200, 3400);
    // If the start does not succeed, no panel is made and panel() stays nullptr.
    if (!site::forms::StartProgramFrame(*this, "中心線測量"))
        return;
    panel_ = new frmAxialine(this);
    ui::showFixedChild(this, panel_);
}

void MDIAxialine::Toolbar1_ButtonClick() { site::bas_RunEXE::RunEXE("Pointregistry.exe"); }

void MDIAxialine::Toolbar2_ButtonClick() { site::bas_RunEXE::RunEXE("Prepcalc.exe"); }

}  // namespace zv::axialine
