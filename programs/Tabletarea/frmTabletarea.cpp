/*
 * Turns tablet events into readings, feeds them to the trace and shows either the growing list or
 * the area of the closed figure. An event passes through receive, which holds it back until the
 * scale is usable, and then HandleReading, which looks at mode_ to decide between tracing and the
 * tablet check. The trace owns the readings; the list and the boxes are redrawn from it. txtNo is
 * more than a display, since the row deletion takes its number from there. The port is closed on
 * every way out of the window.
 */
#include "frmTabletarea.h"

#include "tablet/TabletWindowLink.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/Launcher.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace zv::tabletarea {

namespace zu = zv::ui;
using zv::tablet::basComm::ReceiveEvent;

frmTabletarea::frmTabletarea(QWidget* parent) : zu::Form(parent)
{
    setObjectName("frmTabletarea");
    setFont(zu::designFont("ＭＳ ゴシック", 9));
    zu::makeLabel(this, "Label1", "図面縮尺　１：", {120, 180, 1400, 255});
    txtScale = zu::makeTextBox(this, "txtScale", {1560, 120, 1200, 345});
    txtScale->setAlignment(Qt::AlignCenter);
    QFont bold = txtScale->font();
    bold.setBold(true);
    txtScale->setFont(bold);
    // Every area is reduced by this scale: "1,000" must not be taken as 1.
    zu::numberEntry(txtScale, "図面縮尺");

    auto* frame = zu::makeFrame(this, "Frame1", "", {120, 600, 3345, 3195});
    zu::makeLabel(frame, "Label2", "読取No", {120, 210, 700, 255});
    zu::makeLabel(frame, "Label3", "Ｘ", {1300, 210, 400, 255});
    zu::makeLabel(frame, "Label4", "Ｙ", {2500, 210, 400, 255});
    List1 = zu::makeList(frame, "List1", {120, 480, 3105, 1770});
    // Half a point below the window's font: the notes and a reading's row of the widest
    // coordinates read whole across the list, which scrolls only downwards.
    List1->setFont(zu::japaneseFont(8.5, true));
    txtNo = zu::makeTextBox(frame, "txtNo", {120, 2310, 600, 300});
    txtX = zu::makeTextBox(frame, "txtX", {780, 2310, 1140, 300});
    txtY = zu::makeTextBox(frame, "txtY", {1980, 2310, 1140, 300});
    txtNo->setMaxLength(6);
    // Disabled for typing: the number and coordinates come from readings and list clicks only.
    for (auto* box : {txtNo, txtX, txtY}) {
        box->setEnabled(false);
        box->setAlignment(Qt::AlignRight);
    }
    cmdClear = zu::makeButton(frame, "cmdClear", "一行削除", {120, 2700, 1440, 375});
    cmdAllClear = zu::makeButton(frame, "cmdAllClear", "全行削除", {1680, 2700, 1440, 375});

    FraArea = zu::makeFrame(this, "FraArea", "", {120, 3900, 3345, 735});
    zu::makeLabel(FraArea, "Label5", "面積＝", {120, 300, 720, 255});
    txtArea = zu::makeTextBox(FraArea, "txtArea", {840, 240, 2340, 345});
    txtArea->setAlignment(Qt::AlignRight);
    txtArea->setFont(bold);
    txtArea->setReadOnly(true);
    zu::setForeColor(txtArea, zu::RGB(0, 0, 255));
    // Takes the same rectangle as FraArea; ShowMode never makes both visible.
    FraCheck = zu::makeFrame(this, "FraCheck", "", {120, 3900, 3345, 735});
    zu::makeLabel(FraCheck, "Label6", "Ｘ", {120, 180, 1000, 240});
    zu::makeLabel(FraCheck, "Label7", "Ｙ", {1200, 180, 1000, 240});
    zu::makeLabel(FraCheck, "Label8", "ﾎﾞﾀﾝNo", {2280, 180, 900, 240});
    lblXpos = zu::makeLabel(FraCheck, "lblXpos", "", {120, 420, 1000, 255});
    lblYpos = zu::makeLabel(FraCheck, "lblYpos", "", {1200, 420, 1000, 255});
    lblNo = zu::makeLabel(FraCheck, "lblNo", "", {2280, 420, 900, 255});

    cmdSet = zu::makeButton(this, "cmdSet", "設定", {120, 4740, 1000, 375});
    cmdCheck = zu::makeButton(this, "cmdCheck", "チェック", {1200, 4740, 1080, 375});
    cmdEnd = zu::makeButton(this, "cmdEnd", "終了", {2365, 4740, 1000, 375});

    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdAllClear, &QPushButton::clicked, this, [this] { cmdAllClear_Click(); });
    connect(cmdSet, &QPushButton::clicked, this, [this] { cmdSet_Click(); });
    connect(cmdCheck, &QPushButton::clicked, this, [this] { cmdCheck_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    // Enter is swallowed and takes the focus out of the scale box.
    zu::onKeyPress(txtScale, [this](int& key) {
        if (key == 13) {
            key = 0;
            cmdEnd->setFocus();
        }
    });
    port_.onEvent = [this](const ReceiveEvent& e) { receive(e); };
}

void frmTabletarea::Form_Load()
{
    Move(2385, 500, 3585, 5850);
    setCaption("ディジタイザ面積測定");
    // Must precede openPort, which uses the port number and format loaded here.
    zv::tablet::basComm::LoadTabletIni(zu::programFolder(), portNo_, format_);
    openPort();
    ShowMode(0);
    // The notes stay in the list until the first reading, when RefreshList replaces them.
    List1->clear();
    for (const char* line : {" ", "・図面縮尺を入力してください。", " ", "・１,２,３...Ｎ,１の順に計測して", "  ください。", " ",
                             "・始点と終点の較差 図上１mm以内", "", "・表示されているデータは修正可能", "  です。", "",
                             "・１回の計測　Max = 1000点"})
        List1->addItem(zu::qs(line));
    trace_.clear();
    txtNo->setText("1");
}

// Covers a window closed by another way than the end button.
void frmTabletarea::Form_Unload(bool&) { port_.ClosePort(); }

void frmTabletarea::openPort() { zv::tablet::openWindowPort(port_, portNo_, format_); }

void frmTabletarea::receive(const ReceiveEvent& event)
{
    if (!zv::tablet::takeReading(event))
        return;
    if (zv::text::trimmed(txtScale->text().toStdString()).empty()) {
        // The reading is not lost: the first event after the scale takes it.
        waiting_.push_back(event);
        zu::MsgBox("図面縮尺を入力してください。", zu::Icon::Critical, zu::Buttons::OK, "");
        txtScale->setFocus();
        return;
    }
    if (!zu::entriesAccepted(this)) {
        // Nor is it lost to a scale that is no number: it waits until the scale is mended.
        waiting_.push_back(event);
        return;
    }
    if (zv::text::Val(txtScale->text().toStdString()) < 0.0001) {
        // A scale of 0 (or below) reduces every figure to no area at all: it is no scale,
        // as in the digitizer's frame, and the reading waits for one.
        waiting_.push_back(event);
        zu::MsgBox("図面縮尺を入力してください。", zu::Icon::Critical, zu::Buttons::OK, "");
        txtScale->setFocus();
        return;
    }
    // The queue is emptied before the readings are handled, so none can be taken twice. The new
    // event goes last, which keeps the order of arrival: with A and B waiting and C arriving, the
    // trace gets A, B, C.
    std::vector<ReceiveEvent> readings;
    readings.swap(waiting_);
    readings.push_back(event);
    for (const ReceiveEvent& r : readings) {
        try {
            HandleReading(r.reading.X, r.reading.Y, r.reading.Button);
        } catch (const zv::text::RuntimeError& e) {
            if (e.number() == zv::text::err::Subscript) {
                // No room left for the reading: as a record the buffer cannot hold.
                port_.ClosePort();
                zu::MsgBox("タブレットをリセットしてください。", zu::Icon::Exclamation, zu::Buttons::OK, "");
            } else {
                zu::MsgBox(e.what(), zu::Icon::Critical, zu::Buttons::OK, "");
            }
            // The next record is read from its first byte; what else was waiting in the
            // event goes with it.
            port_.resetReceive();
            return;
        }
    }
}

void frmTabletarea::HandleReading(double x, double y, int16_t button)
{
    // The check only shows what the tablet sends; the trace keeps its readings and can be
    // continued afterwards.
    if (mode_ == 2) {
        lblXpos->setText(zu::qs(zv::text::plainNumber(x)));
        lblYpos->setText(zu::qs(zv::text::plainNumber(y)));
        lblNo->setText(QString::number(button));
        return;
    }
    // Number 1 means a new figure begins. Until this moment the area of the previous one stays on
    // display.
    if (trace_.NextReadNo() == 1)
        txtArea->clear();
    // Taken before add, which sets the number back to 1 when the reading closes the figure.
    const int n = trace_.NextReadNo();
    const double scale = zv::text::Val(txtScale->text().toStdString());
    const auto area = trace_.add(x, y, scale);
    txtNo->setText(QString::number(n));
    txtX->setText(zu::qs(zv::text::plainNumber(x)));
    txtY->setText(zu::qs(zv::text::plainNumber(y)));
    if (!area) {
        RefreshList();
        return;
    }
    // ClearAllPoints empties the area box too, so the result must be written after it.
    ClearAllPoints();
    ShowMode(1);
    txtArea->setText(zu::qs(zv::text::plainNumber(*area) + " ㎡ "));
}

void frmTabletarea::RefreshList()
{
    List1->clear();
    const int next = trace_.NextReadNo();
    // Shows at most 12 rows; with next = 15 these are 4 to 15. The last row is the place still to
    // be read: zeros as a rule, or the old coordinates after a step back. With 1000 readings next
    // is 1001, which the store still holds.
    for (int n = std::max(1, next - 11); n <= next; ++n) {
        const auto& p = trace_.reading(n);
        List1->addItem(zu::qs(zv::text::fun_Str_Format::Str_Format(std::to_string(n), 5, 1) + "|" + zv::text::fun_Str_Format::Str_Format(zv::text::plainNumber(p.X), 12, 1) +
                              " |" + zv::text::fun_Str_Format::Str_Format(zv::text::plainNumber(p.Y), 12, 1)));
    }
}

void frmTabletarea::ShowPoint(int n)
{
    // The limit is the size of the store, not the number of readings taken. The number put in
    // txtNo is the one cmdClear_Click will delete.
    if (n < 1 || n > MaxAreaReadings)
        return;
    const auto& p = trace_.reading(n);
    txtNo->setText(zu::qs(zv::text::fun_Str_Format::Str_Format(std::to_string(n), 5, 1)));
    txtX->setText(zu::qs(zv::text::plainNumber(p.X)));
    txtY->setText(zu::qs(zv::text::plainNumber(p.Y)));
}

void frmTabletarea::List1_Click()
{
    auto* item = List1->currentItem();
    if (!item)
        return;
    // The first five characters are the number column written by RefreshList; a change of that
    // width must be made in both places.
    const double n = zv::text::Val(item->text().left(5).toStdString());
    // Clamped before the cast, because converting a double beyond the range of int is undefined.
    ShowPoint(static_cast<int>(std::clamp(n, 0.0, 100000.0)));
}

// Deletes the reading named in txtNo. After five readings txtNo is 5 and the next number 6: the
// first click removes reading 5 and leaves 5 as the next number. A second click then finds n equal
// to the next number, so it steps back to 4 and reading 4 is taken again.
void frmTabletarea::cmdClear_Click()
{
    const double n = std::clamp(zv::text::Val(txtNo->text().toStdString()), -1.0, 100000.0);
    // Reading 1 cannot be deleted alone, as the closing distance is measured from it;
    // cmdAllClear_Click drops it with the rest.
    if (n <= 1 || !trace_.remove(static_cast<int>(n))) {
        zu::MsgBox("削除する座標点がありません。", zu::Icon::Critical, zu::Buttons::OK, "エラー");
        return;
    }
    txtNo->setText(QString::number(trace_.NextReadNo()));
    txtX->clear();
    txtY->clear();
    RefreshList();
}

// Leaves mode_ and the scale as they are, so the next figure can be traced at once.
void frmTabletarea::ClearAllPoints()
{
    List1->clear();
    trace_.clear();
    txtNo->setText("1");
    txtX->clear();
    txtY->clear();
    txtArea->clear();
}

void frmTabletarea::cmdAllClear_Click() { ClearAllPoints(); }

// Mode 0 hides both lower frames, 1 shows the area and 2 the tablet check.
void frmTabletarea::ShowMode(int mode)
{
    mode_ = mode;
    FraArea->setVisible(mode == 1);
    FraCheck->setVisible(mode == 2);
    // A tablet unplugged and plugged back in is read again from the check on.
    if (mode == 2 && zv::tablet::openForCheck(port_, portNo_, format_)) {
        zu::MsgBox("タブレットを動かしてください。", zu::Icon::Information, zu::Buttons::OK, "TabletCheck");
        // Reset after the box is closed, so that the check starts on the first byte of a record.
        port_.resetReceive();
    }
}

// Leaving the check leads to mode 0, even if an area was on display before; the area frame returns
// when the next figure closes.
void frmTabletarea::cmdCheck_Click() { ShowMode(mode_ == 2 ? 0 : 2); }

void frmTabletarea::cmdSet_Click()
{
    port_.ClosePort();
    // The check values were read with the old settings, so they are wiped before the port or
    // format changes.
    lblXpos->clear();
    lblYpos->clear();
    lblNo->clear();
    zv::tablet::changePortAndFormat(*this, port_, portNo_, format_);
}

void frmTabletarea::cmdEnd_Click()
{
    port_.ClosePort();
    unload();
    // Calling an empty std::function throws, and a window used without the frame has none set.
    if (endProgram)
        endProgram();
}

}  // namespace zv::tabletarea
