/*
 * Runs the earthwork program as a column of step buttons that hand work on through files in the
 * site folder: the entry dialog writes kDataFile, the computation reads it, and the viewer shows
 * it or the book. SelectPanel begins each click handler and unloads an open computation window, so
 * no more than one is open at a time. Unloading this form also unloads the frame, queued by
 * Form_Unload or directly by cmdEnd_Click, and ending_ keeps the two from both doing it.
 */
#include "frmEarthvolume.h"

#include "bas_EarthvolumeKeisan.h"
#include "control/forms/ResultBooks.h"
#include "EarthvolumeData.h"
#include "forms/StepPanels.h"
#include "frmEarthvolumeData.h"
#include "frmEarthvolumeKeisan.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/MdiFrame.h"

#include <QApplication>
#include <QPushButton>

namespace zv::earthvolume {

frmEarthvolume::frmEarthvolume(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmEarthvolume");
    setCaption("土量計算");
    forms::makeStepColumn(this, {
                                    {&SSPanel1, &cmdData, "cmdData", "データ 作成", [this] { cmdData_Click(); }},
                                    {&SSPanel2, &cmdDataHyozi, "cmdDataHyozi", "データ 修正・出力",
                                     [this] { cmdDataHyozi_Click(); }},
                                    {&SSPanel3, &cmdKeisan, "cmdKeisan", "土　量　計　算", [this] { cmdKeisan_Click(); }},
                                    {&SSPanel4, &cmdKekka, "cmdKekka", "計算結果表示・出力", [this] { cmdKekka_Click(); }},
                                    {&SSPanel5, &cmdEnd, "cmdEnd", "終了", [this] { cmdEnd_Click(); }},
                                });
}

frmEarthvolume::~frmEarthvolume()
{
    // keisan_ is a QPointer and turns null once its window is destroyed, so nothing is deleted
    // twice; a window that sits in a subwindow is left alone here.
    if (keisan_ && !keisan_->subWindow())
        delete keisan_.data();
}

void frmEarthvolume::Form_Load()
{
    Move(30, 1100, 2955, 4005);
    const uint32_t face = ui::buttonFace();
    for (ui::Panel* p : {SSPanel1, SSPanel2, SSPanel3, SSPanel4, SSPanel5})
        ui::setBackColor(p, face);
}

void frmEarthvolume::Form_Unload(bool&)
{
    // Closing the panel ends the program.
    if (keisan_ && keisan_->isLoaded())
        keisan_->unload();
    // Queued, so that this form's own unload finishes before the frame goes; with frame_ as
    // context, Qt drops the call if the frame is destroyed first.
    if (!ending_ && frame_ && frame_->isLoaded())
        QMetaObject::invokeMethod(frame_, [f = frame_] { f->unload(); }, Qt::QueuedConnection);
}

frmEarthvolumeKeisan* frmEarthvolume::computationWindow() const
{
    return keisan_ && keisan_->isLoaded() ? keisan_.data() : nullptr;
}

void frmEarthvolume::SelectPanel(ui::Panel* panel)
{
    const uint32_t face = ui::buttonFace();
    for (ui::Panel* p : {SSPanel1, SSPanel2, SSPanel3, SSPanel4})
        ui::setBackColor(p, face);
    ui::setBackColor(panel, ui::vbGreen);
    // The computation window takes its result list with it.
    if (keisan_ && keisan_->isLoaded())
        keisan_->unload();
}

void frmEarthvolume::cmdData_Click()
{
    SelectPanel(SSPanel1);
    if (text::findFile(site::gs().GenbaFolder, kDataFile)) {
        if (ui::MsgBox("今までの「土量計算データ」が失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel,
                       "土量データ作成") != ui::Answer::OK)
            return;
        // The entry dialog opens the file in Append mode, so old data left here would stand in
        // front of the new.
        site::bas_GenbaKanri::RemoveSiteFile(kDataFile);
    }
    frmEarthvolumeData entry;
    entry.showModal();
}

void frmEarthvolume::cmdDataHyozi_Click()
{
    SelectPanel(SSPanel2);
    site::bas_GenbaKanri::OpenInViewer(kDataFile);
}

void frmEarthvolume::cmdKeisan_Click()
{
    SelectPanel(SSPanel3);
    // The verdict comes back in the global AbortFlag, which has to be read before anything else
    // resets it.
    site::bas_GenbaKanri::CheckDataFile(kDataFile, "土量計算");
    if (site::gs().AbortFlag != 0)
        return;
    delete keisan_.data();
    keisan_ = new frmEarthvolumeKeisan(frame_);
    keisan_->setDeleteOnUnload(true);
    ui::showFixedChild(frame_, keisan_);
}

void frmEarthvolume::cmdKekka_Click()
{
    SelectPanel(SSPanel4);
    ui::MsgBox("土量計算書「出力」上の注意\n\n(1).プリンタ設定で、印刷の向きを「A4横」にしてください。\n\n"
               "(2).行の間隔を「通常間隔」にしてください。\n\n(3).印刷のﾎﾟｲﾝﾄ・ｻｲｽﾞを「10」にしてください。",
               ui::Icon::Exclamation, ui::Buttons::OK, "土量計算");
    control::forms::ResultBooks::markReadOnly({bas_EarthvolumeKeisan::kBook});
    site::bas_GenbaKanri::OpenInViewer(bas_EarthvolumeKeisan::kBook);
}

void frmEarthvolume::cmdEnd_Click()
{
    SelectPanel(SSPanel5);
    // Set before unload(), whose Form_Unload would otherwise queue a second unload of the frame.
    ending_ = true;
    ui::MdiFrame* frame = frame_;
    unload();
    if (frame && frame->isLoaded())
        frame->unload();
}

}  // namespace zv::earthvolume
