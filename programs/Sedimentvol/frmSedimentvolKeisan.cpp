#include "frmSedimentvolKeisan.h"

#include "hydraulics/bas_SedimentvolKeisan.h"
#include "hydraulics/SedimentvolDataFile.h"
#include "SedimentvolTexts.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/bas_ExcelFile_Open.h"
#include "site/Globals.h"
#include "site/SheetTemplate.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/MdiFrame.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zv::sedimentvol {

namespace {

namespace K = hydraulics::bas_SedimentvolKeisan;

constexpr const char* kInputTitle = "入力データ";
constexpr const char* kRunTitle = "堆砂量計算成果表作成";

std::string textOf(const QLineEdit* box) { return box->text().toStdString(); }

// Opens a site file in the spreadsheet program; a missing file gets a message rather
// than a spreadsheet program started on nothing.
void openSheet(const std::string& fileName, const char* title)
{
    if (!text::findFile(site::gs().GenbaFolder, fileName)) {
        ui::MsgBox(fileName + " がありません。\n\n「計算開始」からやり直してください。", ui::Icon::Exclamation,
                   ui::Buttons::OK, title);
        return;
    }
    try {
        site::forms::bas_ExcelFile_Open::OpenInSpreadsheet(fileName);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

}  // namespace

frmSedimentvolKeisan::frmSedimentvolKeisan(ui::MdiFrame*, QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmSedimentvolKeisan");
    setCaption("河川堆砂量計算");
    const int boxLeft = 1980, boxWidth = 3240;
    ui::makeLabel(this, "Label1", "作業名 ：", {120, 150, 1800, 300});
    txtSagyou = ui::makeTextBox(this, "txtSagyou", {boxLeft, 120, boxWidth, 330});
    ui::makeLabel(this, "Label2", "水系名 ：", {120, 570, 1800, 300});
    txtSuikei = ui::makeTextBox(this, "txtSuikei", {boxLeft, 540, boxWidth, 330});
    ui::makeLabel(this, "Label3", "支川（ダム）名 ：", {120, 990, 1800, 300});
    txtSisen = ui::makeTextBox(this, "txtSisen", {boxLeft, 960, boxWidth, 330});
    ui::makeLabel(this, "Label4", "今回測量年月 ：", {120, 1410, 1800, 300});
    txtDate2 = ui::makeTextBox(this, "txtDate2", {boxLeft, 1380, 1080, 330});
    lblNengetu = ui::makeLabel(this, "lblNengetu", "", {boxLeft, 1770, boxWidth, 300});
    ui::setForeColor(lblNengetu, ui::vbBlue);
    Check1 = ui::makeCheck(this, "Check1", "前回の測量データを使用する。", {boxLeft, 2190, boxWidth, 300});
    cmdCSV = ui::makeButton(this, "cmdCSV", "CSV計算書の表示", {120, 2700, 2520, 435});
    cmdXLS = ui::makeButton(this, "cmdXLS", "基本シートの表示", {2760, 2700, 2460, 435});
    cmdStart = ui::makeButton(this, "cmdStart", "計算開始", {120, 3300, 2520, 495});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {2760, 3300, 2460, 495});

    ui::onGotFocus(txtSuikei, [this] { ui::selectAll(txtSuikei); });
    ui::onGotFocus(txtDate2, [this] { ui::selectAll(txtDate2); });
    ui::enterMovesTo(txtSuikei, txtDate2);
    ui::enterMovesTo(txtDate2, cmdStart);
    // The names head the table's rows; the month is the era year plus month / 100, as the
    // previous data hold it ("3.10abc" is no month).
    ui::textEntry(txtSuikei, "水系名");
    ui::numberEntry(txtDate2, "今回測量年月", ui::eraYearMonth());
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdCSV, &QPushButton::clicked, this, [this] { cmdCSV_Click(); });
    connect(cmdXLS, &QPushButton::clicked, this, [this] { cmdXLS_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmSedimentvolKeisan::Form_Load()
{
    Move(3050, 1100, 5460, 4470);
    lblNengetu->setText(ui::qs(eraHint()));
    txtSagyou->setText(ui::qs(text::trimmed(site::gs().WorkName)));
    try {
        txtSisen->setText(ui::qs(hydraulics::readSedimentvolRiverName(site::gs().GenbaFolder)));
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    txtSagyou->setEnabled(false);
    txtSisen->setEnabled(false);
    Check1->setChecked(true);
}

void frmSedimentvolKeisan::cmdStart_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    auto refuse = [](const std::string& message, QLineEdit* box) {
        ui::MsgBox(message, ui::Icon::Exclamation, ui::Buttons::OK, kInputTitle);
        if (box)
            box->setFocus();
    };
    if (text::trimmed(textOf(txtSuikei)).empty())
        return refuse("水系名を入力してください。", txtSuikei);
    if (text::trimmed(textOf(txtDate2)).empty())
        return refuse("今回測量月日を入力してください。", txtDate2);
    // Both names are fields of the comma-separated table.
    if (textOf(txtSuikei).find(',') != std::string::npos)
        return refuse("水系名に「,」は使用できません。", txtSuikei);
    if (textOf(txtSisen).find(',') != std::string::npos)
        return refuse("支川（ダム）名に「,」は使用できません。\n\n「前回データの修正・出力」で河川名を直してください。", nullptr);
    const std::string suikei = textOf(txtSuikei);
    const std::string sisen = textOf(txtSisen);
    const double current = text::Val(textOf(txtDate2));
    const int usePrevious = Check1->isChecked() ? 1 : 0;

    if (ui::MsgBox("今までの 編集済み「堆砂量計算成果表」が失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel,
                   kRunTitle) != ui::Answer::OK)
        return;
    auto& g = site::gs();
    // The table and the blank book that replaces the user's edited one are made on a copy
    // of the site and reach it together, only when the run went through: a stop, a
    // damaged input or a full disk leaves the edited book and the earlier table as they
    // were, with one box. Only a blank form missing from the program folder lets the
    // table through without its book, as the surveyor is told.
    K::RunResult result;
    bool ran = false, noTemplate = false;
    const bool through = site::bas_GenbaKanri::RunOnStagedSite([&] {
        try {
            result = K::Calculate(g.GenbaFolder, usePrevious, suikei, sisen, current);
        } catch (const text::RuntimeError& e) {
            site::bas_GenbaKanri::ShowError(e);
            return false;
        }
        ran = true;
        if (result.missingResults || result.stop || g.AbortFlag != 0)
            return false;
        site::bas_GenbaKanri::RemoveSiteFile(kResultsBook);
        try {
            site::copyTemplate(kTemplateBook, kResultsBook);
        } catch (const text::RuntimeError& e) {
            if (e.number() != text::err::FileNotFound) {
                site::bas_GenbaKanri::ShowError(e);
                return false;
            }
            noTemplate = true;
        }
        return true;
    });
    if (ran && result.missingResults) {
        site::bas_K_ErrMsg::K_ErrMsg("河川横断");
        return;
    }
    if (ran && result.stop) {
        ui::MsgBox(result.stop->text, ui::Icon::Critical, ui::Buttons::OK, result.stop->title);
        return;
    }
    if (!through)
        return;
    if (noTemplate) {
        // The table is still worth having; the user learns why the book is missing.
        ui::MsgBox(std::string("基本シート ( ") + kTemplateBook + " ) がプログラムフォルダにありません。",
                   ui::Icon::Exclamation, ui::Buttons::OK, kRunTitle);
        g.AbortFlag = 0;
    }
    ui::MsgBox(completionText(result.PageCount), ui::Icon::Information, ui::Buttons::OK, kRunTitle);
}

void frmSedimentvolKeisan::cmdCSV_Click() { openSheet(K::kResultFile, "CSV計算書の表示"); }

void frmSedimentvolKeisan::cmdXLS_Click() { openSheet(kResultsBook, "基本シートの表示"); }

void frmSedimentvolKeisan::cmdEnd_Click() { unload(); }

}  // namespace zv::sedimentvol
