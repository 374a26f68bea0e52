/*
 * Collects cross-section points in a grid and appends them, section by section, to the site's
 * section result file. Each write puts out the lines that EntrySectionLines makes of station,
 * distance and points, with the river's name ahead of the first section. After a write the entries
 * are cleared for the next section, while the river name stays. Closing the form adds the end
 * line, so that line must come after the last section. RiverNameWritten carries the state between
 * writes and starts at 0 at each load.
 */
#include "hydraulics/forms/frmUniflowcalcData.h"

#include "river/RivsectionKekka.h"
#include "river/RivsectionKekkaFile.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/Grid.h"
#include "ui/GridEnd.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace zv::hydraulics::forms {

namespace {

constexpr const char* kTitle = "河川横断データ作成";

std::string textOf(const QLineEdit* box) { return box->text().toStdString(); }

}  // namespace

// left is kept for Form_Load, where it becomes the window's horizontal position.
frmUniflowcalcData::frmUniflowcalcData(int left, QWidget* parent) : ui::Form(parent), left_(left)
{
    setObjectName("frmUniflowcalcData");
    setWindowTitle("河川横断測量データ作成");
    setFont(ui::designFont("ＭＳ Ｐゴシック", 9));

    ui::makeLabel(this, "Label1", "作業名 ：", {120, 120, 1300, 300});
    txtSagyou = ui::makeTextBox(this, "txtSagyou", {1440, 120, 3600, 300});
    ui::makeLabel(this, "Label2", "河川名 ：", {120, 480, 1300, 300});
    txtKasenMei = ui::makeTextBox(this, "txtKasenMei", {1440, 480, 3600, 300});
    ui::makeLabel(this, "Label3", "作成ファイル名 ：", {120, 840, 1300, 300});
    txtFileName = ui::makeTextBox(this, "txtFileName", {1440, 840, 2400, 300});
    ui::makeLabel(this, "Label4", "測点 ：", {120, 1320, 1300, 300});
    txtSTA = ui::makeTextBox(this, "txtSTA", {1440, 1320, 1800, 300});
    ui::makeLabel(this, "Label5", "追加距離 ：", {120, 1680, 1300, 300});
    txt_TD = ui::makeTextBox(this, "txt_TD", {1440, 1680, 1800, 300});

    SS1 = ui::makeGrid(this, "SS1", {120, 2100, 2700, 4000}, 2, kRows);
    SS1->setColHeader(1, "距　離");
    SS1->setColHeader(2, "標　高");
    SS1->setColWidth(0, 5);
    SS1->setColWidth(1, 8);
    SS1->setColWidth(2, 8);
    // Distances and heights are kept as typed, each an item of a comma-separated line.
    ui::Grid::CellFormat asTyped;
    // At most ten characters go into a cell.
    asTyped.maxLength = 10;
    asTyped.numberAsTyped = true;
    SS1->setCellFormat(1, asTyped);
    SS1->setCellFormat(2, asTyped);

    int y = 2100;
    int n = 0;
    for (const char* note : {"＊ 断面の左端から結線順に    入力してください。", "＊ 断面ごとに「書き込み」    してください。",
                             "＊ 断面の両端が河積範囲      位置になります。", "＊ 等流計算データの場合、　　　   追加距離は省略可"}) {
        // The notes break after their run of blanks, where they were laid out to wrap.
        std::string shown = note;
        // The search is for two blanks in a row, so the single blank after the leading mark does
        // not count. The break goes in front of the first character after the run; a note without
        // such a run stays as it is.
        const std::size_t run = shown.find("  ");
        const std::size_t after = run == std::string::npos ? run : shown.find_first_not_of(' ', run);
        if (run != std::string::npos && after != std::string::npos)
            shown.insert(after, "\n");
        QLabel* l = ui::makeLabel(this, "lblNote" + std::to_string(n++), shown, {2900, y, 2340, 540});
        l->setStyleSheet("color: blue;");
        y += 600;
    }
    cmdWrite = ui::makeButton(this, "cmdWrite", "書き込み", {3100, 4560, 1900, 400});
    cmdTuika = ui::makeButton(this, "cmdTuika", "１行追加", {3100, 5040, 920, 360});
    cmdOneClear = ui::makeButton(this, "cmdOneClear", "１行削除", {4080, 5040, 920, 360});
    cmdAllClear = ui::makeButton(this, "cmdAllClear", "全行削除", {3100, 5460, 1900, 360});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {3100, 5880, 1900, 360});

    connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
    connect(cmdTuika, &QPushButton::clicked, this, [this] { cmdTuika_Click(); });
    connect(cmdOneClear, &QPushButton::clicked, this, [this] { cmdOneClear_Click(); });
    connect(cmdAllClear, &QPushButton::clicked, this, [this] { ClearGrid(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    // Enter leads from the river name through station and distance into the grid, the order in
    // which a section is typed.
    ui::enterMovesTo(txtKasenMei, txtSTA);
    ui::enterMovesTo(txtSTA, txt_TD);
    ui::enterMovesTo(txt_TD, SS1);
    ui::textEntry(txtKasenMei, "河川名");
    // The section's head line holds 13 columns of the station's name.
    ui::textEntry(txtSTA, "測点", {.refuseComma = true, .maxBytes = 13});
    ui::numberEntry(txt_TD, "追加距離");
}

void frmUniflowcalcData::Form_Load()
{
    Move(left_, 2100, 5380, 6690);
    RiverNameWritten = 0;
    txtSagyou->setText(QString::fromStdString(text::trimmed(site::gs().WorkName)));
    // Work name and file name are shown for information and cannot be edited; the writing code
    // takes the file name from the constant, not from this box.
    txtSagyou->setEnabled(false);
    txtFileName->setText(river::kSectionResultFile);
    txtFileName->setEnabled(false);
}

// Nothing is written until the entries and the grid have passed their checks. A refused check
// leaves all entries as they are for correction.
void frmUniflowcalcData::cmdWrite_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    // The points end at the first row with both cells empty: a row typed below it would be lost.
    if (!ui::gridEndsAtItsLastFilledRow(SS1, kRows, {1, 2}, 2))
        return;
    std::vector<river::RivsectionKekka::EntryRow> rows;
    for (int r = 1; r <= kRows; ++r) {
        const std::string d = SS1->GetText(1, r), e = SS1->GetText(2, r);
        // The row is added before it is tested, so the list ends with the empty row that closes
        // the points. With points in rows 1 to 3, four rows are handed on; a full grid has no
        // closing row.
        rows.push_back({d, e});
        if (text::trimmed(d).empty() && text::trimmed(e).empty())
            break;
    }
    const std::vector<std::string> lines =
        river::RivsectionKekka::EntrySectionLines(textOf(txtSTA), text::Val(textOf(txt_TD)), rows);
    if (lines.empty()) {
        // A section needs its two ends: nothing is written for an empty grid.
        ui::MsgBox("断面の点が入力されていません。\n\n書き込みを中止します。", ui::Icon::Exclamation, ui::Buttons::OK, kTitle);
        SS1->setFocus();
        GoFirstCell();
        return;
    }
    try {
        // Append mode keeps the sections written before, so each write adds to the end of the
        // file.
        text::TextWriter w(text::sitePath(site::gs().GenbaFolder, river::kSectionResultFile), text::TextWriter::Mode::Append);
        // The river name heads the file once per load of the form; a name changed after the first
        // write is not written.
        if (RiverNameWritten == 0)
            w.line(textOf(txtKasenMei));
        for (const std::string& l : lines)
            w.line(l);
        w.close();
        // The flag is set after the file has been closed without error. If the write fails
        // earlier, the next try puts out the name again, and the entries are still there because
        // they are cleared further down.
        RiverNameWritten = 1;
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    ClearGrid();
    txtSTA->clear();
    txt_TD->clear();
    txtSTA->setFocus();
}

// With no active row, reported as 0 or less, the insertion goes to row 1, so the header is never
// the target.
void frmUniflowcalcData::cmdTuika_Click() { SS1->InsertRows(std::max(1, SS1->ActiveRow()), 1); }

// The same lower limit of 1 keeps the header out of the deletion.
void frmUniflowcalcData::cmdOneClear_Click() { SS1->DeleteRows(std::max(1, SS1->ActiveRow()), 1); }

// Clears both columns over all kRows rows. The active cell goes back to the top before the grid
// takes the focus, so typing starts at the first point.
void frmUniflowcalcData::ClearGrid()
{
    SS1->ClearRange(1, 1, 2, kRows);
    GoFirstCell();
    SS1->setFocus();
}

void frmUniflowcalcData::GoFirstCell() { SS1->SetActiveCell(1, 1); }

void frmUniflowcalcData::cmdEnd_Click() { unload(); }

// Runs on any unload, the end button's included, and a Yes completes the file. The smallest
// complete file has three lines: the river name, one section line and the end line. A shorter one
// therefore holds no section and is removed, and this test runs after a No as well.
void frmUniflowcalcData::Form_Unload(bool& cancel)
{
    const auto answer = ui::MsgBox("河川横断データ作成 を終了しますか", ui::Icon::Question, ui::Buttons::YesNo, kTitle);
    const auto path = text::sitePath(site::gs().GenbaFolder, river::kSectionResultFile);
    try {
        if (answer == ui::Answer::Yes) {
            text::TextWriter w(path, text::TextWriter::Mode::Append);
            w.line(river::RivsectionKekka::kEntryEndLine);
            w.close();
        } else {
            // Setting cancel keeps the form open. No end line has been written then, so further
            // sections can still be appended.
            cancel = true;
        }
        // A file that got no section (the end line alone) goes again.
        if (const auto found = text::findFile(site::gs().GenbaFolder, river::kSectionResultFile))
            if (text::readLines(*found).size() < 3)
                std::filesystem::remove(*found);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

}  // namespace zv::hydraulics::forms
