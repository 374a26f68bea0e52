/*
 * Runs the break-line menu and owns the entry window it opens. A button first marks its step,
 * which also unloads an entry window still open; the two entry buttons then look for the
 * spot-height selection and go on to the plot and the entry only when AbortFlag is 0. PlotMode and
 * PlotTool are program-wide, so the mode is set on load and both are reset on unload, whichever
 * way the menu closes.
 */
#include "contour/forms/frmKessenData.h"

#include "contour/BreakLineFile.h"
#include "contour/forms/frmKessenDataIn.h"
#include "contour/SpotHeightRanges.h"
#include "forms/StepMenu.h"
#include "plot/frmGR_Kakuti.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/MdiFrame.h"

#include <QMdiSubWindow>
#include <QPushButton>

namespace zv::contour::forms {

frmKessenData::frmKessenData(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmKessenData");
    setCaption("結線データ作成");
    const ::zv::forms::StepButton b1 = ::zv::forms::makeStepButton(this, 1, "cmdSinki", "新 規 作 成", 60);
    const ::zv::forms::StepButton b2 = ::zv::forms::makeStepButton(this, 2, "cmdTuika", "追 加 作 成", 720);
    const ::zv::forms::StepButton b3 = ::zv::forms::makeStepButton(this, 3, "cmdSyuusei", "修正・出力", 1380);
    const ::zv::forms::StepButton b4 = ::zv::forms::makeStepButton(this, 4, "cmdEnd", "終了", 2040);
    SSPanel1 = b1.panel;
    SSPanel2 = b2.panel;
    SSPanel3 = b3.panel;
    SSPanel4 = b4.panel;
    cmdSinki = b1.button;
    cmdTuika = b2.button;
    cmdSyuusei = b3.button;
    cmdEnd = b4.button;
    connect(cmdSinki, &QPushButton::clicked, this, [this] { cmdSinki_Click(); });
    connect(cmdTuika, &QPushButton::clicked, this, [this] { cmdTuika_Click(); });
    connect(cmdSyuusei, &QPushButton::clicked, this, [this] { cmdSyuusei_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

// The entry window is created without a parent, so it has to be deleted here. The QPointer is null
// if the window has already gone, and deleting null does nothing.
frmKessenData::~frmKessenData() { delete in_.data(); }

// Null also for an entry window that still exists but is not loaded.
frmKessenDataIn* frmKessenData::entryWindow() const { return in_ && in_->isLoaded() ? in_.data() : nullptr; }

void frmKessenData::Form_Load()
{
    Move(3050, 1100, 2955, 3285);
    site::gs().PlotMode = 17;
}

void frmKessenData::Form_Unload(bool&)
{
    // The entry and the plot belong to this menu: they go with it, however it is closed.
    auto& g = site::gs();
    // Both values are program-wide and would otherwise stay in force after the menu has closed.
    g.PlotTool = 0;
    g.PlotMode = 0;
    unloadEntry();
    unloadPlotWindows();
}

void frmKessenData::unloadEntry()
{
    if (in_)
        in_->unload();
}

// All four buttons come through here first, so cmdSinki_Click has unloaded the entry before it
// deletes the file that the entry appends to.
void frmKessenData::MarkStep(ui::Panel* panel)
{
    ::zv::forms::markPanel({SSPanel1, SSPanel2, SSPanel3}, panel, zv::forms::StepCyan);
    unloadEntry();
}

// The outcome travels in the program-wide AbortFlag, so a caller must read it straight after the
// call. Only the presence of the file is tested, not its ranges.
void frmKessenData::CheckSpotHeights()
{
    auto& g = site::gs();
    if (!text::findFile(g.GenbaFolder, contour::kSpotHeightRangeFile)) {
        ui::MsgBox("標高点データが選択されていません。\n\n「標高点データ選択」 からやり直してください。",
                   ui::Icon::Exclamation, ui::Buttons::OK, "結線データ作成");
        g.AbortFlag = 1;
        return;
    }
    // A 1 left by an earlier failed check would stop the caller although the selection is now
    // there.
    g.AbortFlag = 0;
}

void frmKessenData::openEntry()
{
    auto& g = site::gs();
    // Set again because another window may have changed the mode since Form_Load; the entry
    // registers itself for picks under this same number.
    g.PlotMode = 17;
    plot::frmGR_Kakuti* plot = plot::frmGR_Kakuti::current();
    if (plot && plot->isLoaded()) {
        if (QWidget* c = plot->container()) {
            c->raise();
            c->activateWindow();
        }
    } else if (frame_) {
        // Reached only with a frame; without one the entry opens alone. The plot deletes itself on
        // unload, so no pointer to it is kept here.
        plot = new plot::frmGR_Kakuti(frame_);
        plot->setDeleteOnUnload(true);
        frame_->showChild(plot);
        if (plot->isLoaded()) {
            plot->setTop(1100);
            if (QMdiSubWindow* sub = plot->subWindow())
                sub->showMaximized();
        }
    }
    // An entry window that was unloaded but not destroyed is shown again instead of being
    // replaced.
    if (!in_)
        in_ = new frmKessenDataIn;
    in_->showModeless();
}

void frmKessenData::cmdSinki_Click()
{
    MarkStep(SSPanel1);
    CheckSpotHeights();
    if (site::gs().AbortFlag != 0)
        return;
    // The question comes only when there is something to lose. Cancel keeps the file and opens
    // nothing, though the step stays marked.
    if (const auto old = text::findFile(site::gs().GenbaFolder, contour::kBreakLineFile)) {
        if (ui::MsgBox("今までの結線データが失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel,
                       "結線データ作成") != ui::Answer::OK)
            return;
        try {
            text::removeFile(*old);
        } catch (const text::RuntimeError&) {
            // A file that cannot be deleted is appended to; the entry opens all the same.
        }
    }
    openEntry();
}

// Keeps the existing file. The entry restarts its numbering at 1 on each load, so a line number
// can occur more than once in the file.
void frmKessenData::cmdTuika_Click()
{
    MarkStep(SSPanel2);
    CheckSpotHeights();
    if (site::gs().AbortFlag != 0)
        return;
    openEntry();
}

void frmKessenData::cmdSyuusei_Click()
{
    MarkStep(SSPanel3);
    site::bas_GenbaKanri::OpenInViewer(contour::kBreakLineFile);
}

void frmKessenData::cmdEnd_Click()
{
    MarkStep(SSPanel4);
    // Form_Unload does the rest: it resets the plot globals and closes the entry and the plot.
    unload();
}

}  // namespace zv::contour::forms
