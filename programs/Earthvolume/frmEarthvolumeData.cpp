/*
 * Collects the entry data of the earthwork computation one work item at a time and appends it as
 * text lines to kDataFile. The station is typed or picked from the centreline results; work item
 * and entry type then give kind_, which decides the frame shown, the lines entryLines builds and
 * the fields ClearInput empties. cmdWrite_Click puts the banner and station lines in front where
 * they are due, tracked by bannerWritten_, blockWritten_ and lastStation_. The closing lines are
 * written only in Form_Unload, so the data is complete only after the form has been closed.
 */
#include "frmEarthvolumeData.h"

#include "calc/fun_Dbl_Format2.h"
#include "route/AxialineResults.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/sub_FileNot_Kill.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/FixedWindow.h"
#include "ui/Grid.h"
#include "ui/GridEnd.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace zv::earthvolume {

namespace {

constexpr const char* kTitle = "土量データ作成";
// Starting size of SS1 only; the code that reads or clears the grid asks MaxRows() instead.
constexpr int kPolygonRows = 100;

std::string textOf(const QLineEdit* box) { return box->text().toStdString(); }
std::string textOf(const QComboBox* box) { return box->currentText().toStdString(); }

// Drops the chosen entry as well as text typed by hand. Neither call emits activated, so
// Combo1_Click does not run.
void emptyCombo(QComboBox* box)
{
    box->setCurrentIndex(-1);
    box->setEditText(QString());
}

// A two-column grid of distances and elevations.
ui::Grid* makePointGrid(QWidget* parent, const char* name, const ui::Twips& at, int rows)
{
    ui::Grid* grid = ui::makeGrid(parent, name, at, 2, rows);
    grid->setColHeader(1, "距　離");
    grid->setColHeader(2, "標　高");
    grid->setColWidth(0, 4);
    grid->setColWidth(-1, 11);
    grid->setNumberCell(-1, 3, -99999.999, 99999.999);
    return grid;
}

// A short line with its two ends named, as the sketches of the coordinate frames show.
void makeSketch(QWidget* parent, int top, const char* left, const char* right)
{
    // The label names are built from the end texts, so the two sketches get different ones, such
    // as "lblSketchS1" and "lblSketchS1,H1".
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    ui::placeTwips(line, {360, top, 3600, 30});
    ui::makeLabel(parent, std::string("lblSketch") + left, left, {240, top + 90, 900, 270});
    ui::makeLabel(parent, std::string("lblSketch") + right, right, {3300, top + 90, 900, 270});
}

}  // namespace

frmEarthvolumeData::frmEarthvolumeData(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmEarthvolumeData");
    setCaption("土量計算 データ作成");
    ui::setFixedBorder(this);
    ui::makeLabel(this, "Label1", "作業名 ：", {120, 180, 1000, 300});
    txtSagyou = ui::makeTextBox(this, "txtSagyou", {1140, 120, 4440, 375});
    ui::makeLabel(this, "Label2", "ファイル名 ：", {5760, 180, 1300, 300});
    txtFileName = ui::makeTextBox(this, "txtFileName", {7080, 120, 2400, 375});
    Check1 = ui::makeCheck(this, "Check1", "中心線データと連結", {120, 660, 2700, 300});

    FrameRDdata = ui::makeFrame(this, "FrameRDdata", "中心線データ", {120, 1080, 2400, 5460});
    ui::makeLabel(FrameRDdata, "Label3", "測点名", {120, 300, 1500, 270});
    List2 = ui::makeList(FrameRDdata, "List2", {120, 600, 2160, 4680});

    ui::makeLabel(this, "Label4", "測点 ：", {2700, 1140, 800, 300});
    txtSTA = ui::makeTextBox(this, "txtSTA", {3540, 1080, 1800, 375});
    ui::makeLabel(this, "Label5", "TD ：", {5580, 1140, 700, 300});
    txtTD = ui::makeTextBox(this, "txtTD", {6300, 1080, 1800, 375});
    Frame1 = ui::makeFrame(this, "Frame1", "", {2700, 1560, 5400, 600});
    Option1 = ui::makeOption(Frame1, "Option1", "数値入力", {300, 210, 2000, 300});
    Option2 = ui::makeOption(Frame1, "Option2", "座標入力", {2700, 210, 2000, 300});
    ui::makeLabel(this, "Label6", "工種 ：", {2700, 2340, 800, 300});
    Combo1 = ui::makeCombo(this, "Combo1", {3540, 2280, 3600, 375}, false);
    // A work item typed by hand is used for the entry but not added to the choices when Enter is
    // pressed.
    Combo1->setInsertPolicy(QComboBox::NoInsert);

    // The four entry frames share this one rectangle, so only one may be visible at a time;
    // ShowInputFrame hides them all before it shows one.
    const ui::Twips entryFrame{2700, 2820, 6780, 3240};
    fra_11 = ui::makeFrame(this, "fra_11", "", entryFrame);
    lblSuuryo = ui::makeLabel(fra_11, "lblSuuryo", "断面積 ：", {240, 420, 1200, 300});
    txt_A = ui::makeTextBox(fra_11, "txt_A", {1500, 360, 1800, 375});
    lblTani = ui::makeLabel(fra_11, "lblTani", "㎡", {3420, 420, 600, 300});
    ui::makeLabel(fra_11, "Label7", "図心位置 ：", {240, 960, 1250, 300});
    txt_Zusin = ui::makeTextBox(fra_11, "txt_Zusin", {1500, 900, 1800, 375});
    ui::makeLabel(fra_11, "Label8", "L：(-) R：(+)", {3420, 960, 2400, 300});
    ui::makeLabel(fra_11, "Label9", "* 直線部又は図心を考慮しない場合　図心位置は省略可", {240, 1740, 6300, 300});

    fra_21 = ui::makeFrame(this, "fra_21", "", entryFrame);
    SS1 = makePointGrid(fra_21, "SS1", {120, 240, 4200, 2880}, kPolygonRows);
    cmdTuika = ui::makeButton(fra_21, "cmdTuika", "１行追加", {4620, 300, 1800, 450});
    cmdOneClear = ui::makeButton(fra_21, "cmdOneClear", "１行削除", {4620, 900, 1800, 450});
    cmdAllClear = ui::makeButton(fra_21, "cmdAllClear", "全行削除", {4620, 1500, 1800, 450});

    fra_22 = ui::makeFrame(this, "fra_22", "", entryFrame);
    ui::makeLabel(fra_22, "Label10", "距 離 １         距 離 ２", {360, 300, 4200, 300});
    txt_S1 = ui::makeTextBox(fra_22, "txt_S1", {240, 660, 1800, 375});
    txt_S2 = ui::makeTextBox(fra_22, "txt_S2", {2400, 660, 1800, 375});
    makeSketch(fra_22, 1500, "S1", "S2");
    ui::makeLabel(fra_22, "Label11", "L：(-) R：(+)", {240, 2400, 2400, 300});
    ui::makeLabel(fra_22, "Label12", "S1 ＜ S2", {3000, 2400, 1500, 300});

    fra_23 = ui::makeFrame(this, "fra_23", "", entryFrame);
    // One row for each end point; entryLines reads exactly rows 1 and 2.
    SS3 = makePointGrid(fra_23, "SS3", {120, 240, 4200, 1020}, 2);
    makeSketch(fra_23, 1740, "S1,H1", "S2,H2");
    ui::makeLabel(fra_23, "Label13", "L：(-) R：(+)", {240, 2520, 2400, 300});
    ui::makeLabel(fra_23, "Label14", "S1 ＜ S2", {3000, 2520, 1500, 300});

    cmdWrite = ui::makeButton(this, "cmdWrite", "書き込み", {3900, 6240, 1800, 480});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {6300, 6240, 1800, 480});

    ui::enterMovesTo(txtSTA, txtTD);
    ui::enterMovesTo(txtTD, Combo1);
    ui::enterMovesTo(txt_A, txt_Zusin);
    ui::enterMovesTo(txt_Zusin, cmdWrite);
    ui::enterMovesTo(txt_S1, txt_S2);
    ui::enterMovesTo(txt_S2, cmdWrite);
    // toggled also fires when code changes the box, which Check1_Click relies on to undo a failed
    // link. The option buttons use clicked and the combo activated, which answer only to the user,
    // so resetting them in code starts no handler.
    connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
    connect(List2, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List2_Click(List2->row(item)); });
    connect(Option1, &QRadioButton::clicked, this, [this] { Option_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option_Click(); });
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(cmdTuika, &QPushButton::clicked, this, [this] { cmdTuika_Click(); });
    connect(cmdOneClear, &QPushButton::clicked, this, [this] { cmdOneClear_Click(); });
    connect(cmdAllClear, &QPushButton::clicked, this, [this] { cmdAllClear_Click(); });
    connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
    // The station line and the data lines are comma-separated and unquoted.
    // The station line holds 10 columns of the name.
    ui::textEntry(txtSTA, "測点", {.refuseComma = true, .maxBytes = 10});
    // The work name heads the data file.
    ui::textEntry(txtSagyou, "作業名");
    ui::numberEntry(txtTD, "TD");
    ui::numberEntry(txt_A, "断面積");
    ui::numberEntry(txt_Zusin, "図心位置");
    // The work item goes unquoted into its K line in 30 columns, where the computation
    // finds its blocks by it: a comma would split it and a longer name would be cut.
    ui::textEntry(Combo1->lineEdit(), "工種", {.refuseComma = true, .maxBytes = 30});
    ui::numberEntry(txt_S1, "距離１");
    ui::numberEntry(txt_S2, "距離２");
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmEarthvolumeData::Form_Load()
{
    Move(3050, 2100, 9780, 7380);
    txtSagyou->setText(QString::fromStdString(text::trimmed(site::gs().WorkName)));
    txtFileName->setText(kDataFile);
    // For display only: reading and writing go by kDataFile, not by this text.
    txtFileName->setEnabled(false);
    Combo1->clear();
    for (const std::string& item : workItemChoices())
        Combo1->addItem(QString::fromStdString(item));
    emptyCombo(Combo1);
    // A placeholder as wide as the formatted station, so that an ordinary first station differs
    // from it and gets its station line.
    lastStation_ = "**********";
    bannerWritten_ = false;
    blockWritten_ = false;
    {
        // Without the blocker a change of the box would run Check1_Click, which clears the station
        // fields and moves the focus.
        const QSignalBlocker quiet(Check1);
        Check1->setChecked(false);
    }
    setCurveValues("0.00", "0.00", "0.00");
    for (QRadioButton* o : {Option1, Option2}) {
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusiveness
        // is lifted for the moment. Both buttons end up off, the state in which CheckEntry asks
        // for the entry type.
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    kind_ = EntryKind::None;
    FrameRDdata->setVisible(false);
    HideInputFrames();
}

// The values are kept as text, ready for the station line; "0.00" in all three stands for a
// station without centreline data.
void frmEarthvolumeData::setCurveValues(std::string l, std::string r, std::string a)
{
    curveL_ = std::move(l);
    curveR_ = std::move(r);
    curveA_ = std::move(a);
}

void frmEarthvolumeData::Check1_Click()
{
    if (Check1->isChecked()) {
        LoadCentrelinePoints();
        if (stations_.empty()) {
            ui::MsgBox("中心線が計算されていません。", ui::Icon::Critical, ui::Buttons::OK, kTitle);
            Check1->setChecked(false);  // runs the unlinked branch
        } else {
            FrameRDdata->setVisible(true);
            FillStationList();
        }
    } else {
        FrameRDdata->setVisible(false);
        setCurveValues("0.00", "0.00", "0.00");
    }
    // Both branches end here, so a station from one mode is not carried into the other. After a
    // failed link this runs twice, first in the nested call that setChecked(false) starts and then
    // in the outer one, with the same outcome.
    txtSTA->clear();
    txtTD->clear();
    txtSTA->setFocus();
}

void frmEarthvolumeData::LoadCentrelinePoints()
{
    // Emptied first, so that a missing result file leaves no stations from an earlier load;
    // Check1_Click takes the empty list as "not computed".
    stations_.clear();
    const std::string folder = site::gs().GenbaFolder;
    if (!text::findFile(folder, route::kAxialineResultFile))
        return;
    try {
        // The namespace is needed: unqualified, the name would find this method itself instead of
        // the free function that turns the records into stations.
        stations_ = earthvolume::LoadCentrelinePoints(route::readAxialineRecords(folder));
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        stations_.clear();
    }
}

// The rows of List2 follow the order of stations_, and List2_Click uses the row number as an index
// into it, so neither may be sorted or filtered alone.
void frmEarthvolumeData::FillStationList()
{
    std::vector<std::string> names;
    for (const StationEntry& s : stations_)
        names.push_back(s.name);
    ui::setLines(List2, names);
}

void frmEarthvolumeData::List2_Click(int index)
{
    if (index < 0 || index >= static_cast<int>(stations_.size()))
        return;
    const StationEntry& s = stations_[static_cast<std::size_t>(index)];
    auto two = [](double v) { return text::trimmed(calc::fun_Dbl_Format2::Dbl_Format2(v, 14, 2)); };
    txtSTA->setText(QString::fromStdString(text::trimmed(s.name)));
    txtTD->setText(QString::fromStdString(two(s.TD)));
    // These values go into the next station line and hold until another row is picked or Check1 is
    // toggled.
    setCurveValues(two(s.L), two(s.R), two(s.A));
    emptyCombo(Combo1);
    Combo1->setFocus();
}

void frmEarthvolumeData::Option_Click()
{
    // The entry type helps to choose the frame, so a change of type with a work item present swaps
    // the frame at once; without one there is nothing to show yet.
    if (!text::trimmed(textOf(Combo1)).empty())
        ShowInputFrame();
}

void frmEarthvolumeData::Combo1_Click()
{
    // A refusal over station, distance or entry type empties the combo, so the item has to be
    // chosen again afterwards, which brings the user back through this check.
    CheckEntry();
    if (site::gs().AbortFlag == 0)
        ShowInputFrame();
}

// Reports through the global AbortFlag, reset to 0 at the start and set to 1 by refuse. The tests
// form one chain, so only the first missing entry is reported, in the order station, distance,
// entry type, work item.
void frmEarthvolumeData::CheckEntry()
{
    auto& g = site::gs();
    g.AbortFlag = 0;
    auto refuse = [&](const std::string& message, QWidget* focus, bool emptyWorkItem) {
        ui::MsgBox(message, ui::Icon::Critical, ui::Buttons::OK, "エラー");
        if (emptyWorkItem)
            emptyCombo(Combo1);
        if (focus)
            focus->setFocus();
        g.AbortFlag = 1;
    };
    if (text::trimmed(textOf(txtSTA)).empty())
        refuse("測点を入力してください。", txtSTA, true);
    else if (text::trimmed(textOf(txtTD)).empty())
        refuse("追加距離を入力してください。", txtTD, true);
    else if (!Option1->isChecked() && !Option2->isChecked())
        refuse("入力タイプを選択してください。\n\n数値入力  or  座標入力", nullptr, true);
    else if (text::trimmed(textOf(Combo1)).empty())
        refuse("工種を入力してください。", Combo1, false);
}

void frmEarthvolumeData::HideInputFrames()
{
    for (QGroupBox* f : {fra_11, fra_21, fra_22, fra_23})
        f->setVisible(false);
}

void frmEarthvolumeData::ShowInputFrame()
{
    HideInputFrames();
    // The present kind is passed in as well, and cmdWrite_Click repeats this call with the same
    // arguments to see whether the frame shown still fits the work item.
    kind_ = entryKindFor(textOf(Combo1), Option2->isChecked(), kind_);
    // Area, width and slope length share fra_11 and its two boxes; only caption and unit are set
    // here, while the second switch shows the frame.
    switch (kind_) {
    case EntryKind::Area:
        lblSuuryo->setText("断面積 ：");
        lblTani->setText("㎡");
        break;
    case EntryKind::Width:
        lblSuuryo->setText("幅 ：");
        lblTani->setText("m");
        break;
    case EntryKind::SlopeLength:
        lblSuuryo->setText("法長 ：");
        lblTani->setText("m");
        break;
    default:
        break;
    }
    switch (kind_) {
    case EntryKind::Area:
    case EntryKind::Width:
    case EntryKind::SlopeLength:
        fra_11->setVisible(true);
        txt_A->setFocus();
        break;
    case EntryKind::Polygon:
        fra_21->setVisible(true);
        break;
    case EntryKind::TwoDistances:
        fra_22->setVisible(true);
        txt_S1->setFocus();
        break;
    case EntryKind::TwoPoints:
        fra_23->setVisible(true);
        break;
    case EntryKind::None:
        break;
    }
}

void frmEarthvolumeData::GoToFirstCell(ui::Grid* grid)
{
    grid->SetActiveCell(1, 1);
    grid->SetFocus();
}

// Goes by kind_, so only the fields of the frame on show are emptied; the other frames keep what
// they hold.
void frmEarthvolumeData::ClearInput()
{
    switch (kind_) {
    case EntryKind::Area:
    case EntryKind::Width:
    case EntryKind::SlopeLength:
        txt_A->clear();
        txt_Zusin->clear();
        break;
    case EntryKind::Polygon:
        SS1->ClearRange(1, 1, 2, SS1->MaxRows());
        GoToFirstCell(SS1);
        break;
    case EntryKind::TwoPoints:
        SS3->ClearRange(1, 1, 2, SS3->MaxRows());
        GoToFirstCell(SS3);
        break;
    default:
        // The two distances stay for the next station.
        break;
    }
}

void frmEarthvolumeData::cmdTuika_Click()
{
    // An active row below 1 counts as row 1, so the header is never the target.
    SS1->InsertRows(std::max(1, SS1->ActiveRow()), 1);
}

void frmEarthvolumeData::cmdOneClear_Click()
{
    SS1->DeleteRows(std::max(1, SS1->ActiveRow()), 1);
}

// The button sits in fra_21, which is shown only for the polygon kind, so this empties SS1.
void frmEarthvolumeData::cmdAllClear_Click() { ClearInput(); }

std::vector<std::string> frmEarthvolumeData::entryLines() const
{
    std::vector<std::string> out{lines::blockHead(kind_, textOf(Combo1))};
    switch (kind_) {
    case EntryKind::Area:
    case EntryKind::Width:
    case EntryKind::SlopeLength:
        out.push_back(lines::numbersLine(textOf(txt_A), textOf(txt_Zusin)));
        break;
    case EntryKind::Polygon:
        // The first blank distance ends the corners, whatever its elevation cell holds. With rows
        // 1 to 4 filled and row 5 blank the result is six lines: the head, four corners and the
        // end line, which is needed because the number of corners varies.
        for (int row = 1; row <= SS1->MaxRows(); ++row) {
            const std::string distance = SS1->GetText(1, row);
            if (text::trimmed(distance).empty())
                break;
            out.push_back(lines::cellsLine(distance, SS1->GetText(2, row)));
        }
        out.push_back(lines::polygonEnd());
        break;
    // This kind and the two-point kind always give two lines after the head, so they need no end
    // line.
    case EntryKind::TwoDistances:
        out.push_back(lines::distanceLine(textOf(txt_S1)));
        out.push_back(lines::distanceLine(textOf(txt_S2)));
        break;
    case EntryKind::TwoPoints:
        for (int row = 1; row <= 2; ++row)
            out.push_back(lines::cellsLine(SS3->GetText(1, row), SS3->GetText(2, row)));
        break;
    case EntryKind::None:
        break;
    }
    return out;
}

void frmEarthvolumeData::cmdWrite_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    CheckEntry();
    auto& g = site::gs();
    if (g.AbortFlag == 1)
        return;
    // A typed work item whose entry frame is not the one shown gets its frame first, so
    // that its values are never written in another item's layout.
    if (kind_ == EntryKind::None || entryKindFor(textOf(Combo1), Option2->isChecked(), kind_) != kind_) {
        // Nothing is written on this press; the user fills in the frame and presses the button
        // again.
        ShowInputFrame();
        return;
    }
    // The corners end at the first row without a distance: a row typed below it would be
    // left out of the polygon.
    if (kind_ == EntryKind::Polygon && !ui::gridEndsAtItsLastFilledRow(SS1, SS1->MaxRows(), 1, 2))
        return;
    // Taken over only after all checks have passed, so a refused entry leaves the shared work name
    // as it was.
    g.WorkName = textOf(txtSagyou);
    const std::string station = text::fun_Str_Format::Str_Format(textOf(txtSTA), 10, 0);
    std::vector<std::string> out;
    if (!bannerWritten_) {
        out.push_back(lines::banner());
        out.push_back(lines::workName(g.WorkName));
    }
    // Stations are compared in their formatted form, as lastStation_ holds them. Two items at one
    // station and a third at the next give: banner, work name, separator, station and item; then
    // the item alone; then station end, separator, station and item.
    const bool newStation = station != lastStation_;
    if (newStation) {
        if (blockWritten_)
            out.push_back(lines::stationEnd());
        out.push_back(lines::separator());
        out.push_back(lines::station(textOf(txtSTA), textOf(txtTD), curveL_, curveR_, curveA_));
    }
    for (std::string& l : entryLines())
        out.push_back(std::move(l));
    try {
        // The lines are all gathered before the file is opened, so no check or prompt comes
        // between the first and the last of them.
        text::TextWriter file(text::sitePath(g.GenbaFolder, kDataFile), text::TextWriter::Mode::Append);
        for (const std::string& l : out)
            file.line(l);
        file.close();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    // The state moves on only after close() has returned. After an error the flags and the typed
    // values are unchanged, so another press builds the same lines again.
    bannerWritten_ = true;
    if (newStation)
        blockWritten_ = true;
    lastStation_ = station;
    // Station, distance and entry type stay in place, so the next work item of the same station
    // can follow directly.
    ClearInput();
    emptyCombo(Combo1);
    Combo1->setFocus();
}

void frmEarthvolumeData::cmdEnd_Click() { unload(); }

void frmEarthvolumeData::Form_Unload(bool& cancel)
{
    if (ui::MsgBox("土量データ作成 を終了しますか ？", ui::Icon::Question, ui::Buttons::YesNo, kTitle) !=
        ui::Answer::Yes) {
        // Keeps the form open and the file without its end lines, so that more items can still be
        // appended.
        cancel = true;
        return;
    }
    const std::string folder = site::gs().GenbaFolder;
    try {
        text::TextWriter file(text::sitePath(folder, kDataFile), text::TextWriter::Mode::Append);
        for (const std::string& l : lines::dataEnd())
            file.line(l);
        file.close();
        // Comes after close(), when this form no longer holds the file open. An error in this
        // block is shown but leaves cancel alone, so the form still closes.
        site::sub_FileNot_Kill::FileNot_Kill(kDataFile);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

}  // namespace zv::earthvolume
