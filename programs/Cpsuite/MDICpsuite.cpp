/*
 * Builds the frame window and its two toolbar buttons, and on loading decides from the site's step
 * flags whether the plot button shows. The workflow panel is created last and receives the steps
 * held by the frame, so steps set after loading do not reach it. The panel and the plot are held
 * by QPointer, which turns null when the window is deleted.
 */
#include "MDICpsuite.h"

#include "control/files/StepFlags.h"
#include "frmCpsuite.h"
#include "plot/frmGR_Kakuti.h"
#include "site/bas_RunEXE.h"
#include "site/forms/ProgramFrameStart.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/FixedChild.h"

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QStyle>
#include <QToolBar>

namespace zv::cpsuite {

MDICpsuite::MDICpsuite(QWidget* parent, CpsuiteSteps steps) : ui::MdiFrame(parent), steps_(std::move(steps))
{
    setObjectName("MDICpsuite");
    setCaption("基準点測量トータルシステム");
    QToolBar* bar = addToolbar("Toolbar0");
    Toolbar1 = addToolButton(bar, "Toolbar1", "座標ファイル",
                             QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                             [this] { Toolbar1_ButtonClick(); });
    Toolbar2 = addToolButton(bar, "Toolbar2", "基準点網図", QApplication::style()->standardIcon(QStyle::SP_DesktopIcon),
                             [this] { Toolbar2_ButtonClick(); });
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Hidden until MDIForm_Load has read the flags, so a start that stops early never offers the
    // plot.
    Toolbar2->setVisible(false);
}

MDICpsuite::~MDICpsuite() = default;

frmCpsuite* MDICpsuite::panel() const { return panel_.data(); }
// A plot that exists but is not loaded counts as none, so Toolbar2_ButtonClick then makes a new
// one.
plot::frmGR_Kakuti* MDICpsuite::plot() const { return plot_ && plot_->isLoaded() ? plot_.data() : nullptr; }
void MDICpsuite::setPlotButtonVisible(bool visible) { Toolbar2->setVisible(visible); }
bool MDICpsuite::plotButtonVisible() const { return Toolbar2->isVisible(); }

void MDICpsuite::MDIForm_Load()
{
    Move(4100, 2300, 7200, 3400);
    if (!site::forms::StartProgramFrame(*this, "基準点測量トータルシステム"))
        return;
    // A new site gets its (empty) flag file here, which reads as five zeros.
    bool corrected = false;
    try {
        const std::filesystem::path folder = site::gs().GenbaFolder;
        if (!text::findFile(folder, control::kStepFlagFile))
            text::atomicWrite(folder / control::kStepFlagFile, "");
        // Only the value 1 in the first flag counts as corrected. After a failed read the variable
        // stays false and the panel is still shown.
        corrected = control::readStepFlags(folder).flags[0] == 1;
    } catch (const text::RuntimeError&) {
        // An unreadable flag file counts as a site whose vertical angles are not corrected.
    }
    setPlotButtonVisible(corrected);
    panel_ = new frmCpsuite(this, steps_);
    ui::showFixedChild(this, panel_);
}

void MDICpsuite::Toolbar1_ButtonClick() { site::bas_RunEXE::RunEXE("Pointregistry.exe"); }

void MDICpsuite::Toolbar2_ButtonClick()
{
    try {
        // Set before the plot is created, and set again for a plot already open.
        site::gs().PlotMode = 14;
        if (!plot()) {
            auto* plot = new plot::frmGR_Kakuti(this);
            plot->setDeleteOnUnload(true);
            plot_ = plot;
            showChild(plot);
        }
        // A plot already open is moved back to this place as well, then raised above the other
        // child windows.
        plot_->setLeft(5750);
        plot_->setTop(1100);
        if (plot_->subWindow())
            plot_->subWindow()->raise();
    } catch (const text::RuntimeError&) {
        // The plot reports what it cannot read itself.
    }
}

}  // namespace zv::cpsuite
