#include "frmSedimentvolData.h"

#include "corridor/bas_RD_RosenMei.h"
#include "hydraulics/SedimentvolDataFile.h"
#include "SedimentvolTexts.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/FixedWindow.h"
#include "ui/Grid.h"
#include "ui/GridEnd.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace zv::sedimentvol {

namespace {

constexpr const char* kTitle = "堆砂量データ作成";
constexpr int kRiverKind = 2;

}  // namespace

frmSedimentvolData::frmSedimentvolData(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmSedimentvolData");
    setCaption("河川堆砂量データ作成");
    ui::setFixedBorder(this);
    ui::makeLabel(this, "Label1", "作業名 ：", {120, 150, 1020, 300});
    txtSagyou = ui::makeTextBox(this, "txtSagyou", {1200, 120, 3540, 330});
    ui::makeLabel(this, "Label2", "作成ファイル名 ：", {4920, 150, 1680, 300});
    txtFileName = ui::makeTextBox(this, "txtFileName", {6600, 120, 2280, 330});
    ui::makeLabel(this, "Label3", "河川名 ：", {120, 570, 1020, 300});
    txtKasenMei = ui::makeRichTextBox(this, "txtKasenMei", {1200, 540, 3540, 330}, false);
    txtKasenMei->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtKasenMei->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtKasenMei->setLineWrapMode(QTextEdit::NoWrap);
    txtKasenMei->setAcceptRichText(false);
    ui::makeLabel(this, "Label4", "前回測量年月 ：", {120, 990, 1560, 300});
    txtDate = ui::makeTextBox(this, "txtDate", {1680, 960, 1080, 330});
    lblNengetu = ui::makeLabel(this, "lblNengetu", "", {2880, 990, 3000, 300});
    ui::setForeColor(lblNengetu, ui::vbBlue);

    SS1 = ui::makeGrid(this, "SS1", {120, 1440, 5880, 3420}, 5, kRows);
    SS1->setColWidth(0, 4);
    const char* headers[] = {"距離標名", "基準標高", "最深河床高", "平均河床高", "断面積"};
    for (int col = 1; col <= 5; ++col) {
        SS1->setColHeader(col, headers[col - 1]);
        SS1->setColWidth(col, col == 1 ? 10 : 8);
    }
    SS1->setTextCell(1, 0);
    for (int col = 2; col <= 4; ++col)
        SS1->setNumberCell(col, 2, -9999, 9999);
    SS1->setNumberCell(5, 1, -99999, 99999);

    // Each note in three lines, broken where its blanks stand.
    QLabel* note1 = ui::makeLabel(this, "Label5", "＊ 前回データが無い場合は\n　 距離標名と基準標高のみ\n　 入力してください。",
                                  {6120, 1440, 2820, 1020});
    QLabel* note2 = ui::makeLabel(this, "Label6", "＊ 距離標名及び入力順は、\n　 今回横断データと対応して\n　 いること。",
                                  {6120, 2640, 2820, 1020});
    for (QLabel* note : {note1, note2}) {
        note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        ui::setForeColor(note, ui::vbBlue);
    }

    cmdWrite = ui::makeButton(this, "cmdWrite", "書き込み", {120, 5010, 1560, 435});
    cmdTuika = ui::makeButton(this, "cmdTuika", "１行追加", {1860, 5010, 1560, 435});
    cmdOneClear = ui::makeButton(this, "cmdOneClear", "１行削除", {3600, 5010, 1560, 435});
    cmdAllClear = ui::makeButton(this, "cmdAllClear", "全行削除", {5340, 5010, 1560, 435});
    cmdEnd = ui::makeButton(this, "cmdEnd", "ＣＡＮ", {7320, 5010, 1560, 435});

    connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
    connect(cmdTuika, &QPushButton::clicked, this, [this] { cmdTuika_Click(); });
    connect(cmdOneClear, &QPushButton::clicked, this, [this] { cmdOneClear_Click(); });
    connect(cmdAllClear, &QPushButton::clicked, this, [this] { cmdAllClear_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    ui::onKeyPress(txtKasenMei, [this](int& key) {
        if (key != 13)
            return;
        key = 0;
        const std::string name = text::fun_Str_Format::Str_Format(txtKasenMei->toPlainText().toStdString(), 34, 0);
        txtKasenMei->setPlainText(ui::qs(text::trimmed(name)));
        txtDate->setFocus();
    });
    ui::onGotFocus(txtKasenMei, [this] { txtKasenMei->selectAll(); });
    // Era year plus month / 100, written with 2 decimals in a column of 5.
    ui::numberEntry(txtDate, "前回測量年月", ui::eraYearMonth());
    ui::onKeyPress(txtDate, [this](int& key) {
        if (key != 13)
            return;
        key = 0;
        SS1->SetFocus();
    });
}

void frmSedimentvolData::Form_Load()
{
    Move(3040, 2100, 9120, 6030);
    lblNengetu->setText(ui::qs(eraHint()));
    txtSagyou->setText(ui::qs(text::trimmed(site::gs().WorkName)));
    txtFileName->setText(ui::qs(hydraulics::kSedimentvolDataFile));
    txtSagyou->setEnabled(false);
    txtFileName->setEnabled(false);
    txtKasenMei->setPlainText(ui::qs(text::trimmed(corridor::bas_RD_RosenMei::ReadRouteName(kRiverKind))));
    GoFirstCell();
}

void frmSedimentvolData::GoFirstCell() { SS1->SetActiveCell(1, 1); }

void frmSedimentvolData::ClearGrid()
{
    SS1->ClearRange(1, 1, 5, SS1->MaxRows());
    GoFirstCell();
    SS1->SetFocus();
}

void frmSedimentvolData::cmdWrite_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    std::string river = txtKasenMei->toPlainText().toStdString();
    // A pasted line break would split the header line it is written on.
    for (char& c : river)
        if (c == '\n' || c == '\r')
            c = ' ';
    // The river name becomes a field of the results table, which is read by its commas.
    if (river.find(',') != std::string::npos) {
        ui::MsgBox("河川名に「,」は使用できません。", ui::Icon::Exclamation, ui::Buttons::OK, kTitle);
        txtKasenMei->setFocus();
        return;
    }
    if (const ui::EntryCheck held = ui::checkText(river, {}); !held) {
        ui::showRefusal(held, "河川名", 0, txtKasenMei, false);
        txtKasenMei->setFocus();
        return;
    }
    // The markers end at the first row without a name: a row typed below it would be lost.
    if (!ui::gridEndsAtItsLastFilledRow(SS1, SS1->MaxRows(), 1, 5))
        return;
    std::vector<hydraulics::SedimentvolCells> rows;
    for (int r = 1; r <= SS1->MaxRows(); ++r) {
        hydraulics::SedimentvolCells c{SS1->GetText(1, r), SS1->GetText(2, r), SS1->GetText(3, r), SS1->GetText(4, r),
                                    SS1->GetText(5, r)};
        if (text::trimmed(c.name).empty())
            break;
        // A comma in a name would shift every later field of its line.
        if (c.name.find(',') != std::string::npos) {
            ui::MsgBox("距離標名に「,」は使用できません。", ui::Icon::Exclamation, ui::Buttons::OK, kTitle);
            SS1->SetActiveCell(1, r);
            SS1->SetFocus();
            return;
        }
        rows.push_back(std::move(c));
    }
    auto& g = site::gs();
    g.WorkName = txtSagyou->text().toStdString();
    try {
        hydraulics::appendSedimentvolData(g.GenbaFolder, g.WorkName, river, text::Val(txtDate->text().toStdString()), rows);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    ClearGrid();
    unload();
}

void frmSedimentvolData::cmdTuika_Click()
{
    const int last = SS1->MaxRows();
    for (int col = 1; col <= 5; ++col) {
        if (!text::trimmed(SS1->GetText(col, last)).empty()) {
            // Inserting would push the last row off the grid.
            ui::MsgBox("最終行にデータがあるため、行を追加できません。", ui::Icon::Exclamation, ui::Buttons::OK, kTitle);
            return;
        }
    }
    SS1->InsertRows(std::max(1, SS1->ActiveRow()), 1);
}

void frmSedimentvolData::cmdOneClear_Click() { SS1->DeleteRows(std::max(1, SS1->ActiveRow()), 1); }

void frmSedimentvolData::cmdAllClear_Click() { ClearGrid(); }

void frmSedimentvolData::cmdEnd_Click() { unload(); }

}  // namespace zv::sedimentvol
