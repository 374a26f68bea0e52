/*
 * Loads the stations of the section result file into a list, takes a discharge and a roughness
 * from the entry boxes and writes rows through the single QF::Writer kept in writer_. Writing one
 * station leaves the window open for the next, while the two bulk buttons close it when they
 * succeed. All closing goes through unload, and Form_Unload then writes the end line, provided
 * that opened_ is set. LoadStations and CheckQEntry return nothing: they report through the
 * site-wide AbortFlag, which the caller has to test straight after the call.
 */
#include "frmVarflowcalc_Q_Data.h"

#include "calc/fun_Dbl_Format2.h"
#include "river/bas_K_DataRead.h"
#include "river/KyorihyoFile.h"
#include "river/RivsectionKekkaFile.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace zv::varflowcalc {

namespace {

namespace QF = hydraulics::VarflowcalcQFile;

constexpr uint32_t kPending = 0x80FFFF;   // light yellow: a station not yet written

std::string textOf(const QLineEdit* box) { return box->text().toStdString(); }

void refuse(const std::string& text) { ui::MsgBox(text, ui::Icon::Critical, ui::Buttons::OK, "エラー"); }

}  // namespace

frmVarflowcalc_Q_Data::frmVarflowcalc_Q_Data(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmVarflowcalc_Q_Data");
    setCaption("不等流 流量データ作成");

    ui::makeLabel(this, "Label1", "作業名 ：", {120, 150, 1500, 270});
    txtSagyou = ui::makeTextBox(this, "txtSagyou", {1680, 120, 3600, 300});
    ui::makeLabel(this, "Label2", "作成ファイル名 ：", {120, 510, 1500, 270});
    txtFileName = ui::makeTextBox(this, "txtFileName", {1680, 480, 2400, 300});

    Frame1 = ui::makeFrame(this, "Frame1", "測点データ", {120, 900, 2400, 3900});
    List2 = ui::makeList(Frame1, "List2", {120, 270, 2160, 3480});

    ui::makeLabel(this, "Label3", "測点 ：", {2700, 990, 900, 270});
    txtSTA = ui::makeTextBox(this, "txtSTA", {3600, 960, 1680, 300});
    ui::makeLabel(this, "Label4", "TD ：", {2700, 1350, 900, 270});
    txtTD = ui::makeTextBox(this, "txtTD", {3600, 1320, 1680, 300});

    Frame2 = ui::makeFrame(this, "Frame2", "入力データ", {2640, 1740, 2760, 1140});
    ui::makeLabel(Frame2, "Label5", "流  量 ：", {120, 330, 960, 270});
    txt_Q = ui::makeTextBox(Frame2, "txt_Q", {1080, 300, 1080, 300});
    ui::makeLabel(Frame2, "Label6", "m³/s", {2220, 330, 480, 270});
    ui::makeLabel(Frame2, "Label7", "粗度係数 ：", {120, 720, 960, 270});
    txt_N = ui::makeTextBox(Frame2, "txt_N", {1080, 690, 1080, 300});
    for (QLineEdit* box : {txt_Q, txt_N})
        box->setAlignment(Qt::AlignRight);
    ui::numberEntry(txt_Q, "流量");
    ui::numberEntry(txt_N, "粗度係数");
    // The work name heads the data file.
    ui::textEntry(txtSagyou, "作業名");

    cmdWrite = ui::makeButton(this, "cmdWrite", "書き込み", {2640, 3000, 2760, 420});
    cmdAllData = ui::makeButton(this, "cmdAllData", "全断面同じデータで　作成する", {2640, 3480, 2760, 420});
    cmdKyorihyuData = ui::makeButton(this, "cmdKyorihyuData", "距離標データ を使用する", {2640, 3960, 2760, 420});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {2640, 4440, 2760, 420});

    connect(List2, &QListWidget::itemClicked, this, [this] { List2_Click(); });
    connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
    connect(cmdAllData, &QPushButton::clicked, this, [this] { cmdAllData_Click(); });
    connect(cmdKyorihyuData, &QPushButton::clicked, this, [this] { cmdKyorihyuData_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    // Together with the jump to txt_Q in List2_Click this gives a keyboard path for a station:
    // discharge, Enter, roughness, Enter, and the focus is on the write button.
    ui::enterMovesTo(txt_Q, txt_N);
    ui::enterMovesTo(txt_N, cmdWrite);
    for (QLineEdit* box : {txt_Q, txt_N})
        ui::onGotFocus(box, [box] { ui::selectAll(box); });
}

void frmVarflowcalc_Q_Data::Form_Load()
{
    Move(6070, 2100, 5640, 5460);
    // Set to false before the stations are loaded, so that the unload below, after a failed load,
    // does not write an end line to the data file.
    opened_ = false;
    writer_.reset();
    txtSagyou->setText(QString::fromStdString(text::trimmed(site::gs().WorkName)));
    txtFileName->setText(QF::kFileName);
    // These boxes are filled by the program: cmdWrite_Click takes the station and its TD from
    // them, so they must match a station chosen in the list.
    for (QLineEdit* box : {txtFileName, txtSTA, txtTD})
        box->setEnabled(false);
    LoadStations();
    if (site::gs().AbortFlag != 0) {
        unload();
        return;
    }
    opened_ = true;
    MarkPending();
}

void frmVarflowcalc_Q_Data::Form_Unload(bool&)
{
    if (!opened_)
        return;
    // Cleared before the file is touched, so that a further unload cannot write a second end line.
    opened_ = false;
    // Closed by "終了", by a write of every station or by the close box: the rows end here.
    try {
        // Without a writer no row was written in this opening. A temporary one is made just to end
        // the file, so that the file is closed off properly even when it has no rows.
        if (writer_)
            writer_->end();
        else
            QF::Writer(site::gs().GenbaFolder, text::trimmed(textOf(txtSagyou))).end();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmVarflowcalc_Q_Data::LoadStations()
{
    auto& g = site::gs();
    g.AbortFlag = 0;
    stations_.clear();
    List2->clear();
    // The sections have to exist before discharges can be given to them; setting AbortFlag makes
    // Form_Load close the window again.
    if (!text::findFile(g.GenbaFolder, river::kSectionResultFile)) {
        refuse("横断測量の結果ファイルがありません。\n\n「 断面データの作成 」からやり直してください。");
        g.AbortFlag = 1;
        return;
    }
    try {
        river::SectionResultReader file(g.GenbaFolder);
        while (const auto head = file.nextHeader()) {
            // A header with an empty name ends the list just as the end of the file does.
            if (head->name.empty())
                break;
            // Works on the same reader as nextHeader, so its place between two headers matters.
            river::bas_K_DataRead::K_DataRead(head->name, file);
            // Tested before the station is added: 1000 stations are accepted and the 1001st
            // throws. The handler below then empties the list, so a file that is too long gives no
            // stations and not the first 1000.
            if (static_cast<int>(stations_.size()) == kMaxStations)
                throw text::RuntimeError(text::err::Subscript, std::string(river::kSectionResultFile) + " の測点が " +
                                                       std::to_string(kMaxStations) + " を超えています。");
            // stations_ and List2 grow together, so that row i of the list is stations_[i];
            // List2_Click relies on this, and sorting the list alone would break it. The list
            // shows the name as read, while stations_ keeps the padded one that goes into the
            // rows.
            stations_.push_back({text::fun_Str_Format::Str_Format(head->name, 10, 0), head->addedDistance});
            List2->addItem(QString::fromStdString(head->name));
        }
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        // Both are emptied, so that a read error cannot leave half of the stations on offer.
        stations_.clear();
        List2->clear();
    }
}

void frmVarflowcalc_Q_Data::MarkPending()
{
    for (QLineEdit* box : {txtSTA, txtTD, txt_Q, txt_N})
        ui::setBackColor(box, kPending);
}

void frmVarflowcalc_Q_Data::List2_Click()
{
    // currentRow is -1 when no row is current, so both ends are tested before it is used as an
    // index.
    const int i = List2->currentRow();
    if (i < 0 || i >= static_cast<int>(stations_.size()))
        return;
    txtSTA->setText(QString::fromStdString(stations_[i].name));
    // cmdWrite_Click reads this text back, so a row written alone carries the TD as formatted
    // here, while cmdAllData_Click takes the number from stations_.
    txtTD->setText(QString::fromStdString(text::trimmed(calc::fun_Dbl_Format2::Dbl_Format2(stations_[i].TD, 10, 3))));
    // The discharge and roughness stay in their boxes, so the values of the station before can be
    // used again; the colour shows that they are not yet written for this one.
    MarkPending();
    txt_Q->setFocus();
}

void frmVarflowcalc_Q_Data::CheckQEntry()
{
    auto& g = site::gs();
    // Refusal is assumed from the start: each early return below leaves the flag at 1, and only
    // passing all the checks sets it to 0. A check added later needs nothing more than a message
    // and a return.
    g.AbortFlag = 1;
    if (!ui::entriesAccepted(this))
        return;
    // Emptiness is tested on the text because a number of 0 could not be told from a blank box. A
    // discharge of "0" passes here, while a roughness of "0" is refused further down.
    if (text::trimmed(textOf(txt_Q)).empty()) {
        refuse("流量を入力してください。");
        txt_Q->setFocus();
        return;
    }
    if (text::trimmed(textOf(txt_N)).empty()) {
        refuse("粗度係数を入力してください。");
        txt_N->setFocus();
        return;
    }
    // The roughness divides the flow in the calculation.
    if (text::Val(textOf(txt_N)) <= 0) {
        refuse("粗度係数には 0 より大きい値を入力してください。");
        txt_N->setFocus();
        return;
    }
    g.AbortFlag = 0;
}

QF::Writer& frmVarflowcalc_Q_Data::writer()
{
    // The work name is taken over when the first rows are written; editing the box afterwards does
    // not change the writer already made. If making it throws, writer_ stays empty and the next
    // write tries again.
    if (!writer_) {
        site::gs().WorkName = textOf(txtSagyou);
        writer_.emplace(site::gs().GenbaFolder, site::gs().WorkName);
    }
    return *writer_;
}

void frmVarflowcalc_Q_Data::MarkWritten()
{
    for (QLineEdit* box : {txtSTA, txtTD, txt_Q, txt_N})
        ui::setBackColor(box, ui::vbWhite);
}

void frmVarflowcalc_Q_Data::WriteQRow(const std::string& station, double TD, double Q, double n)
{
    // If the write throws, MarkWritten is skipped and the boxes keep the colour of a station not
    // yet written. The exception goes on to the caller, which shows it.
    writer().row(station, TD, Q, n);
    MarkWritten();
}

// Writes nothing itself: the end line comes from Form_Unload, which unload leads to.
void frmVarflowcalc_Q_Data::CloseQFile() { unload(); }

void frmVarflowcalc_Q_Data::cmdWrite_Click()
{
    auto& g = site::gs();
    g.AbortFlag = 0;
    // txtSTA is disabled and gets its text from a click in the list, so an empty box means that no
    // station has been chosen.
    if (text::trimmed(textOf(txtSTA)).empty()) {
        refuse("測点を選択してください。");
        g.AbortFlag = 1;
        return;
    }
    CheckQEntry();
    if (g.AbortFlag != 0)
        return;
    try {
        WriteQRow(textOf(txtSTA), text::Val(textOf(txtTD)), text::Val(textOf(txt_Q)), text::Val(textOf(txt_N)));
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmVarflowcalc_Q_Data::cmdAllData_Click()
{
    auto& g = site::gs();
    g.AbortFlag = 0;
    CheckQEntry();
    if (g.AbortFlag != 0)
        return;
    try {
        // Rows written one at a time before go: the file is made again whole, with its
        // end line, and replaces the old one only once complete.
        const double Q = text::Val(textOf(txt_Q)), n = text::Val(textOf(txt_N));
        std::vector<QF::Row> rows;
        rows.reserve(stations_.size());
        // One row for each loaded station, in list order, all with the same discharge and
        // roughness.
        for (const Station& s : stations_)
            rows.push_back({s.name, s.TD, Q, n});
        g.WorkName = textOf(txtSagyou);
        // A separate writer is used until the replacement has succeeded; if it throws, writer_
        // still holds what it had before.
        QF::Writer whole(g.GenbaFolder, g.WorkName);
        whole.replace(rows);
        // Handed over so that Form_Unload ends this writer and does not make another one.
        writer_ = std::move(whole);
        if (!rows.empty())
            MarkWritten();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        // Leaves the window open after an error, so that the user can try again.
        return;
    }
    CloseQFile();
}

// Uses neither the entry boxes nor the station list, so CheckQEntry is not called: names,
// distances, discharges and roughness all come from the marker table.
void frmVarflowcalc_Q_Data::cmdKyorihyuData_Click()
{
    const auto& g = site::gs();
    if (!text::findFile(g.GenbaFolder, river::kMarkerTableFile)) {
        refuse("距離標のデータファイルがありません。\n\n作成を中止します。");
        return;
    }
    try {
        // The table is read whole first, so a damaged row adds no row at all; its rows
        // then go in one write.
        std::vector<QF::Row> rows;
        for (const river::MarkerRow& r : river::readMarkerTable(g.GenbaFolder))
            rows.push_back({r.name, r.ThalwegTD, r.PlanDischarge, r.Roughness});
        // An empty table makes no writer here; the window still closes, and Form_Unload then ends
        // a file without rows from this step.
        if (!rows.empty()) {
            // Goes through the writer of this opening, the same one that takes the rows written
            // one at a time, and not through a new one as in cmdAllData_Click.
            writer().addRows(rows);
            MarkWritten();
        }
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    CloseQFile();
}

void frmVarflowcalc_Q_Data::cmdEnd_Click() { CloseQFile(); }

}  // namespace zv::varflowcalc
