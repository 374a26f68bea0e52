/*
 * Makes the longitudinal and cross-section summary tables of a site and opens them. cmdStart_Click
 * checks the entries, builds all tables and workbook copies in memory, writes them in one call and
 * only then removes what is outdated. The two display buttons open a small borderless chooser,
 * which reads the shared SeirihyoViewMode to decide between the CSV tables (1) and the workbooks
 * (otherwise) and closes after one choice. showChooser therefore has to set the mode before it
 * shows the chooser, and it closes an earlier chooser first.
 */
#include "frmJ_Seirihyo.h"

#include "bas_K_JyudanSeirihyo.h"
#include "bas_RivsectionSeirihyo.h"
#include "BedexchangeState.h"
#include "corridor/ResultHeads.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/bas_ExcelFile_Open.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "site/SheetTemplate.h"
#include "SummaryTableText.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/sub_TextSentaku.h"
#include "ui/WaitCursor.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTextEdit>

#include <filesystem>

namespace zv::bedexchange {

namespace {

constexpr const char* kRunTitle = "縦・横断成果整理表作成";

// The base sheets of the program folder and the names of their copies in the site.
struct Sheet {
    const char* base;
    const char* copy;
};
// The order matters: the chooser's buttons take their copy by index, 0 and 1 for the longitudinal
// sheets and 2 for the cross sections, while cmdStart_Click walks the whole array.
constexpr Sheet kSheets[] = {
    {"K_JyudanSeirihyo1.xls", "河川縦断成果整理表(1).xls"},
    {"K_JyudanSeirihyo2.xls", "河川縦断成果整理表(2).xls"},
    {"RivsectionSeirihyo.xls", "河川横断成果整理表.xls"},
};

std::string boxText(const QLineEdit* box) { return box->text().toStdString(); }

}  // namespace

frmK_CSV_JyuOudan::frmK_CSV_JyuOudan(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmK_CSV_JyuOudan");
    setFont(ui::designFont("ＭＳ ゴシック", 9));
    cmdJyudan1 = ui::makeButton(this, "cmdJyudan1", "縦断成果整理表(1)", {0, 0, 2655, 400});
    cmdJyudan2 = ui::makeButton(this, "cmdJyudan2", "縦断成果整理表(2)", {0, 400, 2655, 400});
    cmdOudan = ui::makeButton(this, "cmdOudan", "横断成果整理表", {0, 800, 2655, 400});
    connect(cmdJyudan1, &QPushButton::clicked, this, [this] { cmdJyudan1_Click(); });
    connect(cmdJyudan2, &QPushButton::clicked, this, [this] { cmdJyudan2_Click(); });
    connect(cmdOudan, &QPushButton::clicked, this, [this] { cmdOudan_Click(); });
}

void frmK_CSV_JyuOudan::Form_Load()
{
    setCaption(bs().SeirihyoViewMode == 1 ? "CSV計算書の表示" : "基本シートの表示");
    // Keeps the position and sets the size alone; three buttons of 400 each make up the height of
    // 1200.
    Move(Left(), Top(), 2655, 1200);
}

void frmK_CSV_JyuOudan::cmdJyudan1_Click() { open(kSeirihyo1File, kSheets[0].copy); }
void frmK_CSV_JyuOudan::cmdJyudan2_Click() { open(kSeirihyo2File, kSheets[1].copy); }
void frmK_CSV_JyuOudan::cmdOudan_Click() { open(kRivsectionSeirihyoFile, kSheets[2].copy); }

void frmK_CSV_JyuOudan::open(const char* table, const char* sheet)
{
    try {
        // A missing file is the spreadsheet program's to report.
        site::forms::bas_ExcelFile_Open::OpenInSpreadsheet(bs().SeirihyoViewMode == 1 ? table : sheet);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        // Cleared once the error has been shown, so that a flag raised during the attempt does not
        // stay set for later work.
        site::gs().AbortFlag = 0;
    }
    // Reached after a failure as well: the chooser goes away after one choice, whether or not the
    // file opened.
    unload();
}

frmJ_Seirihyo::frmJ_Seirihyo(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmJ_Seirihyo");
    setCaption("河川縦・横断成果整理表作成");
    setFont(ui::designFont("ＭＳ ゴシック", 9));

    SSPanel1 = ui::makePanel(this, "SSPanel1", {120, 120, 4740, 540});
    Label1 = ui::makeLabel(SSPanel1, "Label1", "作業名 ：", {120, 150, 900, 270});
    txtSagyou = ui::makeTextBox(SSPanel1, "txtSagyou", {1020, 105, 3600, 330});

    Frame1 = ui::makeFrame(this, "Frame1", "", {120, 780, 4740, 2520});
    const struct {
        const char* name;
        const char* text;
        int left, top;
    } notes[] = {
        {"lblSetumei1", "河川縦・横断成果整理表を作成します。", 120, 240},
        {"lblSetumei2", "＊ JACIC数値データ　・縦断基礎データ", 120, 510},
        {"lblSetumei3", "・縦断構造物左岸データ", 1920, 780},
        {"lblSetumei4", "・縦断構造物右岸データ", 1920, 1050},
        {"lblSetumei5", "↓", 1920, 1320},
        {"lblSetumei6", "＊ 縦断成果整理表(1)  ”K_JyudanSeirihyo1.csv”", 120, 1590},
        {"lblSetumei7", "＊ 縦断成果整理表(2)  ”K_JyudanSeirihyo2.csv”", 120, 1860},
        {"lblSetumei8", "＊ 横断成果整理表  　 ”RivsectionSeirihyo.csv”", 120, 2130},
    };
    // The width follows from the left edge so that every note ends at 4620, inside the frame of
    // 4740: a left of 120 gives 4500, a left of 1920 gives 2700.
    for (const auto& n : notes)
        ui::makeLabel(Frame1, n.name, n.text, {n.left, n.top, 4620 - n.left, 255});

    Frame2 = ui::makeFrame(this, "Frame2", "", {120, 3420, 4740, 1560});
    Label2 = ui::makeLabel(Frame2, "Label2", "事務所名 ：", {120, 300, 1080, 270});
    txtZimusyo = ui::makeTextBox(Frame2, "txtZimusyo", {1200, 270, 3360, 300});
    Label3 = ui::makeLabel(Frame2, "Label3", "実測年月 ：", {120, 720, 1080, 270});
    txtNen = ui::makeTextBox(Frame2, "txtNen", {1200, 690, 900, 300});
    txtNen->setAlignment(Qt::AlignCenter);
    lblNengetu = ui::makeLabel(Frame2, "lblNengetu", "", {2160, 720, 2460, 270});
    Label4 = ui::makeLabel(Frame2, "Label4", "河川名 ：", {120, 1140, 1080, 270});
    // A rich text box made to look like a one-line field, with no scroll bars and no wrapping. It
    // is a QTextEdit, so it is read with toPlainText and checked separately in cmdStart_Click.
    txtKasenMei = ui::makeRichTextBox(Frame2, "txtKasenMei", {1200, 1095, 3360, 330}, false);
    txtKasenMei->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtKasenMei->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtKasenMei->setLineWrapMode(QTextEdit::NoWrap);

    cmdStart = ui::makeButton(this, "cmdStart", "作成開始", {120, 5100, 4740, 420});
    cmdCSV = ui::makeButton(this, "cmdCSV", "CSV計算書の表示", {120, 5640, 2280, 420});
    cmdXLS = ui::makeButton(this, "cmdXLS", "基本シートの表示", {2460, 5640, 1680, 420});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {4200, 5640, 660, 420});

    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdCSV, &QPushButton::clicked, this, [this] { cmdCSV_Click(); });
    connect(cmdXLS, &QPushButton::clicked, this, [this] { cmdXLS_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    ui::onGotFocus(txtZimusyo, [this] { txtZimusyo_GotFocus(); });
    ui::onGotFocus(txtNen, [this] { txtNen_GotFocus(); });
    ui::onGotFocus(txtKasenMei, [this] { txtKasenMei_GotFocus(); });
    // Enter leads from the office to the month, to the river name and, through
    // txtKasenMei_KeyPress, to the start button.
    ui::enterMovesTo(txtZimusyo, txtNen);
    // The office and river names stand in cells of the comma-separated tables, unquoted;
    // the month is the era year plus month / 100.
    ui::textEntry(txtZimusyo, "事務所名", {.refuseComma = true});
    ui::numberEntry(txtNen, "実測年月", ui::eraYearMonth());
    ui::enterMovesTo(txtNen, [this]() -> QWidget* { return txtKasenMei; });
    ui::onKeyPress(txtKasenMei, [this](int& key) { txtKasenMei_KeyPress(key); });
}

frmJ_Seirihyo::~frmJ_Seirihyo()
{
    // A chooser shown as a window of its own was created without a parent, so it is deleted here;
    // one inside an MDI subwindow is left to that. chooser_ is asked directly, not chooser(), so
    // that an unloaded one still waiting for deletion is covered too.
    if (chooser_ && !chooser_->subWindow())
        delete chooser_.data();
}

void frmJ_Seirihyo::Form_Load()
{
    Move(3050, 1100, 5100, 6930);
    // Both files are expected; without them the hint names no era and the river name
    // stays to be typed, and the run reports what is missing.
    std::string era;
    std::string river;
    try {
        // Both reads share one try: an absent era setting only leaves era empty, but an exception
        // from it skips the river name as well.
        if (const auto setting = site::readEraFile())
            era = text::trimmed(setting->Nengou);
        river = river::readRiverProfileName(site::gs().GenbaFolder).value_or("");
    } catch (const text::RuntimeError&) {
    }
    // The hint shows how a month is typed: year 19, month 1 is 19.01, with the month as two
    // decimals.
    lblNengetu->setText(ui::qs("[ " + era + "19年1月 → 19.01 ]"));
    txtSagyou->setText(ui::qs(text::trimmed(site::gs().WorkName)));
    txtSagyou->setEnabled(false);
    txtKasenMei->setPlainText(ui::qs(text::trimmed(river)));
}

void frmJ_Seirihyo::Form_Unload(bool&) { closeChooser(); }

void frmJ_Seirihyo::txtZimusyo_GotFocus() { ui::sub_TextSentaku::TextSentaku(txtZimusyo); }

void frmJ_Seirihyo::txtNen_GotFocus() { ui::sub_TextSentaku::TextSentaku(txtNen); }

void frmJ_Seirihyo::txtKasenMei_GotFocus()
{
    // The run of blanks from the cursor on is selected, so that typing replaces a
    // blank-padded name's padding rather than adding to it.
    QTextCursor cursor = txtKasenMei->textCursor();
    const QString text = txtKasenMei->toPlainText();
    int end = cursor.position();
    // With the cursor at 3 in a text of three letters and three blanks, end runs from 3 to 6 and
    // the three blanks are selected; with no blank at the cursor it stays put.
    while (end < text.size() && text[end] == QLatin1Char(' '))
        ++end;
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    txtKasenMei->setTextCursor(cursor);
}

void frmJ_Seirihyo::txtKasenMei_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    // Zeroed so that Enter does not reach the box as a line break in the river name.
    keyAscii = 0;
    const std::string name = text::fun_Str_Format::Str_Format(txtKasenMei->toPlainText().toStdString(), 34, 0);
    txtKasenMei->setPlainText(ui::qs(text::trimmed(name)));
    cmdStart->setFocus();
}

void frmJ_Seirihyo::cmdStart_Click()
{
    // The constructor puts no entry rule on txtKasenMei, so its comma rule is applied here.
    if (!ui::entriesAccepted(this) ||
        !ui::textAccepted(txtKasenMei, txtKasenMei->toPlainText().toStdString(), "河川名", {.refuseComma = true}))
        return;
    auto& g = site::gs();
    g.WorkName = boxText(txtSagyou);
    const auto refuse = [](const char* text, QWidget* focus) {
        ui::MsgBox(text, ui::Icon::Exclamation, ui::Buttons::OK, "入力データ");
        focus->setFocus();
    };
    // Trimmed first, so a box holding only blanks counts as empty. The checks run from top to
    // bottom of the form and stop at the first gap, with the focus in that box.
    if (text::trimmed(boxText(txtZimusyo)).empty())
        return refuse("事務所名を入力してください。", txtZimusyo);
    if (text::trimmed(boxText(txtNen)).empty())
        return refuse("測量年月を入力してください。", txtNen);
    if (text::trimmed(txtKasenMei->toPlainText().toStdString()).empty())
        return refuse("河川名を入力してください。", txtKasenMei);
    if (ui::MsgBox("今までの 編集済み縦・横断成果整理表 が失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel,
                   kRunTitle) != ui::Answer::OK)
        return;

    // Everything is read and made before any file of the site changes: a run that stops
    // (a missing result, a damaged input, a full disk) leaves the user's edited workbooks
    // and the earlier tables as they were.
    const std::string office = boxText(txtZimusyo);
    const double month = text::Val(boxText(txtNen));
    const std::string river = txtKasenMei->toPlainText().toStdString();
    bas_K_JyudanSeirihyo::Result longitudinal;
    bas_RivsectionSeirihyo::Result cross;
    std::vector<text::FileBytes> outputs;
    std::string missing;
    std::vector<std::string> withoutTemplate;
    {
        ui::WaitCursor wait;
        try {
            bas_K_JyudanSeirihyo::Tables tables = bas_K_JyudanSeirihyo::MakeTables(g.GenbaFolder, month);
            longitudinal = tables.result;
            bas_RivsectionSeirihyo::Table table;
            // The cross-section table is made only when the longitudinal inputs were complete, so
            // at most one of the two missing names is set and one message appears.
            if (longitudinal.missingResult.empty()) {
                table = bas_RivsectionSeirihyo::MakeTable(g.GenbaFolder, office, month, river);
                cross = table.result;
            }
            if (longitudinal.missingResult.empty() && cross.missingResult.empty()) {
                for (const Sheet& s : kSheets) {
                    const auto from = text::findFile(g.ProgramFolder, s.base);
                    if (!from || !std::filesystem::is_regular_file(*from)) {
                        // The tables are still worth writing; the user learns which copy is
                        // missing rather than reading below that it was made.
                        missing += std::string(missing.empty() ? "" : "\n") + "基本シート ( " + s.base +
                                   " ) がプログラムフォルダにありません。";
                        // Kept for the removal after writing: an older copy of this name would
                        // otherwise look as if this run had made it.
                        withoutTemplate.push_back(s.copy);
                        continue;
                    }
                    // A workbook copy is the base sheet byte for byte, without any table data in
                    // it; the user pastes that in later, as the closing message explains.
                    outputs.push_back({std::filesystem::path(g.GenbaFolder) / s.copy, text::readBytes(*from)});
                }
                const std::filesystem::path site = g.GenbaFolder;
                outputs.push_back({text::sitePath(site, kSeirihyo1File), text::linesBytes(tables.table1)});
                outputs.push_back({text::sitePath(site, kSeirihyo2File), text::linesBytes(tables.table2)});
                outputs.push_back({text::sitePath(site, kRivsectionSeirihyoFile), text::linesBytes(table.lines)});
            }
        } catch (const text::RuntimeError& e) {
            // Nothing has been written at this point, and notes on absent base sheets are dropped
            // with the run.
            site::bas_GenbaKanri::ShowError(e);
            g.AbortFlag = 0;
            return;
        }
    }
    for (const std::string& name : {longitudinal.missingResult, cross.missingResult}) {
        if (!name.empty()) {
            site::bas_K_ErrMsg::K_ErrMsg(name);
            g.AbortFlag = 0;
            return;
        }
    }
    try {
        // All files go in one call and ahead of the removals: if it throws, no removal has taken
        // place.
        text::atomicWriteAll(outputs);
        // What the run did not make again goes only now: a copy whose blank form is
        // missing, and the workbook of the former name.
        withoutTemplate.push_back("河川縦断成果整理表.xls");
        // A removal that fails ends the run through the same catch, with the new files already in
        // place and no closing message.
        for (const std::string& f : withoutTemplate)
            site::bas_GenbaKanri::RemoveSiteFile(f);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        g.AbortFlag = 0;
        return;
    }
    if (!missing.empty())
        ui::MsgBox(missing, ui::Icon::Exclamation, ui::Buttons::OK, kRunTitle);

    // Table (1) and the cross-section table each have their own page count.
    const std::string a = wholeText(longitudinal.SeirihyoPageA);
    const std::string b = wholeText(longitudinal.SeirihyoPageB);
    const std::string c = wholeText(cross.SeirihyoPageA);
    // Lines up the following items under the first, which stands behind the "作成終了" mark.
    const std::string indent(25, ' ');
    const std::string text =
        "**  作成終了  **   ・縦断成果整理表 基本シート  ( 河川縦断成果整理表.xls ) が 1ﾍﾟｰｼﾞ分作成されました。\n" + indent +
        "・横断成果整理表 基本シート  ( 河川横断成果整理表.xls ) が 1ﾍﾟｰｼﾞ分作成されました。\n\n" + indent +
        "・縦断成果整理表(1) 作成ファイル ( K_JyudanSeirihyo1.csv ) が " + a + "ﾍﾟｰｼﾞ分作成されました。\n" + indent +
        "・縦断成果整理表(2) 作成ファイル ( K_JyudanSeirihyo2.csv ) が " + b + "ﾍﾟｰｼﾞ分作成されました。\n" + indent +
        "・横断成果整理表     作成ファイル ( RivsectionSeirihyo.csv )   が " + c + "ﾍﾟｰｼﾞ分作成されました。\n\n\n" +
        "縦断（横断）成果整理表の作成方法\n\n" +
        "　　1. 「基本シートの表示」をクリックして「Excel」を起動します。\n" +
        "　　2. 基本シートを " + a + " ,（" + b + "） ﾍﾟｰｼﾞ分作成して終了します。\n" +
        "　　3. 「CSV計算書の表示」をクリックして「Excel」を起動します。。\n" +
        "　　4. 作成ファイルのシートを全てコピーして終了します。\n" +
        "　　5. 再度、「基本シートの表示」をクリックして「Excel」を起動します。\n" +
        "　　6. 基本シートに先ほどコピーしたシートを張り付けます。\n" + "　　7. 作成終了";
    ui::MsgBox(text, ui::Icon::Information, ui::Buttons::OK, kRunTitle);
}

frmK_CSV_JyuOudan* frmJ_Seirihyo::chooser() const
{
    // An unloaded chooser is only waiting to be deleted.
    return chooser_ && chooser_->isLoaded() ? chooser_.data() : nullptr;
}

// Does nothing without an open chooser, so cmdEnd_Click can call it and the unload can run it
// again through Form_Unload.
void frmJ_Seirihyo::closeChooser()
{
    if (frmK_CSV_JyuOudan* c = chooser())
        c->unload();
}

void frmJ_Seirihyo::showChooser(int16_t mode)
{
    closeChooser();
    // Set before the chooser is shown, whose Form_Load takes its caption from it; its buttons read
    // it again on the click.
    bs().SeirihyoViewMode = mode;
    auto* c = new frmK_CSV_JyuOudan();
    c->setDeleteOnUnload(true);
    chooser_ = c;
    if (showChild) {
        showChild(c);
        // The chooser has no border: its buttons are all it shows.
        if (QMdiSubWindow* sub = c->subWindow()) {
            // Changing window flags hides a widget in Qt, hence the show call after it.
            sub->setWindowFlags(Qt::FramelessWindowHint);
            sub->show();
        }
    } else {
        c->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        c->showModeless();
    }
    // Below the button that opened it.
    c->Move(Left() + (mode == 1 ? 930 : 2630), Top() + 7940);
}

void frmJ_Seirihyo::cmdCSV_Click() { showChooser(1); }

void frmJ_Seirihyo::cmdXLS_Click() { showChooser(2); }

void frmJ_Seirihyo::cmdEnd_Click()
{
    // Back to 0, neither of the two display modes, before the chooser and the form close.
    bs().SeirihyoViewMode = 0;
    closeChooser();
    unload();
}

}  // namespace zv::bedexchange
