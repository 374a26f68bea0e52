/*
 * Runs one conversion of a field book into handbooks and the observation data file, and shows the
 * results in a list. Form_Load fills the fields from the shared site state and leaves both run
 * kinds unchosen. Choosing a kind proposes a start page, and cmdKaisi_Click then checks the
 * entries, unlocks the handbooks, calls ConvertFieldBook and shows its lines. The next page
 * travels through site::gs().PageNo, from the end of one run to the proposal for the next. Every
 * run that gets as far as reading the page ends with the kind unchosen again.
 */
#include "control/forms/frmT_Syubo.h"

#include "control/files/ObservationData.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <system_error>
#include <vector>

namespace zv::control::forms {

namespace bs = control::bas_T_Syubo;

namespace {
const char* const kHandbookTitle = "観測手簿作成";
}

frmT_Syubo::frmT_Syubo(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmT_Syubo");
    setCaption(kHandbookTitle);
    setFont(ui::japaneseFont(9));
    ui::makeLabel(this, "lblSagyou", "作業名", {120, 150, 900, 255});
    txtSagyou = ui::makeTextBox(this, "txtSagyou", {1200, 100, 4800, 315});
    ui::makeLabel(this, "lblKisyu", "電子野帳機種", {120, 540, 1200, 255});
    txtKisyu = ui::makeTextBox(this, "txtKisyu", {1440, 490, 3000, 315});
    ui::makeLabel(this, "lblFileName", "観測ﾃﾞｰﾀﾌｧｲﾙ名       File", {120, 930, 2400, 255});
    txtFileName = ui::makeTextBox(this, "txtFileName", {2640, 880, 2400, 315});
    auto* frame = ui::makeFrame(this, "Frame1", "作成方法", {120, 1320, 2400, 900});
    // Both options share the frame as parent, which makes them exclude each other; unsetOptions()
    // has to suspend that.
    Option1 = ui::makeOption(frame, "Option1", "新規作成", {120, 240, 2000, 255});
    Option2 = ui::makeOption(frame, "Option2", "追加作成", {120, 540, 2000, 255});
    ui::makeLabel(this, "lblPage1", "手簿のページは、", {2700, 1500, 1700, 255});
    txtPage = ui::makeTextBox(this, "txtPage", {4400, 1450, 700, 315});
    // The work name heads the handbooks and the observation data file; the page is a whole
    // number ("1,5" was page 1); one beyond the integers stops the run with its error box.
    ui::textEntry(txtSagyou, "作業名");
    ui::NumberKind page;
    page.decimals = 0;
    ui::numberEntry(txtPage, "手簿のページ", page);
    ui::makeLabel(this, "lblPage2", "ページから付けます。 ", {5160, 1500, 2000, 255});
    ui::makeLabel(this, "lblNote1", "＊ 方向数  MAX = 9 方向 ", {120, 2340, 3000, 255});
    ui::makeLabel(this, "lblNote2", "仕様 　＊  1～ 3 対回 ", {3240, 2340, 3000, 255});
    ui::makeLabel(this, "lblNote3", "電子野帳より取り込んだデータをもとに", {120, 2640, 4200, 255});
    ui::makeLabel(this, "lblNote4", "観測手簿 と 観測データ File を作成します。", {120, 2940, 4200, 255});
    cmdKaisi = ui::makeButton(this, "cmdKaisi", "作成開始", {120, 3360, 1800, 420});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {2160, 3360, 1800, 420});
    ui::makeLabel(this, "lblList", "観　測　結　果", {7440, 60, 2400, 255});
    ui::makeLabel(this, "lblCols", "測点       視点     倍差  観差  定数  Ｓ較差", {7440, 330, 4800, 255});
    ui::makeLabel(this, "lblUnits", "　　         ″　　　″　　″ 　　　㎜", {7440, 570, 4800, 255});
    List1 = ui::makeList(this, "List1", {7440, 840, 4800, 5400});
    List1->setFont(ui::japaneseFont(9, true));
    // clicked is sent for the user's own clicks and not for setChecked(), so unsetOptions() can
    // clear the buttons without starting these handlers.
    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(cmdKaisi, &QPushButton::clicked, this, [this] { cmdKaisi_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    // Enter in the page box only moves the focus to the start button; the run itself needs a
    // second key press or a click.
    connect(txtPage, &QLineEdit::returnPressed, this, [this] { cmdKaisi->setFocus(); });
}

void frmT_Syubo::setList(const std::vector<std::string>& lines)
{
    List1->clear();
    for (const auto& l : lines)
        List1->addItem(QString::fromStdString(l));
}

// An auto-exclusive radio button that is checked cannot be unchecked by setChecked(false), so the
// exclusion is lifted for the change and put back afterwards.
void frmT_Syubo::unsetOptions()
{
    for (auto* o : {Option1, Option2}) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

void frmT_Syubo::Form_Load()
{
    Move(0, 0, 12600, 6900);
    auto& g = site::gs();
    txtSagyou->setText(QString::fromStdString(text::trimmed(g.WorkName)));
    txtKisyu->setText(QString::fromStdString(g.HTModel));
    try {
        // Where the stored next page cannot be read, numbering starts at page 1 and the window
        // still opens.
        g.PageNo = static_cast<int16_t>(bs::readNextPage(g.GenbaFolder));
    } catch (const text::RuntimeError&) {
        g.PageNo = 1;
    }
    txtFileName->setText(QString::fromStdString(control::observationDataFileName(g.SyuboMode)));
    // The empty lines only push the hint down toward the middle of the list.
    setList({"", "", "", "", "", "    作成方法を選択してください。", "", " 新規作成：既存の観測ﾃﾞｰﾀﾌｧｲﾙは削除されます。",
             " 追加作成：既存の観測ﾃﾞｰﾀﾌｧｲﾙに追加されます。"});
    unsetOptions();
    txtKisyu->setEnabled(false);
    txtFileName->setEnabled(false);
}

void frmT_Syubo::Option1_Click()
{
    // 0 marks a new run and 1 an added one in the shared state; cmdKaisi_Click itself goes by the
    // buttons, not by this flag.
    site::gs().DataAppendFlag = 0;
    txtKisyu->setText(QString::fromStdString(site::gs().HTModel));
    setList({"", "", "", "", "", "    観測手簿の開始ページ：を確認してください。", "", "    「作成開始」をクリックしてください。"});
    txtPage->setText("1");
    txtPage->setFocus();
    txtPage->selectAll();
}

void frmT_Syubo::Option2_Click()
{
    site::gs().DataAppendFlag = 1;
    txtKisyu->setText(QString::fromStdString(site::gs().HTModel));
    // A successful run switches the start button off, and this choice is what switches it on
    // again. Option1_Click needs no such line, because its button is disabled at the same moment.
    cmdKaisi->setEnabled(true);
    // Proposes the page left by Form_Load or by the last run: if that run returned nextPage 7, the
    // box shows 7.
    txtPage->setText(QString::number(site::gs().PageNo));
    txtPage->setFocus();
    txtPage->selectAll();
}

void frmT_Syubo::cmdKaisi_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    if (!Option1->isChecked() && !Option2->isChecked()) {
        ui::MsgBox("作成方法を選択してください。", ui::Icon::Exclamation, ui::Buttons::OK, kHandbookTitle);
        return;
    }
    auto& g = site::gs();
    const std::filesystem::path folder = g.GenbaFolder;
    // The work name is shared before the page is read, so it stays changed even when the page is
    // refused below.
    g.WorkName = txtSagyou->text().toStdString();
    try {
        g.PageNo = text::CInt(text::Val(txtPage->text().toStdString()));
    } catch (const text::RuntimeError& e) {
        // A page beyond the integer range: no run, and the choice is made afresh as after
        // every run.
        site::bas_GenbaKanri::ShowError(e);
        unsetOptions();
        return;
    }
    g.HTModel = txtKisyu->text().toStdString();
    // The handbooks the display marked read-only are made writable for the run; a run that
    // stops gives them their marks back, as it leaves their bytes.
    std::vector<std::filesystem::path> unmarked;
    for (const char* name : {bs::kKnownPointHandbookFile, bs::kHandbookFile, bs::kCheckHandbookFile}) {
        try {
            std::error_code ec;
            const auto found = text::findFile(folder, name);
            // Only files lacking the owner's write permission are touched. A failing status()
            // reports unknown permissions, in which the write bit counts as set, so such a file is
            // passed over.
            if (found && (std::filesystem::status(*found, ec).permissions() & std::filesystem::perms::owner_write) ==
                             std::filesystem::perms::none) {
                text::setReadOnly(*found, false);
                // Recorded after setReadOnly() has succeeded; a file that could not be unlocked is
                // therefore not marked again later.
                unmarked.push_back(*found);
            }
        } catch (const text::RuntimeError&) {
        }
    }
    // Called on both failure paths and not after success. Each file has its own try block, so one
    // that cannot be marked does not keep the rest from getting their mark back.
    const auto markAgain = [&unmarked] {
        for (const auto& file : unmarked) {
            try {
                text::setReadOnly(file, true);
            } catch (const text::RuntimeError&) {
            }
        }
    };

    bs::ConversionOptions options;
    options.siteFolder = folder;
    options.syuboMode = g.SyuboMode;
    options.addedRun = Option2->isChecked();
    options.workName = g.WorkName;
    options.model = g.HTModel;
    options.startPage = g.PageNo;
    // The comparison of an earlier check survey goes with the outputs this run replaces,
    // not before: a run that stops before its outputs (no raw file, a full disk) keeps it.
    options.comparisonReplaced = true;
    g.AbortFlag = 0;
    bs::ConversionResult result;
    try {
        // With readerFor left empty, the conversion is given an empty RecordLoop.
        result = bs::ConvertFieldBook(options, readerFor ? readerFor(g.HTModel) : bs::RecordLoop{});
    } catch (const text::RuntimeError& e) {
        // Outputs that could not be written: every one stays as it was.
        g.AbortFlag = 1;
        markAgain();
        site::bas_GenbaKanri::ShowError(e);
        unsetOptions();
        return;
    }
    // Without clearList the new lines follow those already shown, so the results of several runs
    // can stand in one list.
    if (result.clearList)
        List1->clear();
    for (const auto& l : result.listLines)
        List1->addItem(QString::fromStdString(l));
    List1->scrollToBottom();
    // Taken over before ok is looked at, so a run that reports a failure also sets the page
    // Option2_Click proposes next.
    g.PageNo = static_cast<int16_t>(result.nextPage);
    // A failure arrives in two ways: as an exception, handled above, or as a result with ok false,
    // whose lines are already in the list by now.
    if (!result.ok) {
        g.AbortFlag = 1;
        markAgain();
        ui::MsgBox(result.errorMessage, ui::Icon::Critical, ui::Buttons::OK,
                   result.errorTitle.empty() ? std::string(kHandbookTitle) : result.errorTitle);
    } else {
        // Only added runs may follow a successful new run in this window.
        cmdKaisi->setEnabled(false);
        Option1->setEnabled(false);
    }
    // With neither button checked, the test at the top of this method refuses another start until
    // a kind is chosen.
    unsetOptions();
}

void frmT_Syubo::cmdEnd_Click() { unload(); }

}  // namespace zv::control::forms
