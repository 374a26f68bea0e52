/*
 * Fills a grid with the points of the last adjustment, lets the boxes below overwrite a whole
 * column, and hands the rows to control::writeAttributeFile. Form_Load must succeed first: it sets
 * pointCount_ and dates_, which bound and complete what is written later. fillColumn and
 * cmdWrite_Click both run over rows 1 to pointCount_, so the rest of the grid stays out of the
 * file. Errors arrive as text::RuntimeError and are shown by ShowError; on load they close the
 * window, on writing they do not.
 */
#include "control/forms/frmTrv_ZokuseiData.h"

#include "control/files/AttributeDataFiles.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/Grid.h"
#include "ui/GridEnd.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zv::control::forms {

namespace {

// The same limit sizes the grid and is passed to readObservationDates, so the two stay in step.
constexpr int kAttributeRows = control::kMaxAttributeRows;

// Adds to what the box already holds, so it is called once per box.
void fillCombo(QComboBox* box, const std::vector<std::string>& items)
{
    for (const auto& i : items)
        box->addItem(ui::qs(i));
}

// The box must be filled first: findText gives -1 for a text that is not in the list, and index -1
// leaves nothing selected.
void showChoice(QComboBox* box, const std::string& text) { box->setCurrentIndex(box->findText(ui::qs(text))); }

}  // namespace

frmTrv_属性Data::frmTrv_属性Data(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmTrv_属性Data");
    setCaption("基準点属性データ作成");
    setFont(ui::japaneseFont(9));
    auto* panel = ui::makePanel(this, "SSPanel1", {120, 60, 7500, 780});
    ui::makeLabel(panel, "Label1", "作業名", {120, 60, 3300, 225});
    txtSagyou = ui::makeTextBox(panel, "txtSagyou", {120, 330, 3300, 315});
    ui::makeLabel(panel, "Label2", "座標系", {3600, 60, 720, 225});
    txtArea = ui::makeTextBox(panel, "txtArea", {3600, 330, 720, 315});
    ui::makeLabel(panel, "Label3", "作成ファイル名", {4500, 60, 2880, 225});
    txtFileName = ui::makeTextBox(panel, "txtFileName", {4500, 330, 2880, 315});
    auto* fixedHint = ui::makeLabel(this, "Label4", "変更不可", {600, 900, 1200, 225});
    fixedHint->setStyleSheet("color: red;");
    ui::makeLabel(this, "Label5", "省略可", {3420, 900, 600, 225});
    ui::makeLabel(this, "Label6", "省略可", {6300, 900, 900, 225});

    // The column order is relied on by number elsewhere: Form_Load fills 1, 2, 4 and 5, the boxes
    // set 2, 4 and 5, and cmdWrite_Click reads 1 to 6.
    SS1 = ui::makeGrid(this, "SS1", {120, 1140, 7500, 2700}, 6, kAttributeRows);
    const char* heads[] = {"測点番号", "等　級", "柱石長", "埋標形式", "標識の種類", "標識番号"};
    for (int c = 1; c <= 6; ++c)
        SS1->setColHeader(c, heads[c - 1]);
    // Five widths for six columns: the last column keeps the grid's own width, so this loop must
    // stop at 5.
    const double widths[] = {10.87, 12.37, 5.25, 7.75, 8.75};
    for (int c = 1; c <= 5; ++c)
        SS1->setColWidth(c, widths[c - 1]);
    SS1->setTextCell(1, 10);
    SS1->setComboCell(2, control::attributeGradeCells());
    SS1->setNumberCell(3, 2, -99.99, 99.99);
    SS1->setComboCell(4, control::burialForms());
    SS1->setComboCell(5, control::markerKinds());
    SS1->setTextCell(6, 10);
    // The point name and the marker number go unquoted into the comma-separated rows.
    for (int c : {1, 6}) {
        // The format is read back and changed rather than built anew, so the settings made by
        // setTextCell are kept.
        ui::Grid::CellFormat f = SS1->cellFormat(c);
        f.refuseComma = true;
        SS1->setCellFormat(c, f);
    }

    ui::makeLabel(this, "Label7", "全点 ：", {120, 4020, 720, 225});
    ui::makeLabel(this, "Label8", "等　級", {840, 3900, 1800, 225});
    Combo1 = ui::makeCombo(this, "Combo1", {840, 4140, 1800, 315});
    ui::makeLabel(this, "Label9", "埋標形式", {2760, 3900, 1200, 225});
    Combo2 = ui::makeCombo(this, "Combo2", {2760, 4140, 1200, 315});
    ui::makeLabel(this, "Label10", "標識の種類", {4080, 3900, 1320, 225});
    Combo3 = ui::makeCombo(this, "Combo3", {4080, 4140, 1320, 315});
    cmdWrite = ui::makeButton(this, "cmdWrite", "書き込み", {5640, 4080, 960, 435});
    cmdEnd = ui::makeButton(this, "cmdEnd", "キャンセル", {6660, 4080, 960, 435});
    // activated is emitted for a choice by the user, also when the same entry is picked again, and
    // not for setCurrentIndex. The defaults set in Form_Load therefore leave the grid alone, and a
    // column can be refilled with the same value.
    connect(Combo1, QOverload<int>::of(&QComboBox::activated), this, [this] { Combo1_Click(); });
    connect(Combo2, QOverload<int>::of(&QComboBox::activated), this, [this] { Combo2_Click(); });
    connect(Combo3, QOverload<int>::of(&QComboBox::activated), this, [this] { Combo3_Click(); });
    connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmTrv_属性Data::Form_Load()
{
    Move(6070, 2100, 7900, 5400);
    auto& g = site::gs();
    const std::string grade = control::gradeTextOf(g.GradeCode);
    pointCount_ = 0;
    try {
        // For an AdjustKind other than 1 or 2 this stays as constructed, and no input is read.
        control::AttributeStart start;
        if (g.AdjustKind == 1)
            start = control::rigorousAttributeRows(g.GenbaFolder, grade);
        else if (g.AdjustKind == 2)
            start = control::simpleAttributeRows(g.GenbaFolder, grade);
        // Only a read input may replace the area number; otherwise the one already in gs() is
        // shown and later written.
        if (g.AdjustKind == 1 || g.AdjustKind == 2)
            g.AreaNo = static_cast<int16_t>(start.areaNo);
        // Grid rows count from 1, so the counter goes up before it is used: three points fill rows
        // 1 to 3. Columns 3 and 6 get no value here and are left for the user.
        for (const auto& r : start.rows) {
            ++pointCount_;
            SS1->SetText(1, pointCount_, r.name);
            SS1->SetText(2, pointCount_, r.grade);
            SS1->SetText(4, pointCount_, r.burial);
            SS1->SetText(5, pointCount_, r.marker);
        }
    } catch (const text::RuntimeError& e) {
        // The adjustment input is missing or damaged: nothing to list, and a write would
        // replace the data of the site with no points. The window closes after its box.
        site::bas_GenbaKanri::ShowError(e);
        unload();
        return;
    }
    txtSagyou->setText(ui::qs(text::trimmed(g.WorkName)));
    txtArea->setText(QString::number(g.AreaNo));
    txtFileName->setText(ui::qs(control::kAttributeFile));
    for (QLineEdit* box : {txtSagyou, txtArea, txtFileName})
        box->setReadOnly(true);
    // The box has its own grade list, apart from that of the cells, because it also offers an
    // entry for no grade, which Combo1_Click translates.
    fillCombo(Combo1, control::attributeGradeChoices());
    fillCombo(Combo2, control::burialForms());
    fillCombo(Combo3, control::markerKinds());
    showChoice(Combo1, grade);
    showChoice(Combo2, control::burialForms()[0]);
    // Preselects the third marker kind, so the list must keep at least three entries.
    showChoice(Combo3, control::markerKinds()[2]);
    try {
        // Read on opening, so that unreadable dates stop the user before anything is typed.
        dates_ = control::bas_T_Syubo::readObservationDates(g.GenbaFolder, kAttributeRows);
    } catch (const text::RuntimeError& e) {
        // Data written without the dates the observations have would be wrong data.
        site::bas_GenbaKanri::ShowError(e);
        unload();
        return;
    }
    SS1->SetActiveCell(2, 1);
}

// Replaces values typed for single points as well. With no points the loop does nothing and only
// the cursor moves.
void frmTrv_属性Data::fillColumn(int col, const std::string& text)
{
    for (int row = 1; row <= pointCount_; ++row)
        SS1->SetText(col, row, text);
    SS1->SetActiveCell(col, 1);
    SS1->SetFocus();
}

void frmTrv_属性Data::Combo1_Click()
{
    const std::string chosen = Combo1->currentText().toStdString();
    // The entry for no grade is a label of the box; the cells hold an empty text instead.
    fillColumn(2, chosen == control::kNoGradeChoice ? std::string() : chosen);
}

void frmTrv_属性Data::Combo2_Click() { fillColumn(4, Combo2->currentText().toStdString()); }

void frmTrv_属性Data::Combo3_Click() { fillColumn(5, Combo3->currentText().toStdString()); }

void frmTrv_属性Data::cmdWrite_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    // The file ends at the first point without a name: a row below it would be lost.
    if (!ui::gridEndsAtItsLastFilledRow(SS1, pointCount_, 1, 6))
        return;
    auto& g = site::gs();
    g.WorkName = txtSagyou->text().toStdString();
    std::vector<control::AttributeRow> rows;
    // The braces fill AttributeRow by position, so the grid columns must stay in the order of its
    // fields.
    for (int row = 1; row <= pointCount_; ++row)
        rows.push_back({SS1->GetText(1, row), SS1->GetText(2, row), SS1->GetText(3, row), SS1->GetText(4, row),
                        SS1->GetText(5, row), SS1->GetText(6, row)});
    try {
        control::writeAttributeFile(g.GenbaFolder, g.WorkName, g.AreaNo, rows, dates_);
    } catch (const text::RuntimeError& e) {
        // The window stays open with what was typed; the data before stay as they were.
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    // Reached only when the write has not thrown, and set before unload so that written() is
    // already right when the window closes.
    written_ = true;
    unload();
}

void frmTrv_属性Data::cmdEnd_Click() { unload(); }

}  // namespace zv::control::forms
