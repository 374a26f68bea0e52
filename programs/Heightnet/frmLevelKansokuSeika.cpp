/*
 * Creates and opens the site copies of two blank workbooks, the field book and the observation
 * result table, with SheetKind deciding which one the panel serves. The field book is copied
 * straight from its template. The result table first goes through frmLevelKansokuSeikaDa, where
 * the chosen number of decimals is stored in the shared HeightnetState and then selects the
 * template. Choosing a step or unloading the panel closes an open decimals window, so it does not
 * outlive the step it belongs to.
 */
#include "frmLevelKansokuSeika.h"

#include "HeightnetState.h"
#include "LevelSheets.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/bas_ExcelFile_Open.h"
#include "site/Globals.h"
#include "site/SheetTemplate.h"
#include "text/Files.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace zv::heightnet {

// ---- frmLevelKansokuSeikaDa ------------------------------------------------------------

frmLevelKansokuSeikaDa::frmLevelKansokuSeikaDa(HeightnetState& state, QWidget* parent)
    : ui::Form(parent), state_(state)
{
    setObjectName("frmLevelKansokuSeikaDa");
    setCaption("水準測量 観測成果表作成");
    lblMSG = ui::makeLabel(this, "lblMSG", "", {180, 120, 3960, 255});
    QGroupBox* frame = ui::makeFrame(this, "Frame1", "作成データの桁指定", {180, 480, 3960, 1140});
    // The numbering runs against the screen order: Option2 is the upper button and means 4
    // decimals, Option1 the lower one and means 3. The handlers below depend on this pairing.
    Option2 = ui::makeOption(frame, "Option2", "４位 ： １級水準測量", {240, 300, 3500, 330});
    Option1 = ui::makeOption(frame, "Option1", "３位 ： ２級水準測量以下", {240, 720, 3500, 330});
    cmdCAN = ui::makeButton(this, "cmdCAN", "キャンセル", {2640, 1800, 1500, 420});
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(cmdCAN, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
}

void frmLevelKansokuSeikaDa::Form_Load()
{
    Move(6070, 1100, 4440, 2910);
    // Looked up at load time, so the text tells whether a site copy would be lost by choosing an
    // option now. The window asks no further question: a click on an option copies at once.
    lblMSG->setText(ui::qs(LevelSheets::siteHas(LevelSheets::ResultCopy) ? "今までの編集済みの観測成果表が失われます。"
                                                                         : "新規に観測成果表を作成します。"));
}

// Reads LevelDecimals from the state, so the caller must set it first. A failure is reported here
// and not passed on, which is why both option handlers unload the window whether or not the copy
// was made.
void frmLevelKansokuSeikaDa::CopyResultTemplate()
{
    try {
        site::copyTemplate(LevelSheets::resultTemplate(state_.LevelDecimals), LevelSheets::ResultCopy);
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
        return;
    }
    ui::MsgBox("作成終了", ui::Icon::Information, ui::Buttons::OK, "観測成果表作成");
}

void frmLevelKansokuSeikaDa::Option2_Click()
{
    // Set before the copy because resultTemplate() picks the workbook by it. The value stays in
    // the shared state after the window closes, even when the copy fails.
    state_.LevelDecimals = 4;
    CopyResultTemplate();
    unload();
}

void frmLevelKansokuSeikaDa::Option1_Click()
{
    state_.LevelDecimals = 3;
    CopyResultTemplate();
    unload();
}

void frmLevelKansokuSeikaDa::cmdCAN_Click() { unload(); }

// ---- frmLevelKansokuSeika -------------------------------------------------------------

frmLevelKansokuSeika::frmLevelKansokuSeika(HeightnetState& state, ui::MdiFrame* frame, QWidget* parent)
    : ui::Form(parent), state_(state), frame_(frame)
{
    setObjectName("frmLevelKansokuSeika");
    for (int i = 0; i < 3; ++i)
        SSPanel[i] = ui::makePanel(this, ui::arrayName("SSPanel", i), {60, 60 + i * 630, 2730, 570});
    cmdSinki = ui::makeButton(SSPanel[0], "cmdSinki", "新 規 作 成", {60, 60, 2610, 450});
    cmdSyusei = ui::makeButton(SSPanel[1], "cmdSyusei", "編 集 ・ 出 力", {60, 60, 2610, 450});
    cmdEnd = ui::makeButton(SSPanel[2], "cmdEnd", "終了", {60, 60, 2610, 450});
    connect(cmdSinki, &QPushButton::clicked, this, [this] { cmdSinki_Click(); });
    connect(cmdSyusei, &QPushButton::clicked, this, [this] { cmdSyusei_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmLevelKansokuSeika::~frmLevelKansokuSeika()
{
    // The decimals window has no parent, so outside an MDI subwindow nothing else would free it.
    // The QPointer is already null if the window deleted itself on unloading.
    if (decimals_ && !decimals_->subWindow())
        delete decimals_.data();
}

void frmLevelKansokuSeika::Form_Load()
{
    Move(3050, 1100, 2955, 2430);
    // The caption depends on SheetKind and is therefore set at loading, not in the constructor.
    // SheetKind must be set before the panel is loaded; any value other than 1 is treated as the
    // result table.
    setCaption(state_.SheetKind == 1 ? "水準測量手簿の作成" : "観測成果表の作成");
}

void frmLevelKansokuSeika::Form_Unload(bool&)
{
    if (decimals_ && decimals_->isLoaded())
        decimals_->unload();
}

frmLevelKansokuSeikaDa* frmLevelKansokuSeika::decimalsWindow() const
{
    return decimals_ && decimals_->isLoaded() ? decimals_.data() : nullptr;
}

void frmLevelKansokuSeika::HighlightStep(int index)
{
    const uint32_t face = ui::buttonFace();
    // The loop stops before the third panel, since the end button closes the window without
    // marking a step.
    for (int i = 0; i < 2; ++i)
        ui::setBackColor(SSPanel[i], i == index ? ui::RGB(0, 255, 255) : face);
    // Both steps close an open decimals window, so a choice begun earlier cannot replace the
    // workbook after the user has moved on to editing.
    if (decimals_ && decimals_->isLoaded())
        decimals_->unload();
}

void frmLevelKansokuSeika::cmdSinki_Click()
{
    HighlightStep(0);
    // The field book has one template and is finished in this branch. The result table falls
    // through to the decimals window, and its copy is made there.
    if (state_.SheetKind == 1) {
        if (LevelSheets::siteHas(LevelSheets::FieldBookCopy) &&
            ui::MsgBox("今までの編集済みの水準測量手簿が失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel,
                       "水準測量手簿の作成") != ui::Answer::OK)
            return;
        // The copy replaces the old one only once the template is there.
        try {
            site::copyTemplate(LevelSheets::FieldBookTemplate, LevelSheets::FieldBookCopy);
        } catch (...) {
            site::bas_GenbaKanri::ShowError();
            return;
        }
        ui::MsgBox("作成終了", ui::Icon::Information, ui::Buttons::OK, "観測手簿作成");
        return;
    }
    if (LevelSheets::siteHas(LevelSheets::ResultCopy) &&
        ui::MsgBox("今までの編集済みの観測成果表が失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel,
                   "観測成果表作成") != ui::Answer::OK)
        return;
    // HighlightStep has already unloaded an open window; this frees an object that may still exist
    // before the pointer is overwritten.
    delete decimals_.data();
    decimals_ = new frmLevelKansokuSeikaDa(state_);
    // The window frees itself when an option or cancel unloads it, and decimals_ then becomes
    // null.
    decimals_->setDeleteOnUnload(true);
    ui::showFixedChild(frame_, decimals_);
}

void frmLevelKansokuSeika::cmdSyusei_Click()
{
    HighlightStep(1);
    try {
        // The same SheetKind test as in cmdSinki_Click, so editing opens the workbook that the
        // creating step wrote.
        site::forms::bas_ExcelFile_Open::OpenInSpreadsheet(state_.SheetKind == 1 ? LevelSheets::FieldBookCopy
                                                                          : LevelSheets::ResultCopy);
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
    }
}

void frmLevelKansokuSeika::cmdEnd_Click() { unload(); }

}  // namespace zv::heightnet
