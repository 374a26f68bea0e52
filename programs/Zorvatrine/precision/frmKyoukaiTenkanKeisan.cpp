/*
 * Runs the calculation of one survey kind and its precision table as one unit, then shows the
 * report lines of both in a result list. The file work happens inside RunOnStagedSite, while the
 * reports are kept outside it and shown whether or not the files were taken over. AbortFlag tells
 * the outcome: it ends at 0 only after a complete run within tolerance whose files went through.
 * The list comes from the resultWindow callback if that is set, otherwise from this window.
 */
#include "frmKyoukaiTenkanKeisan.h"

#include "bas_KyoukaiTenkan_Keisan.h"
#include "bas_KyoukaiTenkan_Seido.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "TenkanKinds.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/ProgressWindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

namespace zv::zorvatrine::precision {

namespace {
namespace zs = zv::site;
constexpr const char* kTitle = "点間測量";
}  // namespace

frmKyoukaiTenkanKeisan::frmKyoukaiTenkanKeisan(QWidget* parent) : zv::ui::Form(parent)
{
    setObjectName("frmKyoukaiTenkanKeisan");
    setCaption("境界点間測量 計算");
    Label1 = zv::ui::makeLabel(this, "Label1", "作業名 ：", {120, 195, 780, 255});
    txtWorkName = zv::ui::makeTextBox(this, "txtWorkName", {900, 150, 2655, 315});
    txtWorkName->setEnabled(false);
    Frame1 = zv::ui::makeFrame(this, "Frame1", "計算辺長の表示方法（㎜位）", {120, 600, 3435, 855});
    Option1 = zv::ui::makeOption(Frame1, "Option1", "四捨五入", {300, 360, 1335, 315});
    Option2 = zv::ui::makeOption(Frame1, "Option2", "切り捨て", {1860, 360, 1335, 315});
    cmdStart = zv::ui::makeButton(this, "cmdStart", "計算開始", {240, 1680, 1455, 495});
    cmdEnd = zv::ui::makeButton(this, "cmdEnd", "終了", {1980, 1680, 1455, 495});
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmKyoukaiTenkanKeisan::Form_Load()
{
    Move(3050, 1100, 3820, 3090);
    kind_ = zs::gs().TenkanKind;
    if (const TenkanKindInfo* info = tenkanKind(kind_))
        setCaption(info->keisanCaption);
    txtWorkName->setText(zv::ui::qs(zs::gs().WorkName));
}

// The own list deletes itself when it unloads, which turns the QPointer null, so the next run
// creates a fresh one instead of using a dead pointer.
site::forms::frmKaniGosa* frmKyoukaiTenkanKeisan::list()
{
    if (resultWindow)
        return resultWindow();
    if (!own_) {
        own_ = new site::forms::frmKaniGosa();
        own_->setDeleteOnUnload(true);
    }
    return own_;
}

void frmKyoukaiTenkanKeisan::cmdStart_Click()
{
    auto& g = zs::gs();
    const TenkanKindInfo* info = tenkanKind(kind_);
    if (!info)
        return;
    // Nothing here preselects an option, so the first start without a choice ends in this message.
    if (!Option1->isChecked() && !Option2->isChecked()) {
        zv::ui::MsgBox("辺長の表示方法を選択してください。", zv::ui::Icon::Exclamation, zv::ui::Buttons::OK, kTitle);
        return;
    }
    // The same mode goes to the calculation and to the table, so both show distances by one rule:
    // 123.4567 becomes 123.457 rounded and 123.456 cut.
    const int roundMode = Option1->isChecked() ? bas_KyoukaiTenkan_Keisan::Rounded : bas_KyoukaiTenkan_Keisan::Truncated;
    // The check answers through AbortFlag, not a return value, so the flag has to be read straight
    // after it.
    zs::bas_GenbaKanri::CheckDataFile(info->dataFile, kTitle);
    if (g.AbortFlag != 0)
        return;
    site::forms::frmKaniGosa* results = list();
    results->clearList();
    // Both results live outside the lambda because their lines and errors are shown after the
    // staged run has ended. The table stays empty if the calculation did not complete.
    bas_KyoukaiTenkan_Keisan::Outcome run;
    std::optional<bas_KyoukaiTenkan_Seido::Outcome> table;
    // The conversion and the accuracy table run on a copy of the site: the lists and the
    // table of the run before are replaced, together, only by a run that went through (a
    // table over its tolerance is one: it is the surveyor's to see).
    const bool through = zs::bas_GenbaKanri::RunOnStagedSite([&] {
        for (const char* file : {info->stList, info->distanceList, info->seidoTable})
            zs::bas_GenbaKanri::RemoveSiteFile(file);
        {
            // The window is shown at the first callback, since the maximum is not known earlier; a
            // run that ends before any callback shows none. The block ends its life before the
            // table is made.
            zv::ui::ProgressWindow progress;
            progress.Move(3050, 1060);
            progress.setCaption("座標データ読み込み中");
            bool shown = false;
            run = bas_KyoukaiTenkan_Keisan::TenkanKeisan(kind_, roundMode, [&](int value, int maximum) {
                if (!shown) {
                    progress.setMin(1);
                    progress.setMax(maximum);
                    progress.showModeless();
                    shown = true;
                }
                progress.setValue(value);
            });
            if (shown)
                progress.unload();
        }
        if (run.complete)
            table = bas_KyoukaiTenkan_Seido::TenkanSeido(kind_, roundMode);
        // Tolerance is left out on purpose: only an incomplete run or an error makes the run fail.
        return run.complete && !run.error && table && !table->error;
    });
    results->addLines(run.lines);
    g.AbortFlag = run.complete ? 0 : 1;
    if (run.error)
        zs::bas_GenbaKanri::ShowError(*run.error);
    // The list window is placed before the table adds its lines.
    results->load();
    results->Move(6950, 1700);
    results->setCaption(info->caption);
    if (table) {
        results->addLines(table->lines);
        // Files can be replaced and the flag still be 1. On flat land a 25.000 m leg of kind 1
        // allows 12 mm, so a difference of 13 mm raises it.
        if (table->overTolerance)
            g.AbortFlag = 1;
        if (table->error)
            zs::bas_GenbaKanri::ShowError(*table->error);
    }
    // Needed besides the assignment from run.complete, which leaves 0 when the calculation
    // completed but the table failed.
    if (!through)
        g.AbortFlag = 1;
    if (showResultList)
        showResultList();
    else
        results->showModeless();
}

void frmKyoukaiTenkanKeisan::cmdEnd_Click()
{
    // Does not go through list(), which would create a list only to close it.
    site::forms::frmKaniGosa* results = resultWindow ? resultWindow() : own_.data();
    if (results && results->isLoaded())
        results->unload();
    unload();
}

}  // namespace zv::zorvatrine::precision
