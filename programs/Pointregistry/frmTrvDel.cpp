/*
 * Deletes the records of a typed range of point numbers. OK passes the entry check, the range
 * check and a confirmation before the point file is opened; the result then updates the shared
 * TrvLastNo and the entry window's list. The entry window's PickCount is shared with this window,
 * which sets it to 0 to make the next list click fill the start number.
 */
#include "frmTrvDel.h"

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

frmTrvDel::frmTrvDel(MDI_Pointregistry* frame) : ui::Form(frame), frame_(frame)
{
    setObjectName("frmTrvDel");
    setCaption("座標ファイルの削除");
    setFont(ui::japaneseFont(9));
    ui::makeLabel(this, "Label1", "削除の範囲 ：", {120, 105, 1260, 255});
    Text1 = ui::makeTextBox(this, "Text1", {1380, 60, 900, 315});
    Text1->setAlignment(Qt::AlignCenter);
    ui::makeLabel(this, "Label2", "番から", {2340, 105, 700, 255});
    Text2 = ui::makeTextBox(this, "Text2", {1380, 420, 900, 315});
    Text2->setAlignment(Qt::AlignCenter);
    ui::makeLabel(this, "Label3", "番まで", {2340, 465, 700, 255});
    cmdOK = ui::makeButton(this, "cmdOK", "OK", {120, 790, 1200, 300});
    cmdClear = ui::makeButton(this, "cmdClear", "ｸﾘｱ", {1440, 790, 1200, 300});
    cmdCAN = ui::makeButton(this, "cmdCAN", "CAN", {2760, 790, 1200, 300});
    markRange(Text1, Text2, "削除の範囲");
    // Enter leads from the start to the end and from there to the OK button.
    entryBox(Text1, Text2);
    entryBox(Text2, cmdOK);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdCAN, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
}

void frmTrvDel::Form_Load()
{
    Move(30, 7260, 4170, 1560);
    Text1->clear();
    Text2->clear();
    // List clicks in the entry window now fill the two numbers.
    frame_->entryWindow()->PickCount = 0;
}

void frmTrvDel::Form_Unload(bool&)
{
    // Done here as well as in cmdCAN_Click, so that a close by another way also releases the
    // frame's button.
    frame_->pressButton(1, false);
}

void frmTrvDel::cmdOK_Click()
{
    // Must come before typedRange, which would turn a refused entry into some number.
    if (!ui::entriesAccepted(this))
        return;
    const TypedRange range = typedRange(Text1, Text2);
    if (!rangeAccepted(range)) {
        Text1->setFocus();
        return;
    }
    const std::string question = std::to_string(range.s) + " 番 ～ " + std::to_string(range.e) +
                                 " 番までの座標値を削除します。\n\nよろしいですか ？";
    if (ui::MsgBox(question, ui::Icon::Question, ui::Buttons::OKCancel, "座標ファイル") != ui::Answer::OK) {
        Text1->setFocus();
        return;
    }
    frmTrv_In& entry = *frame_->entryWindow();
    try {
        RangeResult result;
        {
            // The inner block ends the file object before the message boxes wait for the user and
            // before the list refresh reads the point file.
            auto file = site::TrvFile::openCurrent();
            result = deleteRange(file, range.s, range.e);
        }
        // Taken over even when the range held nothing, so that the shared number agrees with the
        // file just read.
        site::gs().TrvLastNo = result.lastNo;
        if (result.nothingInRange) {
            ui::MsgBox("削除範囲に座標値がありませんでした。", ui::Icon::Exclamation, ui::Buttons::OK, "座標ファイル");
            return;
        }
        ui::MsgBox("**  削除 終了  **", ui::Icon::Information, ui::Buttons::OK, "座標ファイル");
        refreshEntryList(entry);
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
    }
    // Reached after a deletion and after a shown error alike.
    entry.PickCount = 0;
    Text1->setFocus();
}

void frmTrvDel::cmdClear_Click()
{
    Text1->clear();
    Text2->clear();
    frame_->entryWindow()->PickCount = 0;
    Text1->setFocus();
}

void frmTrvDel::cmdCAN_Click()
{
    frame_->pressButton(1, false);
    unload();
}

}  // namespace zv::pointregistry
