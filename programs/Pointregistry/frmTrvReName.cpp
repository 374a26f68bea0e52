/*
 * Collects one character and a number range, checks them, asks for consent and hands the work to
 * renameRange on the current point file. The window keeps no point data of its own: the last
 * number goes back into the site globals and the entry window's list is redrawn afterwards. It
 * shares PickCount with the entry window and sets it to zero when it loads and when its fields are
 * cleared.
 */
#include "frmTrvReName.h"

#include "frmTrv_In.h"
#include "MDI_Pointregistry.h"
#include "PointFileOps.h"
#include "RangeWindows.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QLineEdit>
#include <QPushButton>

namespace zv::pointregistry {

frmTrvReName::frmTrvReName(MDI_Pointregistry* frame) : ui::Form(frame), frame_(frame)
{
    setObjectName("frmTrvReName");
    setCaption("座標ファイルの点名変更");
    setFont(ui::japaneseFont(9));
    ui::makeLabel(this, "Label1", "点名の先頭に半角1文字", {120, 105, 2000, 255});
    txtReName = ui::makeTextBox(this, "txtReName", {2160, 60, 600, 315});
    txtReName->setMaxLength(1);
    txtReName->setAlignment(Qt::AlignCenter);
    ui::makeLabel(this, "Label2", "を付す", {2820, 105, 700, 255});
    ui::makeLabel(this, "Label3", "点名変更の範囲 ：", {120, 465, 1600, 255});
    txtBP = ui::makeTextBox(this, "txtBP", {1740, 420, 900, 315});
    txtBP->setAlignment(Qt::AlignCenter);
    ui::makeLabel(this, "Label4", "番から", {2700, 465, 700, 255});
    txtEP = ui::makeTextBox(this, "txtEP", {1740, 780, 900, 315});
    txtEP->setAlignment(Qt::AlignCenter);
    ui::makeLabel(this, "Label5", "番まで", {2700, 825, 700, 255});
    cmdOK = ui::makeButton(this, "cmdOK", "OK", {120, 1170, 1300, 300});
    cmdClear = ui::makeButton(this, "cmdClear", "ｸﾘｱ", {1560, 1170, 1300, 300});
    cmdCAN = ui::makeButton(this, "cmdCAN", "CAN", {3000, 1170, 1300, 300});
    markRange(txtBP, txtEP, "点名変更の範囲");
    // The character goes in front of every name of the range in the point file.
    ui::textEntry(txtReName, "点名の先頭の文字", {.refuseComma = true});
    // Each box is given with the control that follows it: character, start number, end number,
    // then OK.
    entryBox(txtReName, txtBP);
    entryBox(txtBP, txtEP);
    entryBox(txtEP, cmdOK);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdCAN, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
}

void frmTrvReName::Form_Load()
{
    Move(30, 7260, 4500, 1950);
    txtReName->clear();
    txtBP->clear();
    txtEP->clear();
    frame_->entryWindow()->PickCount = 0;
}

void frmTrvReName::cmdOK_Click()
{
    // Refused entries end the click here, before a range is read or a question asked.
    if (!ui::entriesAccepted(this))
        return;
    // An empty field counts as a space, so the names then get a blank in front.
    const QString typed = txtReName->text();
    // One character: a pair of UTF-16 units when it lies beyond the basic plane.
    const QString first = typed.isEmpty() ? QStringLiteral(" ") : typed.left(typed.at(0).isHighSurrogate() ? 2 : 1);
    const std::string c = first.toStdString();
    const TypedRange range = typedRange(txtBP, txtEP);
    // A refused range puts the focus back on the start number and leaves the file unopened.
    if (!rangeAccepted(range)) {
        txtBP->setFocus();
        return;
    }
    const std::string question = std::to_string(range.s) + " 番 ～ " + std::to_string(range.e) + " 番まで 点名の頭に「 " +
                                 c + " 」を付して変更します。\n\nよろしいですか ？";
    // Any answer but OK leaves before the file is opened, with the typed values still in the
    // boxes.
    if (ui::MsgBox(question, ui::Icon::Question, ui::Buttons::OKCancel, "座標ファイル") != ui::Answer::OK) {
        txtBP->setFocus();
        return;
    }
    frmTrv_In& entry = *frame_->entryWindow();
    try {
        RangeResult result;
        {
            // The inner block ends the life of the file object before a message box waits for the
            // user or the entry list is refreshed.
            auto file = site::TrvFile::openCurrent();
            result = renameRange(file, c, range.s, range.e);
        }
        // Stored before the result is looked at, so the global last number is up to date even when
        // the range held no point.
        site::gs().TrvLastNo = result.lastNo;
        if (result.nothingInRange) {
            ui::MsgBox("点名変更範囲に座標値がありませんでした。", ui::Icon::Exclamation, ui::Buttons::OK,
                       "座標ファイル");
            return;
        }
        ui::MsgBox("**  点名変更 終了  **", ui::Icon::Information, ui::Buttons::OK, "座標ファイル");
        refreshEntryList(entry);
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
    }
    entry.PickCount = 0;
    txtReName->setFocus();
}

void frmTrvReName::cmdClear_Click()
{
    txtReName->clear();
    txtBP->clear();
    txtEP->clear();
    frame_->entryWindow()->PickCount = 0;
    txtReName->setFocus();
}

void frmTrvReName::cmdCAN_Click() { unload(); }

}  // namespace zv::pointregistry
