/*
 * Checks one route typed into the boxes and the grid, turns it into lines with
 * control::verticalRouteLines and appends them to the data file. Two values carry over from write
 * to write: LineNo, the running line counter, and gs().DataAppendFlag, which tells whether the
 * heading has gone out. Form_Load resets both, so the first write after opening puts the heading
 * before its route. A successful write empties the entries and proposes the next route number. On
 * closing, Form_Unload takes a LineNo above 1 as the sign that end lines are due.
 */
#include "control/forms/frmVertical_Data.h"

#include "control/files/VerticalDataFile.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/Grid.h"
#include "ui/GridEnd.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zv::control::forms {

namespace {

constexpr const char* kTitle = "データ入力";
// Shared by the entry rule of the box and the check for an empty box in cmdWrite_Click, so both
// refuse with the same range.
constexpr ui::NumberKind kRouteNumber{.decimals = 0, .min = 1, .max = 999};

// The result is UTF-8, so its size is not a display width: a kanji takes 3 bytes but 2 columns.
// Widths are left to text::cutToWidth.
std::string textOf(const QLineEdit* box) { return box->text().toStdString(); }
// The name or text cut to `width` display columns and trimmed, put back into the box.
void fitBox(QLineEdit* box, int width) { box->setText(ui::qs(text::trimmed(text::cutToWidth(textOf(box), width)))); }

}  // namespace

frmVertical_Data::frmVertical_Data(QWidget* parent) : ui::Form(parent) {
    setObjectName("frmVertical_Data");
    setCaption("高低計算 データ作成");
    setFont(ui::japaneseFont(9));
    ui::makeLabel(this, "Label1", "作業名 ：", {120, 120, 900, 255});
    txtSagyou = ui::makeTextBox(this, "txtSagyou", {1080, 80, 4680, 315});
    ui::makeLabel(this, "Label2", "作成ファイル名", {120, 510, 1500, 255});
    txtFileName = ui::makeTextBox(this, "txtFileName", {1680, 470, 2400, 315});
    ui::makeLabel(this, "Label3", "路線名 ：", {120, 900, 900, 255});
    txtRosenMei = ui::makeTextBox(this, "txtRosenMei", {1080, 860, 4680, 315});

    auto* fraRoban = ui::makeFrame(this, "Frame1", "路線番号 ：", {120, 1260, 1500, 660});
    txtRoban = ui::makeTextBox(fraRoban, "txtRoban", {240, 270, 1000, 315});
    // Three characters are enough for the largest route number, 999.
    txtRoban->setMaxLength(3);
    txtRoban->setAlignment(Qt::AlignCenter);
    auto* fraKind = ui::makeFrame(this, "Frame2", "", {1740, 1260, 4020, 660});
    // Both options have the same frame as parent, which is what makes Qt treat them as exclusive.
    Option3 = ui::makeOption(fraKind, "Option3", "結合路線", {240, 270, 1600, 255});
    Option4 = ui::makeOption(fraKind, "Option4", "開放路線", {2040, 270, 1600, 255});

    auto* fraKnown = ui::makeFrame(this, "Frame3", "既知点データ", {120, 1980, 5640, 1020});
    ui::makeLabel(fraKnown, "Label4", "出発点 ：", {120, 300, 900, 255});
    txtBpTen = ui::makeTextBox(fraKnown, "txtBpTen", {1080, 260, 2000, 315});
    // This limit counts characters, not columns: ten kanji pass it but take 20 columns. The width
    // is held by fitBox and by the text rule below.
    txtBpTen->setMaxLength(10);
    txtBpH = ui::makeTextBox(fraKnown, "txtBpH", {3240, 260, 1500, 315});
    lblEP = ui::makeLabel(fraKnown, "lblEP", "到着点 ：", {120, 660, 900, 255});
    txtEpTen = ui::makeTextBox(fraKnown, "txtEpTen", {1080, 620, 2000, 315});
    txtEpTen->setMaxLength(10);
    txtEpH = ui::makeTextBox(fraKnown, "txtEpH", {3240, 620, 1500, 315});

    auto* fraData = ui::makeFrame(this, "Frame4", "観測データ", {120, 3060, 5640, 2820});
    SS1 = ui::makeGrid(fraData, "SS1", {120, 270, 5400, 2220}, 5, control::kMaxVerticalRows);
    const char* titles[] = {"測点名", "α", "D", "i", "f"};
    const double widths[] = {8, 7.5, 7.5, 6, 6};
    const int lengths[] = {10, 10, 10, 10, 10};
    for (int c = 1; c <= 5; ++c) {
        SS1->setColHeader(c, titles[c - 1]);
        SS1->setColWidth(c, widths[c - 1]);
        SS1->setTextCell(c, lengths[c - 1]);
        // The file is comma-separated: a name keeps no comma, a number is kept as typed
        // (in ASCII) but must be one, α a packed angle.
        ui::Grid::CellFormat f = SS1->cellFormat(c);
        // Column 1 is the only text column; the other four are numbers.
        f.refuseComma = c == 1;
        f.numberAsTyped = c > 1;
        // Minutes and seconds take two digits each behind the point, so four minutes must be typed
        // as 04.
        if (c == 2) f.shape = ui::NumberKind::Shape::PackedAngle;
        SS1->setCellFormat(c, f);
    }
    // The route name holds 34 columns and a point name the 10 of its field; Enter cuts a
    // longer one in the box, and one never cut there is refused rather than cut unseen.
    ui::textEntry(txtRosenMei, "路線名", {.refuseComma = true, .maxBytes = 34});
    // One rule for both ends, as the two names go into fields of the same size.
    const ui::TextKind name{.refuseComma = true, .maxBytes = 10};
    ui::textEntry(txtBpTen, "出発点", name);
    ui::textEntry(txtEpTen, "到着点", name);
    // A route line numbered 0 ends the data for the reader.
    ui::numberEntry(txtRoban, "路線番号", kRouteNumber);
    // Heights are written in 10 columns with 3 decimals.
    ui::NumberKind height;
    // Both bounds fill the 10 columns exactly: -99999.999 is a sign, 5 digits, the point and 3
    // decimals, and 999999.999 uses the sign's place for a sixth digit. One more digit would not
    // fit.
    height.min = -99999.999;
    height.max = 999999.999;
    ui::numberEntry(txtBpH, "出発点の標高", height);
    ui::numberEntry(txtEpH, "到着点の標高", height);
    ui::makeLabel(fraData, "Label5", "角度入力：（ 35°4′23″→ 35.0423 ）  最後は測点名のみ", {120, 2520, 5400, 255});

    cmdWrite = ui::makeButton(this, "cmdWrite", "書き込み", {120, 6000, 1000, 400});
    cmdTuika = ui::makeButton(this, "cmdTuika", "１行追加", {1250, 6000, 1000, 400});
    cmdOneClear = ui::makeButton(this, "cmdOneClear", "１行削除", {2380, 6000, 1000, 400});
    cmdAllClear = ui::makeButton(this, "cmdAllClear", "全行削除", {3510, 6000, 1000, 400});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {4760, 6000, 1000, 400});

    connect(Option3, &QRadioButton::clicked, this, [this] { Option3_Click(); });
    connect(Option4, &QRadioButton::clicked, this, [this] { Option4_Click(); });
    connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
    connect(cmdTuika, &QPushButton::clicked, this, [this] { cmdTuika_Click(); });
    connect(cmdOneClear, &QPushButton::clicked, this, [this] { cmdOneClear_Click(); });
    connect(cmdAllClear, &QPushButton::clicked, this, [this] { cmdAllClear_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    // Enter moves on through the boxes, fitting names to their columns.
    connect(txtRosenMei, &QLineEdit::returnPressed, this, [this] {
        // The name is fitted before the focus moves on, so the user sees the cut text in the box.
        fitBox(txtRosenMei, 34);
        txtRoban->setFocus();
    });
    connect(txtRoban, &QLineEdit::returnPressed, this, [this] { txtBpTen->setFocus(); });
    connect(txtBpTen, &QLineEdit::returnPressed, this, [this] {
        fitBox(txtBpTen, 10);
        txtBpH->setFocus();
    });
    connect(txtBpH, &QLineEdit::returnPressed, this, [this] {
        // On an open route the boxes of the end point are hidden, so Enter goes straight to the
        // grid.
        if (Option3->isChecked())
            txtEpTen->setFocus();
        else
            SS1_GotFocus();
    });
    connect(txtEpTen, &QLineEdit::returnPressed, this, [this] {
        fitBox(txtEpTen, 10);
        txtEpH->setFocus();
    });
    connect(txtEpH, &QLineEdit::returnPressed, this, [this] { SS1_GotFocus(); });
}

frmVertical_Data::~frmVertical_Data() = default;

void frmVertical_Data::Form_Load() {
    Move(3050, 1100, 6045, 7170);
    auto& g = site::gs();
    txtSagyou->setText(ui::qs(text::trimmed(g.WorkName)));
    txtFileName->setText(ui::qs(control::kVerticalDataFile));
    txtRosenMei->clear();
    txtRoban->setText("1");
    Option3->setChecked(true);
    // setChecked does not emit clicked, so the handler is called here to show the boxes of the end
    // point.
    Option3_Click();
    // Zero makes the next write begin with the heading.
    g.DataAppendFlag = 0;
    RouteNo = 1;
    LineNo = 1;
    txtSagyou->setEnabled(false);
    txtFileName->setEnabled(false);
}

// Runs when the window is about to close. LineNo still at 1 means that nothing was written since
// opening, and the window closes without a question or end lines. Any answer but Yes keeps it open
// with LineNo unchanged, so further routes can follow.
void frmVertical_Data::Form_Unload(bool& cancel) {
    if (LineNo <= 1) return;
    if (ui::MsgBox("高低計算データ作成 を終了しますか ？", ui::Icon::Question, ui::Buttons::YesNo, "高低計算データ作成") !=
        ui::Answer::Yes) {
        cancel = true;
        txtBpTen->setFocus();
        return;
    }
    try {
        // The end lines continue the numbering from LineNo. An error is shown, but cancel is not
        // set, so the window still closes.
        append(control::verticalEndLines(LineNo));
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

// Adds the lines behind what the file already holds. Both callers wrap the call in a try, so a
// RuntimeError from opening, writing or closing ends in ShowError.
void frmVertical_Data::append(const std::vector<std::string>& lines) {
    text::TextWriter out(std::filesystem::path(site::gs().GenbaFolder) / control::kVerticalDataFile,
                         text::TextWriter::Mode::Append);
    for (const auto& l : lines) out.line(l);
    out.close();
}

void frmVertical_Data::Option3_Click() {
    for (QWidget* w : std::initializer_list<QWidget*>{lblEP, txtEpTen, txtEpH}) w->setVisible(true);
}

void frmVertical_Data::Option4_Click() {
    // The boxes are hidden, not cleared: going back to a connecting route brings their text back,
    // and cmdWrite_Click leaves them out of an open one.
    for (QWidget* w : std::initializer_list<QWidget*>{lblEP, txtEpTen, txtEpH}) w->setVisible(false);
    txtBpTen->setFocus();
}

// Called by the Enter handlers of the height boxes. It copies the start name into the first cell,
// replacing what stood there, because cmdWrite_Click refuses a route whose first station has
// another name than the start point.
void frmVertical_Data::SS1_GotFocus() {
    SS1->SetFocus();
    GridHome();
    SS1->SetText(1, 1, textOf(txtBpTen));
}

void frmVertical_Data::GridHome() { SS1->SetActiveCell(1, 1); }

void frmVertical_Data::ClearGrid() {
    SS1->ClearRange(1, 1, 5, SS1->MaxRows());
    SS1->SetFocus();
    GridHome();
}

// The route name is left as it is; the grid has its own ClearGrid.
void frmVertical_Data::ClearKnownPoints() {
    for (QLineEdit* b : {txtBpTen, txtEpTen, txtBpH, txtEpH}) b->clear();
}

// An active row below 1 is taken as row 1, so the insertion has a valid place.
void frmVertical_Data::cmdTuika_Click() { SS1->InsertRows(std::max(1, SS1->ActiveRow()), 1); }

void frmVertical_Data::cmdOneClear_Click() { SS1->DeleteRows(std::max(1, SS1->ActiveRow()), 1); }

void frmVertical_Data::cmdAllClear_Click() { ClearGrid(); }

void frmVertical_Data::cmdEnd_Click() { unload(); }

// All checks come before the first change to the file, and those made here put the focus on the
// box to correct. Only after the append do the counters move on and the entries get cleared, so
// after a refusal or an error the user can correct the entries and press again.
void frmVertical_Data::cmdWrite_Click() {
    if (!ui::entriesAccepted(this)) return;
    if (txtRoban->text().trimmed().isEmpty()) {
        // An empty box would write route 0, which ends the data for every reader.
        ui::EntryCheck empty = ui::checkNumber("0", kRouteNumber);
        // The check is run on 0 just to obtain a refusal that names the allowed range. The typed
        // text is blanked because the user entered nothing.
        empty.typed.clear();
        ui::showRefusal(empty, "路線番号", 0, txtRoban, false);
        txtRoban->setFocus();
        return;
    }
    auto& g = site::gs();
    g.WorkName = textOf(txtSagyou);
    const std::string routeName = textOf(txtRosenMei);
    const bool connecting = Option3->isChecked();
    if (textOf(txtBpTen).empty() || textOf(txtBpH).empty()) {
        ui::MsgBox("既知点、出発点データを入力してください。", ui::Icon::Exclamation, ui::Buttons::OK, kTitle);
        txtBpTen->setFocus();
        return;
    }
    if (connecting && (textOf(txtEpTen).empty() || textOf(txtEpH).empty())) {
        ui::MsgBox("既知点、到着点データを入力してください。", ui::Icon::Exclamation, ui::Buttons::OK, kTitle);
        txtEpTen->setFocus();
        return;
    }
    const std::string first = SS1->GetText(1, 1);
    // Spaces around the names do not count as a difference.
    if (text::trimmed(first) != text::trimmed(textOf(txtBpTen))) {
        ui::MsgBox("既知点、出発点名と観測データの測点名が違います。\n\n            既知点    、出発点名 = " + textOf(txtBpTen) +
                       "\n            観測ﾃﾞｰﾀ 、   測点名 = " + first + "\n\n上記の点名は同じにしてください。",
                   ui::Icon::Exclamation, ui::Buttons::OK, kTitle);
        txtBpTen->setFocus();
        return;
    }
    // The observations end at the first row without a name: a row typed below it would be lost.
    if (!ui::gridEndsAtItsLastFilledRow(SS1, std::min(SS1->MaxRows(), control::kMaxVerticalRows), 1, 5)) return;
    try {
        control::VerticalRoute route;
        // The counter takes over the typed number, so the next proposal follows it: after a write
        // with 7 the box shows 8.
        RouteNo = text::CInt(text::Val(textOf(txtRoban)));
        route.number = RouteNo;
        route.start = textOf(txtBpTen);
        route.startHeight = text::Val(textOf(txtBpH));
        route.connecting = connecting;
        // For an open route the end point keeps the defaults of VerticalRoute, whatever the hidden
        // boxes hold.
        if (connecting) {
            route.end = textOf(txtEpTen);
            route.endHeight = text::Val(textOf(txtEpH));
        }
        // Inserted rows could make the grid longer than the file allows, hence the smaller of the
        // two limits, the same as in the check above. Blank rows are handed over too.
        for (int r = 1; r <= std::min(SS1->MaxRows(), control::kMaxVerticalRows); ++r)
            route.rows.push_back({SS1->GetText(1, r), SS1->GetText(2, r), SS1->GetText(3, r), SS1->GetText(4, r),
                                  SS1->GetText(5, r)});
        std::vector<std::string> lines;
        // The route name is used in the heading only, so the name typed at the first write is the
        // one that counts.
        if (g.DataAppendFlag == 0) lines = control::verticalHeading(g.WorkName, routeName);
        // Counting is done on a copy. If something throws, LineNo and DataAppendFlag keep their
        // values, and a repeated write starts with the same number and, where due, the heading.
        int lineNo = LineNo;
        for (auto& l : control::verticalRouteLines(lineNo, route)) lines.push_back(std::move(l));
        append(lines);
        g.DataAppendFlag = 1;
        LineNo = lineNo;
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    RouteNo += 1;
    txtRoban->setText(QString::number(RouteNo));
    ClearKnownPoints();
    ClearGrid();
    // Comes last because ClearGrid moves the focus to the grid.
    txtRoban->setFocus();
}

}  // namespace zv::control::forms
