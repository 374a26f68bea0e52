/*
 * Collects levelling rows one run at a time and appends each finished run to the observation file.
 * The bottom boxes fill rows_ through StoreRow, and the list shows its latest part; cmdWrite_Click
 * turns the rows and the known points into numbered lines. Writing alternates: a forward run
 * brings the route's head with it and is followed by the return run, after which the next route
 * begins. HeaderWritten, DataLineNo and RowCounter keep the place reached, and Form_Unload
 * completes the last route and adds the end lines.
 */
#include "frmInstheightData.h"

#include "calc/fun_Dbl_Format2.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace zv::instheight {

namespace {

constexpr const char* kTitle = "観測データ作成";

std::string textOf(const QLineEdit* box) { return box->text().toStdString(); }
bool blank(const QLineEdit* box) { return text::trimmed(textOf(box)).empty(); }
// The text cut to `width` display columns and trimmed, put back into the box.
void fitBox(QLineEdit* box, int width) { box->setText(ui::qs(text::trimmed(text::cutToWidth(textOf(box), width)))); }
QString rowNumber(int r) { return ui::qs(text::padLeft(std::to_string(r), 4)); }
std::string sight7(double v)
{
    return std::fabs(v) < kNoSight ? std::string(7, ' ') : calc::fun_Dbl_Format2::Dbl_Format2(v, 7, 3);
}

// Refuses a text the file could not give back item by item; true when it may be written.
bool writable(QLineEdit* box)
{
    if (writableText(textOf(box)))
        return true;
    ui::MsgBox("点名、備考に「,」と「\"」は使えません。", ui::Icon::Exclamation, ui::Buttons::OK, kTitle);
    box->setFocus();
    return false;
}

}  // namespace

// Rows are numbered from 1 as in the No box, so slot 0 stays unused and row 1000 still has its
// place.
frmInstheightData::frmInstheightData(QWidget* parent) : ui::Form(parent), rows_(kMaxRows + 2)
{
    using namespace ui;
    setObjectName("frmInstheightData");
    setCaption("器高式レベル計算  観測データ作成");
    setFont(japaneseFont(9));
    makeLabel(this, "Label1", "作業名 ：", {120, 150, 900, 255});
    txtSagyou = makeTextBox(this, "txtSagyou", {1080, 110, 4800, 315});
    makeLabel(this, "Label2", "路線名 ：", {120, 540, 900, 255});
    txtRosenMei = makeTextBox(this, "txtRosenMei", {1080, 500, 4800, 315});
    makeLabel(this, "Label3", "作成ファイル名", {6100, 150, 1500, 255});
    txtFileName = makeTextBox(this, "txtFileName", {6100, 500, 2700, 315});

    auto* fraRoban = makeFrame(this, "Frame1", "路線番号 ：", {120, 900, 1500, 660});
    txtRoban = makeTextBox(fraRoban, "txtRoban", {240, 270, 1000, 315});
    txtRoban->setMaxLength(3);
    // Qt keeps radio buttons with the same parent exclusive, so route type and direction each have
    // their own frame and do not switch each other off.
    auto* fraKind = makeFrame(this, "Frame2", "", {1740, 900, 4140, 660});
    Option3 = makeOption(fraKind, "Option3", "結合路線", {240, 270, 1600, 255});
    Option4 = makeOption(fraKind, "Option4", "開放路線", {2100, 270, 1600, 255});

    auto* fraKnown = makeFrame(this, "Frame3", "既知点データ", {120, 1620, 5760, 1020});
    makeLabel(fraKnown, "Label4", "往路出発 ：", {120, 300, 1100, 255});
    txtBpTen = makeTextBox(fraKnown, "txtBpTen", {1260, 260, 2400, 315});
    txtBpH = makeTextBox(fraKnown, "txtBpH", {3800, 260, 1700, 315});
    lblEP = makeLabel(fraKnown, "lblEP", "往路到着 ：", {120, 660, 1100, 255});
    txtEpTen = makeTextBox(fraKnown, "txtEpTen", {1260, 620, 2400, 315});
    txtEpH = makeTextBox(fraKnown, "txtEpH", {3800, 620, 1700, 315});

    fraKukan = makeFrame(this, "Frame4", "区   間", {6100, 900, 2700, 1740});
    Option1 = makeOption(fraKukan, "Option1", "往  路", {300, 400, 1800, 255});
    Option2 = makeOption(fraKukan, "Option2", "復  路 ", {300, 900, 1800, 255});
    // The direction is not for the user to choose: cmdWrite_Click switches it after each write,
    // which keeps a route's forward run ahead of its return run in the file.
    fraKukan->setEnabled(false);

    auto* fraData = makeFrame(this, "Frame5", "入力データ", {120, 2700, 8680, 3780});
    const char* heads[] = {"No", "地  点", "後 視", "前 視", "備 考"};
    const int headLeft[] = {180, 900, 2700, 3700, 4700};
    for (int i = 0; i < 5; ++i)
        makeLabel(fraData, "lblHead" + std::to_string(i + 1), heads[i], {headLeft[i], 270, 900, 255});
    List1 = makeList(fraData, "List1", {120, 540, 8440, 2400});
    // The list lines are built from columns padded with blanks, which line up only in a
    // fixed-pitch font.
    List1->setFont(designFont("ＭＳ ゴシック", 9));
    txtNo = makeTextBox(fraData, "txtNo", {120, 3060, 600, 315});
    txtSTA = makeTextBox(fraData, "txtSTA", {780, 3060, 1900, 315});
    txtBs = makeTextBox(fraData, "txtBs", {2740, 3060, 1000, 315});
    txtFs = makeTextBox(fraData, "txtFs", {3800, 3060, 1000, 315});
    txtBikou = makeTextBox(fraData, "txtBikou", {4860, 3060, 1900, 315});
    for (QLineEdit* b : {txtBs, txtFs})
        b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtNo->setEnabled(false);

    makeLabel(this, "Label6", "地点：半角15文字以内", {120, 6540, 2400, 255});
    makeLabel(this, "Label7", "後視：Bs", {2600, 6540, 1200, 255});
    makeLabel(this, "Label8", "前視：Fs", {3900, 6540, 1200, 255});
    makeLabel(this, "Label9", "備考：半角15文字以内", {5200, 6540, 2400, 255});
    makeLabel(this, "Label10", "入力ﾃﾞｰﾀ数", {120, 6900, 1400, 255});
    makeLabel(this, "Label11", "１路線：Max=1000点", {1600, 6900, 2400, 255});

    cmdDataClear = makeButton(this, "cmdDataClear", "データクリア", {4300, 6900, 1400, 400});
    cmdWrite = makeButton(this, "cmdWrite", "書き込み", {5850, 6900, 1400, 400});
    cmdEnd = makeButton(this, "cmdEnd", "終了", {7400, 6900, 1400, 400});

    // Qt sends clicked for the user's press but not for setChecked, so setting Option3 in
    // Form_Load does not run its handler. Option1 and Option2 are not connected; cmdWrite_Click
    // calls their _Click methods itself.
    connect(Option3, &QRadioButton::clicked, this, [this] { Option3_Click(); });
    connect(Option4, &QRadioButton::clicked, this, [this] { Option4_Click(); });
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List1_Click(List1->row(item)); });
    connect(cmdDataClear, &QPushButton::clicked, this, [this] { cmdDataClear_Click(); });
    connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });

    // Enter moves on through the boxes; the key itself is dropped.
    connect(txtRosenMei, &QLineEdit::returnPressed, this, [this] {
        fitBox(txtRosenMei, 34);
        txtRoban->setFocus();
    });
    connect(txtRoban, &QLineEdit::returnPressed, this, [this] { txtBpTen->setFocus(); });
    connect(txtBpTen, &QLineEdit::returnPressed, this, [this] {
        fitBox(txtBpTen, 15);
        txtBpH->setFocus();
    });
    connect(txtBpH, &QLineEdit::returnPressed, this, [this] {
        if (Option3->isChecked()) {
            txtEpTen->setFocus();
            return;
        }
        toFirstRow();
    });
    connect(txtEpTen, &QLineEdit::returnPressed, this, [this] {
        fitBox(txtEpTen, 15);
        txtEpH->setFocus();
    });
    connect(txtEpH, &QLineEdit::returnPressed, this, [this] {
        // Only the display is emptied, which takes the opening hints away; rows already in rows_
        // stay.
        List1->clear();
        toFirstRow();
    });
    connect(txtSTA, &QLineEdit::returnPressed, this, [this] { txtBs->setFocus(); });
    connect(txtBs, &QLineEdit::returnPressed, this, [this] {
        if (txtFs->isVisible())
            txtFs->setFocus();
        else
            txtBikou->setFocus();
    });
    connect(txtFs, &QLineEdit::returnPressed, this, [this] { txtBikou->setFocus(); });
    connect(txtBikou, &QLineEdit::returnPressed, this, [this] {
        if (StoreRow())
            txtSTA->setFocus();
    });
    // What the file's fields hold: names and remarks in CP932, heights and sights as numbers.
    // The file holds 15 columns of a point name or remark; Enter in a point-name box cuts
    // the name there as it is typed, and a longer one is refused rather than cut unseen.
    const ui::TextKind name15{.maxBytes = 15};
    ui::textEntry(txtRosenMei, "路線名");
    ui::textEntry(txtBpTen, "往路出発の点名", name15);
    ui::textEntry(txtEpTen, "往路到着の点名", name15);
    ui::textEntry(txtSTA, "地点", name15);
    ui::textEntry(txtBikou, "備考", name15);
    ui::NumberKind routeNumber;
    routeNumber.decimals = 0;
    routeNumber.min = 0;
    routeNumber.max = 999;
    ui::numberEntry(txtRoban, "路線番号", routeNumber);
    ui::numberEntry(txtBpH, "往路出発の標高");
    ui::numberEntry(txtEpH, "往路到着の標高");
    ui::numberEntry(txtBs, "後視");
    ui::numberEntry(txtFs, "前視");
    // The first row of a run carries a back sight only.
    for (QLineEdit* box : {txtSTA, txtBs})
        onGotFocus(box, [this] { txtFs->setVisible(RowCounter != 1); });
}

frmInstheightData::~frmInstheightData() = default;

void frmInstheightData::Form_Load()
{
    Move(3050, 1100, 9050, 7800);
    try {
        txtSagyou->setText(ui::qs(text::trimmed(site::gs().WorkName)));
        txtFileName->setText(ui::qs(kDataFile));
        txtRosenMei->clear();
        txtRoban->setText("1");
        Option3->setChecked(true);
        Option1->setChecked(true);
        HeaderWritten = false;
        RouteCounter = 1;
        RowCounter = 1;
        editing_ = false;
        ui::setLines(List1, {" ", "  路線名、路線番号を入力してください。", " ", "  既知点データを入力してください。", "",
                             "  往路、復路の順に入力してください。", "", "  下のボックスで観測データを入力してください。", "",
                             "  往路、復路ごとに「書き込み」してください。"});
        txtSagyou->setEnabled(false);
        txtFileName->setEnabled(false);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmInstheightData::toFirstRow()
{
    // A run begins at an end point of the route, so its name is filled in: the start going out,
    // the arrival coming back. The number comes from RowCounter, so if rows are already stored,
    // entry goes on at the next free one.
    txtSTA->setText(Option1->isChecked() ? txtBpTen->text() : txtEpTen->text());
    txtNo->setText(rowNumber(RowCounter));
    txtFs->setVisible(RowCounter != 1);
    txtBs->setFocus();
}

void frmInstheightData::Option1_Click()
{
    Option1->setChecked(true);
    txtSTA->setText(txtBpTen->text());
    RowCounter = 1;
}

void frmInstheightData::Option2_Click()
{
    Option2->setChecked(true);
    txtSTA->setText(txtEpTen->text());
    RowCounter = 1;
    txtBs->setFocus();
}

void frmInstheightData::Option3_Click()
{
    for (QWidget* w : std::initializer_list<QWidget*>{lblEP, txtEpTen, txtEpH})
        w->setVisible(true);
}

void frmInstheightData::Option4_Click()
{
    for (QWidget* w : std::initializer_list<QWidget*>{lblEP, txtEpTen, txtEpH})
        w->setVisible(false);
    txtBpTen->setFocus();
}

bool frmInstheightData::StoreRow()
{
    if (!ui::entriesAccepted(this) || !writable(txtSTA) || !writable(txtBikou))
        return false;
    // An empty No box reads as 0: nothing is stored and no message is shown. That is the state
    // after a return run has been written, until a number is put in again.
    const int r = static_cast<int>(text::Val(textOf(txtNo)));
    if (r < 1 || r > kMaxRows)
        return true;
    rows_[static_cast<size_t>(r)] = {textOf(txtSTA), text::Val(textOf(txtBs)), text::Val(textOf(txtFs)), textOf(txtBikou)};
    RefreshRowList();
    // Only a new row moves the counter. With five rows stored RowCounter is 6: storing row 6 makes
    // it 7, while correcting row 3 leaves it, and the No box goes back to 6.
    if (r >= RowCounter)
        ++RowCounter;
    // Reached once row 1000 is in. That row is kept and will be written, but the boxes are not
    // cleared and the No box keeps its number, so a further Enter stores into the same row.
    if (RowCounter > kMaxRows) {
        ui::MsgBox("データ Over Flow  Max = 1000点", ui::Icon::Critical, ui::Buttons::OK, "エラー");
        return true;
    }
    txtNo->setText(rowNumber(RowCounter));
    for (QLineEdit* b : {txtSTA, txtBs, txtFs, txtBikou})
        b->clear();
    editing_ = false;
    return true;
}

void frmInstheightData::RefreshRowList()
{
    List1->clear();
    // StoreRow calls this before it raises the counter, so a new row 20 shows rows 10 to 20.
    // RowCounter is then 21, and a correction goes back 11 instead of 10: the list still begins at
    // row 10 and ends with the empty row 21.
    const int from = std::max(1, RowCounter - (editing_ ? 11 : 10));
    for (int r = from; r <= std::min(RowCounter, kMaxRows); ++r) {
        const LevelRow& row = rows_[static_cast<size_t>(r)];
        List1->addItem(ui::qs(text::padLeft(std::to_string(r), 4) + "|" + text::fun_Str_Format::Str_Format(row.station, 15, 0) +
                              "|" + sight7(row.bs) + " |" + sight7(row.fs) + " |" + row.remark));
    }
}

void frmInstheightData::LoadRow(int r)
{
    const LevelRow& row = rows_[static_cast<size_t>(r)];
    txtNo->setText(rowNumber(r));
    txtSTA->setText(ui::qs(text::trimmed(row.station)));
    txtBs->setText(ui::qs(text::plainNumber(row.bs)));
    txtFs->setText(ui::qs(text::plainNumber(row.fs)));
    txtBikou->setText(ui::qs(text::trimmed(row.remark)));
}

void frmInstheightData::List1_Click(int index)
{
    if (index < 0 || index >= List1->count())
        return;
    const std::string line = List1->item(index)->text().toStdString();
    // A row's line starts with its number in four columns and a bar. The hints shown in the same
    // list have no bar in fifth place, so a click on them is ignored.
    const int r = static_cast<int>(text::Val(line.substr(0, std::min<size_t>(4, line.size()))));
    if (r < 1 || r > kMaxRows || line.size() < 5 || line[4] != '|')
        return;
    LoadRow(r);
    editing_ = true;
    txtSTA->setFocus();
}

void frmInstheightData::ClearRows()
{
    List1->clear();
    for (QLineEdit* b : {txtSTA, txtBs, txtFs, txtBikou})
        b->clear();
    // The slots must be emptied too: after a correction the list also shows the slot at
    // RowCounter, which would bring back values of the run before.
    std::fill(rows_.begin(), rows_.end(), LevelRow{});
    RowCounter = 1;
    txtNo->setText(rowNumber(1));
}

void frmInstheightData::cmdDataClear_Click()
{
    // Drops only the run in hand; runs written earlier stay in the file.
    ClearRows();
    txtSTA->setText(Option1->isChecked() ? txtBpTen->text() : txtEpTen->text());
    txtBs->setFocus();
}

void frmInstheightData::appendLines(const std::vector<std::string>& lines)
{
    text::TextWriter out(text::sitePath(site::gs().GenbaFolder, kDataFile), text::TextWriter::Mode::Append);
    for (const auto& l : lines)
        out.line(l);
    out.close();
}

void frmInstheightData::cmdWrite_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    const bool closed = Option3->isChecked();
    // Only the first box that fails is reported. The applies flag leaves out the arrival point of
    // an open route, whose boxes are hidden.
    struct Check {
        QLineEdit* box;
        const char* message;
        bool applies;
    };
    for (const Check& c : {Check{txtRosenMei, "路線名を入力してください。", true},
                           Check{txtRoban, "路線番号を入力してください。", true},
                           Check{txtBpTen, "出発点の点名を入力してください。", true},
                           Check{txtBpH, "出発点の標高を入力してください。", true},
                           Check{txtEpTen, "到着点の点名を入力してください。", closed},
                           Check{txtEpH, "到着点の標高を入力してください。", closed}}) {
        if (c.applies && blank(c.box)) {
            ui::MsgBox(c.message, ui::Icon::Exclamation, ui::Buttons::OK, kTitle);
            c.box->setFocus();
            return;
        }
    }
    // A route number that reads as 0 would end the calculation's reading of the file there,
    // and every route after it would be left out without a word.
    const double number = text::Val(textOf(txtRoban));
    if (number < 1 || number != std::floor(number)) {
        ui::MsgBox("路線番号を入力してください。", ui::Icon::Exclamation, ui::Buttons::OK, kTitle);
        txtRoban->setFocus();
        return;
    }
    // Stations and remarks of the rows were checked in StoreRow, so only the known points' names
    // remain. The route name is left out: it goes into a title line, which is taken whole and not
    // split at commas.
    if (!writable(txtBpTen) || (closed && !writable(txtEpTen)))
        return;
    const bool forward = Option1->isChecked();
    std::vector<std::string> lines;
    // A local copy: DataLineNo moves on only after the lines have been appended, so an error
    // leaves the numbering as it was for the next try.
    int n = DataLineNo;
    // A value its column cannot hold is refused while the lines are made: nothing is
    // written and the run's rows stay for a correction.
    try {
        // The titles go in once and carry no running number; the first dashed line after them is
        // 0. With three rows, the first forward block takes 0 to 8, its header being 4 and its
        // rows 5 to 7, and the return header gets 9.
        if (!HeaderWritten) {
            lines = line::titles(site::gs().WorkName, text::trimmed(textOf(txtRosenMei)));
            n = 0;
        }
        if (forward) {
            lines.push_back(line::dashed(n++));
            lines.push_back(line::route(n++, textOf(txtRoban), textOf(txtBpTen), text::Val(textOf(txtBpH))));
            std::optional<std::pair<std::string, double>> arrival;
            if (closed)
                arrival.emplace(textOf(txtEpTen), text::Val(textOf(txtEpH)));
            lines.push_back(line::arrival(n++, arrival));
            lines.push_back(line::numberOnly(n++));
        }
        lines.push_back(line::runHeader(n++, forward ? 1 : 2));
        // RowCounter is the next free row, so the loop stops before it. An empty run writes just
        // its header and end row: this is how a missing return run is recorded, and the
        // calculation then lists the route as observed one way.
        for (int r = 1; r < RowCounter && r <= kMaxRows; ++r)
            lines.push_back(line::row(n++, rows_[static_cast<size_t>(r)]));
        lines.push_back(line::runEnd(n++));
        appendLines(lines);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    HeaderWritten = true;
    DataLineNo = n;
    // Must come before Option2_Click and the hints, since it empties the station box and the list
    // that they fill.
    ClearRows();
    if (forward) {
        Option2_Click();
        for (const char* l : {" ", "  続いて、復路のデータを入力してください。", "", "  復路のデータが無い場合、「空書き込み」してください。"})
            List1->addItem(ui::qs(l));
        // A closed route's arrival name is already in the station box, so entry starts at the back
        // sight; on an open route the station has to be typed.
        if (closed)
            txtBs->setFocus();
        else
            txtSTA->setFocus();
    } else {
        Option1_Click();
        // The number offered counts the routes written in this window, whatever was typed: after a
        // first route numbered 5 it offers 2. The user can type over it.
        ++RouteCounter;
        txtRoban->setText(QString::number(RouteCounter));
        // Option1_Click has just copied the old start name into the station box, so the clearing
        // has to come after it. The emptied No box keeps StoreRow from storing until a number is
        // set again.
        for (QLineEdit* b : {txtBpTen, txtBpH, txtEpTen, txtEpH, txtNo, txtSTA})
            b->clear();
        txtRoban->setFocus();
    }
}

void frmInstheightData::cmdEnd_Click() { unload(); }

void frmInstheightData::Form_Unload(bool& cancel)
{
    if (ui::MsgBox("観測データ作成 を終了しますか ？", ui::Icon::Question, ui::Buttons::YesNo, kTitle) != ui::Answer::Yes) {
        cancel = true;
        return;
    }
    int n = DataLineNo;
    std::vector<std::string> lines;
    // If the return option is still set, a forward run was written without its return run, so an
    // empty one is added to complete the route. Rows typed but not written are not saved.
    if (Option2->isChecked()) {
        lines.push_back(line::runHeader(n++, 2));
        lines.push_back(line::closingRunEnd(n++));
    }
    lines.push_back(line::dashed(n++));
    lines.push_back(line::dataEnd(n++));
    try {
        appendLines(lines);
        DataLineNo = n;
        // Nothing but the closing lines: no file.
        const auto path = text::sitePath(site::gs().GenbaFolder, kDataFile);
        if (text::readLines(path).size() <= 2)
            text::removeFile(path);
    } catch (const text::RuntimeError& e) {
        // cancel is not set here, so the error is shown but does not keep the window open.
        site::bas_GenbaKanri::ShowError(e);
    }
}

}  // namespace zv::instheight
