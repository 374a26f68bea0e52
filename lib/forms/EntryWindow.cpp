/*
 * Builds the controls, row commands and file writing that the entry windows have in common. A
 * member's constructor fills the control pointers through the make helpers, and loadEntryFields
 * then copies the program-wide work name and area number into the boxes and registers the window
 * for the picker. The row buttons work on whatever grid rowGrid() names and keep gs().InputRow in
 * step, because the picker shares that row number. On a write, the entry checks run first, then
 * the member's cmdWrite_Click, whose lines go to the file through a guard that turns a run-time
 * fault into a message and false.
 */
#include "forms/EntryWindow.h"

#include "forms/frmT_TrvLis.h"
#include "site/bas_GenbaKanri.h"
#include "site/EntryData.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/Grid.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace zv::forms {

EntryWindow::EntryWindow(int callerCode, std::string dataFileName, QWidget* parent)
    : ui::Form(parent), callerCode_(callerCode), dataFileName_(std::move(dataFileName)) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // However the window goes (a button, its close box), the picker no longer reaches it.
    connect(this, &ui::Form::unloaded, this, [this] { registration_.clear(); });
}

EntryWindow::~EntryWindow() = default;

std::filesystem::path EntryWindow::dataFilePath() const {
    // The two strings are joined as they stand, so GenbaFolder has to end with its separator. The
    // path is built anew at each call and follows a change of either part.
    return std::filesystem::path(site::gs().GenbaFolder + dataFileName_);
}

QLabel* EntryWindow::makeFieldLabel(QWidget* parent, const char* name, const char* caption, const ui::Twips& at,
                                    bool centred) {
    QLabel* label = ui::makeLabel(parent, name, caption, at);
    // A child label lets its parent show through unless it fills its own background.
    label->setAutoFillBackground(true);
    ui::setBackColor(label, kFieldLabelGreen);
    if (centred) label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel* EntryWindow::makeHintLabel(QWidget* parent, const char* name, const char* text, const ui::Twips& at,
                                   uint32_t colour) {
    QLabel* label = ui::makeLabel(parent, name, text, at);
    ui::setForeColor(label, colour);
    label->setFont(ui::designFont("ＭＳ Ｐゴシック", 8.25));
    return label;
}

// The three boxes go into the members, where loadEntryFields and takeWorkName look for them; the
// returned struct carries only the panel and the labels. Creation order is also Qt's default tab
// order.
EntryWindow::EntryPanel EntryWindow::makeEntryPanel(const ui::Twips& at, const PanelField& work, const PanelField& area,
                                               const PanelField& file, bool centredLabels) {
    EntryPanel p{};
    p.panel = ui::makePanel(this, "SSPanel2", at);
    p.workLabel = makeFieldLabel(p.panel, work.labelName, work.caption, work.labelAt, centredLabels);
    txtSagyou = ui::makeMultiLineTextBox(p.panel, "txtSagyou", work.boxAt);
    p.areaLabel = makeFieldLabel(p.panel, area.labelName, area.caption, area.labelAt, centredLabels);
    txtArea = ui::makeTextBox(p.panel, "txtArea", area.boxAt);
    txtArea->setAlignment(Qt::AlignCenter);
    p.fileLabel = makeFieldLabel(p.panel, file.labelName, file.caption, file.labelAt, centredLabels);
    txtFileName = ui::makeTextBox(p.panel, "txtFileName", file.boxAt);
    return p;
}

void EntryWindow::makeEntryButtons(int top, int width, const std::array<int, 5>& lefts, const char* endCaption) {
    cmdWrite = ui::makeButton(this, "cmdWrite", "書き込み", {lefts[0], top, width, 375});
    cmdTuika = ui::makeButton(this, "cmdTuika", "１行追加", {lefts[1], top, width, 375});
    cmdOneClear = ui::makeButton(this, "cmdOneClear", "１行削除", {lefts[2], top, width, 375});
    cmdAllClear = ui::makeButton(this, "cmdAllClear", "全行削除", {lefts[3], top, width, 375});
    cmdEnd = ui::makeButton(this, "cmdEnd", endCaption, {lefts[4], top, width, 375});
    // cmdTrvLis has to exist by now, or its click stays unconnected. A second call of
    // connectButtons would make each click run its handler twice.
    connectButtons();
}

ui::Grid* EntryWindow::makePointGrid(QWidget* parent, const char* name, const ui::Twips& at, int cols, int rows,
                                     const char* head2, const char* head3) {
    ui::Grid* grid = ui::makeGrid(parent, name, at, cols, rows);
    grid->setColHeader(1, "測点名");
    grid->setColHeader(2, head2);
    grid->setColHeader(3, head3);
    grid->setColWidth(0, 4.12);
    grid->setColWidth(1, 11);
    grid->setColWidth(2, 13);
    grid->setColWidth(3, 13);
    grid->setTextCell(1, 10);
    // Every member writes the name unquoted into its comma-separated data rows.
    ui::Grid::CellFormat nameCell = grid->cellFormat(1);
    // The format is read back after setTextCell and only this flag is changed, so the 10-character
    // text setting is kept.
    nameCell.refuseComma = true;
    grid->setCellFormat(1, nameCell);
    return grid;
}

bool EntryWindow::workNameAccepted() {
    // A box the user cannot type in is not checked. isHidden() is true only for a box hidden
    // explicitly, so one whose window is merely not shown yet is still checked.
    if (!txtSagyou || !txtSagyou->isEnabled() || txtSagyou->isHidden()) return true;
    // The writer joins the lines of the box (takeWorkName): they are no line break of the file.
    const ui::EntryCheck c = ui::checkText(txtSagyou->toPlainText().toStdString(), {.severalLines = true});
    if (c) return true;
    ui::showRefusal(c, "作業名", 0, txtSagyou, false);
    txtSagyou->setFocus();
    return false;
}

void EntryWindow::connectButtons() {
    // The call goes through a member pointer to a virtual function, so a member's override runs
    // although the base handler is named here. Buttons the member did not make are skipped.
    const auto wire = [this](QPushButton* b, void (EntryWindow::*handler)()) {
        if (b) connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    wire(cmdTrvLis, &EntryWindow::cmdTrvLis_Click);
    // Nothing is written while a typed entry is refused.
    if (cmdWrite)
        connect(cmdWrite, &QPushButton::clicked, this, [this] {
            // The work name is looked at only after the other entries have passed, so the user
            // gets one refusal at a time.
            if (ui::entriesAccepted(this) && workNameAccepted()) cmdWrite_Click();
        });
    wire(cmdTuika, &EntryWindow::cmdTuika_Click);
    wire(cmdOneClear, &EntryWindow::cmdOneClear_Click);
    wire(cmdAllClear, &EntryWindow::cmdAllClear_Click);
    wire(cmdEnd, &EntryWindow::cmdEnd_Click);
}

// Each box is optional, so a member may have any subset of them. Of the three, only the work name
// is taken back from its box in this class, by takeWorkName.
void EntryWindow::loadEntryFields() {
    auto& g = site::gs();
    if (txtSagyou) txtSagyou->setPlainText(ui::qs(text::trimmed(g.WorkName)));
    if (txtArea) txtArea->setText(QString::number(g.AreaNo));
    if (txtFileName) txtFileName->setText(ui::qs(dataFileName_));
    g.TrvLisCaller = static_cast<int16_t>(callerCode_);
    g.InputRow = 1;
    if (txtArea) txtArea->setEnabled(false);
    if (txtFileName) txtFileName->setEnabled(false);
    registration_.set(trvLisCallers(), callerCode_, this);
}

void EntryWindow::Form_Unload(bool&) {}

// A number other than 1 or 2 gives null, and so does a grid that the member did not make; the
// picker's side has to expect that.
ui::Grid* EntryWindow::trvLisGrid(int number) { return number == 1 ? SS1 : number == 2 ? SS2 : nullptr; }

QWidget* EntryWindow::trvLisAddButton() { return cmdTuika; }

ui::Grid* EntryWindow::rowGrid() { return SS1; }

int EntryWindow::lastDataColumn() const { return 3; }

void EntryWindow::lowerInputRow() {
    auto& g = site::gs();
    // The subtraction is done in int and limited before the cast: 5 becomes 4, while 1 gives
    // max(1, 0) and stays 1.
    g.InputRow = static_cast<int16_t>(std::max(1, g.InputRow - 1));
}

void EntryWindow::insertActiveRow() {
    if (ui::Grid* grid = rowGrid()) {
        // The action takes no row argument; it works on the grid's current Row, which therefore
        // has to be set to the active row first.
        grid->setRow(grid->ActiveRow());
        grid->setAction(ui::Grid::ActionInsertRow);
    }
}

void EntryWindow::deleteActiveRow() {
    if (ui::Grid* grid = rowGrid()) {
        grid->setRow(grid->ActiveRow());
        grid->setAction(ui::Grid::ActionDeleteRow);
    }
}

void EntryWindow::cmdTrvLis_Click() { openPicker(false); }

void EntryWindow::cmdTuika_Click() {
    ui::Grid* grid = rowGrid();
    if (!grid) return;
    insertActiveRow();
    auto& g = site::gs();
    // The insertion pushes the rows below it down, and InputRow moves with them: with active row 2
    // and InputRow 4, the new row is 2, the old row 4 is now 5, and the cursor goes to row 5.
    g.InputRow = static_cast<int16_t>(g.InputRow + 1);
    grid->SetActiveCell(1, g.InputRow);
}

void EntryWindow::cmdOneClear_Click() {
    ui::Grid* grid = rowGrid();
    if (!grid) return;
    deleteActiveRow();
    lowerInputRow();
    // Unlike after an insertion, the cursor stays at the grid's active row, read after the
    // deletion, and does not go to InputRow.
    grid->SetActiveCell(1, grid->ActiveRow());
}

void EntryWindow::cmdAllClear_Click() { ClearAllRows(); }

void EntryWindow::cmdEnd_Click() { closeWithPicker(); }

void EntryWindow::ClearAllRows() {
    ui::Grid* grid = rowGrid();
    if (!grid) return;
    // The arguments run column, row, column, row. Starting at 1 leaves the row and column heads
    // alone, and MaxRows reaches every row, filled or not.
    grid->ClearRange(1, 1, lastDataColumn(), grid->MaxRows());
    grid->DeselectBlock();
    GoToFirstCell();
    // The hook is given the grid just cleared, so a member with two grids can keep InputRow for
    // one of them.
    if (clearResetsInputRow(grid)) site::gs().InputRow = 1;
    grid->SetFocus();
}

bool EntryWindow::clearResetsInputRow(const ui::Grid*) const { return true; }

void EntryWindow::GoToFirstCell() {
    if (ui::Grid* grid = rowGrid()) {
        grid->setRow(1);
        grid->setCol(1);
        grid->setAction(ui::Grid::ActionActiveCell);
    }
}

void EntryWindow::openPicker(bool disableAdd) {
    // Qt stacks override cursors, so a new way out of this function needs its own restore or the
    // hourglass stays.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TrvLisCallerEntry* entry = trvLisCallerEntry(callerCode_);
    // Without an entry in the caller table the picker starts at the window's right edge: left 3050
    // and width 5565 give 8615.
    frmT_TrvLis::showFor(this, entry ? entry->pickerLeft : Left() + Width(), kTrvLisTop);
    if (disableAdd && cmdTuika) cmdTuika->setEnabled(false);
    QApplication::restoreOverrideCursor();
}

void EntryWindow::closeWithPicker() {
    // The picker goes first, while the window it fills is still there; unload() then ends the
    // registration through the unloaded signal.
    frmT_TrvLis::closeOpen();
    unload();
}

std::string EntryWindow::takeWorkName() {
    std::string name = txtSagyou ? txtSagyou->toPlainText().toStdString() : site::gs().WorkName;
    // Lines are joined with nothing between them, so "AB", a break and "CD" become "ABCD".
    // Removing single bytes cannot damage a character, since UTF-8 never uses these two values
    // inside a multi-byte one.
    name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return c == '\r' || c == '\n'; }), name.end());
    site::gs().WorkName = name;
    return name;
}

std::string EntryWindow::cellText(const ui::Grid* grid, int col, int row) {
    // The bounds test lets gridRows ask for more rows than the grid has; the surplus rows come
    // back with empty fields.
    if (!grid || row < 1 || row > grid->MaxRows() || col < 1 || col > grid->MaxCols()) return {};
    return grid->GetText(col, row);
}

namespace {

// Runs a write; a failure shows the common error box and gives false.
template <class Write>
bool guardedWrite(Write&& write) {
    // Only text::RuntimeError is turned into a message and false; an exception of another type
    // passes on to the caller.
    try {
        write();
        return true;
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return false;
    }
}

}  // namespace

bool EntryWindow::appendToDataFile(const std::vector<std::string>& lines) {
    return guardedWrite([&] { site::entry::appendLines(dataFilePath(), lines); });
}

bool EntryWindow::replaceDataFile(const std::vector<std::string>& lines) {
    return guardedWrite([&] { text::atomicWriteLines(dataFilePath(), lines); });
}

}  // namespace zv::forms
