/*
 * Edits the tablet's port and record format on a working copy, format_, and writes the copy to
 * Tablet.ini on OK alone. Loading fills format_ from the file and copies it to the controls;
 * leaving a box or clicking an option writes that one value back to format_. OK checks the
 * entries, reads the boxes once more, saves, passes port and format to SetComm and unloads, in
 * that order. Cancel unloads and drops the copy. The port is not in format_: it is held as the
 * index of the combo box.
 */
#include "tablet/frmRecvForm.h"

#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/FixedWindow.h"
#include "ui/Fonts.h"
#include "ui/Launcher.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace zv::tablet {

frmRecvForm::frmRecvForm(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmRecvForm");
    ui::setFixedBorder(this);
    setFont(ui::designFont("ＭＳ ゴシック", 9));
    auto* fPort = ui::makeFrame(this, "Frame1", "通信ポート", {120, 60, 3495, 615});
    cmbPort = ui::makeCombo(fPort, "cmbPort", {240, 240, 1500, 300});
    auto* fRec = ui::makeFrame(this, "Frame2", "受信データレコードフォーマット", {120, 780, 3495, 2535});
    ui::makeLabel(fRec, "Label1", "レコード長", {240, 315, 1200, 255});
    txtRecLen = ui::makeTextBox(fRec, "txtRecLen", {1500, 285, 600, 300});
    ui::makeLabel(fRec, "Label2", "座標桁数", {240, 675, 1200, 255});
    txtFldLen = ui::makeTextBox(fRec, "txtFldLen", {1500, 645, 600, 300});
    ui::makeLabel(fRec, "Label3", "バイト位置", {240, 1035, 1200, 255});
    ui::makeLabel(fRec, "Label4", "Ｘ", {1500, 1035, 300, 255});
    txtXpos = ui::makeTextBox(fRec, "txtXpos", {1800, 1005, 420, 300});
    ui::makeLabel(fRec, "Label5", "Ｙ", {2280, 1035, 300, 255});
    txtYpos = ui::makeTextBox(fRec, "txtYpos", {2580, 1005, 420, 300});
    ui::makeLabel(fRec, "Label6", "ボタン", {1500, 1395, 660, 255});
    txtBpos = ui::makeTextBox(fRec, "txtBpos", {2580, 1365, 420, 300});
    auto* fMode = ui::makeFrame(fRec, "Frame3", "ボタンモード", {240, 1740, 3015, 675});
    // The array index of each option is the ButtonMode value it stands for, so ShowFormat and the
    // click handler use it unconverted.
    optButton.add(0, ui::makeOption(fMode, ui::arrayName("optButton", 0), "ビットモード (1,2,4,8)", {180, 195, 2700, 240}));
    optButton.add(1, ui::makeOption(fMode, ui::arrayName("optButton", 1), "番号モード   (0,1,2,3)", {180, 420, 2700, 240}));
    cmdOK = ui::makeButton(this, "cmdOK", "OK", {480, 3420, 1200, 375});
    cmdCancel = ui::makeButton(this, "cmdCancel", "ｷｬﾝｾﾙ", {2040, 3420, 1200, 375});

    // boxes, fields and properties run in parallel: entry i of each must mean the same box, or a
    // value lands in another member of format_ and an error names the wrong box.
    QLineEdit* boxes[] = {txtRecLen, txtFldLen, txtXpos, txtYpos, txtBpos};
    const char* fields[] = {"レコード長", "座標桁数", "Ｘバイト位置", "Ｙバイト位置", "ボタンバイト位置"};
    // Each box holds a whole number of at most 2 digits; a full-width one from the input
    // method is taken as ASCII, anything else is refused rather than read by its leading
    // digits. Every key reaches the box: a comma, a letter or a third digit kept out
    // unseen would save another number ("12,5" was 12, "1e3" 13) without a word.
    ui::NumberKind twoDigits;
    twoDigits.decimals = 0;
    twoDigits.min = 0;
    twoDigits.max = 99;
    // Pointers to members let one handler serve five boxes; each is applied to format_ at the
    // moment its box is left.
    int16_t clsTabletFormat::*properties[] = {&clsTabletFormat::RecordLength, &clsTabletFormat::FieldLength,
                                              &clsTabletFormat::PositionX, &clsTabletFormat::PositionY,
                                              &clsTabletFormat::PositionButton};
    for (int i = 0; i < 5; ++i) {
        QLineEdit* box = boxes[i];
        box->setAlignment(Qt::AlignRight);
        ui::numberEntry(box, fields[i], twoDigits);
        ui::onGotFocus(box, [box] { ui::selectAll(box); });
        auto property = properties[i];
        ui::onLostFocus(box, [this, box, property] { boxLeft(box, format_.*property); });
    }
    // Enter moves forward, the Up arrow back.
    QWidget* order[] = {cmbPort, txtRecLen, txtFldLen, txtXpos, txtYpos, txtBpos};
    for (int i = 0; i < 6; ++i) {
        // The last box has no next box: Enter there goes to the option of the current mode, and to
        // option 0 for any mode other than 1.
        QWidget* next = i + 1 < 6 ? order[i + 1] : nullptr;
        ui::onKeyPress(order[i], [this, next](int& key) {
            if (key != 13)
                return;
            key = 0;
            if (next)
                next->setFocus();
            else
                optButton[format_.ButtonMode == 1 ? 1 : 0]->setFocus();
        });
        // The combo box, first in the order, gets no entry, so the Up arrow keeps its usual effect
        // there.
        if (i > 0)
            previous_[order[i]] = order[i - 1];
        order[i]->installEventFilter(this);
    }
    // The options are watched for Enter only; they are not in previous_, so Up reaches them as
    // usual.
    for (int i = 0; i < 2; ++i)
        optButton[i]->installEventFilter(this);
    // clicked is not emitted by setChecked, so showing a loaded format does not write ButtonMode
    // back.
    for (int i = 0; i < 2; ++i)
        connect(optButton[i], &QRadioButton::clicked, this, [this, i] { format_.ButtonMode = static_cast<int16_t>(i); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

// Returning true consumes the key, so the control never sees it; everything not handled here goes
// on to the base form.
bool frmRecvForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up) {
            if (auto it = previous_.find(watched); it != previous_.end()) {
                it->second->setFocus();
                return true;
            }
        }
        // Key_Return is the main Enter key, Key_Enter the one on the keypad.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
            (watched == optButton[0] || watched == optButton[1])) {
            cmdOK->setFocus();
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

void frmRecvForm::Form_Load()
{
    setCaption("受信データフォーマット設定");
    Move(0, 0, 3855, 4500);
    // The list must be filled before ShowFormat, which picks the port by its index.
    FillPortList();
    int16_t port = 1;
    basComm::LoadTabletIni(ui::programFolder(), port, format_);
    ShowFormat(port);
}

void frmRecvForm::FillPortList()
{
    cmbPort->clear();
    // The order matters: index + 1 is the port number, so COM3 at index 2 is port 3.
    for (const char* name : {"COM1", "COM2", "COM3", "COM4"})
        cmbPort->addItem(name);
    // Qt selects the first item added to an empty combo box; this undoes it.
    cmbPort->setCurrentIndex(-1);
}

void frmRecvForm::ShowFormat(int16_t port)
{
    // A port the list cannot show leaves nothing chosen.
    cmbPort->setCurrentIndex(port >= 1 && port <= 4 ? port - 1 : -1);
    txtRecLen->setText(QString::number(format_.RecordLength));
    txtFldLen->setText(QString::number(format_.FieldLength));
    txtXpos->setText(QString::number(format_.PositionX));
    txtYpos->setText(QString::number(format_.PositionY));
    txtBpos->setText(QString::number(format_.PositionButton));
    // Any other mode would index past the two options; it leaves them as they are and stays in
    // format_ until one is clicked.
    if (format_.ButtonMode == 0 || format_.ButtonMode == 1)
        optButton[format_.ButtonMode]->setChecked(true);
}

// property refers into format_. An emptied box leaves the old value there, and the box stays
// empty.
void frmRecvForm::boxLeft(QLineEdit* box, int16_t& property)
{
    const std::string t = text::trimmed(box->text().toStdString());
    if (!t.empty())
        property = static_cast<int16_t>(std::clamp(text::Val(t), -32768.0, 32767.0));
}

void frmRecvForm::cmdOK_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    // Boxes typed into but not yet left count as left.
    boxLeft(txtRecLen, format_.RecordLength);
    boxLeft(txtFldLen, format_.FieldLength);
    boxLeft(txtXpos, format_.PositionX);
    boxLeft(txtYpos, format_.PositionY);
    boxLeft(txtBpos, format_.PositionButton);
    // With nothing chosen the index is -1, which gives port 0.
    const int16_t port = static_cast<int16_t>(cmbPort->currentIndex() + 1);
    try {
        basComm::SaveTabletIni(ui::programFolder(), port, format_);
    } catch (const text::RuntimeError& e) {
        ui::MsgBox(e.what(), ui::Icon::Critical, ui::Buttons::OK, "受信データフォーマット設定 ｴﾗｰ");
        // After a failed save the owner is not told and the form stays open with its entries, so
        // OK can be pressed again.
        return;
    }
    if (SetComm)
        SetComm(port, format_);
    unload();
}

void frmRecvForm::cmdCancel_Click() { unload(); }

}  // namespace zv::tablet
