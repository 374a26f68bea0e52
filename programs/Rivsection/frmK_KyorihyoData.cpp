/*
 * Takes the distance markers of a river in a grid and writes them to the marker table of the site.
 * Loading fills in the work name, the file name and the stored river name; the user then types
 * rows, with the combo box supplying the flag of the active row. Writing checks the entries, the
 * river name and the shape of the grid in that order, gathers the named rows and hands them to the
 * file writer. The form closes only after both the table and the river name were written; a
 * refusal or an error leaves it open with the grid untouched.
 */
#include "frmK_KyorihyoData.h"

#include "corridor/bas_RD_RosenMei.h"
#include "river/KyorihyoFile.h"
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
#include "ui/Fonts.h"
#include "ui/Grid.h"
#include "ui/GridEnd.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace zv::rivsection {

namespace {

// Passed both when the river name is read at load and when it is written back; the two calls must
// use the same kind or the name would not return next time.
constexpr int kRiverKind = 2;
constexpr const char* kTitle = "距離標データ作成";

// One numeric grid column. The position in the table below decides the grid column and also the
// place in MarkerCells::numbers, so reordering entries changes what is written where.
struct Column {
    const char* heading;   // two lines
    double width;
    int decimals;
    double limit;          // the cell takes -limit to limit
};
// Columns 2 to 13, in the order of the file's row.
const Column kNumberColumns[] = {
    {"流心\n追加距離", 9.5, 3, 999999},          {"左岸\n横断距離", 8.5, 3, 9999.999},
    {"左岸\n距離標高", 8, 3, 9999},              {"右岸\n距離標高", 8, 3, 9999},
    {"左右岸\n杭間距離", 8, 3, 9999},            {"左岸距離標\n追加距離", 10.5, 3, 999999},
    {"右岸距離標\n追加距離", 10.5, 3, 999999},    {"計画\n築堤高", 8, 3, 9999.999},
    {"計画\n高水位", 8, 3, 9999},                {"計画高水\n流量", 9.5, 3, 999999},
    {"計画\n粗度係数", 8.5, 6, 9},               {"計画\n河床高", 8, 3, 9999},
};

}  // namespace

frmK_KyorihyoData::frmK_KyorihyoData(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmK_KyorihyoData");
    setCaption("河川距離標データ作成");
    setFont(ui::japaneseFont(9));
    QLabel* sagyou = ui::makeLabel(this, "Label1", "作業名 ：", {120, 120, 960, 300});
    QLabel* file = ui::makeLabel(this, "Label2", "作成ファイル名", {4440, 120, 1380, 300});
    QLabel* kasen = ui::makeLabel(this, "Label3", "河川名 ：", {120, 510, 960, 300});
    for (QLabel* l : {sagyou, file, kasen}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        ui::setBackColor(l, 0xC0FFC0);
    }
    txtSagyou = ui::makeTextBox(this, "txtSagyou", {1140, 120, 3180, 300});
    txtFileName = ui::makeTextBox(this, "txtFileName", {5880, 120, 2160, 300});
    txtKasenMei = ui::makeRichTextBox(this, "txtKasenMei", {1140, 510, 3180, 300}, false);
    txtKasenMei->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtKasenMei->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtKasenMei->setLineWrapMode(QTextEdit::NoWrap);
    Combo1 = ui::makeCombo(this, "Combo1", {5880, 510, 2160, 300});
    Combo1->setPlaceholderText(QStringLiteral("構造物ﾌﾗｸﾞ"));
    for (const char* item : {" :なし", "0:なし", "1:橋脚", "2:堰", "3:落差工", "4:潜水橋"})
        Combo1->addItem(ui::qs(item));
    // No item is selected at the start, which lets the placeholder show.
    Combo1->setCurrentIndex(-1);

    SS1 = ui::makeGrid(this, "SS1", {120, 930, 7920, 3060}, 14, kGridRows);
    SS1->setRowHeightUnits(0, 25.5);
    SS1->setColWidth(0, 4.5);
    SS1->setColHeader(1, "距離標名");
    SS1->setColWidth(1, 10);
    SS1->setTextCell(1, 0);
    // The twelve entries fill columns 2 to 13: the first lands in 2, the last in 13, and the flag
    // keeps 14. A further entry would run into the flag column.
    int col = 2;
    for (const Column& c : kNumberColumns) {
        SS1->setColHeader(col, c.heading);
        SS1->setColWidth(col, c.width);
        SS1->setNumberCell(col, c.decimals, -c.limit, c.limit);
        ++col;
    }
    SS1->setColHeader(14, "ﾌﾗｸﾞ");
    SS1->setColWidth(14, 4.5);
    SS1->setTextCell(14, 1);
    // The name and the flag go unquoted into the comma-separated rows.
    for (int c : {1, 14}) {
        // The format is a local copy, so it has to be set back to take effect. It is read after
        // SetTextCell, which keeps the text settings made above.
        ui::Grid::CellFormat f = SS1->cellFormat(c);
        f.refuseComma = true;
        SS1->setCellFormat(c, f);
    }

    cmdWrite = ui::makeButton(this, "cmdWrite", "書き込み", {120, 4110, 1440, 435});
    cmdTuika = ui::makeButton(this, "cmdTuika", "１行追加", {1740, 4110, 1440, 435});
    cmdOneClear = ui::makeButton(this, "cmdOneClear", "１行削除", {3360, 4110, 1440, 435});
    cmdAllClear = ui::makeButton(this, "cmdAllClear", "全行削除", {4980, 4110, 1440, 435});
    cmdCAN = ui::makeButton(this, "cmdCAN", "ｷｬﾝｾﾙ", {6600, 4110, 1440, 435});

    // Qt emits activated only for a choice by the user, and also when the same item is picked
    // again. The same flag can therefore be put into one row after another.
    connect(Combo1, QOverload<int>::of(&QComboBox::activated), this, [this](int) { Combo1_Click(); });
    connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
    connect(cmdTuika, &QPushButton::clicked, this, [this] { cmdTuika_Click(); });
    connect(cmdOneClear, &QPushButton::clicked, this, [this] { cmdOneClear_Click(); });
    connect(cmdAllClear, &QPushButton::clicked, this, [this] { cmdAllClear_Click(); });
    connect(cmdCAN, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
    ui::onKeyPress(txtKasenMei, [this](int& key) {
        // Only Enter (13) is handled: it tidies the name and moves on to the grid. Other keys
        // leave the lambda unchanged.
        if (key != 13)
            return;
        key = 0;
        const std::string name = text::fun_Str_Format::Str_Format(txtKasenMei->toPlainText().toStdString(), 34, 0);
        txtKasenMei->setPlainText(ui::qs(text::trimmed(name)));
        SS1->SetFocus();
    });
}

void frmK_KyorihyoData::Form_Load()
{
    Move(3050, 2120, 8280, 5250);
    txtSagyou->setText(ui::qs(text::trimmed(site::gs().WorkName)));
    txtFileName->setText(ui::qs(river::kMarkerTableFile));
    // Both boxes are for display. The file name is never read back, since the writer is given no
    // name from this form, while the work name is read again by cmdWrite_Click.
    txtSagyou->setEnabled(false);
    txtFileName->setEnabled(false);
    txtKasenMei->setPlainText(ui::qs(text::trimmed(corridor::bas_RD_RosenMei::ReadRouteName(kRiverKind))));
    GoToFirstCell();
}

void frmK_KyorihyoData::Combo1_Click()
{
    const QString item = Combo1->currentText();
    if (item.isEmpty())
        return;
    // The first character of the item is the flag: "3:落差工" puts "3" into column 14, and " :なし"
    // puts a blank there. The grid takes the column before the row.
    SS1->SetText(14, SS1->ActiveRow(), item.left(1).toStdString());
}

void frmK_KyorihyoData::cmdWrite_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    site::gs().WorkName = text::trimmed(txtSagyou->text().toStdString());
    const std::string river = text::trimmed(txtKasenMei->toPlainText().toStdString());
    // The name was trimmed first, so one made of blanks counts as missing.
    if (river.empty()) {
        ui::MsgBox("河川名を入力してください。", ui::Icon::Critical, ui::Buttons::OK, kTitle);
        txtKasenMei->setFocus();
        return;
    }
    if (!ui::textAccepted(txtKasenMei, river, "河川名"))
        return;
    // The markers end at the first row without a name: a row typed below it would be lost.
    if (!ui::gridEndsAtItsLastFilledRow(SS1, SS1->MaxRows(), 1, SS1->MaxCols()))
        return;
    std::vector<river::MarkerCells> rows;
    for (int r = 1; r <= SS1->MaxRows(); ++r) {
        river::MarkerCells cells;
        cells.name = text::trimmed(SS1->GetText(1, r));
        if (cells.name.empty())
            break;
        // Number c sits in grid column c + 2, as column 1 holds the name: c = 0 reads column 2 and
        // c = 11 reads column 13. The cells are passed on as text, without conversion here.
        for (int c = 0; c < river::kMarkerNumberCount; ++c)
            cells.numbers[static_cast<size_t>(c)] = SS1->GetText(c + 2, r);
        cells.flag = SS1->GetText(14, r);
        rows.push_back(std::move(cells));
    }
    // The table goes first: if writing it throws, the stored river name is not touched.
    try {
        river::writeMarkerTable(site::gs().GenbaFolder, site::gs().WorkName, river, rows);
        corridor::bas_RD_RosenMei::WriteRouteName(kRiverKind, river);
    } catch (const text::RuntimeError& e) {
        // The grid keeps what was typed, so the user can write again.
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    ClearGrid();
    unload();
}

// Insertion and deletion both work at the active row, so the cell the user last stood in decides
// which row is affected.
void frmK_KyorihyoData::cmdTuika_Click() { SS1->InsertRows(SS1->ActiveRow(), 1); }

void frmK_KyorihyoData::cmdOneClear_Click() { SS1->DeleteRows(SS1->ActiveRow(), 1); }

void frmK_KyorihyoData::cmdAllClear_Click() { ClearGrid(); }

void frmK_KyorihyoData::cmdCAN_Click() { unload(); }

void frmK_KyorihyoData::ClearGrid()
{
    // Starts at row 1, so the headings in row 0 stay. The column count is fixed at 14 and must
    // follow the grid made in the constructor.
    SS1->ClearRange(1, 1, 14, SS1->MaxRows());
    GoToFirstCell();
    SS1->SetFocus();
}

void frmK_KyorihyoData::GoToFirstCell() { SS1->SetActiveCell(1, 1); }

}  // namespace zv::rivsection
