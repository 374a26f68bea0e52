/*
 * Supplies the shared parts of a registration window: count labels, start-number row, buttons, and
 * the checks and messages around the start number. The methods meet in gs().TrvLastNo, which
 * readLastNumber refreshes and showFilled and proposeStart use without reading the file. The limit
 * is gs().Trvmax - 1, the last usable number. A derived window supplies cmdOK_Click and does the
 * writing there.
 */
#include "site/forms/RegistrationWindow.h"

#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/LegacyText.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/sub_TextSentaku.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace zv::site::forms {

namespace {
constexpr const char* kToTrvTitle = "座標ファイル登録";
}

RegistrationWindow::RegistrationWindow(const char* name, QWidget* parent) : ui::Form(parent) { setObjectName(name); }

void RegistrationWindow::cmdCAN_Click() { unload(); }

void RegistrationWindow::makeCountLabels(QWidget* in, const ui::Twips& first, const ui::Twips& second, int64_t bgr)
{
    Label1 = ui::makeLabel(in, "Label1", "", first);
    Label2 = ui::makeLabel(in, "Label2", "", second);
    // The colour is a 64-bit value so that -1 can mean "none" without taking away any 32-bit
    // colour.
    if (bgr >= 0)
        for (QLabel* l : {Label1, Label2})
            ui::setForeColor(l, static_cast<uint32_t>(bgr));
}

void RegistrationWindow::makeStartRow(const StartRow& row)
{
    ui::makeLabel(row.in, row.labelName, "登録は", row.label);
    Text1 = ui::makeTextBox(row.in, "Text1", row.box);
    Text1->setAlignment(row.alignment);
    Text1->setMaxLength(row.maxLength);
    ui::NumberKind whole;
    whole.decimals = 0;
    ui::numberEntry(Text1, "登録開始番号", whole);
    ui::makeLabel(row.in, row.afterName, "番から行う", row.after);
    chained_ = row.chained;
    if (chained_)
        ui::onGotFocus(Text1, [this] { ui::sub_TextSentaku::TextSentaku(Text1); });
}

void RegistrationWindow::makeButtons(const ui::Twips& ok, const ui::Twips& cancel, const char* okName,
                                     const char* okCaption, const char* cancelCaption)
{
    cmdOK = ui::makeButton(this, okName, okCaption, ok);
    cmdCAN = ui::makeButton(this, "cmdCAN", cancelCaption, cancel);
    // Works only if makeStartRow ran before: until then Text1 is null and Enter is not linked to
    // the button.
    if (Text1 && chained_)
        ui::enterMovesTo(Text1, cmdOK);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCAN, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
}

int32_t RegistrationWindow::readLastNumber()
{
    auto& g = site::gs();
    // The global changes only after the open and the header read succeed; a throw leaves the
    // earlier number in place.
    g.TrvLastNo = site::TrvFile::openCurrent(false).lastNo();
    return g.TrvLastNo;
}

void RegistrationWindow::showFilled()
{
    Label2->setText(ui::qs("座標ファイルは " + std::to_string(site::gs().TrvLastNo) + " 番まで登録済み"));
}

// With 120 as the last number this proposes 121. There is no check against Trvmax here.
void RegistrationWindow::proposeStart() { Text1->setText(QString::number(site::gs().TrvLastNo + 1)); }

int64_t RegistrationWindow::typedStart() const
{
    const double typed = text::Val(Text1->text().toStdString());
    // Clamped before rounding, so that a huge entry stays within int64_t and adding a point count
    // to it later cannot overflow.
    return static_cast<int64_t>(std::llround(std::clamp(typed, -1e12, 1e12)));
}

bool RegistrationWindow::refuseStart(const std::string& text, const char* title)
{
    ui::MsgBox(text, ui::Icon::Critical, ui::Buttons::OK, title);
    // The typed number is left in the box for correction, whereas refuseStartOutOfRange replaces
    // it.
    Text1->setFocus();
    return false;
}

bool RegistrationWindow::refuseStartBeyondFile()
{
    return refuseStart("登録可能点番 = " + std::to_string(site::gs().Trvmax - 1) +
                           " 番までです。\n\n登録可能点番をオーバーしています。\n\n登録開始番号を変更してください。",
                       kToTrvTitle);
}

bool RegistrationWindow::refuseStartOutOfRange(const std::string& ending)
{
    ui::MsgBox("登録範囲を超えています。 Max = " + std::to_string(site::gs().Trvmax - 1) +
                   "番まで\n\n登録開始番号を変えてください。" + ending,
               ui::Icon::Critical, ui::Buttons::OK, "エラー");
    // Uses the last number already held; unlike fitOrAccepted, it does not read the file again.
    proposeStart();
    Text1->setFocus();
    return false;
}

bool RegistrationWindow::fitOrAccepted(int64_t start, int64_t count, const std::string& ending)
{
    auto& g = site::gs();
    // The last point goes to start + count - 1, which may be at most Trvmax - 1. With Trvmax 1000
    // and start 990, 10 points end at 999 and fit; 11 would need 1000, so the question is asked.
    // True can therefore also mean that the user accepted an incomplete registration, and the
    // caller must still stop at the limit.
    if (start + count <= g.Trvmax)
        return true;
    if (ui::MsgBox("登録可能点数 = " + std::to_string(g.Trvmax - 1) +
                       " 点\n\n座標ファイルの容量が小さくて全部転送出来ないかもしれませんがよろしいですか" + ending,
                   ui::Icon::Question, ui::Buttons::OKCancel, kToTrvTitle) == ui::Answer::OK)
        return true;
    try {
        readLastNumber();
    } catch (const std::exception&) {
        // The number shown stays the one read before: the registration itself reports the
        // point file's fault when the user tries again.
    }
    proposeStart();
    Text1->setFocus();
    return false;
}

void RegistrationWindow::reportWritten(int64_t last)
{
    ui::MsgBox(std::to_string(last) + " 番まで書き込まれました。", ui::Icon::Information, ui::Buttons::OK, "座標ファイル");
}

}  // namespace zv::site::forms
