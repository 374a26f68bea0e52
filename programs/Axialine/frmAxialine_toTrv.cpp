/*
 * Counts the computed points when the window loads and, on OK, turns them into records and writes
 * them into the point file from the number typed. Loading closes the window at once when the count
 * is zero. OK reads the result file again, so the records come from its current contents, while
 * the count taken at load feeds the label and the capacity question.
 */
#include "frmAxialine_toTrv.h"

#include "AxialineRegistration.h"
#include "route/AxialinePointNames.h"
#include "route/AxialineResults.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QLabel>
#include <QLineEdit>


namespace zv::axialine {

namespace {

constexpr const char* kToTrvTitle = "座標ファイル登録";

}  // namespace

frmAxialine_toTrv::frmAxialine_toTrv(QWidget* parent) : site::forms::RegistrationWindow("frmAxialine_toTrv", parent)
{
    setCaption("中心線座標ﾌｧｲﾙ登録");
    setFont(ui::designFont("ＭＳ ゴシック", 9));
    makeCountLabels(this, {240, 180, 3000, 255}, {240, 540, 3000, 255}, 0xC00000);
    makeStartRow({.in = this, .label = {240, 1020, 660, 255}, .box = {960, 960, 960, 315}, .after = {2040, 1020, 1200, 255}});
    makeButtons({480, 1560, 1095, 435}, {1920, 1560, 1095, 435});
}

void frmAxialine_toTrv::Form_Load()
{
    Move(3050, 1100, 3675, 2820);
    auto& g = site::gs();
    pointCount_ = 0;
    try {
        readLastNumber();
        if (text::findFile(g.GenbaFolder, route::kAxialineResultFile))
            pointCount_ = static_cast<int32_t>(
                route::centrelinePoints(route::readAxialinePoints(g.GenbaFolder)).size());
    } catch (const text::RuntimeError&) {
        // An unreadable result file counts as no points and so gets the same message and the same
        // exit as a missing one.
        pointCount_ = 0;
    }
    if (pointCount_ == 0) {
        ui::MsgBox("* 登録する点がありません。\n\n* 計算結果のファイルがありません。\n\n\n"
                   "[ 中心線座標計算 ] からやり直してください。",
                   ui::Icon::Critical, ui::Buttons::OK, "エラー");
        unload();
        return;
    }
    Label1->setText(ui::qs("計 算 点 は " + std::to_string(pointCount_) + " 点"));
    showFilled();
    proposeStart();
}

void frmAxialine_toTrv::cmdOK_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    auto& g = site::gs();
    const int64_t first = typedStart();
    // Numbers run from 1 to capacity - 1: record `Trvmax` holds the last number and is
    // never a point. A start outside is refused before anything is written.
    if (first < 1 || first > g.Trvmax - 1) {
        refuseStart("登録開始番号は 1 から " + std::to_string(g.Trvmax - 1) + " までの番号にしてください。", kToTrvTitle);
        return;
    }
    // With a capacity of 1000, start 980 and 30 points would end at 1009, so the user is asked
    // first; a refusal writes nothing and leaves the window open.
    if (!fitOrAccepted(first, pointCount_, " ？"))
        return;
    try {
        auto file = site::TrvFile::openCurrent();
        const auto records =
            centrelineRegistration(route::readAxialinePoints(g.GenbaFolder), static_cast<int32_t>(first), g.Trvmax);
        g.TrvLastNo = site::registerPoints(file, static_cast<int32_t>(first), records);
        file.flush();
        // Names the last number written, which can lie below TrvLastNo: 30 points from 10 end at
        // 39 while the last number may stay 500.
        reportWritten(records.empty() ? g.TrvLastNo : records.back().No);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    unload();
}

}  // namespace zv::axialine
