/*
 * Offers the two contour methods as steps and keeps the window of the chosen one. A method button
 * first marks its step, which also unloads the window of the previous choice, and then openMethod
 * stores the method in the shared state and shows the new window.
 */
#include "frmToukousen.h"

#include "forms/StepMenu.h"
#include "ui/Controls.h"
#include "ui/FixedChild.h"
#include "ui/MdiFrame.h"
#include "VerazovState.h"
#include "VerazovWindows.h"

#include <QPushButton>

namespace zv::verazov {

using forms::makeStepButton;
using forms::markPanel;
using forms::StepButton;
using forms::StepCyan;

frmToukousen::frmToukousen(VerazovState& state, ui::MdiFrame* frame, QWidget* parent)
    : ui::Form(parent), state_(state), frame_(frame)
{
    setObjectName("frmToukousen");
    setCaption("等高線の作成");
    const StepButton b1 = makeStepButton(this, 1, "cmdHougan", "方眼（メッシュ）方式", 60);
    const StepButton b2 = makeStepButton(this, 2, "cmdSankaku", "三角形分割方式", 720);
    const StepButton b3 = makeStepButton(this, 3, "cmdEnd", "終了", 1380);
    SSPanel1 = b1.panel;
    SSPanel2 = b2.panel;
    SSPanel3 = b3.panel;
    cmdHougan = b1.button;
    cmdSankaku = b2.button;
    cmdEnd = b3.button;
    connect(cmdHougan, &QPushButton::clicked, this, [this] { cmdHougan_Click(); });
    connect(cmdSankaku, &QPushButton::clicked, this, [this] { cmdSankaku_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

// A window placed in a subwindow is left to the frame; one without a subwindow is deleted here.
// method_ becomes null by itself when its window is destroyed.
frmToukousen::~frmToukousen()
{
    if (method_ && !method_->subWindow())
        delete method_.data();
}

ui::Form* frmToukousen::methodWindow() const { return method_ && method_->isLoaded() ? method_.data() : nullptr; }

void frmToukousen::Form_Load() { Move(3050, 1100, 2955, 2565); }

void frmToukousen::Form_Unload(bool&) { unloadMethod(); }

void frmToukousen::unloadMethod()
{
    if (method_)
        method_->unload();
}

// Unloading here, before openMethod runs, means the old window closes while the state still holds
// its own method.
void frmToukousen::MarkStep(ui::Panel* panel)
{
    markPanel({SSPanel1, SSPanel2}, panel, StepCyan);
    unloadMethod();
}

void frmToukousen::openMethod(int method)
{
    // Set before the window is made, because makeMethodWindow receives this state.
    state_.ContourMethod = static_cast<int16_t>(method);
    if (ui::Form* window = makeMethodWindow(method, state_, frame_)) {
        method_ = window;
        window->setDeleteOnUnload(true);
        ui::showFixedChild(frame_, window);
    }
}

void frmToukousen::cmdHougan_Click()
{
    MarkStep(SSPanel1);
    openMethod(GridMethod);
}

void frmToukousen::cmdSankaku_Click()
{
    MarkStep(SSPanel2);
    openMethod(TriangleMethod);
}

void frmToukousen::cmdEnd_Click()
{
    MarkStep(SSPanel3);
    // Reset after MarkStep has unloaded the method window.
    state_.ContourMethod = 0;
    state_.SimaDialect = 0;
    unload();
}

}  // namespace zv::verazov
