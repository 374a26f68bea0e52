/*
 * Leads the user through the job: every button handler first calls SelectStep, which closes the
 * windows of other steps and marks the new one, and then does its own work. The steps pass data on
 * through files in the site folder, so whether a step may run is judged by the files found there,
 * not by a state kept here. Data entry uses modal forms that live as long as the handler, while
 * the computation and registration windows are shown in the frame by showStep and tracked by
 * QPointer.
 */
#include "frmAxialine.h"

#include "bas_AxialineScan.h"
#include "bas_AxialineYouso.h"
#include "forms/frmT_TrvLis.h"
#include "forms/StepPanels.h"
#include "frmAxialine_toTrv.h"
#include "frmAxialineKeisan.h"
#include "frmRD_HabaData.h"
#include "plot/bas_Kakuti.h"
#include "plot/frmGR_Kakuti.h"
#include "route/AxialineDataFile.h"
#include "route/AxialineResults.h"
#include "route/forms/frmAxialineData.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"

#include <QApplication>
#include <QPushButton>

namespace zv::axialine {

namespace {

bool siteHas(const char* name) { return text::findFile(site::gs().GenbaFolder, name).has_value(); }

// For files whose removal is not essential: a missing file is skipped and a failed removal does
// not stop the caller.
void removeQuietly(const char* name)
{
    try {
        if (auto f = text::findFile(site::gs().GenbaFolder, name))
            text::removeFile(*f);
    } catch (const text::RuntimeError&) {
    }
}

}  // namespace

frmAxialine::frmAxialine(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmAxialine");
    setCaption("中心線測量");
    setFont(ui::designFont("ＭＳ Ｐゴシック", 11.25));
    // The column receives the addresses of the panel and button members and fills them in, so
    // Form_Load and SelectStep can rely on them. The returned position places the end step below
    // the column.
    const int top = forms::makeStepColumn(
        this, {
                  {&SSPanel1, &cmdCentData, "cmdCentData", "中心線データ 作成", [this] { cmdCentData_Click(); }},
                  {&SSPanel2, &cmdHabaData, "cmdHabaData", "ﾌﾟﾗｽ杭・幅杭ﾃﾞｰﾀ作成", [this] { cmdHabaData_Click(); }},
                  {&SSPanel3, &cmdDataSyuusei, "cmdDataSyuusei", "データ 修正・出力", [this] { cmdDataSyuusei_Click(); }},
                  {&SSPanel4, &cmdKeisan, "cmdKeisan", "中心線座標計算", [this] { cmdKeisan_Click(); }},
                  {&SSPanel5, &cmdKekka, "cmdKekka", "計算結果表示・出力", [this] { cmdKekka_Click(); }},
                  {&SSPanel6, &cmdYouso, "cmdYouso", "曲線要素表示・出力", [this] { cmdYouso_Click(); }},
                  {&SSPanel7, &cmdSeikaToTrv, "cmdSeikaToTrv", "座標ﾌｧｲﾙへ登録", [this] { cmdSeikaToTrv_Click(); }},
              });
    forms::makeEndStep(this, 8, top, &SSPanel8, &cmdEnd, [this] { cmdEnd_Click(); });
}

frmAxialine::~frmAxialine()
{
    // Both windows are created without a parent. One that has no subwindow has no other owner, so
    // it is deleted here; a QPointer whose window is already gone is null and is skipped.
    for (ui::Form* w : {static_cast<ui::Form*>(keisan_.data()), static_cast<ui::Form*>(toTrv_.data())})
        if (w && !w->subWindow())
            delete w;
}

void frmAxialine::Form_Load()
{
    Move(30, 1100, 2955, 6195);
    for (ui::Panel* p : {SSPanel1, SSPanel2, SSPanel3, SSPanel4, SSPanel5, SSPanel6, SSPanel7, SSPanel8})
        ui::setBackColor(p, ui::buttonFace());
}

// The frame is unloaded through the event queue, after this unload has finished, not from within
// it. With ending_ set, cmdEnd_Click unloads the frame itself and nothing is queued.
void frmAxialine::Form_Unload(bool&)
{
    // Closing the panel ends the program.
    if (!ending_ && frame_ && frame_->isLoaded())
        QMetaObject::invokeMethod(frame_, [f = frame_] { f->unload(); }, Qt::QueuedConnection);
}

// The window can outlive its unloading for a while, so a non-null pointer alone does not mean it
// is open; isLoaded() decides.
frmAxialineKeisan* frmAxialine::computationWindow() const
{
    return keisan_ && keisan_->isLoaded() ? keisan_.data() : nullptr;
}

frmAxialine_toTrv* frmAxialine::registrationWindow() const
{
    return toTrv_ && toTrv_->isLoaded() ? toTrv_.data() : nullptr;
}

// Runs before a handler's checks and questions, so a step that is then refused or cancelled has
// still closed the other windows and keeps its mark.
void frmAxialine::SelectStep(ui::Panel* panel)
{
    for (ui::Panel* p : {SSPanel1, SSPanel2, SSPanel3, SSPanel4, SSPanel5, SSPanel6, SSPanel7})
        ui::setBackColor(p, ui::buttonFace());
    ui::setBackColor(panel, 0x00FF00);
    if (toTrv_ && toTrv_->isLoaded())
        toTrv_->unload();
    if (auto* list = forms::frmT_TrvLis::current(); list && list->isLoaded())
        list->unload();
    // The computation dialog closes the plot and its tools with it.
    if (keisan_ && keisan_->isLoaded())
        keisan_->unload();
    plot::bas_Kakuti::UnloadPlotWindows();
}

// Replaces the window in the slot with a new one that deletes itself on unloading. The QPointer
// then turns null by itself.
template <class W>
void frmAxialine::showStep(QPointer<W>& slot, W* made)
{
    // A previous window not yet destroyed goes first, otherwise the slot would lose track of it.
    // Deleting null does nothing.
    delete slot.data();
    slot = made;
    made->setDeleteOnUnload(true);
    ui::showFixedChild(frame_, made);
}

void frmAxialine::cmdCentData_Click()
{
    SelectStep(SSPanel1);
    if (siteHas(route::kAxialineDataFile)) {
        if (ui::MsgBox("既存の 「中心線ﾃﾞｰﾀ・幅杭ﾃﾞｰﾀ」 が失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel,
                       "中心線データ作成") != ui::Answer::OK)
            return;
        // The results belong to the data being discarded, so both files go together. This happens
        // before entry starts: leaving the entry form without saving does not bring them back.
        removeQuietly(route::kAxialineDataFile);
        removeQuietly(route::kAxialineResultFile);
    }
    route::forms::frmAxialineData entry;
    entry.showModal();
}

void frmAxialine::cmdHabaData_Click()
{
    SelectStep(SSPanel2);
    if (!siteHas(route::kAxialineDataFile)) {
        ui::MsgBox("中心線データが存在しません。\n\n   * 「中心線データ作成」\n   * 「中心線座標計算」\n\n"
                   "を行った後に作成してください。",
                   ui::Icon::Critical, ui::Buttons::OK, "エラー");
        return;
    }
    // Asked whenever the data file exists; it is not checked whether that file holds any stakes
    // yet.
    if (ui::MsgBox("既存の 「中心線データ」 は残りますが\n\n今までの 「ﾌﾟﾗｽ杭ﾃﾞｰﾀ・幅杭ﾃﾞｰﾀ」 が失われます。",
                   ui::Icon::Exclamation, ui::Buttons::OKCancel, "ﾌﾟﾗｽ杭ﾃﾞｰﾀ・幅杭ﾃﾞｰﾀ作成") != ui::Answer::OK)
        return;
    frmRD_HabaData stakes;
    stakes.showModal();
}

void frmAxialine::cmdDataSyuusei_Click()
{
    SelectStep(SSPanel3);
    site::bas_GenbaKanri::OpenInViewer(route::kAxialineDataFile);
}

void frmAxialine::cmdKeisan_Click()
{
    SelectStep(SSPanel4);
    if (!siteHas(route::kAxialineDataFile)) {
        ui::MsgBox("中心線データがありません。\n\n[ 中心線データ作成 ] からやり直してください。", ui::Icon::Critical,
                   ui::Buttons::OK, "エラー");
        return;
    }
    showStep(keisan_, new frmAxialineKeisan(frame_));
}

void frmAxialine::cmdKekka_Click()
{
    SelectStep(SSPanel5);
    // The book is made read-only before it is opened. If that fails, for instance because there is
    // no book yet, the viewer is still called.
    try {
        text::setReadOnly(text::sitePath(site::gs().GenbaFolder, bas_AxialineScan::kCoordinateBook), true);
    } catch (const text::RuntimeError&) {
    }
    site::bas_GenbaKanri::OpenInViewer(bas_AxialineScan::kCoordinateBook);
}

void frmAxialine::cmdYouso_Click()
{
    SelectStep(SSPanel6);
    try {
        // Consumes the computation's tables. A second press without a new computation finds none,
        // builds nothing and opens the table made before.
        bas_AxialineYouso::MakeElementTable();
    } catch (const text::RuntimeError& e) {
        // The table of the run before and the tables of the computation stay as they were;
        // the fault is the one thing told, and no table is shown for it.
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    ui::MsgBox("曲線要素表「出力」上の注意\n\n(1).印刷の行間隔を「通常間隔」にしてください。\n\n"
               "(2).印刷のﾎﾟｲﾝﾄ・ｻｲｽﾞを「９」にしてください。",
               ui::Icon::Exclamation, ui::Buttons::OK, "曲線要素表示・出力");
    site::bas_GenbaKanri::OpenInViewer(bas_AxialineYouso::kElementTable);
}

void frmAxialine::cmdSeikaToTrv_Click()
{
    SelectStep(SSPanel7);
    showStep(toTrv_, new frmAxialine_toTrv());
}

void frmAxialine::cmdEnd_Click()
{
    SelectStep(SSPanel8);
    // Must be set before unload(), because Form_Unload reads it to decide whether to queue the
    // unloading of the frame.
    ending_ = true;
    unload();
    if (frame_ && frame_->isLoaded())
        frame_->unload();
}

}  // namespace zv::axialine
