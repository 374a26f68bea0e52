/*
 * Converts chosen river longitudinal items and cross-sections of the site into the river-bed SIMA
 * file. The tick boxes and radio buttons write through to choice_, and cmdKaisi_Click works from
 * choice_, not from the widgets. It first builds the whole result in memory, writes it only if no
 * source is reported missing, and then enables the button that opens the file in the viewer. Code
 * that changes the widgets must therefore update choice_ as well, as ResetChoices does.
 */
#include "frmK_toSima.h"

#include "corridor/bas_RD_RosenMei.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"
#include "ui/WaitCursor.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zv::zorvatrine::exchange {

namespace zu = zv::ui;
namespace zs = zv::site;

namespace {
// Read from the high byte down this is blue FF, green FF, red C0; in the usual RGB order the same
// colour is C0FFFF.
constexpr uint32_t kPaleCyan = 0xFFFFC0;   // 0x00BBGGRR
}  // namespace

frmK_toSima::frmK_toSima(QWidget* parent) : zu::Form(parent)
{
    setObjectName("frmK_toSima");
    setFont(zu::designFont("ＭＳ ゴシック", 9));
    zu::setBackColor(this, kPaleCyan);
    zu::makeLabel(this, "Label2", "作業名 ：", {120, 165, 1000, 255});
    txtSagyou = zu::makeTextBox(this, "txtSagyou", {1200, 105, 4200, 300});
    zu::makeLabel(this, "Label3", "河川名 ：", {120, 525, 1000, 255});
    txtKasenMei = zu::makeTextBox(this, "txtKasenMei", {1200, 465, 4200, 300});
    lblFileMei = zu::makeLabel(this, "lblFileMei", "変換ファイル名 ： K_JyuOudan.sim", {120, 885, 5280, 255});
    auto* items = zu::makeFrame(this, "Frame1", "縦断データ　変換項目", {120, 1140, 5280, 2450});
    zu::setBackColor(items, kPaleCyan);
    const auto& captions = zv::river::riverBedSimaCaptions();
    for (int i = 0; i <= zv::river::kRiverBedSimaItems; ++i) {
        // "全て" heads the left column; the items follow down two columns.
        const int column = i <= 6 ? 0 : 1;
        const int row = i <= 6 ? i : i - 7;
        // The index i selects both the caption and the entry in choice_.items. Box 8, for example,
        // falls in column 1, row 1, so it sits at left 120 + 2580 = 2700 and top 270 + 300 = 570.
        Check0[static_cast<size_t>(i)] = zu::makeCheck(items, "Check0(" + std::to_string(i) + ")", captions[static_cast<size_t>(i)],
                                                       {120 + column * 2580, 270 + row * 300, 2500, 285});
        connect(Check0[static_cast<size_t>(i)], &QCheckBox::clicked, this, [this, i] { Check0_Click(i); });
    }
    auto* form = zu::makeFrame(this, "Frame2", "横断データ　変換形式", {120, 3640, 5280, 640});
    zu::setBackColor(form, kPaleCyan);
    Option1 = zu::makeOption(form, "Option1", "横断形式", {120, 270, 1600, 285});
    Option2 = zu::makeOption(form, "Option2", "縦断形式", {1800, 270, 1600, 285});
    Option3 = zu::makeOption(form, "Option3", "変換しない", {3480, 270, 1700, 285});
    connect(Option1, &QRadioButton::clicked, this, [this] { choice_.sections = zv::river::RiverSectionForm::Sections; });
    connect(Option2, &QRadioButton::clicked, this, [this] { choice_.sections = zv::river::RiverSectionForm::Profiles; });
    connect(Option3, &QRadioButton::clicked, this, [this] { choice_.sections = zv::river::RiverSectionForm::None; });
    cmdKaisi = zu::makeButton(this, "cmdKaisi", "変換開始", {120, 4360, 5280, 375});
    cmdList = zu::makeButton(this, "cmdList", "結果の表示", {120, 4780, 5280, 375});
    cmdCAN = zu::makeButton(this, "cmdCAN", "終了", {120, 5200, 5280, 375});
    connect(cmdKaisi, &QPushButton::clicked, this, [this] { cmdKaisi_Click(); });
    connect(cmdList, &QPushButton::clicked, this, [this] { cmdList_Click(); });
    connect(cmdCAN, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
    setCaption("河川縦・横断データ　→ SIMAデータ 変換");
}

void frmK_toSima::Form_Load()
{
    Move(2000, 1100, 5680, 6150);
    txtSagyou->setText(zu::qs(zv::text::trimmed(zs::gs().WorkName)));
    std::string river;
    try {
        river = zv::corridor::bas_RD_RosenMei::ReadProfileRouteName(2);
    } catch (const zv::text::RuntimeError&) {
        river.clear();   // an unreadable result file is reported when it is converted
    }
    // For display only: the conversion is given WorkName and choice_, not this name, so an empty
    // box does not stop it.
    txtKasenMei->setText(zu::qs(zv::text::trimmed(river)));
    ResetChoices();
    cmdList->setEnabled(false);
    txtSagyou->setEnabled(false);
    txtKasenMei->setEnabled(false);
}

// Puts the widgets and choice_ into the same empty state. Clearing boxes in code emits no clicked
// signal, so choice_ has to be reset separately. Exclusivity is lifted because Qt will not untick
// the chosen button of an exclusive group; with no option ticked the section form is None, the
// same as for Option3.
void frmK_toSima::ResetChoices()
{
    choice_ = {};
    for (auto* box : Check0)
        box->setChecked(false);
    for (auto* o : {Option1, Option2, Option3}) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    choice_.sections = zv::river::RiverSectionForm::None;
}

// Box 0 copies its state to the other boxes; setChecked does not emit clicked, so this does not
// call the method again. The items are then read back from the boxes, whichever was clicked, which
// keeps choice_.items in step.
void frmK_toSima::Check0_Click(int index)
{
    if (index == 0) {
        const bool all = Check0[0]->isChecked();
        for (auto* box : Check0)
            box->setChecked(all);
    }
    for (int i = 1; i <= zv::river::kRiverBedSimaItems; ++i)
        choice_.items[static_cast<size_t>(i)] = Check0[static_cast<size_t>(i)]->isChecked();
}

void frmK_toSima::cmdKaisi_Click()
{
    auto& g = zs::gs();
    g.AbortFlag = 0;
    if (choice_.empty()) {
        zu::MsgBox("変換する項目がありませんでした。", zu::Icon::Exclamation, zu::Buttons::OK,
                   "河川縦・横断データ → SIMAデータ 変換 ");
        return;
    }
    zv::river::RiverBedSima sima;
    {
        zu::WaitCursor busy;
        try {
            sima = zv::river::makeRiverBedSima(g.GenbaFolder, g.WorkName, choice_);
            // A missing source is reported in sima.missing rather than raised, so it has to be
            // tested before writing.
            if (sima.missing.empty())
                zv::river::writeRiverBedSima(g.GenbaFolder, sima.lines);
        } catch (const zv::text::RuntimeError& e) {
            zs::bas_GenbaKanri::ShowError(e);
            return;
        }
    }
    // The file an earlier conversion wrote stays as it was when a result file is missing.
    if (!sima.missing.empty()) {
        zs::bas_K_ErrMsg::K_ErrMsg(sima.missing);
        return;
    }
    zu::MsgBox("**  変換 終了  **", zu::Icon::Information, zu::Buttons::OK, "河川縦・横断データ SIMA_Format変換");
    cmdList->setEnabled(true);
}

void frmK_toSima::cmdList_Click() { zs::bas_GenbaKanri::OpenInViewer(zv::river::kRiverBedSimaFile); }

void frmK_toSima::cmdCAN_Click() { unload(); }

}  // namespace zv::zorvatrine::exchange
