/*
 * Runs the step menu of the program and sees to it that one step window at a time is open. A click
 * first goes through MarkStep, which unloads the windows of the other steps, and then showStep
 * stores the new window in its QPointer slot and shows it in the frame. The window accessors read
 * the same slots and answer only while a window is loaded. The program ends either by the end
 * button or by closing the menu, and ending_ keeps the two routes apart.
 */
#include "frmRadialobs.h"

#include "fieldbook/forms/frmRadialobs_toTrv.h"
#include "fieldbook/RadialobsData.h"
#include "fieldbook/RadialobsResults.h"
#include "forms/StepPanels.h"
#include "frmRadialobsData.h"
#include "frmRadialobsKeisan.h"
#include "frmRadialobsKekkaLis.h"
#include "RadialobsState.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"

#include <QApplication>
#include <QPushButton>

namespace zv::radialobs {

namespace {

// A missing file is skipped and a failed removal is swallowed, so neither can stop the program
// from ending.
void removeSiteFile(const char* name)
{
    try {
        if (auto f = text::findFile(site::gs().GenbaFolder, name))
            text::removeFile(*f);
    } catch (const text::RuntimeError&) {
    }
}

}  // namespace

frmRadialobs::frmRadialobs(RadialobsState& state, ui::MdiFrame* frame, QWidget* parent)
    : ui::Form(parent), state_(state), frame_(frame)
{
    setObjectName("frmRadialobs");
    setCaption("放射観測点の計算");
    setFont(ui::designFont("ＭＳ Ｐゴシック", 11.25));
    // Fills the panel and button pointers through the addresses passed in; they hold no valid
    // value before this call, and Form_Load and MarkStep rely on them.
    forms::makeStepColumn(
        this, {
                  {&SSPanel1, &cmdFcData, "cmdFcData", "観測データの作成", [this] { cmdFcData_Click(); }},
                  {&SSPanel2, &cmdRadialobsKeisan, "cmdRadialobsKeisan", "放射観測点の計算",
                   [this] { cmdRadialobsKeisan_Click(); }},
                  {&SSPanel3, &cmdTrv, "cmdTrv", "座標ﾌｧｲﾙへ登録", [this] { cmdTrv_Click(); }},
                  {&SSPanel4, &cmdKekka, "cmdKekka", "各種結果表示 ・出力", [this] { cmdKekka_Click(); }},
                  {&SSPanel5, &cmdEnd, "cmdEnd", "終了", [this] { cmdEnd_Click(); }},
              });
}

// No step window is given this menu as its parent, so Qt does not delete them along with it. Those
// that sit in no sub window are deleted here.
frmRadialobs::~frmRadialobs()
{
    for (ui::Form* w : {static_cast<ui::Form*>(data_.data()), static_cast<ui::Form*>(keisan_.data()),
                        static_cast<ui::Form*>(toTrv_.data()), static_cast<ui::Form*>(kekka_.data())})
        if (w && !w->subWindow())
            delete w;
}

void frmRadialobs::Form_Load()
{
    Move(30, 1100, 2955, 3990);
    for (ui::Panel* p : {SSPanel1, SSPanel2, SSPanel3, SSPanel4, SSPanel5})
        ui::setBackColor(p, ui::buttonFace());
}

// The queued call lets this handler return before the frame starts to unload. ending_ is set when
// cmdEnd_Click unloads the frame itself, so no second unload is queued.
void frmRadialobs::Form_Unload(bool&)
{
    // Closing the menu ends the program (the result files stay; only "終了" removes them).
    if (!ending_ && frame_ && frame_->isLoaded())
        QMetaObject::invokeMethod(frame_, [f = frame_] { f->unload(); }, Qt::QueuedConnection);
}

frmRadialobsData* frmRadialobs::dataWindow() const { return data_ && data_->isLoaded() ? data_.data() : nullptr; }
frmRadialobsKeisan* frmRadialobs::calculationWindow() const
{
    return keisan_ && keisan_->isLoaded() ? keisan_.data() : nullptr;
}
fieldbook::forms::frmRadialobs_toTrv* frmRadialobs::registrationWindow() const
{
    return toTrv_ && toTrv_->isLoaded() ? toTrv_.data() : nullptr;
}
frmRadialobsKekkaLis* frmRadialobs::outputList() const { return kekka_ && kekka_->isLoaded() ? kekka_.data() : nullptr; }

void frmRadialobs::MarkStep(ui::Panel* panel)
{
    for (ui::Panel* p : {SSPanel1, SSPanel2, SSPanel3, SSPanel4})
        ui::setBackColor(p, ui::buttonFace());
    ui::setBackColor(panel, 0x00FF00);
    // The data window closes its own dialogs and import windows, the calculation window
    // the plot and its tools, the output list its raw-data list.
    for (ui::Form* w : {static_cast<ui::Form*>(toTrv_.data()), static_cast<ui::Form*>(data_.data()),
                        static_cast<ui::Form*>(keisan_.data()), static_cast<ui::Form*>(kekka_.data())})
        if (w && w->isLoaded())
            w->unload();
}

// The new window already exists when the old one is deleted. A slot whose window has gone reads
// null, and deleting null does nothing.
template <class W>
void frmRadialobs::showStep(QPointer<W>& slot, W* made)
{
    delete slot.data();
    slot = made;
    made->setDeleteOnUnload(true);
    ui::showFixedChild(frame_, made);
}

void frmRadialobs::cmdFcData_Click()
{
    MarkStep(SSPanel1);
    showStep(data_, new frmRadialobsData(state_, frame_));
}

void frmRadialobs::cmdRadialobsKeisan_Click()
{
    MarkStep(SSPanel2);
    site::bas_GenbaKanri::CheckDataFile(fieldbook::kRadialobsDataFile, "放射観測点の計算");
    // The outcome of the check is read from the shared AbortFlag; at 1 the panel stays green but
    // no window opens.
    if (site::gs().AbortFlag == 1)
        return;
    showStep(keisan_, new frmRadialobsKeisan(frame_));
}

void frmRadialobs::cmdTrv_Click()
{
    MarkStep(SSPanel3);
    showStep(toTrv_, new fieldbook::forms::frmRadialobs_toTrv(1));
}

void frmRadialobs::cmdKekka_Click()
{
    MarkStep(SSPanel4);
    showStep(kekka_, new frmRadialobsKekkaLis(frame_));
}

void frmRadialobs::cmdEnd_Click()
{
    MarkStep(SSPanel5);
    removeSiteFile(fieldbook::kRadialobsResultFile);
    removeSiteFile(fieldbook::kRadialobsStationFile);
    // Must be set before unload(), because Form_Unload reads it.
    ending_ = true;
    unload();
    if (frame_ && frame_->isLoaded())
        frame_->unload();
}

}  // namespace zv::radialobs
