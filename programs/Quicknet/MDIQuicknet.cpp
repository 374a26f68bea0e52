#include "MDIQuicknet.h"

#include "control/adjust/sub_Geoid.h"
#include "frmQuicknet.h"
#include "plot/frmGR_Kakuti.h"
#include "site/bas_RunEXE.h"
#include "site/forms/ProgramFrameStart.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/FixedChild.h"

#include <QAction>
#include <QApplication>
#include <QStyle>
#include <QToolBar>

namespace zv::quicknet {

MDIQuicknet::MDIQuicknet(QWidget* parent) : ui::MdiFrame(parent)
{
    setObjectName("MDIQuicknet");
    setCaption("簡易網平均計算");
    QToolBar* bar = addToolbar("Toolbar0");
    Toolbar1 = addToolButton(bar, "Toolbar1", "座標ファイル",
                             QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                             [this] { Toolbar1_ButtonClick(); });
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

MDIQuicknet::~MDIQuicknet() = default;

frmQuicknet* MDIQuicknet::panel() const { return panel_.data(); }

void MDIQuicknet::MDIForm_Load()
{
    Move(4100, 2300, 7200, 3400);
    if (!site::forms::StartProgramFrame(*this, "簡易網平均計算"))
        return;
    control::sub_Geoid::ReadGeoidPath();
    if (site::gs().AbortFlag != 0)
        return;  // the frame stays with its toolbar and without a step panel
    panel_ = new frmQuicknet(this);
    ui::showFixedChild(this, panel_);
}

void MDIQuicknet::MDIForm_Unload(bool&)
{
    if (panel_)
        panel_->SelectStep(frmQuicknet::StepCount);
}

void MDIQuicknet::Toolbar1_ButtonClick() { site::bas_RunEXE::RunEXE("Pointregistry.exe"); }

void MDIQuicknet::ShowPlot()
{
    try {
        // This program plots nothing but the point file.
        site::gs().PlotMode = 0;
        plot::frmGR_Kakuti* plot = plot::frmGR_Kakuti::current();
        if (!plot || !plot->isLoaded()) {
            if (!plot) {
                plot = new plot::frmGR_Kakuti(this);
                plot->setDeleteOnUnload(true);
            }
            showChild(plot);
        }
        if (!plot->isLoaded())
            return;  // the plot has said why it cannot show the point file
        plot->setLeft(30);
        plot->setTop(1100);
        if (QWidget* c = plot->container())
            c->raise();
    } catch (const text::RuntimeError&) {
        // The plot is a help for choosing the S・T pairs; the entry goes on without it.
    }
}

}  // namespace zv::quicknet
