/*
 * Hosts the reading window and, on request, the plot of the points. Loading the frame opens the
 * reading window and hands it a callback, so that ending there closes the frame too. Both windows
 * are held in QPointers, which turn null when a window is deleted, so the handlers test them
 * before use.
 */
#include "MDITablet.h"

#include "frmTabletComm.h"
#include "plot/frmGR_Kakuti.h"
#include "site/bas_GenbaKanri.h"
#include "site/bas_RunEXE.h"
#include "site/forms/ProgramFrameStart.h"
#include "site/Globals.h"

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QStyle>
#include <QToolBar>

namespace zv::digitizer {

MDITablet::MDITablet(QWidget* parent) : zv::ui::MdiFrame(parent)
{
    setObjectName("MDITablet");
    setCaption("ディジタイザ座標読み取り");
    QToolBar* bar1 = addToolbar("Toolbar1");
    Toolbar1 = addToolButton(bar1, "Toolbar1", "座標ファイル", QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                             [this] { Toolbar1_ButtonClick(); });
    QToolBar* bar2 = addToolbar("Toolbar2");
    Toolbar2 = addToolButton(bar2, "Toolbar2", "座標点の展開", QApplication::style()->standardIcon(QStyle::SP_FileDialogContentsView),
                             [this] { Toolbar2_ButtonClick(); });
    for (QToolBar* bar : {bar1, bar2})
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

MDITablet::~MDITablet() = default;

frmTabletComm* MDITablet::readingWindow() const { return window_.data(); }

zv::plot::frmGR_Kakuti* MDITablet::plotWindow() const { return plot_.data(); }

void MDITablet::MDIForm_Load()
{
    try {
        Move(4100, 2300, 7200, 3400);
        // A refused start returns without a reading window, and readingWindow() stays null.
        if (!zv::site::forms::StartProgramFrame(*this, "ディジタイザ座標読み取り"))
            return;
        window_ = new frmTabletComm(this);
        window_->setFrame(this);
        // Set before the window is shown, so its end button can already close the frame.
        window_->endProgram = [this] { unload(); };
        showFixedChild(window_);
    } catch (...) {
        zv::site::bas_GenbaKanri::ShowError();
        unload();
    }
}

void MDITablet::MDIForm_Unload(bool&)
{
    // The plot's distance and area tools are windows of their own: they go with the frame.
    if (plot_) {
        if (plot_->distanceTool())
            plot_->distanceTool()->unload();
        if (plot_->areaTool())
            plot_->areaTool()->unload();
    }
}

void MDITablet::Toolbar1_ButtonClick() { zv::site::bas_RunEXE::RunEXE("Pointregistry.exe"); }

void MDITablet::Toolbar2_ButtonClick()
{
    // Set before the test below, so it also applies when the plot is already open.
    zv::site::gs().PlotMode = 0;
    if (plot_ && plot_->isLoaded()) {
        // Already open: brought to the front as it is.
        if (QWidget* c = plot_->container()) {
            c->raise();
            c->activateWindow();
        }
        return;
    }
    plot_ = new zv::plot::frmGR_Kakuti(this);
    // A closed plot deletes itself, which clears plot_ and lets the next click build a fresh one.
    plot_->setDeleteOnUnload(true);
    showFixedChild(plot_);
    // Tested again because the plot may have closed itself while loading, leaving nothing to move.
    if (plot_ && plot_->isLoaded())
        plot_->Move(3000, 1100);
}

}  // namespace zv::digitizer
