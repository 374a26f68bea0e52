#include "frmDizi_toTrv.h"

#include "DigitizerReadings.h"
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

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace zv::digitizer {

namespace zu = zv::ui;

namespace {

constexpr const char* kTitle = "座標ファイル登録";

}  // namespace

frmDizi_toTrv::frmDizi_toTrv(int readingCount, QWidget* parent) : zu::Form(parent), count_(readingCount)
{
    setObjectName("frmDizi_toTrv");
    setFont(zu::designFont("ＭＳ ゴシック", 9));
    Label1 = zu::makeLabel(this, "Label1", "", {240, 180, 3000, 255});
    Label2 = zu::makeLabel(this, "Label2", "", {240, 540, 3000, 255});
    for (QLabel* l : {Label1, Label2})
        zu::setForeColor(l, zu::RGB(0, 0, 255));
    auto* frame = zu::makeFrame(this, "Frame1", "", {120, 840, 3315, 615});
    zu::makeLabel(frame, "Label3", "登録は", {120, 240, 660, 255});
    Text1 = zu::makeTextBox(frame, "Text1", {840, 180, 960, 315});
    zu::NumberKind whole;
    whole.decimals = 0;
    zu::numberEntry(Text1, "登録開始番号", whole);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setMaxLength(6);
    zu::makeLabel(frame, "Label4", "番から行う", {1920, 240, 1200, 255});
    cmdOK = zu::makeButton(this, "cmdOK", "ＯＫ", {480, 1620, 1095, 435});
    cmdCAN = zu::makeButton(this, "cmdCAN", "ＣＡＮ", {1920, 1620, 1095, 435});
    Text1->installEventFilter(this);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCAN, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
}

bool frmDizi_toTrv::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1) {
        if (event->type() == QEvent::FocusIn)
            zu::sub_TextSentaku::TextSentaku(Text1);
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                cmdOK->setFocus();
                return true;
            }
        }
    }
    return zu::Form::eventFilter(watched, event);
}

void frmDizi_toTrv::Form_Load()
{
    Move(9550, 100, 3675, 2820);
    setCaption("ﾃﾞｨｼﾞ読取点 座標ファイル登録");
    auto& g = zv::site::gs();
    try {
        g.TrvLastNo = zv::site::TrvFile::openCurrent(false).lastNo();
    } catch (const zv::text::RuntimeError& e) {
        zv::site::bas_GenbaKanri::ShowError(e);
        unload();
        return;
    }
    Label1->setText(zu::qs("読 取 点 は " + std::to_string(count_) + " 点"));
    Label2->setText(zu::qs("座標ファイルは " + std::to_string(g.TrvLastNo) + " 番まで登録済み"));
    proposeStart();
}

void frmDizi_toTrv::proposeStart() { Text1->setText(QString::number(zv::site::gs().TrvLastNo + 1)); }

void frmDizi_toTrv::cmdOK_Click()
{
    if (!zu::entriesAccepted(this))
        return;
    auto& g = zv::site::gs();
    const double typed = zv::text::Val(Text1->text().toStdString());
    const int64_t start = static_cast<int64_t>(std::trunc(std::clamp(typed, -1e12, 1e12)));
    if (start > g.Trvmax - 1) {
        zu::MsgBox("登録可能点番 = " + std::to_string(g.Trvmax - 1) +
                       " 番までです。\n\n登録可能点番をオーバーしています。\n\n登録開始番号を変更してください。",
                   zu::Icon::Critical, zu::Buttons::OK, kTitle);
        Text1->setFocus();
        return;
    }
    // The point file has no record 0: a start below 1 (or no number at all) would write
    // outside it.
    if (start < 1) {
        zu::MsgBox("登録可能点番 = 1 ～ " + std::to_string(g.Trvmax - 1) +
                       " 番です。\n\n登録開始番号が 1 より小さくなっています。\n\n登録開始番号を変更してください。",
                   zu::Icon::Critical, zu::Buttons::OK, kTitle);
        Text1->setFocus();
        return;
    }
    try {
        auto file = zv::site::TrvFile::openCurrent();
        if (start + count_ > g.Trvmax) {
            if (zu::MsgBox("登録可能点数 = " + std::to_string(g.Trvmax - 1) +
                               " 点\n\n座標ファイルの容量が小さくて全部転送出来ないかもしれませんがよろしいですか ？",
                           zu::Icon::Question, zu::Buttons::OKCancel, kTitle) != zu::Answer::OK) {
                g.TrvLastNo = file.lastNo();
                proposeStart();
                Text1->setFocus();
                return;
            }
        }
        const auto source = zv::text::sitePath(g.GenbaFolder, DiziKekkaFileName);
        const auto records = registrationRecords(readDiziKekka(source, static_cast<std::size_t>(count_)), static_cast<int32_t>(start), g.Trvmax);
        g.TrvLastNo = zv::site::registerPoints(file, static_cast<int32_t>(start), records);
        file.flush();
        const int32_t last = records.empty() ? static_cast<int32_t>(start) - 1 : records.back().No;
        zu::MsgBox(std::to_string(last) + " 番まで書き込まれました。", zu::Icon::Information, zu::Buttons::OK, "座標ファイル");
        // The points are in the point file now: a hand-over file that cannot be
        // deleted is reported, and the window starts again all the same.
        try {
            zv::text::removeFile(source);
        } catch (const zv::text::RuntimeError& e) {
            zv::site::bas_GenbaKanri::ShowError(e);
        }
    } catch (const zv::text::RuntimeError& e) {
        // The readings and their file stay for another try.
        zv::site::bas_GenbaKanri::ShowError(e);
        return;
    }
    if (Registered)
        Registered();
    unload();
}

void frmDizi_toTrv::cmdCAN_Click() { unload(); }

}  // namespace zv::digitizer
