/*
 * Gathers a planning body, an era year and month and a river name, and turns them with the site's
 * stored results into the report and a fresh workbook. Form_Load fills in defaults; cmdStart_Click
 * checks the entries, asks before overwriting, builds the report lines in memory, fetches the
 * template copy and only then hands both to one write call. The two display buttons look for their
 * file in the site folder at each click, so they also open output from an earlier run. Apart from
 * its widgets the form keeps no state of its own; the site folder and AbortFlag live in the shared
 * globals.
 */
#include "frmK_Nenpo.h"

#include "bas_K_Nenpo.h"
#include "corridor/bas_RD_RosenMei.h"
#include "corridor/ResultHeads.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/bas_ExcelFile_Open.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "site/SheetTemplate.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/WaitCursor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <string>
#include <vector>

namespace zv::zorvatrine::exchange {

namespace zu = zv::ui;
namespace zs = zv::site;
namespace zt = zv::text;
namespace N = bas_K_Nenpo;

namespace {

constexpr const char* kInputTitle = "入力データ";
constexpr const char* kRunTitle = "河床年報作成";
constexpr int kRiverKind = 2;

// Returns the era name for the hint label, or an empty text when readEraFile yields nothing or
// raises. Form_Load then shows "[ 元年５月 → 1.05 ]", the same hint without the era in front.
std::string eraName()
{
    try {
        if (const auto era = zs::readEraFile())
            return era->Nengou;
    } catch (const zv::text::RuntimeError&) {
        // The hint still shows how the month is typed; the report asks for the era again.
    }
    return {};
}

// The page count goes into the text twice: as the number of CSV pages made and as the number of
// base-sheet pages the user has to prepare. With pages = 3 both places read 3, while the new
// workbook is announced as a single page whatever the count.
std::string completionText(int pages)
{
    const std::string p = std::to_string(pages);
    return "**  作成終了  **   ・河床年報 基本シート  ( 河床年報.xls ) が 1ﾍﾟｰｼﾞ分作成されました。\n"
           "　　　　　　　　　　　　 ・河床年報 作成ファイル( K_Nenpo.csv ) が " +
           p +
           "ﾍﾟｰｼﾞ分作成されました。\n\n\n河床年報の作成方法\n\n"
           "　　1. 「基本シートの表示」をクリックして「Excel」を起動します。\n"
           "　　2. 基本シートを " +
           p +
           "ﾍﾟｰｼﾞ分作成して終了します。\n"
           "　　3. 「CSV計算書の表示」をクリックして「Excel」を起動します。。\n"
           "　　4. 作成ファイルのシートを全てコピーして終了します。\n"
           "　　5. 再度、「基本シートの表示」をクリックして「Excel」を起動します。\n"
           "　　6. 基本シートに先ほどコピーしたシートを張り付けます。\n"
           "　　7. 作成終了";
}

// Opens a site file in the spreadsheet program; a missing file gets a message rather
// than a spreadsheet program started on nothing.
void openSheet(const std::string& fileName, const char* title)
{
    if (!zt::findFile(zs::gs().GenbaFolder, fileName)) {
        zu::MsgBox(fileName + " がありません。\n\n「作成開始」からやり直してください。", zu::Icon::Exclamation,
                   zu::Buttons::OK, title);
        return;
    }
    try {
        site::forms::bas_ExcelFile_Open::OpenInSpreadsheet(fileName);
    } catch (const zv::text::RuntimeError& e) {
        zs::bas_GenbaKanri::ShowError(e);
    }
}

}  // namespace

frmK_Nenpo::frmK_Nenpo(QWidget* parent) : zu::Form(parent)
{
    setObjectName("frmK_Nenpo");
    setFont(zu::designFont("ＭＳ ゴシック", 9));
    auto* panel = zu::makeFrame(this, "Panel1", "", {120, 60, 4740, 495});
    zu::makeLabel(panel, "Label1", "作業名 ：", {120, 165, 1000, 255});
    txtSagyou = zu::makeTextBox(panel, "txtSagyou", {1200, 105, 3420, 300});

    auto* notes = zu::makeFrame(this, "Frame1", "", {120, 620, 4740, 720});
    zu::makeLabel(notes, "Label2", "＊ 河床年報を作成します。", {240, 180, 4380, 255});
    zu::makeLabel(notes, "Label3", "＊ 作成File名は ”K_Nenpo.csv”です。", {240, 420, 4380, 255});

    auto* entry = zu::makeFrame(this, "Frame2", "", {120, 1400, 4740, 1800});
    zu::makeLabel(entry, "Label4", "計画機関 ：", {120, 300, 1080, 255});
    Combo1 = zu::makeCombo(entry, "Combo1", {1200, 240, 3420, 330}, false);
    zu::makeLabel(entry, "Label5", "実測年月 ：", {120, 720, 1080, 255});
    txtNen = zu::makeTextBox(entry, "txtNen", {1200, 660, 900, 300});
    lblNengetu = zu::makeLabel(entry, "lblNengetu", "", {2160, 705, 2460, 255});
    zu::setForeColor(lblNengetu, zu::vbBlue);
    zu::makeLabel(entry, "Label6", "河川名 ：", {120, 1140, 1080, 255});
    txtKasenMei = zu::makeRichTextBox(entry, "txtKasenMei", {1200, 1080, 3420, 330}, false);
    txtKasenMei->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtKasenMei->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtKasenMei->setLineWrapMode(QTextEdit::NoWrap);
    txtKasenMei->setAcceptRichText(false);
    auto* hint = zu::makeLabel(entry, "Label7", "[ 天竜川 → 天　竜　川 ]", {1200, 1470, 3420, 255});
    zu::setForeColor(hint, zu::vbBlue);

    cmdStart = zu::makeButton(this, "cmdStart", "作成開始", {120, 3300, 4740, 375});
    cmdCSV = zu::makeButton(this, "cmdCSV", "CSV計算書の表示", {120, 3720, 2310, 375});
    cmdXLS = zu::makeButton(this, "cmdXLS", "基本シートの表示", {2550, 3720, 2310, 375});
    cmdEnd = zu::makeButton(this, "cmdEnd", "終了", {120, 4140, 4740, 375});

    zu::enterMovesTo(Combo1, txtNen);
    // The era year plus month / 100 ("3.1abc" is no month); the body a text the report can
    // hold (its own check refuses a comma).
    zu::numberEntry(txtNen, "実測年月", zu::eraYearMonth());
    if (QLineEdit* body = Combo1->lineEdit())
        zu::textEntry(body, "計画機関");
    // The activated signal fires for a choice made by the user, not for text set in code, so
    // filling the box in Form_Load does not move the focus.
    connect(Combo1, &QComboBox::activated, this, [this] { txtNen->setFocus(); });
    zu::onGotFocus(txtNen, [this] { zu::selectAll(txtNen); });
    zu::enterMovesTo(txtNen, txtKasenMei);
    // Takes the Enter key for the form's own use, since a QTextEdit would answer it with a line
    // break; here it tidies the name and moves on to cmdStart.
    zu::onKeyPress(txtKasenMei, [this](int& key) {
        if (key != 13)
            return;
        key = 0;
        txtKasenMei_Enter();
    });
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdCSV, &QPushButton::clicked, this, [this] { cmdCSV_Click(); });
    connect(cmdXLS, &QPushButton::clicked, this, [this] { cmdXLS_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    setCaption("河床年報作成");
}

void frmK_Nenpo::Form_Load()
{
    Move(2000, 1100, 5100, 5070);
    lblNengetu->setText(zu::qs("[ " + eraName() + "元年５月 → 1.05 ]"));
    txtSagyou->setText(zu::qs(zt::trimmed(zs::gs().WorkName)));
    txtSagyou->setEnabled(false);
    for (const char* body : {"国土交通省 東北地方整備局", "国土交通省 関東地方整備局", "国土交通省 北陸地方整備局",
                             "国土交通省 中部地方整備局", "国土交通省 近畿地方整備局", "国土交通省 中国地方整備局",
                             "国土交通省 四国地方整備局", "国土交通省 九州地方整備局", ""})
        Combo1->addItem(zu::qs(body));
    // Set after the items, because the first item added to an empty combo box becomes current and
    // would replace the text.
    Combo1->setEditText(zu::qs("国土交通省 中部地方整備局"));
    std::string river;
    // The second source overrides the first only if it yields a name. If reading it raises, river
    // still holds the name from ReadRouteName; if the first read raises, the box stays empty and
    // the user types the name.
    try {
        river = zt::trimmed(zv::corridor::bas_RD_RosenMei::ReadRouteName(kRiverKind));
        // The river longitudinal results name the river as it was surveyed.
        if (const auto surveyed = zv::river::readRiverProfileName(zs::gs().GenbaFolder))
            river = zt::trimmed(*surveyed);
    } catch (const zv::text::RuntimeError& e) {
        zs::bas_GenbaKanri::ShowError(e);
    }
    txtKasenMei->setPlainText(zu::qs(river));
}

// Runs on Enter only. A user who clicks cmdStart directly has the name used as it stands in the
// box, so nothing after this may rely on the name having been formatted.
void frmK_Nenpo::txtKasenMei_Enter()
{
    const std::string name = zv::text::fun_Str_Format::Str_Format(txtKasenMei->toPlainText().toStdString(), 34, 0);
    txtKasenMei->setPlainText(zu::qs(zt::trimmed(name)));
    cmdStart->setFocus();
}

// Makes the report in the order check, confirm, build, copy, write. Replacing the site's files is
// left to WriteNenpoWithBook at the end, so cancelling or failing earlier keeps the old report and
// workbook.
void frmK_Nenpo::cmdStart_Click()
{
    if (!zu::entriesAccepted(this) ||
        !zu::textAccepted(txtKasenMei, txtKasenMei->toPlainText().toStdString(), "河川名"))
        return;
    auto& g = zs::gs();
    g.AbortFlag = 0;
    auto refuse = [](const std::string& message, QWidget* box) {
        zu::MsgBox(message, zu::Icon::Exclamation, zu::Buttons::OK, kInputTitle);
        box->setFocus();
    };
    const std::string body = Combo1->currentText().toStdString();
    const std::string typed = txtNen->text().toStdString();
    const std::string river = txtKasenMei->toPlainText().toStdString();
    // The blank tests use trimmed text, but the body and river names passed on keep their outer
    // blanks.
    if (zt::trimmed(body).empty())
        return refuse("計画機関名を入力してください。", Combo1);
    if (zt::trimmed(typed).empty())
        return refuse("実測年月を入力してください。", txtNen);
    if (zt::trimmed(river).empty())
        return refuse("河川名を入力してください。", txtKasenMei);
    // Both stand inside one cell of the comma-separated report.
    if (body.find(',') != std::string::npos)
        return refuse("計画機関名に「,」は使用できません。", Combo1);
    // The Enter handler keeps typed line breaks out of the name, but pasted text can still hold
    // one, and it would split a row of the report.
    if (river.find(',') != std::string::npos || river.find('\n') != std::string::npos)
        return refuse("河川名に「,」や改行は使用できません。", txtKasenMei);

    if (zu::MsgBox("今までの 編集済み河床年報 が失われます。", zu::Icon::Exclamation, zu::Buttons::OKCancel, kRunTitle) !=
        zu::Answer::OK)
        return;
    // The whole report is made before the edited workbook is replaced.
    const std::string missing = N::MissingResults(g.GenbaFolder);
    if (!missing.empty()) {
        zs::bas_K_ErrMsg::K_ErrMsg(missing);
        g.AbortFlag = 1;
        return;
    }
    N::NenpoHeader header;
    header.planningBody = body;
    header.riverName = river;
    int pages = 0;
    std::vector<std::string> lines;
    {
        zu::WaitCursor busy;
        try {
            header.eraName = zs::requireEraFile().Nengou;
            // Val turns the typed text into the packed number: "1.05" stands for year 1, month 5,
            // while "3.1" means month 10 of year 3, not month 1, which has to be typed as 3.01.
            header.yearMonth = zt::Val(typed);
            lines = N::NenpoLines(g.GenbaFolder, header, pages);
        } catch (const zv::text::RuntimeError& e) {
            zs::bas_GenbaKanri::ShowError(e);
            return;
        }
    }
    zv::text::FileBytes book;
    try {
        book = zs::templateCopy(N::kTemplateBook, N::kSiteBook);
    } catch (const zv::text::RuntimeError& e) {
        // Only a missing template gets the message that names the file; other errors go to
        // ShowError.
        if (e.number() == zv::text::err::FileNotFound)
            zu::MsgBox(std::string("基本シート ( ") + N::kTemplateBook + " ) がプログラムフォルダにありません。",
                       zu::Icon::Exclamation, zu::Buttons::OK, kRunTitle);
        else
            zs::bas_GenbaKanri::ShowError(e);
        g.AbortFlag = 1;
        return;
    }
    try {
        // The fresh copy replaces the edited workbook only with its report beside it.
        N::WriteNenpoWithBook(g.GenbaFolder, lines, book);
    } catch (const zv::text::RuntimeError& e) {
        zs::bas_GenbaKanri::ShowError(e);
        g.AbortFlag = 1;
        return;
    }
    zu::MsgBox(completionText(pages), zu::Icon::Information, zu::Buttons::OK, kRunTitle);
}

void frmK_Nenpo::cmdCSV_Click() { openSheet(N::kCsvFile, "CSV計算書の表示"); }

void frmK_Nenpo::cmdXLS_Click() { openSheet(N::kSiteBook, "基本シートの表示"); }

void frmK_Nenpo::cmdEnd_Click() { unload(); }

}  // namespace zv::zorvatrine::exchange
