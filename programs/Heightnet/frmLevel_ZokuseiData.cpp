/*
 * Lets the user give the levelling points a class and coordinates, and writes them as the site's
 * attribute file. Form_Load() has LoadPoints() fill the grid and closes the window again if that
 * fails. Combo1_Click() overwrites the class column in one go, and cmdWrite_Click() checks the
 * entries, collects the rows and writes them. These methods share pointCount_, the number of grid
 * rows in use. The survey grade is only read from the shared state, to choose the starting class.
 */
#include "frmLevel_ZokuseiData.h"

#include "control/files/AttributeDataFiles.h"
#include "HeightnetState.h"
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
#include <QLineEdit>
#include <QPushButton>

namespace zv::heightnet {

frmLevel_属性Data::frmLevel_属性Data(HeightnetState& state, QWidget* parent) : ui::Form(parent), state_(state)
{
    setObjectName("frmLevel_属性Data");
    setCaption("水準点属性データ作成");
    setFont(ui::japaneseFont(9));
    auto* panel = ui::makePanel(this, "SSPanel1", {120, 60, 6225, 780});
    ui::makeLabel(panel, "Label5", "作業名", {120, 60, 3000, 225});
    txtSagyou = ui::makeTextBox(panel, "txtSagyou", {120, 330, 3000, 315});
    ui::makeLabel(panel, "Label6", "座標系", {3240, 60, 720, 225});
    txtArea = ui::makeTextBox(panel, "txtArea", {3240, 330, 720, 315});
    ui::makeLabel(panel, "Label8", "作成ファイル名", {4080, 60, 2025, 225});
    txtFileName = ui::makeTextBox(panel, "txtFileName", {4080, 330, 2025, 315});

    SS1 = ui::makeGrid(this, "SS1", {120, 960, 6225, 3060}, 4, kRows);
    const char* heads[] = {"点名称", "等　級", "Ｘ", "Ｙ"};
    for (int c = 1; c <= 4; ++c)
        SS1->setColHeader(c, heads[c - 1]);
    const double widths[] = {10.87, 13.5, 12.0, 12.0};
    for (int c = 1; c <= 4; ++c)
        SS1->setColWidth(c, widths[c - 1]);
    SS1->setTextCell(1, 10);
    // The point name goes unquoted into the comma-separated attribute rows.
    ui::Grid::CellFormat name = SS1->cellFormat(1);
    name.refuseComma = true;
    SS1->setCellFormat(1, name);
    SS1->setComboCell(2, control::levelGradeTexts());
    SS1->setNumberCell(3, 3, -99999999.999, 99999999.999);
    SS1->setNumberCell(4, 3, -99999999.999, 99999999.999);

    ui::makeLabel(this, "Label7", "全点 ： 等級", {120, 4260, 1320, 225});
    Combo1 = ui::makeCombo(this, "Combo1", {1500, 4200, 2040, 315});
    cmdWrite = ui::makeButton(this, "cmdWrite", "書き込み", {3900, 4140, 1140, 435});
    cmdEnd = ui::makeButton(this, "cmdEnd", "キャンセル", {5200, 4140, 1140, 435});
    // Qt sends activated for a choice by the user, not for setCurrentIndex(). LoadPoints() can
    // therefore preset the box without Combo1_Click() overwriting the classes it has just listed.
    // Choosing the item already shown also counts, which applies it to the rows again.
    connect(Combo1, QOverload<int>::of(&QComboBox::activated), this, [this] { Combo1_Click(); });
    connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmLevel_属性Data::Form_Load()
{
    Move(6070, 2100, 6580, 5400);
    for (const auto& t : control::levelGradeTexts())
        Combo1->addItem(ui::qs(t));
    // Adding the first item to an empty combo box selects it. -1 takes that back, so no class
    // appears chosen unless LoadPoints() sets one.
    Combo1->setCurrentIndex(-1);
    // Has to follow the filling of Combo1, because LoadPoints() looks up the survey's class among
    // its items.
    if (!LoadPoints()) {
        // Nothing to list: a write would replace the data of the site with no points.
        unload();
        return;
    }
    auto& g = site::gs();
    txtSagyou->setText(ui::qs(text::trimmed(g.WorkName)));
    txtArea->setText(QString::number(g.AreaNo));
    txtFileName->setText(ui::qs(control::kLevelAttributeFile));
    for (QLineEdit* box : {txtSagyou, txtArea, txtFileName})
        box->setEnabled(false);
    // Column first, then row: the class cell of the first point.
    SS1->SetActiveCell(2, 1);
}

// Fills the name and class columns and counts the rows in pointCount_, which later bounds the
// loops over the grid and cannot exceed kRows. The coordinate columns are not touched here.
bool frmLevel_属性Data::LoadPoints()
{
    pointCount_ = 0;
    const std::string grade = control::levelGradeTextOf(state_.LevelGrade);
    try {
        const auto rows = control::levelAttributeStartRows(site::gs().GenbaFolder, grade);
        for (const auto& r : rows) {
            if (pointCount_ >= kRows)
                break;
            ++pointCount_;
            SS1->SetText(1, pointCount_, r.name);
            SS1->SetText(2, pointCount_, r.grade);
        }
        // Without a grade text the box stays unselected. findText() returns -1 for a text that is
        // not in the list, which has the same effect.
        if (!grade.empty())
            Combo1->setCurrentIndex(Combo1->findText(ui::qs(grade)));
    } catch (const text::RuntimeError& e) {
        // The levelling data or the adjusted heights are missing or damaged.
        site::bas_GenbaKanri::ShowError(e);
        return false;
    }
    return true;
}

void frmLevel_属性Data::Combo1_Click()
{
    const std::string chosen = Combo1->currentText().toStdString();
    // Replaces the class of known and new points alike, including any set by hand; names and
    // coordinates stay.
    for (int row = 1; row <= pointCount_; ++row)
        SS1->SetText(2, row, chosen);
    SS1->SetActiveCell(2, 1);
    SS1->SetFocus();
}

void frmLevel_属性Data::cmdWrite_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    // The file ends at the first point without a name: a row below it would be lost.
    if (!ui::gridEndsAtItsLastFilledRow(SS1, pointCount_, 1, 4))
        return;
    auto& g = site::gs();
    // The box is disabled and was filled with the trimmed name, so the shared state now holds the
    // name without its outer blanks.
    g.WorkName = txtSagyou->text().toStdString();
    std::vector<control::LevelAttributeRow> rows;
    // Grid rows count from 1, and those beyond pointCount_ are not read. The four cells are passed
    // on as text, coordinates included.
    for (int row = 1; row <= pointCount_; ++row)
        rows.push_back({SS1->GetText(1, row), SS1->GetText(2, row), SS1->GetText(3, row), SS1->GetText(4, row)});
    try {
        control::writeLevelAttributeFile(g.GenbaFolder, g.WorkName, g.AreaNo, rows);
    } catch (const text::RuntimeError& e) {
        // The window stays open with what was typed.
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    unload();
}

void frmLevel_属性Data::cmdEnd_Click() { unload(); }

}  // namespace zv::heightnet
