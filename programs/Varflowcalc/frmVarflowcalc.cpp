/*
 * Runs the steps of the main menu. A click passes through SelectStep, which clears away the
 * previous step, and then either opens a new window in the frame or hands a report to the viewer,
 * after checking that the needed file is in the site folder. The step windows are held by QPointer
 * and may vanish at any time, so the accessors also test isLoaded. Closing the menu takes the
 * frame with it, and ending_ keeps that from being done twice when the end button starts it.
 */
#include "frmVarflowcalc.h"

#include "forms/StepPanels.h"
#include "frmVarflowcalc_toKyorihyo.h"
#include "frmVarflowcalcData.h"
#include "frmVarflowcalcKeisan.h"
#include "hydraulics/bas_VarflowcalcKeisan.h"
#include "river/bas_K_HeikinkasyouKeisan.h"
#include "river/KyorihyoFile.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/MdiFrame.h"

#include <QApplication>
#include <QPushButton>

namespace zv::varflowcalc {

namespace {

bool siteHas(const char* file) { return text::findFile(site::gs().GenbaFolder, file).has_value(); }

}  // namespace

frmVarflowcalc::frmVarflowcalc(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmVarflowcalc");
    setCaption("不等流計算");
    // Fills the panel and button pointers, which have no initial value; Form_Load and SelectStep
    // use them without a check.
    forms::makeStepColumn(
        this, {
                  {&SSPanel1, &cmdData, "cmdData", "データ 作成", [this] { cmdData_Click(); }},
                  {&SSPanel2, &cmdKeisan, "cmdKeisan", "不 等 流 計 算", [this] { cmdKeisan_Click(); }},
                  {&SSPanel3, &cmdKekka, "cmdKekka", "計算書表示・出力", [this] { cmdKekka_Click(); }},
                  {&SSPanel4, &cmdKyorihyou, "cmdKyorihyou", "計算結果を距離標データへ", [this] { cmdKyorihyou_Click(); }},
                  {&SSPanel5, &cmdHeikinKasyou, "cmdHeikinKasyou", "平均河床高表示・出力",
                   [this] { cmdHeikinKasyou_Click(); }},
                  {&SSPanel6, &cmdEnd, "cmdEnd", "終了", [this] { cmdEnd_Click(); }},
              });
}

frmVarflowcalc::~frmVarflowcalc()
{
    // Deletes only windows that have no MDI sub-window. Those already gone read as null and are
    // skipped.
    for (ui::Form* w : {static_cast<ui::Form*>(data_.data()), static_cast<ui::Form*>(keisan_.data()),
                        static_cast<ui::Form*>(transfer_.data()), static_cast<ui::Form*>(list_.data())})
        if (w && !w->subWindow())
            delete w;
}

void frmVarflowcalc::Form_Load()
{
    Move(30, 1100, 2955, 4710);
    for (ui::Panel* p : {SSPanel1, SSPanel2, SSPanel3, SSPanel4, SSPanel5, SSPanel6})
        ui::setBackColor(p, ui::buttonFace());
}

void frmVarflowcalc::Form_Unload(bool&)
{
    // Closing the menu ends the program.
    closeStepWindows();
    if (!ending_) {
        site::gs().SurveyKind = 0;
        site::gs().ViewKind = 0;
    }
    // Queued, so that the frame unloads after this handler has returned and not in the middle of
    // its child's unload. The lambda copies the pointer because the menu may be deleted by then,
    // and with the frame as context Qt drops the call if the frame goes first.
    if (!ending_ && frame_ && frame_->isLoaded())
        QMetaObject::invokeMethod(frame_, [f = frame_] { f->unload(); }, Qt::QueuedConnection);
}

frmVarflowcalcData* frmVarflowcalc::dataMenu() const { return data_ && data_->isLoaded() ? data_.data() : nullptr; }

frmVarflowcalcKeisan* frmVarflowcalc::conditionsWindow() const
{
    return keisan_ && keisan_->isLoaded() ? keisan_.data() : nullptr;
}

frmVarflowcalc_toKyorihyo* frmVarflowcalc::transferWindow() const
{
    return transfer_ && transfer_->isLoaded() ? transfer_.data() : nullptr;
}

site::forms::frmKaniGosa* frmVarflowcalc::resultList() const { return list_ && list_->isLoaded() ? list_.data() : nullptr; }

void frmVarflowcalc::closeStepWindows()
{
    // The data menu closes its section graphics with it.
    for (ui::Form* w : {static_cast<ui::Form*>(data_.data()), static_cast<ui::Form*>(keisan_.data()),
                        static_cast<ui::Form*>(list_.data()), static_cast<ui::Form*>(transfer_.data())})
        if (w && w->isLoaded())
            w->unload();
}

void frmVarflowcalc::SelectStep(ui::Panel* panel)
{
    // SSPanel6 is left out because cmdEnd_Click, which colours it, unloads the menu straight
    // afterwards.
    for (ui::Panel* p : {SSPanel1, SSPanel2, SSPanel3, SSPanel4, SSPanel5})
        ui::setBackColor(p, ui::buttonFace());
    ui::setBackColor(panel, ui::vbGreen);
    closeStepWindows();
}

void frmVarflowcalc::cmdData_Click()
{
    SelectStep(SSPanel1);
    data_ = new frmVarflowcalcData(frame_);
    data_->setDeleteOnUnload(true);
    ui::showFixedChild(frame_, data_);
}

void frmVarflowcalc::cmdKeisan_Click()
{
    SelectStep(SSPanel2);
    // list_ is handed to this window and to the transfer window alike; closeStepWindows unloads
    // the list it points to.
    keisan_ = new frmVarflowcalcKeisan(list_, frame_);
    keisan_->setDeleteOnUnload(true);
    ui::showFixedChild(frame_, keisan_);
}

void frmVarflowcalc::openBook(const char* file, const char* missing)
{
    if (!siteHas(file)) {
        ui::MsgBox(std::string(missing) + "\n\n「不等流計算」からやり直してください。", ui::Icon::Critical, ui::Buttons::OK,
                   "エラー");
        return;
    }
    try {
        // Marked before the viewer starts, so the file is already read-only when it is opened.
        text::setReadOnly(text::sitePath(site::gs().GenbaFolder, file), true);
    } catch (const text::RuntimeError&) {
        // A book that cannot be marked is opened all the same.
    }
    site::bas_GenbaKanri::OpenInViewer(file);
}

void frmVarflowcalc::cmdKekka_Click()
{
    SelectStep(SSPanel3);
    // The landscape book stays in the site folder for whoever wants it.
    openBook(hydraulics::bas_VarflowcalcKeisan::kTateFile, "計算結果のファイルがありません。");
}

void frmVarflowcalc::cmdKyorihyou_Click()
{
    SelectStep(SSPanel4);
    // Both files must exist before the transfer opens, and the result is asked for first. On
    // refusal the panel stays green and the earlier step's window stays closed, as SelectStep has
    // already run.
    if (!siteHas(hydraulics::bas_VarflowcalcKeisan::kResultFile)) {
        ui::MsgBox("不等流計算結果のファイルがありません。\n\n「不等流計算」からやり直してください。", ui::Icon::Critical,
                   ui::Buttons::OK, "エラー");
        return;
    }
    if (!siteHas(river::kMarkerTableFile)) {
        ui::MsgBox("距離標データのファイルがありません。\n\n転送を中止します。", ui::Icon::Critical, ui::Buttons::OK, "エラー");
        return;
    }
    transfer_ = new frmVarflowcalc_toKyorihyo(list_);
    transfer_->setDeleteOnUnload(true);
    ui::showFixedChild(frame_, transfer_);
}

void frmVarflowcalc::cmdHeikinKasyou_Click()
{
    SelectStep(SSPanel5);
    openBook(river::bas_K_HeikinkasyouKeisan::kReportFile, "平均河床高計算結果のファイルがありません。");
}

void frmVarflowcalc::cmdEnd_Click()
{
    SelectStep(SSPanel6);
    auto& g = site::gs();
    g.SurveyKind = 0;
    g.ViewKind = 0;
    // Must be set before unload(), whose Form_Unload would otherwise queue a second unload of the
    // frame.
    ending_ = true;
    // Copied to a local because unload() can delete this menu, after which frame_ may no longer be
    // read.
    ui::MdiFrame* frame = frame_;
    unload();
    if (frame && frame->isLoaded())
        frame->unload();
}

}  // namespace zv::varflowcalc
