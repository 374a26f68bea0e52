/*
 * Copies a range of points from the point file of one site into that of another, starting at a
 * chosen number. Both lists offer the same site folders; picking one reads its figures into send_
 * or receive_. The entry boxes are filled from send_ when the receiving site is picked, so the
 * sending site has to be chosen first. The transfer button checks the entries against both sets of
 * figures, asks before replacing points or running out of room, and then copies.
 */
#include "frmTrv_toTrv.h"

#include "ExchangeWindowParts.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/sub_GenbaDir.h"
#include "site/TrvFile.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace zv::zorvatrine::exchange {

namespace zu = zv::ui;
namespace zs = zv::site;

namespace {

constexpr const char* kToTrvTitle = "座標データの転送";
constexpr uint32_t kLightYellow = zu::RGB(255, 255, 192);

void sendRangeBox(const std::string& head, const std::string& range)
{
    zu::MsgBox(head + "\r\n\r\n入力番号  " + range, zu::Icon::Critical, zu::Buttons::OK, "エラー");
}

}  // namespace

frmTrv_toTrv::frmTrv_toTrv(QWidget* parent) : zu::Form(parent)
{
    setObjectName("frmTrv_toTrv");
    setFont(zu::designFont("ＭＳ ゴシック", 9));
    zu::makeLabel(this, "Label1", "送り側現場名", {120, 60, 2400, 255});
    zu::makeLabel(this, "Label2", "受け側現場名", {3360, 60, 2400, 255});
    lstOkuri = zu::makeList(this, "lstOkuri", {120, 360, 2505, 1380});
    lstUketori = zu::makeList(this, "lstUketori", {3360, 360, 2445, 1380});
    for (auto* l : {lstOkuri, lstUketori})
        l->setFont(zu::designFont("ＭＳ ゴシック", 11.25));
    zu::makeLabel(this, "Label3", "ﾃﾞｨﾚｸﾄﾘ", {2670, 900, 680, 255});
    ProgressBar1 = zu::makeProgressBar(this, "ProgressBar1", {120, 1780, 2505, 150});
    ProgressBar2 = zu::makeProgressBar(this, "ProgressBar2", {3360, 1780, 2445, 150});

    // Holds the address of the member pointer, so that the lambda below can create the list and
    // assign the member in one pass over the rows.
    struct Row {
        QListWidget** list;
        const char* name;
        const char* label;
        const char* unit;
    };
    auto side = [this](const char* frameName, int left, std::initializer_list<Row> rows) {
        auto* f = zu::makeFrame(this, frameName, "座標ファイルの内容", {left, 1980, 2445, 1335});
        int top = 300;
        for (const Row& r : rows) {
            zu::makeLabel(f, std::string(r.name) + "Label", r.label, {120, top + 15, 1155, 255});
            *r.list = makeNumberList(f, r.name, {1300, top, 780, 285});
            zu::makeLabel(f, std::string(r.name) + "Unit", r.unit, {2130, top + 15, 300, 255});
            top += 330;
        }
    };
    side("Frame1", 120, {{&List1, "List1", "登録Min番号", "番"}, {&List2, "List2", "登録Max番号", "番"},
                         {&List3, "List3", "登 録 点 数", "点"}});
    side("Frame2", 3360, {{&List4, "List4", "登録Min番号", "番"}, {&List5, "List5", "登録Max番号", "番"},
                          {&List6, "List6", "登録可能点数", "点"}});
    auto* arrow = zu::makeLabel(this, "Label4", "⇒", {2700, 2460, 600, 435});
    arrow->setFont(zu::designFont("ＭＳ ゴシック", 18, true));
    arrow->setAlignment(Qt::AlignCenter);

    auto* entry = zu::makeFrame(this, "Frame3", "", {120, 3360, 5685, 915});
    Text1 = zu::makeTextBox(entry, "Text1", {120, 210, 780, 300});
    zu::makeLabel(entry, "Label5", "番から", {940, 240, 560, 255});
    Text2 = zu::makeTextBox(entry, "Text2", {1540, 210, 780, 300});
    zu::makeLabel(entry, "Label6", "番までの", {2360, 240, 760, 255});
    List7 = makeNumberList(entry, "List7", {3160, 210, 700, 285});
    zu::makeLabel(entry, "Label7", "点を", {3900, 240, 400, 255});
    zu::makeLabel(entry, "Label8", "⇒", {4320, 240, 260, 255});
    Text3 = zu::makeTextBox(entry, "Text3", {4620, 210, 1000, 300});
    zu::makeLabel(entry, "Label9", "番から取り込みます。", {3320, 570, 2300, 255});
    for (auto* box : {Text1, Text2, Text3}) {
        box->setAlignment(Qt::AlignRight);
        yellowWhileFocused(box);
    }
    markWhole(Text1, "転送する最初の点番号");
    markWhole(Text2, "転送する最後の点番号");
    markWhole(Text3, "取り込む最初の点番号");
    cmdTensou = zu::makeButton(this, "cmdTensou", "転送開始", {120, 4380, 1500, 400});
    ProgressBar3 = zu::makeProgressBar(this, "ProgressBar3", {1740, 4480, 2400, 200});
    cmdEND = zu::makeButton(this, "cmdEND", "終了", {4305, 4380, 1500, 400});

    connect(lstOkuri, &QListWidget::itemClicked, this, [this] { lstOkuri_Click(); });
    connect(lstUketori, &QListWidget::itemClicked, this, [this] { lstUketori_Click(); });
    connect(cmdTensou, &QPushButton::clicked, this, [this] { cmdTensou_Click(); });
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    zu::onLostFocus(Text1, [this] { setYellow(Text1, false); });
    zu::onLostFocus(Text2, [this] { Text2_LostFocus(); });
    zu::onLostFocus(Text3, [this] { setYellow(Text3, false); });
    const std::pair<QLineEdit*, QWidget*> order[] = {{Text1, Text2}, {Text2, Text3}, {Text3, cmdTensou}};
    for (const auto& pair : order) {
        // The lambda copies this pointer. The order array is gone once the constructor returns, so
        // nothing in it may be referred to later.
        QWidget* next = pair.second;
        zu::enterMovesTo(pair.first, [next] { return next; });
    }
}

void frmTrv_toTrv::Form_Load()
{
    Move(4845, 1100, 5985, 5550);
    setCaption(kToTrvTitle);
    try {
        GenbaHyouzi();
    } catch (const zv::text::RuntimeError& e) {
        // Without the list of sites there is nothing to send or receive: the window goes
        // after its one box rather than stay open with two empty lists.
        zs::bas_GenbaKanri::ShowError(e);
        // Reset after the box so that the flag is not left set for whatever runs once this window
        // has gone.
        zs::gs().AbortFlag = 0;
        unload();
        return;
    }
    for (auto* bar : {ProgressBar1, ProgressBar2, ProgressBar3})
        bar->hide();
}

// Fills both lists and folders_ in the same order. The click handlers use the row as an index into
// folders_, so the lists must not be sorted or filtered on their own.
void frmTrv_toTrv::GenbaHyouzi()
{
    lstOkuri->clear();
    lstUketori->clear();
    folders_ = zs::sub_GenbaDir::siteFolders(zs::gs().GenbaRoot);
    for (const auto& name : folders_) {
        // The line is formatted for display; the name used for the path is taken from folders_.
        const QString line = zu::qs(zv::text::fun_Str_Format::Str_Format(name, 16, 0));
        lstOkuri->addItem(line);
        lstUketori->addItem(line);
    }
}

// The root and the site are joined without a separator, so GenbaRoot has to end with one itself.
std::string frmTrv_toTrv::folderOf(const std::string& site) const { return zs::gs().GenbaRoot + site + "/"; }

// Clears both sides, not just the sending one. Picking another sending site thus also blanks the
// receiving figures and the entries, which were derived from the previous sender.
void frmTrv_toTrv::TextClear()
{
    for (auto* l : {List1, List2, List3, List4, List5, List6, List7})
        clearNumber(l);
    for (auto* t : {Text1, Text2, Text3}) {
        t->clear();
        setYellow(t, false);
    }
}

// Reads the figures of one site and displays them on its side. On failure it shows the error,
// forgets the site's name and figures, and returns false so that the caller does not go on to the
// entry boxes.
bool frmTrv_toTrv::TrvNaiyou(const std::string& site, bool sending)
{
    QProgressBar* bar = sending ? ProgressBar1 : ProgressBar2;
    zv::exchange::SiteFigures f;
    try {
        if (sending)
            TextClear();
        // The bar has a single step, from 1 to 2; further calls from the reader leave it at its
        // maximum.
        bar->setRange(1, 2);
        bar->setValue(1);
        bar->show();
        f = zv::exchange::readSiteFigures(folderOf(site), [bar] {
            if (bar->value() < bar->maximum())
                bar->setValue(bar->value() + 1);
        });
    } catch (const zv::text::RuntimeError& e) {
        // A folder that is no site: the common box, and the side stays empty.
        bar->hide();
        zs::bas_GenbaKanri::ShowError(e);
        zs::gs().AbortFlag = 0;
        (sending ? send_ : receive_) = {};
        (sending ? SendSite : ReceiveSite).clear();
        return false;
    }
    bar->hide();
    if (sending) {
        send_ = f;
        if (f.lastNo <= 0) {
            zu::MsgBox("座標点が登録されていません。", zu::Icon::Exclamation, zu::Buttons::OK, "座標の転送");
            // Only the range and the count are zeroed, so the lists and later the entry boxes show
            // zeros. The capacity is kept, since opening the sending file needs it.
            send_.firstNo = send_.lastNo = send_.count = 0;
        }
        setNumber(List1, send_.firstNo);
        setNumber(List2, send_.lastNo);
        setNumber(List3, send_.count);
    } else {
        receive_ = f;
        setNumber(List4, f.firstNo);
        setNumber(List5, f.lastNo);
        // Numbers up to capacity - 1 can be used: with capacity 500 and last number 40 there
        // remain 500 - 40 - 1 = 459, from 41 to 499. Widening to 64 bits comes before the
        // subtraction.
        setNumber(List6, static_cast<int64_t>(f.capacity) - f.lastNo - 1);
        // Proposes the sender's whole range, placed directly behind the receiver's last point, at
        // 41 in a site that ends with 40.
        Text1->setText(QString::number(send_.firstNo));
        Text2->setText(QString::number(send_.lastNo));
        setNumber(List7, send_.count);
        Text3->setText(QString::number(f.lastNo + 1));
    }
    return true;
}

void frmTrv_toTrv::lstOkuri_Click()
{
    const int row = lstOkuri->currentRow();
    // The current row is -1 when nothing is selected, which must not reach the index below.
    if (row < 0 || row >= static_cast<int>(folders_.size()))
        return;
    for (auto* l : {List1, List2, List3})
        clearNumber(l);
    SendSite = folders_[row];
    TrvNaiyou(SendSite, true);
}

void frmTrv_toTrv::lstUketori_Click()
{
    const int row = lstUketori->currentRow();
    if (row < 0 || row >= static_cast<int>(folders_.size()))
        return;
    for (auto* l : {List4, List5, List6})
        clearNumber(l);
    ReceiveSite = folders_[row];
    // Reading from and writing to the same point file is refused here, before any figures are read
    // for the receiving side.
    if (ReceiveSite == SendSite) {
        zu::MsgBox("現場名が送り側と同じです。", zu::Icon::Critical, zu::Buttons::OK, "エラー");
        return;
    }
    if (!TrvNaiyou(ReceiveSite, false))
        return;
    for (auto* t : {Text1, Text2, Text3})
        zu::setBackColor(t, kLightYellow);
    Text1->setFocus();
}

void frmTrv_toTrv::Text2_LostFocus()
{
    setYellow(Text2, false);
    const int32_t s = typedWhole(Text1), e = typedWhole(Text2);
    // Gives an upper bound, as gaps in the numbering are not looked up. With 30 points registered,
    // the range 11 to 20 shows 10 and the range 1 to 100 shows 30. A range typed backwards leaves
    // the previous figure standing.
    if (s <= e)
        setNumber(List7, std::min<int64_t>(send_.count, static_cast<int64_t>(e) - s + 1));
}

void frmTrv_toTrv::cmdTensou_Click()
{
    if (!zu::entriesAccepted(this))
        return;
    // Tested again because the sending site can be changed after the receiving one was picked. Two
    // sites not yet chosen also compare equal, so a press before any choice gets no further than
    // this.
    if (ReceiveSite == SendSite) {
        zu::MsgBox("現場名が送り側と同じです。", zu::Icon::Critical, zu::Buttons::OK, "エラー");
        return;
    }
    const int32_t S = typedWhole(Text1);
    // An end beyond the sender's last point is cut down to it, 999 to 120 when the last number is
    // 120. The check on E below therefore catches an end that lies before the first point.
    int32_t E = std::min(typedWhole(Text2), send_.lastNo);
    const int32_t T = typedWhole(Text3);
    const std::string sendRange = std::to_string(send_.firstNo) + "～" + std::to_string(send_.lastNo);
    if (S < send_.firstNo || S > send_.lastNo) {
        sendRangeBox("[ " + std::to_string(S) + " 番から ]", sendRange);
        Text1->setFocus();
        return;
    }
    if (E < send_.firstNo || E > send_.lastNo) {
        sendRangeBox("[ " + std::to_string(E) + " 番まで ]", sendRange);
        Text2->setFocus();
        return;
    }
    // The start must be a number the receiving file can hold, so the limit comes from its own
    // capacity and not from that of the sender or the current site.
    if (T > receive_.capacity - 1 || T < 1) {
        sendRangeBox("[ " + std::to_string(T) + " 番から取り込みます。 ]", "1～" + std::to_string(receive_.capacity - 1));
        Text3->setFocus();
        return;
    }
    // Registered points of the receiving site at the target numbers would be replaced.
    if (T <= receive_.lastNo &&
        zu::MsgBox("登録済みの座標ファイルの内容が書き換えられます。\n\n入力番号  " + std::to_string(T) + "　よろしいですか ？",
                   zu::Icon::Exclamation, zu::Buttons::YesNo, kToTrvTitle) != zu::Answer::Yes) {
        Text3->setFocus();
        return;
    }
    // Compares the count on display with the room behind the start number. With capacity 500 and
    // start 450 the limit is 49, so 60 points bring up the question. Answering OK lets the
    // transfer go ahead.
    if (numberOf(List7) > static_cast<int64_t>(receive_.capacity) - T - 1 &&
        zu::MsgBox("受け取り側の容量が小さくて全部転送出来ないかもしれませんがよろしいですか ？", zu::Icon::Question,
                   zu::Buttons::OKCancel, std::string(" ") + kToTrvTitle) != zu::Answer::OK) {
        for (auto* t : {Text1, Text2, Text3})
            zu::setBackColor(t, kLightYellow);
        Text1->setFocus();
        return;
    }
    // One unit per number in the range. A single point would give a range of 1 to 1, so the
    // maximum is held at 2 and the bar stays hidden.
    ProgressBar3->setRange(1, std::max(E - S + 1, 2));
    ProgressBar3->setValue(1);
    if (E - S + 1 > 1)
        ProgressBar3->show();
    try {
        // Each file is opened with the capacity read for its own site. Opening is inside the try
        // block, so a file that cannot be opened ends in the same error box as a failed copy.
        zs::TrvFile from(zs::trvFilePath(folderOf(SendSite)), send_.capacity, false);
        zs::TrvFile to(zs::trvFilePath(folderOf(ReceiveSite)), receive_.capacity);
        const int32_t last = zv::exchange::transferPoints(from, S, E, to, T, [this] {
            if (ProgressBar3->value() < ProgressBar3->maximum())
                ProgressBar3->setValue(ProgressBar3->value() + 1);
        });
        ProgressBar3->hide();
        // The current site's last number follows when it received the points.
        if (zs::gs().GenbaName == ReceiveSite)
            zs::gs().TrvLastNo = std::max(zs::gs().TrvLastNo, last);
        zu::MsgBox(std::to_string(last) + " 番まで書き込まれました。", zu::Icon::Information, zu::Buttons::OK, kToTrvTitle);
        // Reached only after a completed transfer. An error leaves the entries in place, and
        // nothing here takes back points already copied.
        TextClear();
    } catch (const zv::text::RuntimeError& e) {
        ProgressBar3->hide();
        zs::bas_GenbaKanri::ShowError(e);
    }
}

void frmTrv_toTrv::cmdEnd_Click() { unload(); }

}  // namespace zv::zorvatrine::exchange
