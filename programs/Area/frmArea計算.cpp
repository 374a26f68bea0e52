/*
 * Builds the chooser's three step buttons and routes their clicks: the first two are passed on to
 * the frame, which decides what opens, and the third only unloads this form. Form_Load sets the
 * position and size separately from construction. The frame is held as a plain pointer and never
 * deleted here, so it has to outlive the form.
 */
#include "frmArea計算.h"

#include "forms/StepMenu.h"
#include "MDIArea.h"
#include "ui/Fonts.h"

#include <QPushButton>

namespace zv::area {

frmArea計算::frmArea計算(MDIArea* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmArea計算");
    setCaption("座標面積計算");
    const forms::StepButton b1 = forms::makeStepButton(this, 1, "cmdNasi", "計算書無し", 60);
    const forms::StepButton b2 = forms::makeStepButton(this, 2, "cmdAri", "計算書付き", 720);
    const forms::StepButton b3 = forms::makeStepButton(this, 3, "cmdEnd", "ＣＡＮ", 1380);
    SSPanel1 = b1.panel;
    SSPanel2 = b2.panel;
    SSPanel3 = b3.panel;
    cmdNasi = b1.button;
    cmdAri = b2.button;
    cmdEnd = b3.button;
    const QFont font = ui::designFont("ＭＳ Ｐゴシック", 11.25);
    for (QPushButton* b : {cmdNasi, cmdAri, cmdEnd})
        b->setFont(font);
    // Giving this as the context object ends each connection when the form is destroyed.
    QObject::connect(cmdNasi, &QPushButton::clicked, this, [this] { cmdNasi_Click(); });
    QObject::connect(cmdAri, &QPushButton::clicked, this, [this] { cmdAri_Click(); });
    QObject::connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmArea計算::Form_Load() { Move(30, 1100, 2955, 2580); }

void frmArea計算::cmdNasi_Click() { frame_->Nasi_Click(); }

void frmArea計算::cmdAri_Click() { frame_->Ari_Click(); }

void frmArea計算::cmdEnd_Click() { unload(); }

}  // namespace zv::area
