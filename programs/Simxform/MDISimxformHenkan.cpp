/*
 * Builds the program frame in two stages: the constructor makes the caption and the two toolbars,
 * and MDIForm_Load creates the working window once the program start has succeeded. The window is
 * tracked by a QPointer, so mainWindow() also returns nullptr after the window has been destroyed.
 * The toolbar actions run other programs and do not touch the window.
 */
#include "MDISimxformHenkan.h"

#include "frmSimxformHenkan.h"
#include "site/bas_GenbaKanri.h"
#include "site/bas_RunEXE.h"
#include "site/forms/ProgramFrameStart.h"

#include <QAction>
#include <QApplication>
#include <QStyle>
#include <QToolBar>

namespace zv::simxform {

MDISimxformHenkan::MDISimxformHenkan(QWidget* parent) : ui::MdiFrame(parent)
{
    setObjectName("MDISimxformHenkan");
    setCaption("ヘルマート座標変換");
    QToolBar* bar1 = addToolbar("Toolbar1");
    Toolbar1 = addToolButton(bar1, "Toolbar1", "座標ファイル", QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                             [this] { Toolbar1_ButtonClick(); });
    QToolBar* bar2 = addToolbar("Toolbar2");
    Toolbar2 = addToolButton(bar2, "Toolbar2", "座標点の展開", QApplication::style()->standardIcon(QStyle::SP_FileDialogContentsView),
                             [this] { Toolbar2_ButtonClick(); });
    for (QToolBar* bar : {bar1, bar2})
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

MDISimxformHenkan::~MDISimxformHenkan() = default;

frmSimxformHenkan* MDISimxformHenkan::mainWindow() const { return window_.data(); }

void MDISimxformHenkan::MDIForm_Load()
{
    try {
        Move(4100, 2300, 7200, 3400);
        // A false result ends the load early, and window_ stays null.
        if (!site::forms::StartProgramFrame(*this, "ヘルマート座標変換"))
            return;
        window_ = new frmSimxformHenkan(this);
        // Set before the window is shown, so the window can already end the program through the
        // frame.
        window_->endProgram = [this] { unload(); };
        showChild(window_);
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
        unload();
    }
}

void MDISimxformHenkan::Toolbar1_ButtonClick() { site::bas_RunEXE::RunEXE("Pointregistry.exe"); }

void MDISimxformHenkan::Toolbar2_ButtonClick() { site::bas_RunEXE::RunEXE("Pointplotter.exe"); }

}  // namespace zv::simxform
