/*
 * Builds and runs the entry window for a list of water levels, shaped by the layout that each
 * program passes in. The constructor lays out the controls and ties their events to the handlers,
 * and Form_Load fills in the starting values. The start button passes the entries through the
 * entry rule and then CheckRange before anything is stored or written. A refusal or an error
 * leaves the window open for another try.
 */
#include "hydraulics/forms/LevelRangeWindow.h"

#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/sub_TextSentaku.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <string>

namespace zv::hydraulics::forms {

namespace {

namespace levels = hydraulics::bas_ReservoirvolData;

// The leading number of a text; 0 for a text that is none.
double numberIn(const QString& text)
{
    // A text that Val refuses counts as 0, so an unreadable pitch falls under the 0.01 limit when
    // the field is left.
    try {
        return text::Val(text.toStdString());
    } catch (const text::RuntimeError&) {
        return 0;
    }
}

}  // namespace

// The layout is copied, but its list is a reference and its texts are plain pointers, so what they
// refer to must outlive the window.
LevelRangeWindow::LevelRangeWindow(const char* objectName, const LevelRangeLayout& layout, QWidget* parent)
    : ui::Form(parent), layout_(layout)
{
    setObjectName(objectName);
    setCaption(layout.list.title);
    setFont(ui::japaneseFont(9));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    SSPanel1 = ui::makePanel(this, "SSPanel1", {120, 120, 5040, 960});
    ui::setBackColor(ui::makeLabel(SSPanel1, "Label1", "作業名 ：", {120, 135, 1500, 300}), 0xC0FFC0);
    ui::setBackColor(ui::makeLabel(SSPanel1, "Label2", "作成ファイル名 ：　", {120, 555, 1500, 300}), 0xC0FFC0);
    txtSagyou = ui::makeTextBox(SSPanel1, "txtSagyou", {1680, 105, 3240, 330});
    txtFileName = ui::makeTextBox(SSPanel1, "txtFileName", {1680, 525, 3240, 330});

    Frame1 = ui::makeFrame(this, "Frame1", "", {120, 1140, 5040, layout.frameHeight});
    ui::makeLabel(Frame1, "Label3", "計算開始水位 ：", {240, 300, 1440, 255});
    txtBP = ui::makeTextBox(Frame1, "txtBP", {1740, 255, 1080, 330});
    ui::makeLabel(Frame1, "Label4", "高", {2880, 300, 240, 255});
    ui::makeLabel(Frame1, "Label5", "↓", {2880, 510, 240, 255});
    ui::makeLabel(Frame1, "Label6", "低", {2880, 720, 240, 255});
    ui::makeLabel(Frame1, "Label7", "計算終了水位 ：", {240, 720, 1440, 255});
    txtEP = ui::makeTextBox(Frame1, "txtEP", {1740, 675, 1080, 330});
    for (QLineEdit* e : {txtBP, txtEP})
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::makeLabel(Frame1, "Label8", layout.maxCaption, {3240, layout.maxTop, 1680, 255});
    if (layout.levelSearch)
        cmdSuiiSansyo = ui::makeButton(Frame1, "cmdSuiiSansyo", "水位参照", {3240, 630, 1320, 390});
    ui::makeLabel(Frame1, "Label9", "計算水位のピッチ ：", {240, 1200, 1680, 255});
    txtPitch = ui::makeTextBox(Frame1, "txtPitch", {1980, 1155, 840, 330});
    txtPitch->setAlignment(Qt::AlignCenter);
    ui::makeLabel(Frame1, "Label10", "ﾋﾟｯﾁ ≧ 0.01m", {3000, 1200, 1560, 255});
    // Notes continue the label numbers and run downwards: the third one becomes Label13 at 1560 +
    // 2 * 330 = 2220. The layout's frameHeight has to leave room for them.
    int top = 1560;
    int number = 11;
    for (const char* note : layout.notes) {
        QLabel* l = ui::makeLabel(Frame1, "Label" + std::to_string(number++), note, {240, top, 4680, 300});
        ui::setForeColor(l, ui::RGB(0, 0, 255));
        ui::shrinkFontToFit(l);
        top += 330;
    }

    cmdWrite = ui::makeButton(this, "cmdWrite", "作成開始", {480, layout.buttonTop, 1560, 450});
    cmdEnd = ui::makeButton(this, "cmdEnd", "ＣＡＮ", {3240, layout.buttonTop, 1560, 450});

    // The button exists only where the layout has the level search; otherwise the pointer stays
    // null and must not be connected. The lambda calls a virtual method, so a derived window's own
    // search runs.
    if (cmdSuiiSansyo)
        connect(cmdSuiiSansyo, &QPushButton::clicked, this, [this] { cmdSuiiSansyo_Click(); });
    connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    if (layout.selectLevelsOnEntry)
        for (QLineEdit* e : {txtBP, txtEP})
            ui::onGotFocus(e, [e] { ui::sub_TextSentaku::TextSentaku(e); });
    ui::onGotFocus(txtPitch, [this] { ui::sub_TextSentaku::TextSentaku(txtPitch); });
    ui::enterMovesTo(txtBP, txtEP);
    ui::enterMovesTo(txtEP, txtPitch);
    ui::enterMovesTo(txtPitch, cmdWrite);
    ui::onLostFocus(txtPitch, [this] { txtPitch_LostFocus(); });
    // The levels are written as number text of 10 columns with 3 decimals.
    ui::NumberKind level;
    // Both limits fill exactly ten characters; the minus sign takes one of them, which leaves the
    // lower limit a digit less.
    level.min = -99999.999;
    level.max = 999999.999;
    ui::textEntry(txtSagyou, "作業名");
    ui::numberEntry(txtBP, "計算開始水位", level);
    ui::numberEntry(txtEP, "計算終了水位", level);
    ui::numberEntry(txtPitch, "計算水位のピッチ");
}

void LevelRangeWindow::Form_Load()
{
    Move(3040, 1100, 5385, layout_.height);
    txtSagyou->setText(ui::qs(text::trimmed(site::gs().WorkName)));
    txtFileName->setText(ui::qs(layout_.list.file));
    // The name is shown for information only: writing takes the list from the layout, not from
    // this box.
    txtFileName->setEnabled(false);
    if (layout_.startPitch)
        txtPitch->setText(layout_.startPitch);
}

// With negativePitchKept a pitch of -0.5 is measured as 0.5 and stays; without it -0.5 is below
// 0.01 and is replaced. A pitch of 0.005 becomes 0.01 in both cases.
void LevelRangeWindow::txtPitch_LostFocus()
{
    const double p = numberIn(txtPitch->text());
    // Blank pitches included; a negative one too unless the program keeps its size.
    if ((layout_.negativePitchKept ? std::fabs(p) : p) < 0.01)
        txtPitch->setText("0.01");
}

void LevelRangeWindow::cmdWrite_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    const double bp = numberIn(txtBP->text());
    const double ep = numberIn(txtEP->text());
    // The sign of the pitch is dropped, so -0.5 and 0.5 give the same list; a negative pitch can
    // still stand in the box where the layout keeps it.
    const double p = std::fabs(numberIn(txtPitch->text()));
    try {
        if (const auto refusal = levels::CheckRange(layout_.list, bp, ep, p)) {
            // The focus goes to the box to correct: the pitch if the refusal concerns it,
            // otherwise the start level, even when the end level is the one at odds.
            ui::MsgBox(refusal->text, ui::Icon::Exclamation, ui::Buttons::OK, layout_.list.title);
            (refusal->atPitch ? txtPitch : txtBP)->setFocus();
            return;
        }
        auto& g = site::gs();
        // The shared work name changes only once the range is accepted, and before the write,
        // which takes it from there. If the write fails, the new name stays set.
        g.WorkName = txtSagyou->text().toStdString();
        levels::WriteLevelData(layout_.list, g.GenbaFolder, g.WorkName, levels::Levels(bp, ep, p));
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    ui::MsgBox("**  作成 終了  **", ui::Icon::Exclamation, ui::Buttons::OK, layout_.list.title);
    unload();
}

// Leaves without storing the work name or writing a list.
void LevelRangeWindow::cmdEnd_Click() { unload(); }

}  // namespace zv::hydraulics::forms
