/*
 * Runs the second import step: takes the model and the kind of data from the program-wide globals,
 * lets the user choose what is still open, and then imports, shows or unpacks the raw file.
 * Loading fills the controls from those globals, and a click writes the new choice straight back,
 * so later steps read the globals and not the controls. Importing and viewing both pass the site
 * check and CheckChoice first; a refusal travels through AbortFlag, which the button handlers put
 * back to 0 once they have read a 1. Closing the window leads to UnpackTopcon, which works from
 * the globals as they stand at that moment.
 */
#include "fieldbook/forms/frmHT_Data.h"

#include "fieldbook/forms/FieldBookRaw.h"
#include "site/bas_GenbaKanri.h"
#include "site/bas_RunEXE.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/Colors.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <system_error>

namespace zv::fieldbook::forms {

namespace {

constexpr const char* CheckTitle = "電子野帳 データ取込";
constexpr const char* ImportTitle = "電子野帳データ取り込み";

// Listed in the order of the kind numbers: kind k has its caption at index k - 1, so a moved entry
// would label the wrong kind.
const char* const KindCaptions[fieldbook::kFieldBookKinds] = {
    "対回データ （既知点点検観測）", "対回データ （本観測）", "対回データ （点検測量）", "放射観測点データ",
    "間接縦断データ", "横断データ", "河川横断データ", "間接水準データ"};

using text::trimmed;

// A folder as one spelling: links resolved where it exists, no "." or "..", no
// trailing "/".
std::filesystem::path folderPath(const std::string& folder)
{
    std::error_code ec;
    // The overload with an error code does not throw; on failure it gives an empty path, so the
    // folder text as given is used instead and still goes through the normalising below.
    std::filesystem::path path = std::filesystem::weakly_canonical(folder, ec);
    if (ec)
        path = folder;
    path = path.lexically_normal();
    // A path that ends in a separator has an empty last part. "a/b/" becomes "a/b" here, so that
    // it compares equal to the same folder written without the separator.
    return path.has_filename() ? path : path.parent_path();
}

// Whether a site is current. Without one the site folder is blank - which would put
// the raw files into the working folder - or, after the site manager was left without
// a choice, the site root itself.
bool siteIsCurrent()
{
    const auto& g = site::gs();
    if (trimmed(g.GenbaFolder).empty())
        return false;
    // With a blank root there is nothing to compare with, and a nonblank site folder is enough.
    // Otherwise both folders are brought to one spelling first, because a plain text comparison
    // would take "root" and "root/" for different folders.
    return trimmed(g.GenbaRoot).empty() || folderPath(g.GenbaFolder) != folderPath(g.GenbaRoot);
}

// The refusal when no site is current; true when the handler may go on.
bool requireSite()
{
    if (siteIsCurrent())
        return true;
    ui::MsgBox("現場名を選択してください。", ui::Icon::Exclamation, ui::Buttons::OK, CheckTitle);
    return false;
}

}  // namespace

frmHT_Data::frmHT_Data(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmHT_Data");
    setCaption("電子野帳データ取り込み");
    // The notes naming a communication program take three lines in the suite's font: the
    // label reaches down into the free space above the model box to hold them.
    Label1 = ui::makeLabel(this, "Label1", "ファイルを指定して生データを取り込みます。", {300, 120, 2595, 810});
    Label1->setFont(ui::designFont("ＭＳ Ｐゴシック", 11.25));
    Label1->setWordWrap(true);
    ui::setForeColor(Label1, 0xFF0000);
    Combo1 = ui::makeCombo(this, "Combo1", {240, 960, 2715, 300});
    Combo1->setPlaceholderText(ui::qs(fieldbook::kNoFieldBookModel));
    Frame1 = ui::makeFrame(this, "Frame1", "取込データの種類", {120, 1500, 2955, 2895});
    // Kinds count from 1, the same numbers that HTDataKind holds. The tops run from 360 for kind 1
    // to 360 + 300 * 7 = 2460 for kind 8, which ends at 2715 inside the frame's height of 2895.
    for (int kind = 1; kind <= fieldbook::kFieldBookKinds; ++kind) {
        auto* option = ui::makeOption(Frame1, "Option" + std::to_string(kind), KindCaptions[kind - 1],
                                      {180, 360 + 300 * (kind - 1), 2715, 255});
        // The longest caption fits the frame only a little below the window's own size.
        option->setFont(ui::japaneseFont(8.25));
        Option.add(kind, option);
        // The kind is captured by value, since the loop variable is gone by the time a button is
        // clicked.
        connect(option, &QRadioButton::clicked, this, [this, kind] { Option_Click(kind); });
    }
    cmdTorikomi = ui::makeButton(this, "cmdTorikomi", "取込開始", {120, 4620, 915, 375});
    cmdHyouzi = ui::makeButton(this, "cmdHyouzi", "表示", {1380, 4620, 675, 375});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {2400, 4620, 675, 375});

    // Qt sends activated only for a choice by the user, so filling and presetting the list in
    // Form_Load does not write to HTModel.
    connect(Combo1, &QComboBox::activated, this, [this](int) { Combo1_Click(); });
    connect(cmdTorikomi, &QPushButton::clicked, this, [this] { cmdTorikomi_Click(); });
    connect(cmdHyouzi, &QPushButton::clicked, this, [this] { cmdHyouzi_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmHT_Data::Form_Load()
{
    auto& g = site::gs();
    // The left edge stays as the opener set it before showing the window; only the top and the
    // size are fixed here.
    Move(Left(), 1100, 3300, 5500);
    switch (g.HTSource) {
    case 2:
        Label1->setText(ui::qs("通信ソフト　　　　　　　　　　 「Sernavisor.exe」を実行します。"));
        break;
    case 3:
        Label1->setText(ui::qs("Windows標準通信ソフト　　「ハイパーターミナル」を実行します。"));
        break;
    default:
        Label1->setText(ui::qs("ファイルを指定して生データを取り込みます。"));
        break;
    }
    clearKinds();

    Combo1->clear();
    for (const auto& model : fieldbook::fieldBookModels())
        Combo1->addItem(ui::qs(model));
    // The preset model is shown; a text outside the list stands in the box until a model is chosen.
    Combo1->setCurrentIndex(Combo1->findText(ui::qs(g.HTModel)));
    Combo1->setPlaceholderText(ui::qs(g.HTModel));
    // The longest model name reads whole once chosen only a little below the window's font.
    ui::shrinkFontToFit(Combo1);
    // A kind from 1 to 8 counts as fixed by the caller: its button is set, and both the model and
    // the kind are locked. The caller must then have set a usable HTModel too, as the user cannot
    // change it here. With any other value, such as 0, all buttons stay clear and the user
    // chooses. setChecked does not send clicked, so Option_Click is not run.
    if (g.HTDataKind >= 1 && g.HTDataKind <= fieldbook::kFieldBookKinds) {
        Option[g.HTDataKind]->setChecked(true);
        Combo1->setEnabled(false);
        Frame1->setEnabled(false);
    }
}

// Runs on closing whether or not an import took place in this window; UnpackTopcon decides by
// itself if there is anything to do.
void frmHT_Data::Form_Unload(bool&) { UnpackTopcon(); }

std::string frmHT_Data::Combo1Text() const
{
    if (Combo1->currentIndex() >= 0)
        return Combo1->currentText().toStdString();
    return Combo1->placeholderText().toStdString();
}

// Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is lifted
// for each button while it is cleared and then restored. Without this a set button would stay set.
void frmHT_Data::clearKinds()
{
    for (const auto& [kind, option] : Option) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

bool frmHT_Data::anyKindSet() const
{
    for (const auto& [kind, option] : Option)
        if (option->isChecked())
            return true;
    return false;
}

void frmHT_Data::Combo1_Click()
{
    if (Combo1->currentIndex() >= 0)
        site::gs().HTModel = Combo1->currentText().toStdString();
}

// Takes effect at once: the raw file name and the unpacking on closing both follow the kind stored
// here.
void frmHT_Data::Option_Click(int kind) { site::gs().HTDataKind = static_cast<int16_t>(kind); }

void frmHT_Data::CheckChoice()
{
    auto& g = site::gs();
    // Both the stored model and the shown text are tested, because the text for "no model" is not
    // blank and would pass the first test if it stood in HTModel. The model is tested before the
    // kind, so the user sees one warning at a time. When both are chosen AbortFlag is left
    // untouched.
    if (trimmed(g.HTModel).empty() || Combo1Text() == fieldbook::kNoFieldBookModel) {
        ui::MsgBox("電子野帳の機種を選択してください。", ui::Icon::Exclamation, ui::Buttons::OK, CheckTitle);
        Combo1->setFocus();
        g.AbortFlag = 1;
    } else if (!anyKindSet()) {
        ui::MsgBox("取込データの種類を選択してください。", ui::Icon::Exclamation, ui::Buttons::OK, CheckTitle);
        g.AbortFlag = 1;
    }
}

void frmHT_Data::RawFileName()
{
    const auto& g = site::gs();
    if (const auto name = fieldbook::rawDataFileName(g.HTDataKind, g.HTModel))
        HTRawName_ = *name;
}

void frmHT_Data::cmdTorikomi_Click()
{
    auto& g = site::gs();
    // Comes before all else because the import writes into the site folder.
    if (!requireSite())
        return;
    CheckChoice();
    if (g.AbortFlag == 1) {
        g.AbortFlag = 0;
        return;
    }

    switch (g.HTSource) {
    case 1: {
        const std::string chosen = ui::DialogService::instance().openFile(
            "ファイル名 を指定してください。", g.GenbaFolder, {{"全てのファイル (*.*)", "*.*"}}, this);
        // An empty name means the dialog was cancelled; nothing has been changed yet, so the
        // handler leaves without a message.
        if (chosen.empty())
            return;
        RawFileName();
        if (HTRawName_.empty()) {
            // A model outside the list names no raw-data file.
            ui::MsgBox("電子野帳の機種を選択してください。", ui::Icon::Exclamation, ui::Buttons::OK, CheckTitle);
            return;
        }
        // Declared outside the try block so that the notice about a kept file can be shown after
        // the copy has succeeded.
        RawImportResult result;
        try {
            result = importRawFile(chosen, g.GenbaFolder, HTRawName_);
        } catch (...) {
            site::bas_GenbaKanri::ShowError();
            g.AbortFlag = 0;
            return;
        }
        // A kept file does not stop the import: the user is told which file was spared and under
        // which name the data went in, and the closing message still follows.
        if (!result.keptName.empty())
            ui::MsgBox("現場フォルダの 「 " + result.keptName + " 」 は上書きしません。\n\n" +
                           "生データは 「 " + HTRawName_ + " 」 に取り込みます。",
                       ui::Icon::Exclamation, ui::Buttons::OK, ImportTitle);
        break;
    }
    case 2:
    case 3: {
        const char* program = g.HTSource == 2 ? "Sernavisor.exe" : "Hypertrm.exe";
        // Looked up before the launch, because RunEXE is called even when the program is not
        // there, so that it can report this itself. The result is then needed to leave without the
        // closing message.
        const bool present = site::bas_RunEXE::programExists(program);
        // Cleared first, so that a 1 found after the call can only stem from this launch.
        g.AbortFlag = 0;
        site::bas_RunEXE::RunEXE(program);
        if (!present || g.AbortFlag == 1) {
            // The launcher has said why nothing started.
            g.AbortFlag = 0;
            return;
        }
        break;
    }
    // A source outside 1 to 3 does nothing and shows no closing message.
    default:
        return;
    }
    // Reached after a finished file import, or once RunEXE has returned without setting AbortFlag.
    ui::MsgBox("**  取込 終了  **", ui::Icon::Information, ui::Buttons::OK, ImportTitle);
}

void frmHT_Data::cmdHyouzi_Click()
{
    auto& g = site::gs();
    if (!requireSite())
        return;
    CheckChoice();
    if (g.AbortFlag == 1) {
        g.AbortFlag = 0;
        return;
    }
    RawFileName();
    if (HTRawName_.empty())
        return;
    // The viewer is given the bare file name, without the site folder in front. The raw file is
    // shown as imported, since unpacking happens only on closing.
    site::bas_GenbaKanri::OpenInViewer(HTRawName_);
}

void frmHT_Data::cmdEnd_Click() { unload(); }

// Each condition that does not hold ends the method silently, because it runs on every closing and
// most often may simply have nothing to unpack: another make of instrument, no current site, a
// kind without block or unpacked name, or no block file in the folder.
void frmHT_Data::UnpackTopcon()
{
    const auto& g = site::gs();
    if (!fieldbook::isTopconModel(g.HTModel) || !siteIsCurrent())
        return;
    const auto block = fieldbook::topconBlockFileName(g.HTDataKind);
    const auto unpacked = fieldbook::topconUnpackedFileName(g.HTDataKind);
    if (!block || !unpacked)
        return;
    // The names are appended directly, so GenbaFolder has to end with a separator. HTRawName_
    // holds a full path from here on, whereas RawFileName stores a name alone.
    HTRawName_ = g.GenbaFolder + *block;
    const auto input = text::findFile(g.GenbaFolder, *block);
    if (!input)
        return;
    FcData_Bun(input->string(), g.GenbaFolder + *unpacked);
}

void frmHT_Data::FcData_Bun(const std::string& inputPath, const std::string& outputPath)
{
    // Everything is caught because the call comes from the closing of the window, where an
    // exception would break off the unload.
    try {
        // The namespace must be written out: the plain name would find this member and call itself
        // without end.
        fieldbook::FcData_Bun(inputPath, outputPath);
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
        site::gs().AbortFlag = 0;
    }
}

}  // namespace zv::fieldbook::forms
