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
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/sub_TextSentaku.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace zv::axialine {

namespace {

constexpr const char* kToTrvTitle = "座標ファイル登録";

}  // namespace

frmAxialine_toTrv::frmAxialine_toTrv(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmAxialine_toTrv");
    setCaption("中心線座標ﾌｧｲﾙ登録");
    setFont(ui::designFont("ＭＳ ゴシック", 9));
    Label1 = ui::makeLabel(this, "Label1", "", {240, 180, 3000, 255});
    Label2 = ui::makeLabel(this, "Label2", "", {240, 540, 3000, 255});
    for (QLabel* l : {Label1, Label2})
        ui::setForeColor(l, 0xC00000);
    ui::makeLabel(this, "Label3", "登録は", {240, 1020, 660, 255});
    Text1 = ui::makeTextBox(this, "Text1", {960, 960, 960, 315});
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setMaxLength(6);
    ui::NumberKind whole;
    whole.decimals = 0;
    ui::numberEntry(Text1, "登録開始番号", whole);
    ui::makeLabel(this, "Label4", "番から行う", {2040, 1020, 1200, 255});
    cmdOK = ui::makeButton(this, "cmdOK", "ＯＫ", {480, 1560, 1095, 435});
    cmdCAN = ui::makeButton(this, "cmdCAN", "ＣＡＮ", {1920, 1560, 1095, 435});
    ui::onGotFocus(Text1, [this] { ui::sub_TextSentaku::TextSentaku(Text1); });
    ui::onKeyPress(Text1, [this](int& key) {
        if (key == 13) {
            key = 0;
            cmdOK->setFocus();
        }
    });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCAN, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
}

void frmAxialine_toTrv::Form_Load()
{
    Move(3050, 1100, 3675, 2820);
    auto& g = site::gs();
    pointCount_ = 0;
    try {
        auto file = site::TrvFile::openCurrent(false);
        g.TrvLastNo = file.lastNo();
        if (text::findFile(g.GenbaFolder, route::kAxialineResultFile))
            pointCount_ = static_cast<int32_t>(
                route::centrelinePoints(route::readAxialinePoints(g.GenbaFolder)).size());
    } catch (const text::RuntimeError&) {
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
    Label2->setText(ui::qs("座標ファイルは " + std::to_string(g.TrvLastNo) + " 番まで登録済み"));
    Text1->setText(QString::number(g.TrvLastNo + 1));
}

void frmAxialine_toTrv::cmdOK_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    auto& g = site::gs();
    const double typed = text::Val(Text1->text().toStdString());
    const int64_t first = static_cast<int64_t>(std::llround(std::clamp(typed, -1e12, 1e12)));
    // Numbers run from 1 to capacity - 1: record `Trvmax` holds the last number and is
    // never a point. A start outside is refused before anything is written.
    if (first < 1 || first > g.Trvmax - 1) {
        ui::MsgBox("登録開始番号は 1 から " + std::to_string(g.Trvmax - 1) + " までの番号にしてください。",
                   ui::Icon::Critical, ui::Buttons::OK, kToTrvTitle);
        Text1->setFocus();
        return;
    }
    if (first + pointCount_ > g.Trvmax) {
        if (ui::MsgBox("登録可能点数 = " + std::to_string(g.Trvmax - 1) +
                           " 点\n\n座標ファイルの容量が小さくて全部転送出来ないかもしれませんがよろしいですか ？",
                       ui::Icon::Question, ui::Buttons::OKCancel, kToTrvTitle) != ui::Answer::OK) {
            Text1->setText(QString::number(g.TrvLastNo + 1));
            Text1->setFocus();
            return;
        }
    }
    try {
        auto file = site::TrvFile::openCurrent();
        const auto records =
            centrelineRegistration(route::readAxialinePoints(g.GenbaFolder), static_cast<int32_t>(first), g.Trvmax);
        g.TrvLastNo = site::registerPoints(file, static_cast<int32_t>(first), records);
        file.flush();
        const int32_t last = records.empty() ? g.TrvLastNo : records.back().No;
        ui::MsgBox(std::to_string(last) + " 番まで書き込まれました。", ui::Icon::Information, ui::Buttons::OK,
                   "座標ファイル");
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    unload();
}

void frmAxialine_toTrv::cmdCAN_Click() { unload(); }

}  // namespace zv::axialine
