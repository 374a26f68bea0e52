/*
 * Renames or deletes one point of the site's point file, chosen by a pick in the main window's
 * plot. Loading a window puts its code in the shared PlotTool, which steers later picks into
 * txtNo1 and txtName1. The action button reads the number back from txtNo1, opens the point file
 * for that one action and changes the record. On success the boxes and the pick line are cleared
 * for the next pick; on a RuntimeError they stay filled after the message.
 */
#include "PointEditWindows.h"

#include "CalcWindowParts.h"
#include "frmGR_Kukaku.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/PointFileEdits.h"
#include "site/TrvFile.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"

#include <QLineEdit>
#include <QPushButton>

namespace zv::replotting {

namespace {

// The picked point's number; 0 when none is picked.
int32_t pickedNumber(const QLineEdit* box)
{
    // Val reads the leading number of the text, so "12" gives 12 and an emptied box gives 0.
    return static_cast<int32_t>(text::CLng(text::Val(box->text().toStdString())));
}

}  // namespace

PointEditWindow::PointEditWindow(frmGR_Kukaku& main, const char* objectName, const char* caption, const char* action,
                                 QWidget* parent)
    : ui::Form(parent), main_(main)
{
    setObjectName(objectName);
    setCaption(caption);
    ui::makeLabel(this, "Label6", "登録No　　点名", {120, 60, 2280, 225});
    txtNo1 = ui::makeTextBox(this, "txtNo1", {120, 300, 720, 300});
    txtNo1->setAlignment(Qt::AlignRight);
    txtName1 = ui::makeTextBox(this, "txtName1", {900, 300, 1500, 300});
    // The new name goes to the point file: a character it cannot hold, or a name beyond its
    // name field, is refused rather than stored cut.
    ui::textEntry(txtName1, "点名", {.refuseComma = true, .maxBytes = site::TrvNameBytes});
    cmdDel = ui::makeButton(this, "cmdDel", action, {120, 720, 720, 315});
    cmdCAN = ui::makeButton(this, "cmdCAN", "ＣＡＮ", {900, 720, 720, 315});
    cmdEND = ui::makeButton(this, "cmdEND", "終了", {1680, 720, 720, 315});
    connect(cmdDel, &QPushButton::clicked, this, [this] { cmdDel_Click(); });
    connect(cmdCAN, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
}

// Shared loading step of both windows; plotTool is the code under which the main window finds the
// window to receive a pick.
void PointEditWindow::load(int16_t plotTool)
{
    Move(12200, 2100, 2580, 1515);
    ui::SetWinPos(this, Left(), Top(), Width(), Height());
    site::gs().PlotTool = plotTool;
    ClearPick();
    // The number comes from the plot and cannot be typed, so it names a picked point or is blank.
    txtNo1->setEnabled(false);
}

void PointEditWindow::ClearPick()
{
    main_.erasePickLine();
    txtNo1->clear();
    txtName1->clear();
}

void PointEditWindow::cmdEND_Click()
{
    site::gs().PlotTool = 0;
    unload();
}

frmL_TenHenkou::frmL_TenHenkou(frmGR_Kukaku& main, QWidget* parent)
    : PointEditWindow(main, "frmL_TenHenkou", "点名変更", "変更", parent)
{
}

void frmL_TenHenkou::Form_Load() { load(126); }

// The entry rules of txtName1 are checked first, before the file is opened.
void frmL_TenHenkou::cmdDel_Click()
{
    if (!ui::entriesAccepted(this)) return;
    const int32_t n = pickedNumber(txtNo1);
    // No point picked: there is no record to rename.
    if (n < 1) return;
    try {
        site::TrvFile file = site::TrvFile::openCurrent();
        std::string name = txtName1->text().toStdString();
        if (text::trimmed(name).empty()) name = std::to_string(n);
        // The record is read whole and written back with a new Name, which keeps its other fields
        // as they were. For point 7, a blank name box stores "7".
        site::TrvRecord r = file.read(n);
        r.Name = text::cutToWidth(name, site::TrvNameBytes);
        file.write(n, r);
        file.flush();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    ClearPick();
}

frmL_TenSakuzyo::frmL_TenSakuzyo(frmGR_Kukaku& main, QWidget* parent)
    : PointEditWindow(main, "frmL_TenSakuzyo", "点の削除", "削除", parent)
{
}

// The name is shown for confirmation and cannot be edited here.
void frmL_TenSakuzyo::Form_Load()
{
    load(116);
    txtName1->setEnabled(false);
}

void frmL_TenSakuzyo::cmdDel_Click()
{
    if (text::trimmed(txtNo1->text().toStdString()).empty()) return;
    try {
        site::TrvFile file = site::TrvFile::openCurrent();
        site::deletePoint(file, pickedNumber(txtNo1));
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    ClearPick();
}

}  // namespace zv::replotting
