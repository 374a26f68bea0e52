/*
 * Lets the user type a centre line, that is a route name, a start distance, a first IP number and
 * a grid of IP rows, and appends it as one block to the data file. Enter leads from the name
 * through the two number boxes into the grid. Writing runs in a fixed order: check the name and
 * the grid, build the block, append it, save the route name, close. A failure up to the append
 * leaves the window open with its entries; a failure after it does not.
 */
#include "route/forms/frmAxialineData.h"

#include "corridor/bas_RD_RosenMei.h"
#include "route/AxialineDataBlock.h"
#include "site/bas_GenbaKanri.h"
#include "site/EntryData.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"
#include "ui/Grid.h"
#include "ui/GridEnd.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

namespace zv::route::forms {

namespace {

// Passed both when the route name is read at load and when it is written, so the window finds
// again the name it saved.
constexpr int kRouteKind = 1;
constexpr int kRouteNameWidth = 34;

// Works byte by byte on UTF-8, which is sound because the bytes of CR and LF do not occur inside a
// multi-byte character.
std::string withoutLineBreaks(std::string s) {
    std::erase_if(s, [](char c) { return c == '\r' || c == '\n'; });
    return s;
}

}  // namespace

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid.
const std::vector<std::string>& frmAxialineData::curveTypes() {
    static const std::vector<std::string> items{
        "0,起点  ",
        "1,単曲線        R",
        "2,基本対称   A1 R",
        "3,基本非対称 A1 R A2",
        "4,凸型対称   A1",
        "5,凸型非対称 A1 R",
        "6,折れ点",
        "7,終点",
    };
    return items;
}

frmAxialineData::frmAxialineData(QWidget* parent) : EntryWindow(14, "AxialineData.dat", parent) {
    setObjectName("frmAxialineData");
    setCaption("中心線データ作成");

    auto* panel = ui::makePanel(this, "SSPanel2", {120, 60, 10035, 735});
    Label5 = makeFieldLabel(panel, "Label5", "作業名 ：", {120, 120, 915, 255});
    txtSagyou = ui::makeMultiLineTextBox(panel, "txtSagyou", {1080, 120, 3255, 255});
    lblRosenMei = makeFieldLabel(panel, "lblRosenMei", "路線名 ：", {120, 420, 915, 255});
    txtRosenMei = ui::makeRichTextBox(panel, "txtRosenMei", {1080, 420, 4455, 255}, false);
    // This and the next three settings make the rich text box act as a one-line plain field:
    // pasted formatting is dropped, a long name does not wrap, and no scroll bar covers the low
    // box.
    txtRosenMei->setAcceptRichText(false);
    txtRosenMei->setLineWrapMode(QTextEdit::NoWrap);
    txtRosenMei->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtRosenMei->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lblFileName = makeFieldLabel(panel, "lblFileName", "作成ファイル名", {6960, 120, 1395, 255});
    txtFileName = ui::makeTextBox(panel, "txtFileName", {6960, 420, 2055, 255});

    lblTD = ui::makeLabel(this, "lblTD", "起点の追加距離　：", {240, 960, 1695, 255});
    txtTD = ui::makeTextBox(this, "txtTD", {1920, 900, 1575, 270});
    txtTD->setAlignment(Qt::AlignCenter);
    txtTD->setMaxLength(13);
    lblIPNo = ui::makeLabel(this, "lblIPNo", "最初の IPNo ：", {3720, 960, 1335, 255});
    txtIPNo = ui::makeTextBox(this, "txtIPNo", {5040, 900, 735, 270});
    txtIPNo->setAlignment(Qt::AlignCenter);
    Label1 = ui::makeLabel(this, "Label1", "* ＩＰ点   MAX = 200点", {6000, 960, 2055, 255});
    ui::setForeColor(Label1, kHintBlue);
    cmdTrvLis = ui::makeButton(this, "cmdTrvLis", "座標ファイルより入力", {8280, 900, 1875, 315});

    SS1 = ui::makeGrid(this, "SS1", {120, 1320, 10035, 3300}, 6, AxialineMaxIps);
    const char* headers[] = {"IP.Ｘ", "IP.Ｙ", "曲線の型", "A1", "R", "A2"};
    const double widths[] = {12, 12, 19.5, 11, 11, 11};
    for (int c = 1; c <= 6; ++c) {
        // Grid columns count from 1 and the arrays from 0: column 3 takes headers[2] and
        // widths[2], the curve type at 19.5. The column numbers come back in the cell settings
        // below and in cmdWrite_Click, so moving a column means changing them there too.
        SS1->setColHeader(c, headers[c - 1]);
        SS1->setColWidth(c, widths[c - 1]);
    }
    SS1->setNumberCell(1, 6, -999999, 999999);
    SS1->setNumberCell(2, 6, -999999, 999999);
    SS1->setComboCell(3, curveTypes());
    for (int c = 4; c <= 6; ++c) SS1->setNumberCell(c, 6, -99999, 99999);
    // The first IP is the start of the line, so its type is filled in beforehand. ClearAllRows and
    // the startType test in cmdWrite_Click use the same text; a change must be made in all three
    // places.
    SS1->SetText(3, 1, "0,起点");
    SS1->SetText(3, 2, " ");
    SS1->SetText(3, 3, " ");

    makeEntryButtons(4740, 1215, {120, 1440, 2760, 4080, 8940}, "キャンセル");

    ui::onKeyPress(txtRosenMei, [this](int& k) { txtRosenMei_KeyPress(k); });
    ui::onKeyPress(txtTD, [this](int& k) { txtTD_KeyPress(k); });
    ui::onKeyPress(txtIPNo, [this](int& k) { txtIPNo_KeyPress(k); });
    ui::onGotFocus(txtRosenMei, [this] { txtRosenMei_GotFocus(); });
    ui::numberEntry(txtTD, "起点 TD");
    // An IP number is a whole number from 0 up, so the default number rule is narrowed before it
    // is attached.
    ui::NumberKind ipNumber;
    ipNumber.decimals = 0;
    ipNumber.min = 0;
    ui::numberEntry(txtIPNo, "最初のIP.No", ipNumber);
}

void frmAxialineData::Form_Load() {
    Move(3050, 1100, 10380, 5730);
    loadEntryFields();
    std::string saved;
    try {
        saved = corridor::bas_RD_RosenMei::ReadRouteName(kRouteKind);
    } catch (const text::RuntimeError&) {
        // A name file that cannot be read (an empty one, say) gives no saved name: the
        // user types the name, and writing replaces that file.
        saved.clear();
    }
    txtRosenMei->setPlainText(ui::qs(text::trimmed(saved)));
    txtSagyou->setEnabled(false);
}

// Both the Enter key and the write take the name from here. Breaks are removed, not turned into
// blanks, so a name pasted on two lines is joined; trimming comes second, so that blanks left
// standing before a final break go as well.
std::string frmAxialineData::routeNameText() const {
    return text::trimmed(withoutLineBreaks(txtRosenMei->toPlainText().toStdString()));
}

// Extends the selection from the cursor over the blanks that follow it, so that typing replaces
// them. With the cursor at 0 before two blanks and a name, just the two blanks are selected; in an
// empty box nothing is. A full-width blank ends the run.
void frmAxialineData::txtRosenMei_GotFocus() {
    QTextCursor cursor = txtRosenMei->textCursor();
    const QString text = txtRosenMei->toPlainText();
    int end = cursor.position();
    while (end < text.size() && text.at(end) == QLatin1Char(' ')) ++end;
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    txtRosenMei->setTextCursor(cursor);
}

// Enter means "go on" here: the key is zeroed so that it does not put a line break into the name.
// The name is then fitted to its width, and trimmed again in case the fitting padded it.
void frmAxialineData::txtRosenMei_KeyPress(int& keyAscii) {
    if (keyAscii != 13) return;
    keyAscii = 0;
    const std::string fitted = text::fun_Str_Format::Str_Format(routeNameText(), kRouteNameWidth, 0);
    txtRosenMei->setPlainText(ui::qs(text::trimmed(fitted)));
    txtTD->setFocus();
}

void frmAxialineData::txtTD_KeyPress(int& keyAscii) {
    if (keyAscii != 13) return;
    keyAscii = 0;
    txtIPNo->setFocus();
}

void frmAxialineData::txtIPNo_KeyPress(int& keyAscii) {
    if (keyAscii != 13) return;
    keyAscii = 0;
    SS1->SetFocus();
}

void frmAxialineData::cmdTrvLis_Click() { openPicker(true); }

void frmAxialineData::cmdTuika_Click() { insertActiveRow(); }

void frmAxialineData::cmdOneClear_Click() {
    lowerInputRow();
    SS1->setCol(1);
    deleteActiveRow();
}

// The start type has to be set after the base class has cleared the rows; set before, it would be
// cleared with them.
void frmAxialineData::ClearAllRows() {
    EntryWindow::ClearAllRows();
    SS1->SetText(3, 1, "0,起点");
}

void frmAxialineData::cmdWrite_Click() {
    const std::string routeName = routeNameText();
    // The name goes to the data file's head and to the route-name file, both CP932: a
    // character neither can hold would be stored as "?".
    if (!ui::textAccepted(txtRosenMei, routeName, "路線名")) return;
    // The IPs end at the first row without an X: a row typed below it would be lost.
    const auto startType = [](int col, int row, const std::string& t) { return col == 3 && row == 1 && t == "0,起点"; };
    // startType marks the preset type of row 1 as not typed by the user, so that it does not by
    // itself make the row count as filled while its X is still blank.
    if (!ui::gridEndsAtItsLastFilledRow(SS1, AxialineMaxIps, 1, 6, startType)) return;
    const auto rows = gridRows<AxialineIpRow, 6>(SS1, AxialineMaxIps);
    std::vector<std::string> lines;
    try {
        lines = axialineDataBlock(routeName, txtTD->text().toStdString(), txtIPNo->text().toStdString(), rows);
    } catch (const text::RuntimeError& e) {
        // A start distance or first IP number out of range: nothing is written.
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    // When the append fails the route name is not saved either, so the name file does not change
    // for a block that was not added.
    if (!appendToDataFile(lines)) return;
    try {
        corridor::bas_RD_RosenMei::WriteRouteName(kRouteKind, routeName);
    } catch (const text::RuntimeError& e) {
        // The block is in the data file; the window closes all the same, since writing
        // again would add the block a second time.
        site::bas_GenbaKanri::ShowError(e);
    }
    closeWithPicker();
}

}  // namespace zv::route::forms
