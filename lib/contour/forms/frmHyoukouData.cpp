/*
 * Runs the three-step menu for choosing spot heights: start a new selection, open the range file
 * in the viewer, or close. Each click handler first goes through MarkStep, which colours the
 * chosen step and closes an open range grid. The grid window is tracked by a QPointer, which turns
 * null once the window is deleted.
 */
#include "contour/forms/frmHyoukouData.h"

#include "contour/forms/frmHyoukouDataIn.h"
#include "contour/SpotHeightRanges.h"
#include "forms/StepMenu.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/MdiFrame.h"

#include <QPushButton>

namespace zv::contour::forms {

frmHyoukouData::frmHyoukouData(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmHyoukouData");
    setCaption("標高点データ選択");
    const ::zv::forms::StepButton b1 = ::zv::forms::makeStepButton(this, 1, "cmdSentaku", "標高点データ選択", 60);
    const ::zv::forms::StepButton b2 = ::zv::forms::makeStepButton(this, 2, "cmdSyuusei", "データ修正・出力", 720);
    const ::zv::forms::StepButton b3 = ::zv::forms::makeStepButton(this, 3, "cmdEnd", "終了", 1380);
    SSPanel1 = b1.panel;
    SSPanel2 = b2.panel;
    SSPanel3 = b3.panel;
    cmdSentaku = b1.button;
    cmdSyuusei = b2.button;
    cmdEnd = b3.button;
    connect(cmdSentaku, &QPushButton::clicked, this, [this] { cmdSentaku_Click(); });
    connect(cmdSyuusei, &QPushButton::clicked, this, [this] { cmdSyuusei_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmHyoukouData::~frmHyoukouData()
{
    // Deletes the range window here only if no sub-window holds it.
    if (in_ && !in_->subWindow())
        delete in_.data();
}

// A window that is unloaded but not yet deleted still has a non-null pointer, so isLoaded is asked
// as well.
frmHyoukouDataIn* frmHyoukouData::rangeWindow() const { return in_ && in_->isLoaded() ? in_.data() : nullptr; }

void frmHyoukouData::Form_Load() { Move(3050, 1100, 2955, 2565); }

void frmHyoukouData::Form_Unload(bool&) { unloadRangeWindow(); }

void frmHyoukouData::unloadRangeWindow()
{
    if (in_)
        in_->unload();
}

// Closing the grid does not write it, so entries not yet written are lost on the click of any
// step, even if the question in cmdSentaku_Click is then cancelled.
void frmHyoukouData::MarkStep(ui::Panel* panel)
{
    ::zv::forms::markPanel({SSPanel1, SSPanel2, SSPanel3}, panel, zv::forms::StepCyan);
    unloadRangeWindow();
}

void frmHyoukouData::cmdSentaku_Click()
{
    MarkStep(SSPanel1);
    const auto& folder = site::gs().GenbaFolder;
    // The question is asked only when there is a file to lose; a site without one goes straight to
    // the empty grid.
    if (const auto old = text::findFile(folder, contour::kSpotHeightRangeFile)) {
        if (ui::MsgBox("今までの標高点データが失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel,
                       "標高点データ選択") != ui::Answer::OK)
            return;
        try {
            text::removeFile(*old);
        } catch (const text::RuntimeError& e) {
            // The old selection stays; a new one would be mixed into nothing, so stop.
            site::bas_GenbaKanri::ShowError(e);
            return;
        }
    }
    // Reached only with the old file gone, so the range file that exists afterwards comes from
    // this new grid. The window deletes itself on unload, and in_ must not be deleted again by
    // hand.
    in_ = new frmHyoukouDataIn;
    in_->setDeleteOnUnload(true);
    ui::showFixedChild(frame_, in_);
}

void frmHyoukouData::cmdSyuusei_Click()
{
    MarkStep(SSPanel2);
    site::bas_GenbaKanri::OpenInViewer(contour::kSpotHeightRangeFile);
}

void frmHyoukouData::cmdEnd_Click()
{
    MarkStep(SSPanel3);
    // Leads to Form_Unload, which asks for the range window to be unloaded once more; a null in_
    // is skipped there.
    unload();
}

}  // namespace zv::contour::forms
