/*
 * Lets the user pick one to three decimals and passes that number with the site folder to
 * TransferToMarkerTable, which does the whole transfer. The option buttons do no more than keep
 * Decimals up to date for that call. A successful transfer reports where the former table was kept
 * and closes the window, while a stop or a RuntimeError shows its message and leaves the window
 * open for another try.
 */
#include "frmVarflowcalc_toKyorihyo.h"

#include "hydraulics/VarflowcalcTransfer.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zv::varflowcalc {

namespace {
namespace TR = hydraulics::VarflowcalcTransfer;
}

// list_ refers to the caller's own pointer, so that pointer has to outlive this form; it may be
// null if no calculation list has been made.
frmVarflowcalc_toKyorihyo::frmVarflowcalc_toKyorihyo(QPointer<site::forms::frmKaniGosa>& resultList, QWidget* parent)
    : ui::Form(parent), list_(resultList)
{
    setObjectName("frmVarflowcalc_toKyorihyo");
    setCaption(TR::kTitle);

    ui::makeLabel(this, "Label1", "作業名 ：", {120, 150, 1000, 270});
    txtSagyou = ui::makeTextBox(this, "txtSagyou", {1140, 120, 3420, 300});
    txtSagyou->setReadOnly(true);
    int top = 600;
    for (const char* line : {"不等流計算結果、", "　・計画高水位（現在洪水位）", "　・高水流量", "　・祖度係数",
                             "を距離標データファイルへ転送します。"}) {
        // The label number follows from the position: top 600 gives lblSetumei1 and top 1800 gives
        // lblSetumei5.
        ui::makeLabel(this, "lblSetumei" + std::to_string((top - 600) / 300 + 1), line, {240, top, 4320, 270});
        top += 300;
    }
    Frame1 = ui::makeFrame(this, "Frame1", "転送する桁数", {240, 2220, 4320, 780});
    ui::makeLabel(Frame1, "Label2", "少数第", {180, 360, 780, 270});
    Option1 = ui::makeOption(Frame1, "Option1", "１位", {1020, 330, 900, 300});
    Option2 = ui::makeOption(Frame1, "Option2", "２位", {2040, 330, 900, 300});
    Option3 = ui::makeOption(Frame1, "Option3", "３位", {3060, 330, 900, 300});
    cmdKeisan = ui::makeButton(this, "cmdKeisan", "転送開始", {360, 3240, 1800, 495});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {2640, 3240, 1800, 495});

    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(Option3, &QRadioButton::clicked, this, [this] { Option3_Click(); });
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmVarflowcalc_toKyorihyo::Form_Load()
{
    Move(3040, 1100, 4860, 4590);
    txtSagyou->setText(QString::fromStdString(text::trimmed(site::gs().WorkName)));
    Option3->setChecked(true);
    // Set by hand because setChecked does not emit the clicked signal that Option3_Click is
    // connected to. The button and the number must agree from the start.
    Decimals = 3;
}

void frmVarflowcalc_toKyorihyo::Option1_Click() { Decimals = 1; }
void frmVarflowcalc_toKyorihyo::Option2_Click() { Decimals = 2; }
void frmVarflowcalc_toKyorihyo::Option3_Click() { Decimals = 3; }

void frmVarflowcalc_toKyorihyo::cmdKeisan_Click()
{
    try {
        // An empty result means that the transfer went through; otherwise it holds the text and
        // title to show.
        if (const auto stop = TR::TransferToMarkerTable(site::gs().GenbaFolder, Decimals)) {
            ui::MsgBox(stop->text, ui::Icon::Critical, ui::Buttons::OK, stop->title);
            return;
        }
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    // Reached only when there was neither a stop nor an exception, so the message can speak of a
    // finished transfer.
    ui::MsgBox(std::string("計算結果の転送が終了しました。\n\n以前の距離標データは ") + TR::kOldTableFile +
                   " に保存しました。",
               ui::Icon::Exclamation, ui::Buttons::OK, TR::kTitle);
    unload();
}

void frmVarflowcalc_toKyorihyo::cmdEnd_Click()
{
    // The list may never have been made, or may already be closed, so both are tested before it is
    // unloaded.
    if (list_ && list_->isLoaded())
        list_->unload();
    unload();
}

}  // namespace zv::varflowcalc
