#include "forms/EntryWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "forms/EntryData.h"
#include "forms/frmT_TrvLis.h"
#include "site/Globals.h"
#include "site/bas_GenbaKanri.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/Grid.h"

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
    return std::filesystem::path(site::gs().GenbaFolder + dataFileName_);
}

void EntryWindow::connectButtons() {
    const auto wire = [this](QPushButton* b, void (EntryWindow::*handler)()) {
        if (b) connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    wire(cmdTrvLis, &EntryWindow::cmdTrvLis_Click);
    wire(cmdWrite, &EntryWindow::cmdWrite_Click);
    wire(cmdTuika, &EntryWindow::cmdTuika_Click);
    wire(cmdOneClear, &EntryWindow::cmdOneClear_Click);
    wire(cmdAllClear, &EntryWindow::cmdAllClear_Click);
    wire(cmdEnd, &EntryWindow::cmdEnd_Click);
}

void EntryWindow::loadEntryFields() {
    auto& g = site::gs();
    if (txtSagyou) txtSagyou->setPlainText(ui::qs(entry::trimBlanks(g.WorkName)));
    if (txtArea) txtArea->setText(QString::number(g.AreaNo));
    if (txtFileName) txtFileName->setText(ui::qs(dataFileName_));
    g.TrvLisCaller = static_cast<int16_t>(callerCode_);
    g.InputRow = 1;
    if (txtArea) txtArea->setEnabled(false);
    if (txtFileName) txtFileName->setEnabled(false);
    registration_.set(trvLisCallers(), callerCode_, this);
}

void EntryWindow::Form_Unload(bool&) {}

ui::Grid* EntryWindow::trvLisGrid(int number) { return number == 1 ? SS1 : number == 2 ? SS2 : nullptr; }

QWidget* EntryWindow::trvLisAddButton() { return cmdTuika; }

ui::Grid* EntryWindow::rowGrid() { return SS1; }

int EntryWindow::lastDataColumn() const { return 3; }

void EntryWindow::lowerInputRow() {
    auto& g = site::gs();
    g.InputRow = static_cast<int16_t>(std::max(1, g.InputRow - 1));
}

void EntryWindow::cmdTrvLis_Click() { openPicker(false); }

void EntryWindow::cmdTuika_Click() {
    ui::Grid* grid = rowGrid();
    if (!grid) return;
    grid->setRow(grid->ActiveRow());
    grid->setAction(ui::Grid::ActionInsertRow);
    auto& g = site::gs();
    g.InputRow = static_cast<int16_t>(g.InputRow + 1);
    grid->SetActiveCell(1, g.InputRow);
}

void EntryWindow::cmdOneClear_Click() {
    ui::Grid* grid = rowGrid();
    if (!grid) return;
    grid->setRow(grid->ActiveRow());
    grid->setAction(ui::Grid::ActionDeleteRow);
    lowerInputRow();
    grid->SetActiveCell(1, grid->ActiveRow());
}

void EntryWindow::cmdAllClear_Click() { ClearAllRows(); }

void EntryWindow::cmdEnd_Click() { closeWithPicker(); }

void EntryWindow::ClearAllRows() {
    ui::Grid* grid = rowGrid();
    if (!grid) return;
    grid->ClearRange(1, 1, lastDataColumn(), grid->MaxRows());
    grid->DeselectBlock();
    GoToFirstCell();
    site::gs().InputRow = 1;
    grid->SetFocus();
}

void EntryWindow::GoToFirstCell() {
    if (ui::Grid* grid = rowGrid()) {
        grid->setRow(1);
        grid->setCol(1);
        grid->setAction(ui::Grid::ActionActiveCell);
    }
}

void EntryWindow::openPicker(bool disableAdd) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TrvLisCallerEntry* entry = trvLisCallerEntry(callerCode_);
    frmT_TrvLis::showFor(this, entry ? entry->pickerLeft : Left() + Width(), kTrvLisTop);
    if (disableAdd && cmdTuika) cmdTuika->setEnabled(false);
    QApplication::restoreOverrideCursor();
}

void EntryWindow::closeWithPicker() {
    frmT_TrvLis::closeOpen();
    unload();
}

std::string EntryWindow::takeWorkName() {
    std::string name = txtSagyou ? txtSagyou->toPlainText().toStdString() : site::gs().WorkName;
    name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return c == '\r' || c == '\n'; }), name.end());
    site::gs().WorkName = name;
    return name;
}

std::string EntryWindow::cellText(const ui::Grid* grid, int col, int row) {
    if (!grid || row < 1 || row > grid->MaxRows() || col < 1 || col > grid->MaxCols()) return {};
    return grid->GetText(col, row);
}

bool EntryWindow::appendToDataFile(const std::vector<std::string>& lines) {
    try {
        entry::appendLines(dataFilePath(), lines);
        return true;
    } catch (const RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return false;
    }
}

}  // namespace zv::forms
