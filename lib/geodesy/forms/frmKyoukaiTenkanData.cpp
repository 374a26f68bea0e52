/*
 * Collects boundary point names and distances and appends them to a data file in several blocks,
 * staying open between them. Form_Load picks the file by kind and fills the header fields; each
 * cmdWrite_Click adds the grid's rows and clears the grid; Form_Unload closes the file with an end
 * line. The global DataAppendFlag tells whether the header is already in the file, and running_
 * carries the number from one block to the next. Both change only after a successful append.
 */
#include "geodesy/forms/frmKyoukaiTenkanData.h"

#include "control/files/KnownPointFiles.h"
#include "corridor/bas_RD_RosenMei.h"
#include "forms/frmT_TrvLis.h"
#include "geodesy/TenkanDataFile.h"
#include "site/bas_GenbaKanri.h"
#include "site/EntryData.h"
#include "site/Globals.h"
#include "site/sub_FileNot_Kill.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Grid.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>

namespace zv::geodesy::forms {

namespace {

constexpr int kTenkanRows = 200;
constexpr int kRouteNameColumns = 34;

// The route name without line breaks (a break would split the header line) and without
// the blanks around it.
std::string routeNameOf(const QTextEdit* box) {
    std::string s = box->toPlainText().toStdString();
    // Breaks become blanks rather than vanish, so two lines "A" and "B" give "A B". Working byte
    // by byte is sound in UTF-8, where CR and LF are never part of a longer character.
    std::replace_if(s.begin(), s.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return text::trimmed(s);
}

}  // namespace

// The data file name is left empty here because it depends on the kind, which Form_Load reads.
frmKyoukaiTenkanData::frmKyoukaiTenkanData(QWidget* parent) : EntryWindow(16, std::string(), parent) {
    setObjectName("frmKyoukaiTenkanData");
    setCaption("境界点間測量データ作成");

    // The field labels stand left of their boxes, their captions not centred.
    const EntryPanel p = makeEntryPanel({120, 120, 5835, 1215},
                                        {"Label5", "作業名 ：", {120, 180, 735, 255}, {900, 180, 3375, 315}},
                                        {"Label3", "座標系 ：", {4440, 180, 795, 255}, {5280, 180, 375, 270}},
                                        {"Label8", "作成ファイル名 ：", {3420, 540, 1455, 195}, {3420, 780, 2235, 255}},
                                        false);
    Label5 = p.workLabel;
    Label3 = p.areaLabel;
    Label8 = p.fileLabel;
    QWidget* panel = p.panel;
    Label11 = makeFieldLabel(panel, "Label11", "路線名 ：", {120, 720, 735, 255}, false);
    txtRosenMei = ui::makeRichTextBox(panel, "txtRosenMei", {900, 720, 2415, 315}, false);
    // The box is made to look and act like a one-line field: plain text, no wrapping, no scroll
    // bars. A pasted text can still bring line breaks, which routeNameOf takes out.
    txtRosenMei->setAcceptRichText(false);
    txtRosenMei->setLineWrapMode(QTextEdit::NoWrap);
    txtRosenMei->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtRosenMei->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    Label4 = ui::makeLabel(this, "Label4", "作業地域の平均標高 ：", {120, 1530, 1875, 195});
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtH = ui::makeTextBox(this, "txtH", {2040, 1500, 915, 270});
    txtH->setAlignment(Qt::AlignRight);
    Label9 = ui::makeLabel(this, "Label9", "m", {3000, 1530, 195, 195});
    Label7 = ui::makeLabel(this, "Label7", "   〃　  平均ｼﾞｵｲﾄﾞ高 ：", {120, 1830, 1875, 195});
    Label7->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtHg = ui::makeTextBox(this, "txtHg", {2040, 1800, 915, 270});
    txtHg->setAlignment(Qt::AlignRight);
    Label10 = ui::makeLabel(this, "Label10", "m", {3000, 1830, 195, 195});
    cmdTrvLis = ui::makeButton(this, "cmdTrvLis", "座標ファイルより入力", {4080, 1680, 1875, 375});

    Frame2 = ui::makeFrame(this, "Frame2", "", {120, 2100, 5835, 3255});
    SS1 = ui::makeGrid(Frame2, "SS1", {180, 240, 3615, 2880}, 2, kTenkanRows);
    SS1->setColWidth(0, 4.25);
    SS1->setRowHeightUnits(-1, 11.2);
    SS1->setRowHeightUnits(0, 12.95);
    SS1->setColHeader(1, "測点名");
    SS1->setColHeader(2, "点間距離");
    SS1->setColWidth(1, 15);
    SS1->setColWidth(2, 8.25);
    SS1->setTextCell(1, 15);
    // The range must reach below zero, since -10.0 is the entry for a distance that could not be
    // measured (see Label6).
    SS1->setNumberCell(2, 3, -9999.0, 9999.0);
    // The point name goes unquoted into the comma-separated data rows.
    ui::Grid::CellFormat name = SS1->cellFormat(1);
    name.refuseComma = true;
    SS1->setCellFormat(1, name);

    FrameSeido1 = ui::makeFrame(Frame2, "FrameSeido1", "精度区分", {4140, 360, 1335, 975});
    Option2 = ui::makeOption(FrameSeido1, "Option2", "平　地", {300, 300, 915, 255});
    Option3 = ui::makeOption(FrameSeido1, "Option3", "山　地", {300, 600, 915, 255});
    // With a height of 420 the hints fit without overlap: the first ends at 2280 before the second
    // at 2340, the second ends at 2760 where the third starts, and the third ends at 3180 inside
    // the frame's 3255.
    const auto hint = [this](const char* name, const char* text, int top) {
        // Each hint takes the free height down to the next one for its two lines, and a
        // font lowered as little as its lines need to fit the suite's font.
        QLabel* label = ui::makeLabel(Frame2, name, text, {3900, top, 1875, 420});
        ui::setForeColor(label, kHintBlue);
        label->setWordWrap(true);
        ui::shrinkFontToFit(label);
        return label;
    };
    Label6 = hint("Label6", "＊ 「測定不能」の場合、　        点間距離 = -10.0 入力", 1860);
    Label1 = hint("Label1", "＊ 路線の最後は測名のみ　　入力", 2340);
    Label2 = hint("Label2", "＊ 路線又は精度区分が変　　わるごとに 「書き込み」", 2760);

    makeEntryButtons(5580, 915, {120, 1500, 2700, 3840, 5040}, "終了");

    // The mean heights are written with three decimals in eight columns.
    ui::NumberKind height;
    // Both limits fill the eight columns exactly: the minus sign of -999.999 takes the place of
    // the fourth digit in 9999.999.
    height.min = -999.999;
    height.max = 9999.999;
    ui::numberEntry(txtH, "作業地域の平均標高", height);
    ui::numberEntry(txtHg, "平均ジオイド高", height);

    ui::onGotFocus(txtRosenMei, [this] { txtRosenMei_GotFocus(); });
    ui::onKeyPress(txtRosenMei, [this](int& k) { txtRosenMei_KeyPress(k); });
    // The whole text is selected on entry, so typing replaces the old value.
    ui::onGotFocus(txtH, [this] { ui::selectAll(txtH); });
    ui::onKeyPress(txtH, [this](int& k) { txtH_KeyPress(k); });
    ui::onGotFocus(txtHg, [this] { ui::selectAll(txtHg); });
    ui::onKeyPress(txtHg, [this](int& k) { txtHg_KeyPress(k); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(Option3, &QRadioButton::clicked, this, [this] { Option3_Click(); });
}

void frmKyoukaiTenkanData::Form_Load() {
    auto& g = site::gs();
    Move(3050, 1100, 6160, 6450);
    // The kind is copied once, so writing and closing use the same kind even if the global changes
    // while the window is open.
    kind_ = g.TenkanKind;
    const tenkan_data::KindInfo* info = tenkan_data::Kind(kind_);
    // An unknown kind gives a null info and an empty file name. The window still opens, but
    // cmdWrite_Click then raises BadFileName and Form_Unload skips the question and the end line.
    setDataFileName(info ? info->fileName : "");
    if (info) setCaption(info->caption);
    loadEntryFields();
    // This runs before loadHeaderFields, which leaves the zeros alone for a new file on system 0
    // but replaces them with the header's values when a file is added to.
    if (g.AreaNo == 0) {
        // A local system has no heights above the ellipsoid to reduce distances with.
        txtH->setText("0.000");
        txtHg->setText("0.000");
        txtH->setEnabled(false);
        txtHg->setEnabled(false);
    }
    running_ = 1;
    loadHeaderFields();
    txtSagyou->setEnabled(false);
    // The flag is tested after loadHeaderFields, which may have set it back to 0; the route name
    // is then open to editing for the new file.
    if (g.DataAppendFlag == 1) txtRosenMei->setEnabled(false);
    GoToFirstCell();
}

// The route name and the mean heights: from the header of the file being added to, or,
// for a new file, the site's route name and the known points' mean geoid height.
void frmKyoukaiTenkanData::loadHeaderFields() {
    auto& g = site::gs();
    // Rows appended without a header would leave a file no reader can take: when the
    // file to add to is gone, it is started again.
    if (g.DataAppendFlag != 0 && (dataFileName().empty() || !text::findFile(g.GenbaFolder, dataFileName())))
        g.DataAppendFlag = 0;
    // An error on the way is shown and the load goes on; the fields not yet reached keep what they
    // held.
    try {
        if (g.DataAppendFlag != 0) {
            const tenkan_data::Header h = tenkan_data::ReadHeader(text::sitePath(g.GenbaFolder, dataFileName()));
            txtRosenMei->setPlainText(ui::qs(h.routeName));
            txtH->setText(ui::qs(text::plainNumber(h.meanHeight)));
            txtHg->setText(ui::qs(text::plainNumber(h.meanGeoid)));
            txtH->setEnabled(false);
            txtHg->setEnabled(false);
        } else {
            txtRosenMei->setPlainText(ui::qs(text::trimmed(corridor::bas_RD_RosenMei::ReadRouteName(1))));
            // The geoid height is only a default: it is skipped on system 0, and without the saved
            // file txtHg stays as it was.
            if (g.AreaNo != 0) {
                if (auto geoid = text::findFile(g.GenbaFolder, "T_KititenGeoid.sav"))
                    txtHg->setText(ui::qs(text::plainNumber(control::ReadKnownPointGeoid(*geoid))));
            }
        }
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmKyoukaiTenkanData::txtRosenMei_GotFocus() {
    // The caret passes over the blanks in front of it.
    QTextCursor c = txtRosenMei->textCursor();
    // A caret at 0 in a text of two blanks and "A" stops at 2; in a text of blanks alone the size
    // test stops it at the end.
    const QString text = txtRosenMei->toPlainText();
    while (c.position() < text.size() && text.at(c.position()) == QChar(' ')) c.movePosition(QTextCursor::Right);
    txtRosenMei->setTextCursor(c);
}

// Enter (13) starts the walk through the header: route name, txtH, txtHg, then the grid. Other
// keys pass through unchanged.
void frmKyoukaiTenkanData::txtRosenMei_KeyPress(int& keyAscii) {
    if (keyAscii != 13) return;
    keyAscii = 0;
    std::string name = text::fun_Str_Format::Str_Format(routeNameOf(txtRosenMei), kRouteNameColumns, 0);
    // Blanks at the end are cut again so that the box shows the bare name. For a blank name
    // find_last_not_of returns npos, npos + 1 wraps to 0, and erase(0) empties the string.
    name.erase(name.find_last_not_of(' ') + 1);
    txtRosenMei->setPlainText(ui::qs(name));
    txtH->setFocus();
}

void frmKyoukaiTenkanData::txtH_KeyPress(int& keyAscii) {
    if (keyAscii != 13) return;
    keyAscii = 0;
    txtHg->setFocus();
}

void frmKyoukaiTenkanData::txtHg_KeyPress(int& keyAscii) {
    if (keyAscii != 13) return;
    keyAscii = 0;
    SS1->SetFocus();
}

// Choosing a class sends the focus on to the grid, where the rows are typed next.
void frmKyoukaiTenkanData::Option2_Click() { SS1->SetFocus(); }
void frmKyoukaiTenkanData::Option3_Click() { SS1->SetFocus(); }

void frmKyoukaiTenkanData::cmdTrvLis_Click() { openPicker(true); }

void frmKyoukaiTenkanData::cmdTuika_Click() { insertActiveRow(); }

// The question to the user and the end line are in Form_Unload, not here.
void frmKyoukaiTenkanData::cmdEnd_Click() { unload(); }

void frmKyoukaiTenkanData::cmdWrite_Click() {
    auto& g = site::gs();
    // The class goes into the rows of the block, so nothing is built until one of the two is
    // chosen.
    if (!Option2->isChecked() && !Option3->isChecked()) {
        ui::MsgBox("精度区分を選択してください。", ui::Icon::Exclamation, ui::Buttons::OK, "データ作成");
        return;
    }
    // A locked route name came from the header of the existing file; the user could not mend it
    // here, so it is not checked.
    if (txtRosenMei->isEnabled()) {
        if (const ui::EntryCheck c = ui::checkText(routeNameOf(txtRosenMei), {}); !c) {
            ui::showRefusal(c, "路線名", 0, txtRosenMei, false);
            txtRosenMei->setFocus();
            return;
        }
    }
    const char* classText = Option2->isChecked() ? tenkan_data::ClassFlat : tenkan_data::ClassMountain;
    const std::string workName = takeWorkName();
    const std::string routeName = routeNameOf(txtRosenMei);
    const double meanHeight = text::Val(txtH->text().toStdString());
    const double meanGeoid = text::Val(txtHg->text().toStdString());

    std::vector<std::string> lines;
    // The count runs in a local copy and reaches running_ only after the append, so a failed write
    // can be repeated with the same numbers.
    int number = running_;
    try {
        // Thrown inside the try block so that an unknown kind is shown like the other errors and
        // the append is never reached.
        if (!tenkan_data::Kind(kind_)) throw text::RuntimeError::of(text::err::BadFileName);
        // Only the first block of a file carries the header, and numbering starts at 1 with it.
        // Later blocks add rows alone.
        if (g.DataAppendFlag == 0) {
            lines = tenkan_data::HeaderLines(kind_, workName, routeName, meanHeight, meanGeoid);
            number = 1;
        }
        // All lines are gathered before the file is touched, so an error raised while building
        // them leaves the file as it was.
        const auto rows = gridRows<tenkan_data::Row, 2>(SS1, kTenkanRows);
        for (auto& line : tenkan_data::RowLines(rows, classText, number)) lines.push_back(std::move(line));
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    // On failure the flag, the count and the grid stay unchanged, and the user can press the
    // button again.
    if (!appendToDataFile(lines)) return;
    // Only a header that reached the file counts as written.
    g.DataAppendFlag = 1;
    running_ = number;
    // The grid is emptied for the next route or class; unlike the coordinate entry windows, this
    // one stays open after a write.
    ClearAllRows();
}

void frmKyoukaiTenkanData::Form_Unload(bool& cancel) {
    const tenkan_data::KindInfo* info = tenkan_data::Kind(kind_);
    if (info) {
        if (ui::MsgBox(info->question, ui::Icon::Question, ui::Buttons::YesNo, info->title) != ui::Answer::Yes) {
            // Returning here keeps the picker open and the file without its end line, so entry can
            // go on as before.
            cancel = true;
            return;
        }
        // The end line goes in before the check further down, which needs it there to recognise a
        // file with nothing else in it.
        appendToDataFile({tenkan_data::EndLine(running_)});
    }
    ::zv::forms::frmT_TrvLis::closeOpen();
    site::gs().TrvLisCaller = 0;
    // A file that holds nothing but its end line is removed; a file that is not there
    // (never written, or its folder gone) needs nothing.
    if (info && text::findFile(site::gs().GenbaFolder, dataFileName())) {
        try {
            // An error in the removal is shown but does not stop the window from closing.
            site::sub_FileNot_Kill::FileNot_Kill(dataFileName());
        } catch (const text::RuntimeError& e) {
            site::bas_GenbaKanri::ShowError(e);
        }
    }
    // The base class's part comes last and is reached only when the closing was not refused above.
    EntryWindow::Form_Unload(cancel);
}

}  // namespace zv::geodesy::forms
