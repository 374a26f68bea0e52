/*
 * Runs the step menu: each click goes through SelectPanel, which unloads the open step windows
 * before a new one is made. The new window is stored in a guarded pointer and shown by showStep,
 * which has it deleted on unload, so each visit to a step starts with a fresh window. Closing the
 * menu and the end button both unload the frame, with ending_ keeping them apart.
 */
#include "frmSpotpicker.h"

#include "contour/forms/frmHyoukouData.h"
#include "contour/SpotHeightRanges.h"
#include "frmHeight.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"

#include <QPushButton>

#include <vector>

namespace zv::spotpicker {

frmSpotpicker::frmSpotpicker(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmSpotpicker");
    setCaption(Caption);
    setFont(ui::designFont("ＭＳ Ｐゴシック", 11.25));
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdHyoukou, "cmdHyoukou", "標高点データ選択", 60},
                          {&cmdSankaku, "cmdSankaku", "標高点の抽出", 750},
                          {&cmdEnd, "cmdEnd", "終了", 1440}},
                         60, 2730, 600, 60);
    connect(cmdHyoukou, &QPushButton::clicked, this, [this] { cmdHyoukou_Click(); });
    connect(cmdSankaku, &QPushButton::clicked, this, [this] { cmdSankaku_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmSpotpicker::~frmSpotpicker()
{
    // Runs before Qt deletes child widgets. A window held in a subwindow is left to it, and a
    // window already gone reads as null.
    for (ui::Form* w : {static_cast<ui::Form*>(selection_.data()), static_cast<ui::Form*>(dialog_.data())})
        if (w && !w->subWindow())
            delete w;
}

contour::forms::frmHyoukouData* frmSpotpicker::selection() const
{
    // A window object that still exists but is no longer loaded counts as closed.
    return selection_ && selection_->isLoaded() ? selection_.data() : nullptr;
}

frmHeight* frmSpotpicker::dialog() const { return dialog_ && dialog_->isLoaded() ? dialog_.data() : nullptr; }

void frmSpotpicker::Form_Load()
{
    Move(30, 1100, 2955, 2550);
    for (int i = 1; i <= 3; ++i)
        ui::setBackColor(SSPanel[i], ui::buttonFace());
}

void frmSpotpicker::Form_Unload(bool&)
{
    // Closing the menu ends the program.
    if (!ending_ && frame_ && frame_->isLoaded())
        QMetaObject::invokeMethod(frame_, [f = frame_] { f->unload(); }, Qt::QueuedConnection);
}

void frmSpotpicker::SelectPanel(int panel)
{
    // Panel 3 needs no reset, since its click ends the menu.
    for (int i = 1; i <= 2; ++i)
        ui::setBackColor(SSPanel[i], ui::buttonFace());
    ui::setBackColor(SSPanel[panel], 0x00FF00u);
    // Only the windows of the chosen step stay open; the selection closes its range grid.
    std::vector<QPointer<ui::Form>> open{QPointer<ui::Form>(selection_.data()), QPointer<ui::Form>(dialog_.data())};
    if (frame_)
        for (ui::Form* f : frame_->childForms())
            if (f != this)
                open.emplace_back(f);
    // Unloading one window may destroy another, so the list holds guarded pointers. A window
    // listed twice is skipped the second time because it is no longer loaded.
    for (const auto& f : open)
        if (f && f->isLoaded())
            f->unload();
}

void frmSpotpicker::showStep(ui::Form* made)
{
    made->setDeleteOnUnload(true);
    ui::showFixedChild(frame_, made);
}

void frmSpotpicker::cmdHyoukou_Click()
{
    SelectPanel(1);
    selection_ = new contour::forms::frmHyoukouData(frame_, frame_ ? nullptr : this);
    showStep(selection_);
}

void frmSpotpicker::cmdSankaku_Click()
{
    SelectPanel(2);
    // Checked after SelectPanel, so a refusal still leaves panel 2 green and the other steps
    // closed.
    if (!text::findFile(site::gs().GenbaFolder, contour::kSpotHeightRangeFile)) {
        ui::MsgBox("標高点データが選択されていません。\n\n「標高点データ選択」 からやり直してください。",
                   ui::Icon::Exclamation, ui::Buttons::OK, Caption);
        return;
    }
    dialog_ = new frmHeight(frame_ ? nullptr : this);
    showStep(dialog_);
}

void frmSpotpicker::cmdEnd_Click()
{
    SelectPanel(3);
    // Must precede unload(), or Form_Unload would queue a second unload of the frame.
    ending_ = true;
    unload();
    if (frame_ && frame_->isLoaded())
        frame_->unload();
}

}  // namespace zv::spotpicker
