/*
 * Asks for a pitch, holds it to 1 to 100 and has the section results in the site folder divided at
 * it. The text box holds the only copy of the pitch: leaving the box corrects its text, and the
 * start reads and limits it again before the calculation. The run reports through the AbortFlag
 * shared by the whole site, which decides whether the success message follows.
 */
#include "frmRivsectionPitch.h"

#include "river/bas_RivsectionPitch.h"
#include "river/RivsectionKekkaFile.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/sub_TextSentaku.h"
#include "ui/WaitCursor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zv::rivsection {

namespace pitch = river::bas_RivsectionPitch;

namespace {

// The number the pitch text holds; a number past the double range counts as too large.
double typedValue(const QLineEdit* box)
{
    try {
        return text::Val(box->text().toStdString());
    } catch (const text::RuntimeError&) {
        // This value is above 100, so leaving the box turns such an entry into "100".
        return 1e300;
    }
}

}  // namespace

frmRivsectionPitch::frmRivsectionPitch(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmRivsectionPitch");
    setCaption(Caption);
    setFont(ui::japaneseFont(9));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    ui::makeLabel(this, "Label1", "河川横断結果ファイルのピッチ割りを行います。 ", {240, 180, 3720, 255});
    ui::makeLabel(this, "Label2", "計算ピッチ ＝", {480, 660, 1200, 255});
    txtPitch = ui::makeTextBox(this, "txtPitch", {1740, 600, 960, 330});
    txtPitch->setAlignment(Qt::AlignCenter);
    // A number is held to 1 .. 100 as the box is left; what is no number is refused.
    ui::numberEntry(txtPitch, "計算ピッチ");
    ui::makeLabel(this, "Label3", "m", {2820, 660, 300, 255});
    QLabel* hint = ui::makeLabel(this, "Label4", "1.0 ≦ Pitch ≦ 100.0", {960, 960, 2400, 255});
    ui::setForeColor(hint, ui::vbBlue);
    cmdStart = ui::makeButton(this, "cmdStart", "作成開始", {360, 1260, 1500, 390});
    cmdEnd = ui::makeButton(this, "cmdEnd", "ＣＡＮ", {2160, 1260, 1500, 390});

    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    ui::onGotFocus(txtPitch, [this] { ui::sub_TextSentaku::TextSentaku(txtPitch); });
    ui::onLostFocus(txtPitch, [this] { txtPitch_LostFocus(); });
    ui::enterMovesTo(txtPitch, cmdStart);
}

void frmRivsectionPitch::Form_Load()
{
    Move(3050, 1100, 4155, 2190);
    txtPitch->setText("10");
}

double frmRivsectionPitch::heldPitch()
{
    const double typed = typedValue(txtPitch);
    const double held = pitch::LimitPitch(typed);
    // Limiting changes a value only to one of the two bounds, so a held value of 1 means the entry
    // was too small: 0.5 becomes "1", 250 becomes "100", and 45.5 keeps its text.
    if (held != typed)
        txtPitch->setText(held == 1.0 ? "1" : "100");
    return held;
}

void frmRivsectionPitch::txtPitch_LostFocus()
{
    // A refused entry keeps its text for the user to correct; limiting it here could overwrite
    // what was typed.
    if (!ui::entryAccepted(txtPitch))
        return;
    const double typed = typedValue(txtPitch);
    if (typed < 1)
        txtPitch->setText("1");
    else if (typed > 100)
        txtPitch->setText("100");
}

void frmRivsectionPitch::cmdStart_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    auto& g = site::gs();
    if (!text::findFile(g.GenbaFolder, river::kSectionResultFile)) {
        ui::MsgBox("河川横断測量の結果ファイルがありません。\n\n「河川横断計算」からやり直してください。",
                   ui::Icon::Critical, ui::Buttons::OK, "エラー");
        unload();
        return;
    }
    // Cleared first, since a failure left by an earlier step would otherwise suppress the success
    // message below.
    g.AbortFlag = 0;
    {
        ui::WaitCursor wait;
        // Limited again here because text set by code reaches the start without the box losing
        // focus.
        const double p = heldPitch();
        try {
            pitch::RivsectionPitch(g.GenbaFolder, p);
        } catch (const text::RuntimeError& e) {
            g.AbortFlag = 1;
            site::bas_GenbaKanri::ShowError(e);
        }
    }
    // The dialog closes after a failed run too. From here on only the global flag and the static
    // Caption are used, no member of the dialog.
    unload();
    if (g.AbortFlag == 0)
        ui::MsgBox("ピッチ割計算が正常に終了しました。\n\nピッチ割ファイル（ RivsectionKekkaPitch.sav ）が作成されました。",
                   ui::Icon::Information, ui::Buttons::OK, Caption);
}

void frmRivsectionPitch::cmdEnd_Click() { unload(); }

}  // namespace zv::rivsection
