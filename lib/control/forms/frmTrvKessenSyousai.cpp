/*
 * Edits the line settings of the network diagram in a small dialog. Form_Load shows the values of
 * the shared drawing settings, and cmdEnd_Click reads the fields into a copy, which replaces the
 * shared settings only when every field is accepted. The check box does no more than swap two
 * pictures until OK is pressed.
 */
#include "control/forms/frmTrvKessenSyousai.h"

#include "control/forms/DrawingDetailFields.h"
#include "dxf/bas_Pointdrafter.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zv::control::forms {

using namespace detail_fields;

frmTrvKessenSyousai::frmTrvKessenSyousai(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmTrvKessenSyousai");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption("結線 詳細設定");
    setFont(ui::japaneseFont(9));
    ui::makeLabel(this, "lblKesenTyo", "後視点の視準線長 （図上）：", {60, 135, 2490, 255});
    txtKesenTyo = ui::makeTextBox(this, "txtKesenTyo", {2550, 90, 480, 300});
    ui::makeLabel(this, "lblKesenTyoTani", "㎜", {3060, 135, 300, 255});
    Check1 = ui::makeCheck(this, "Check1", "マークでクリップする", {60, 480, 2490, 300});
    // How a line between two marks ends, in either state of the switch.
    fraClip = ui::makeFrame(this, "fraClip", "", {60, 810, 2400, 570});
    ui::makeLabel(fraClip, "lblClip", "◎　───　○", {180, 210, 2100, 255});
    // Takes the same rectangle as fraClip; Check1_Click() shows one of the two and hides the
    // other.
    fraNoClip = ui::makeFrame(this, "fraNoClip", "", {60, 810, 2400, 570});
    ui::makeLabel(fraNoClip, "lblNoClip", "◎─────○", {180, 210, 2100, 255});
    cmdEND = ui::makeButton(this, "cmdEND", "OK", {2580, 900, 780, 390});
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    enterChain({txtKesenTyo, cmdEND});
    selectOnFocus({txtKesenTyo});
    wholeEntry(txtKesenTyo, "後視点の視準線長");
}

void frmTrvKessenSyousai::Form_Load()
{
    Move(Left(), Top(), 3580, 1890);
    const auto& l = site::gs().Drawing.Line;
    txtKesenTyo->setText(QString::number(l.BackSightLength));
    Check1->setChecked(l.Clip != 0);
    // setChecked() does not send clicked, so the pictures are matched to the box by hand.
    Check1_Click();
}

void frmTrvKessenSyousai::Check1_Click()
{
    fraClip->setVisible(Check1->isChecked());
    fraNoClip->setVisible(!Check1->isChecked());
}

void frmTrvKessenSyousai::cmdEnd_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    // A copy, so that a refused length leaves the shared settings as they were.
    auto l = site::gs().Drawing.Line;
    if (!wholeOf(txtKesenTyo, l.BackSightLength)) {
        refuse(OutOfRange, txtKesenTyo);
        return;
    }
    l.Clip = Check1->isChecked() ? 1 : 0;
    // The window closes only when storeAndSave() reports success; otherwise it stays open with the
    // entries in place.
    if (storeAndSave(site::gs().Drawing.Line, l, dxf::bas_Pointdrafter::SaveLineSettings))
        unload();
}

}  // namespace zv::control::forms
