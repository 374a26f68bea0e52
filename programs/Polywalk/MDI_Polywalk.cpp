/*
 * Starts the traverse program as a chain that can stop early: settings and site, geoid paths, tidy
 * flag, then the step panel. The panel gets the frame's shared state and a set of step functions,
 * either passed to the constructor or built at load. The plot window is made on demand and held by
 * a guarded pointer, so it may close independently of the frame.
 */
#include "MDI_Polywalk.h"

#include "control/adjust/sub_Geoid.h"
#include "control/files/StepFlags.h"
#include "frmPolywalk.h"
#include "plot/frmGR_Kakuti.h"
#include "site/bas_RunEXE.h"
#include "site/forms/ProgramFrameStart.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/FixedChild.h"

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QStyle>
#include <QToolBar>

namespace zv::polywalk {

MDI_Polywalk::MDI_Polywalk(QWidget* parent, PolywalkSteps steps)
    : ui::MdiFrame(parent), steps_(std::move(steps))
{
    // Tests give their own steps; the program takes those built so far.
    stepsGiven_ = steps_.approxHeights || steps_.traverse || steps_.resultTables || steps_.registration ||
                  steps_.booksList || steps_.closeAll;
    setObjectName("MDI_Polywalk");
    setCaption("トラバース測量");
    QToolBar* bar = addToolbar("Toolbar0");
    Toolbar1 = addToolButton(bar, "Toolbar1", "座標ファイル", QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                             [this] { Toolbar1_ButtonClick(); });
    Toolbar2 = addToolButton(bar, "Toolbar2", "基準点網図", QApplication::style()->standardIcon(QStyle::SP_DesktopIcon),
                             [this] { Toolbar2_ButtonClick(); });
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Toolbar2->setVisible(false);
}

MDI_Polywalk::~MDI_Polywalk() = default;

frmPolywalk* MDI_Polywalk::panel() const { return panel_.data(); }

// A plot that exists but is no longer loaded counts as closed, so the toolbar makes a new one
// instead of raising it.
plot::frmGR_Kakuti* MDI_Polywalk::plot() const { return plot_ && plot_->isLoaded() ? plot_.data() : nullptr; }

void MDI_Polywalk::setPlotButtonVisible(bool visible) { Toolbar2->setVisible(visible); }

bool MDI_Polywalk::plotButtonVisible() const { return Toolbar2->isVisible(); }

void MDI_Polywalk::MDIForm_Load()
{
    Move(4100, 2300, 7200, 3400);
    if (!site::forms::StartProgramFrame(*this, "トラバース測量"))
        return;
    control::sub_Geoid::ReadGeoidPath();
    if (site::gs().AbortFlag != 0)
        return;  // the frame stays with its toolbar and without a step panel
    // Stays false when the flag file cannot be read, which hides the plot button but does not stop
    // the start.
    bool tidied = false;
    try {
        tidied = control::readStepFlags(site::gs().GenbaFolder).done(1);
    } catch (const text::RuntimeError&) {
        // An unreadable flag file counts as a site whose observations are not tidied.
    }
    setPlotButtonVisible(tidied);
    // The built steps keep a reference to state_, so they must not outlive the frame. A set given
    // to the constructor is used as it is, even with one step filled.
    if (!stepsGiven_) {
        steps_ = makePolywalkSteps(this, state_);
        stepsGiven_ = true;
    }
    panel_ = new frmPolywalk(state_, this, steps_);
    ui::showFixedChild(this, panel_);
}

void MDI_Polywalk::MDIForm_Unload(bool&)
{
    // There is no panel when the start stopped early.
    if (panel_)
        panel_->HighlightStep(frmPolywalk::StepCount);
}

void MDI_Polywalk::Toolbar1_ButtonClick() { site::bas_RunEXE::RunEXE("Pointregistry.exe"); }

void MDI_Polywalk::Toolbar2_ButtonClick()
{
    try {
        if (!plot()) {
            auto* plot = new plot::frmGR_Kakuti(this);
            plot->setDeleteOnUnload(true);
            plot_ = plot;
            showChild(plot);
        }
        // Runs for an open plot too, so each press puts the window back in its place.
        plot_->setLeft(6070);
        plot_->setTop(1100);
        if (plot_->subWindow())
            plot_->subWindow()->raise();
    } catch (const text::RuntimeError&) {
        // The plot reports what it cannot read itself; nothing more is said here.
    }
}

}  // namespace zv::polywalk
