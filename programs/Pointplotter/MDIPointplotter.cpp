#include "MDIPointplotter.h"

#include "plot/frmGR_Kakuti.h"
#include "site/bas_GenbaKanri.h"
#include "site/bas_RunEXE.h"
#include "site/forms/ProgramFrameStart.h"
#include "site/Globals.h"

#include <QAction>
#include <QApplication>
#include <QStyle>
#include <QToolBar>

namespace zv::pointplotter {

MDIPointplotter::MDIPointplotter(QWidget* parent) : ui::MdiFrame(parent)
{
    setObjectName("MDIPointplotter");
    setCaption("座標点の展開");
    QToolBar* bar = addToolbar("Toolbar1");
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Toolbar1 = addToolButton(bar, "Toolbar1", "座標ファイル", QApplication::style()->standardIcon(QStyle::SP_FileIcon),
                             [this] { Toolbar1_ButtonClick(); });
}

plot::frmGR_Kakuti* MDIPointplotter::plotWindow() const { return plot_; }

void MDIPointplotter::MDIForm_Load()
{
    auto& g = site::gs();
    try {
        Move(4100, 2300, 7200, 3400);
        if (!site::forms::StartProgramFrame(*this, "座標点の展開"))
            return;

        // The plot reads and draws the site's point file itself; its "ＣＡＮ" ends the
        // program with it.
        g.PlotMode = 0;
        plot_ = new plot::frmGR_Kakuti(this);
        plot_->setEndClosesFrame(this);
        showFixedChild(plot_);
        if (plot_ && plot_->isLoaded())
            plot_->Move(3000, 1100);
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
        unload();
    }
}

void MDIPointplotter::MDIForm_Unload(bool&)
{
    // The distance and area tools are windows of their own: they go with the frame.
    if (plot_)
        plot_->unloadWithTools(false);
}

void MDIPointplotter::Toolbar1_ButtonClick() { site::bas_RunEXE::RunEXE("Pointregistry.exe"); }

}  // namespace zv::pointplotter
