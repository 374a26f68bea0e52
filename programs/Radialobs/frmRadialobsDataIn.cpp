/*
 * Takes one instrument station by hand and appends it as a block to the observation data file. The
 * constructor builds the controls with their entry rules, Form_Load fills in the site's values,
 * and the event filter leads the Enter key from title to station name, height and grid.
 * cmdWrite_Click checks the entries, gathers them into an EntryStation, has entryStationLines turn
 * it into lines and passes those to appendToDataFile. The counters shared through RadialobsState
 * and the site's append flag are worked on as copies and stored after the append. The station and
 * its sights are then emptied for the next one.
 */
#include "frmRadialobsDataIn.h"

#include "fieldbook/RadialobsData.h"
#include "RadialobsDataEntry.h"
#include "RadialobsState.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/FixedWindow.h"
#include "ui/Fonts.h"
#include "ui/Grid.h"
#include "ui/GridEnd.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zv::radialobs {

namespace {
constexpr const char* kTitle = "放射観測点 データ作成";
// Also the size of the header and width arrays in the constructor: grid columns count from 1, the
// arrays from 0, so column c takes element c - 1.
constexpr int kColumns = 6;
constexpr int kRows = 200;
}  // namespace

frmRadialobsDataIn::frmRadialobsDataIn(RadialobsState& state, QWidget* parent) : ui::Form(parent), state_(state)
{
    setObjectName("frmRadialobsDataIn");
    setCaption(kTitle);
    ui::setFixedBorder(this);
    setFont(ui::japaneseFont(9));
    ui::makeLabel(this, "Label5", "作業名", {120, 180, 900, 255});
    txtSagyou = ui::makeMultiLineTextBox(this, "txtSagyou", {1080, 120, 3000, 495});
    ui::makeLabel(this, "Label6", "座標系", {4320, 180, 800, 255});
    txtArea = ui::makeTextBox(this, "txtArea", {5160, 120, 600, 315});
    txtArea->setAlignment(Qt::AlignCenter);
    txtArea->setEnabled(false);
    ui::makeLabel(this, "Label7", "作成ファイル名", {120, 720, 1500, 255});
    txtFileName = ui::makeTextBox(this, "txtFileName", {1680, 660, 2400, 315}, fieldbook::kRadialobsDataFile);
    txtFileName->setEnabled(false);
    ui::makeLabel(this, "Label1", " 計算簿のタイトル名 ：", {120, 1140, 2200, 255});
    Combo1 = ui::makeCombo(this, "Combo1", {2400, 1080, 2700, 315}, false);
    ui::makeLabel(this, "Label2", "器械点 ：", {120, 1560, 900, 255});
    txtKiten = ui::makeTextBox(this, "txtKiten", {1080, 1500, 1500, 315});
    ui::makeLabel(this, "Label3", "器械高 ：", {2880, 1560, 900, 255});
    txtIh = ui::makeTextBox(this, "txtIh", {3840, 1500, 1000, 315});
    txtIh->setAlignment(Qt::AlignRight);
    // The station line holds 10 columns of the name: Enter cuts it there as it is typed,
    // and a longer one is refused rather than cut unseen.
    ui::textEntry(txtKiten, "器械点", {.refuseComma = true, .maxBytes = 10});
    ui::numberEntry(txtIh, "器械高");
    // The title is a head line of the CP932 data file (a comma is stored full-width).
    ui::textEntry(Combo1->lineEdit(), "計算簿のタイトル名");
    ui::makeLabel(this, "Label8", "* 後視点データから入力してください。", {120, 1920, 4000, 255});
    SS1 = ui::makeGrid(this, "SS1", {120, 2220, 6900, 3600}, kColumns, kRows);
    const char* headers[kColumns] = {"視準点名", "水平角", "高低角", "目標高", "斜距離", "メモ"};
    for (int c = 1; c <= kColumns; ++c)
        SS1->setColHeader(c, headers[c - 1]);
    // The angle columns hold "-999.9999" whole: a cut "314.03…" reads as another angle.
    const double widths[kColumns] = {9, 10, 10, 6.5, 7.5, 9};
    for (int c = 1; c <= kColumns; ++c)
        SS1->setColWidth(c, widths[c - 1]);
    // Column 0 holds the row headings, so the loop above, which starts at 1, does not reach it.
    SS1->setColWidth(0, 3.5);
    SS1->setTextCell(1, 10);
    SS1->setNumberCell(2, 4, -999, 999);
    SS1->setNumberCell(3, 4, -999, 999);
    // Both angles are read as degrees.minutes seconds: 60 minutes or seconds is refused.
    for (int c : {2, 3}) {
        // The format is read back from the column as set just above, so only its shape changes and
        // the decimals and range stay. In this shape 35.0423 is 35°04′23″, not a decimal fraction
        // of a degree.
        ui::Grid::CellFormat f = SS1->cellFormat(c);
        f.shape = ui::NumberKind::Shape::PackedAngle;
        SS1->setCellFormat(c, f);
    }
    SS1->setNumberCell(4, 3, -999, 999);
    SS1->setNumberCell(5, 3, -9999.999, 9999.999);
    SS1->setTextCell(6, 10);
    Label4 = ui::makeLabel(this, "Label4", "角度入力：（ 35°4′23″→ 35.0423 ）", {120, 5880, 4500, 255});
    cmdWrite = ui::makeButton(this, "cmdWrite", "書き込み", {120, 6240, 1275, 375});
    cmdTuika = ui::makeButton(this, "cmdTuika", "１行追加", {1500, 6240, 1275, 375});
    cmdOneClear = ui::makeButton(this, "cmdOneClear", "１行削除", {2880, 6240, 1275, 375});
    cmdAllClear = ui::makeButton(this, "cmdAllClear", "全行削除", {4260, 6240, 1275, 375});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {5640, 6240, 1275, 375});
    for (QObject* o : {static_cast<QObject*>(Combo1), static_cast<QObject*>(txtKiten), static_cast<QObject*>(txtIh)})
        o->installEventFilter(this);
    // activated comes from a choice made by the user, not from setCurrentIndex, so filling the
    // list in Form_Load does not move the focus.
    connect(Combo1, QOverload<int>::of(&QComboBox::activated), this, [this](int) { txtKiten->setFocus(); });
    connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
    connect(cmdTuika, &QPushButton::clicked, this, [this] { cmdTuika_Click(); });
    connect(cmdOneClear, &QPushButton::clicked, this, [this] { cmdOneClear_Click(); });
    connect(cmdAllClear, &QPushButton::clicked, this, [this] { cmdAllClear_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmRadialobsDataIn::Form_Load()
{
    Move(6070, 2100, 7290, 7020);
    const auto& g = site::gs();
    txtSagyou->setPlainText(ui::qs(text::trimmed(g.WorkName)));
    txtArea->setText(QString::number(g.AreaNo));
    Combo1->clear();
    // The last choice is empty, for a book without a title. The box is editable, so a title
    // outside the list can be typed as well.
    for (const char* t : {"標　高　点", "現　況　点", "境　界　点", "条　件　点", "構　造　物", "コントロールポイント", ""})
        Combo1->addItem(ui::qs(t));
    Combo1->setCurrentIndex(0);
}

bool frmRadialobsDataIn::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Key_Return is the main key and Key_Enter the one on the number pad; both have to be
        // tested for the two to act alike.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == Combo1)
                txtKiten->setFocus();
            else if (watched == txtKiten)
                txtKiten_Enter();
            else if (watched == txtIh)
                SS1->SetFocus();
            // The key is used up here, so neither the box nor the form acts on it a second time.
            // Other keys go on to the base class.
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

void frmRadialobsDataIn::txtKiten_Enter()
{
    // The padding means that an empty box holds only spaces after Enter, which is why
    // cmdWrite_Click trims the name before testing it.
    txtKiten->setText(ui::qs(text::fun_Str_Format::Str_Format(txtKiten->text().toStdString(), 10, 0)));
    txtIh->setFocus();
}

// Every check comes before the first change, so a refused entry leaves the file, the counters and
// the boxes as they were. Where a box is empty, the focus goes to it after the message.
void frmRadialobsDataIn::cmdWrite_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    const std::string station = txtKiten->text().toStdString();
    if (text::trimmed(station).empty()) {
        ui::MsgBox("器械点名を入力してください。", ui::Icon::Exclamation, ui::Buttons::OK, "データ入力");
        txtKiten->setFocus();
        return;
    }
    // Only an empty box is caught here; the form of the number belongs to the entry rule set in
    // the constructor. A height of 0 has to be typed as such.
    if (txtIh->text().isEmpty()) {
        ui::MsgBox("器械高を入力してください。", ui::Icon::Exclamation, ui::Buttons::OK, "データ入力");
        txtIh->setFocus();
        return;
    }
    // The work name is the head line of the data file, as the field-book conversion
    // writes it.
    if (!ui::textAccepted(txtSagyou, txtSagyou->toPlainText().toStdString(), "作業名",
                          {.refuseComma = true, .maxChars = fieldbook::kRadialobsWorkNameMaxChars}))
        return;
    // The sights end at the first row without a name: a row typed below it would be lost.
    if (!ui::gridEndsAtItsLastFilledRow(SS1, SS1->MaxRows(), 1, 6))
        return;
    auto& g = site::gs();
    EntryStation entry;
    entry.workName = txtSagyou->toPlainText().toStdString();
    g.WorkName = entry.workName;
    entry.title = Combo1->currentText().toStdString();
    entry.station = station;
    entry.instrumentHeight = txtIh->text().toStdString();
    // With names in rows 1 to 3 and row 4 blank, three sights are taken and the loop ends at row
    // 4. The cells are passed on as text, in column order.
    for (int r = 1; r <= SS1->MaxRows(); ++r) {
        EntryRow row{SS1->GetText(1, r), SS1->GetText(2, r), SS1->GetText(3, r),
                     SS1->GetText(4, r), SS1->GetText(5, r), SS1->GetText(6, r)};
        if (text::trimmed(row.name).empty())
            break;
        entry.rows.push_back(std::move(row));
    }
    // The counters move only when the block reached the file.
    RadialobsState next = state_;
    // The flag is copied for the same reason as the counters: entryStationLines may change both,
    // and a failed append must leave the originals for the next try.
    int16_t flag = g.DataAppendFlag;
    const auto lines = entryStationLines(entry, next, flag);
    try {
        appendToDataFile(lines);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        // The boxes and the grid keep their contents, so the same station can be written again
        // once the cause is gone.
        return;
    }
    state_ = next;
    g.DataAppendFlag = flag;
    // Clearing the grid also puts the focus in it, so the focus on the station box has to be set
    // last. Work name and title stay for the next station.
    cmdAllClear_Click();
    txtKiten->clear();
    txtIh->clear();
    txtKiten->setFocus();
}

// The row is held to at least 1, so that a grid without an active row still gets a valid row
// number; cmdOneClear_Click does the same.
void frmRadialobsDataIn::cmdTuika_Click() { SS1->InsertRows(std::max(1, SS1->ActiveRow()), 1); }

void frmRadialobsDataIn::cmdOneClear_Click() { SS1->DeleteRows(std::max(1, SS1->ActiveRow()), 1); }

// Empties the cells without asking first and leaves the rows themselves in place. cmdWrite_Click
// uses it too, after a successful write.
void frmRadialobsDataIn::cmdAllClear_Click()
{
    SS1->ClearRange(1, 1, kColumns, SS1->MaxRows());
    SS1->SetActiveCell(1, 1);
    SS1->SetFocus();
}

void frmRadialobsDataIn::cmdEnd_Click() { unload(); }

void frmRadialobsDataIn::Form_Unload(bool& cancel)
{
    if (ui::MsgBox("放射観測点データ作成 を終了しますか ？", ui::Icon::Question, ui::Buttons::YesNo, kTitle) !=
        ui::Answer::Yes) {
        // Any answer but Yes keeps the window open, with its entries untouched.
        cancel = true;
        txtKiten->setFocus();
    }
}

}  // namespace zv::radialobs
