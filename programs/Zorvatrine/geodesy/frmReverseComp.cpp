/*
 * Takes a base elevation, a geoid height and a scale factor, builds a correction table from them,
 * writes it as a report to the site folder and shows the same rows in a list. The constructor lays
 * out the window and wires its events; Form_Load then gives it its starting state, with the output
 * button disabled. cmdKeisan_Click alone checks the input, builds the table and enables that
 * button, so cmdPrint_Click has a report to open. The site folder and the abort flag live in the
 * shared state behind gs().
 */
#include "frmReverseComp.h"

#include "bas_ReverseComp.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace zv::zorvatrine::geodesy {

using zv::ui::qs;

frmReverseComp::frmReverseComp(QWidget* parent) : zv::ui::Form(parent)
{
    using namespace zv::ui;
    setObjectName("frmReverseComp");
    setCaption("逆投影補正量計算");
    setFont(japaneseFont(9));

    QGroupBox* input = makeFrame(this, "fraInput", "入力データ", {120, 60, 3360, 2400});
    makeLabel(input, "lblH", "作業地域の基準標高 ：", {120, 375, 1920, 255});
    txtH = makeTextBox(input, "txtH", {2040, 330, 960, 315});
    makeLabel(input, "lblHm", "m", {3030, 375, 240, 255});
    makeLabel(input, "lblHg", "       〃     ｼﾞｵｲﾄﾞ高 ：", {120, 825, 1920, 255});
    txtHg = makeTextBox(input, "txtHg", {2040, 780, 960, 315});
    makeLabel(input, "lblHgm", "m", {3030, 825, 240, 255});
    makeLabel(input, "lblM", "       〃     縮尺係数 ：", {120, 1275, 1920, 255});
    txtM = makeTextBox(input, "txtM", {2040, 1230, 960, 315});
    for (QLineEdit* box : {txtH, txtHg, txtM})
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    numberEntry(txtH, "作業地域の基準標高");
    numberEntry(txtHg, "作業地域のジオイド高");
    numberEntry(txtM, "作業地域の縮尺係数");
    cmdKeisan = makeButton(input, "cmdKeisan", "計算開始", {240, 1770, 1380, 420});
    cmdCan = makeButton(input, "cmdCan", "データクリア", {1740, 1770, 1380, 420});

    QGroupBox* result = makeFrame(this, "fraResult", "計算結果", {3600, 60, 2820, 2400});
    List1 = makeList(result, "List1", {120, 270, 2580, 2010});
    // Its widest line ("を入力してください。" behind its indent) is wider than the list in
    // the suite's 9-point face: the list's font is a point lower, so that every line reads
    // whole.
    List1->setFont(designFont("ＭＳ ゴシック", 8));

    QLabel* note = makeLabel(this, "lblRange", "計算範囲 ： （ 500m or ±77㎜ 以内 ）", {120, 2610, 3360, 255});
    setForeColor(note, 0x008000);
    cmdPrint = makeButton(this, "cmdPrint", "計算書の出力", {3600, 2520, 1380, 420});
    cmdEnd = makeButton(this, "cmdEnd", "終了", {5040, 2520, 1380, 420});

    // The heights select their text when entered; the scale factor keeps its caret.
    for (QLineEdit* box : {txtH, txtHg})
        onGotFocus(box, [box] { selectAll(box); });
    for (QLineEdit* box : {txtH, txtHg, txtM})
        onKeyPress(box, [this, box](int& key) {
            // The key comes in by reference: setting it to 0 uses up the Enter before the focus
            // moves on.
            if (key == 13) {
                key = 0;
                boxEnter(box);
            }
        });
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdCan, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmReverseComp::Form_Load()
{
    Move(3000, 1100, 6660, 3585);
    ClearInputs();
    // Must follow ClearInputs, which empties this box too.
    txtM->setText("0.9999");
    cmdPrint->setVisible(true);
    // Stays disabled until a calculation in this window has written its report, even if the folder
    // holds one from an earlier run.
    cmdPrint->setEnabled(false);
}

// Empties all three boxes and replaces the list by the prompt. The scale factor is not put back to
// its starting 0.9999, and the output button keeps its state, so a report already written can
// still be opened after a clear.
void frmReverseComp::ClearInputs()
{
    for (QLineEdit* box : {txtH, txtHg, txtM})
        box->clear();
    List1->clear();
    for (const char* line : {"", " * 作業地域の基準標高", " *     〃    ｼﾞｵｲﾄﾞ高", " *     〃    縮尺係数", "",
                             "         を入力してください。", "", " [ 計算開始 ]で計算結果を",
                             "                 表示します。"})
        List1->addItem(qs(line));
}

// Leads from elevation to geoid height to scale factor and then to the calculation button. It only
// moves the focus; the values are judged in cmdKeisan_Click.
void frmReverseComp::boxEnter(QLineEdit* box)
{
    if (box == txtH)
        txtHg->setFocus();
    else if (box == txtHg)
        txtM->setFocus();
    else
        cmdKeisan->setFocus();
}

// Checks run from cheap to costly: entry rules, empty boxes, a zero scale factor, then the table
// and the file. Each early return leaves the list and the output button as they were.
void frmReverseComp::cmdKeisan_Click()
{
    namespace R = bas_ReverseComp;
    // A refused value leaves the report of the last calculation in place.
    if (!zv::ui::entriesAccepted(this))
        return;
    const std::filesystem::path folder = zv::site::gs().GenbaFolder;
    // The report of the last calculation stays until this one replaces it whole: a box
    // left empty or a full disk keeps it.
    try {
        const struct {
            QLineEdit* box;
            const char* text;
        } needed[] = {{txtH, "作業地域の基準標高を入力してください。"},
                      {txtHg, "作業地域のジオイド高を入力してください。"},
                      {txtM, "作業地域の縮尺係数を入力してください。"}};
        // Boxes are tested in screen order and the first empty one stops the run with the focus on
        // it. Only the text is tested, so blanks count as empty while a typed 0 is accepted for
        // both heights; a scale factor of 0 is caught further down.
        for (const auto& n : needed)
            if (zv::text::trimmed(n.box->text().toStdString()).empty()) {
                zv::ui::MsgBox(n.text, zv::ui::Icon::Exclamation, zv::ui::Buttons::OK, "入力データ");
                n.box->setFocus();
                return;
            }
        const double H = zv::text::Val(txtH->text().toStdString());
        const double Hg = zv::text::Val(txtHg->text().toStdString());
        const double m = zv::text::Val(txtM->text().toStdString());
        // Every distance is divided by the scale factor: the box of that division names the
        // field, whose value is then chosen for retyping.
        if (m == 0) {
            zv::site::bas_GenbaKanri::ShowError(zv::text::RuntimeError(
                zv::text::err::DivisionByZero,
                zv::text::RuntimeError::describe(zv::text::err::DivisionByZero) + "\n「作業地域の縮尺係数」が 0 です。"));
            // This code has dealt with the error itself, so the shared flag is set to 0 before
            // returning, whatever ShowError left in it.
            zv::site::gs().AbortFlag = 0;
            txtM->setFocus();
            txtM->selectAll();
            return;
        }
        // The table is complete before the file is touched, and the list is cleared only after the
        // file is written. An error from either of these two calls therefore goes to the handler
        // with the earlier list still showing.
        const auto rows = R::buildTable(H, Hg, m);
        R::writeReport(folder, H, Hg, m, rows);
        List1->clear();
        for (const char* line : {"", "  逆投影補正量の計算", "", "  平面距離     補正量", "      m           mm"})
            List1->addItem(qs(line));
        for (const std::string& line : R::listLines(rows))
            List1->addItem(qs(line));
    } catch (const zv::text::RuntimeError& e) {
        zv::site::bas_GenbaKanri::ShowError(e);
        zv::site::gs().AbortFlag = 0;
        return;
    }
    // Reached only when both the report and the list are done; the focus then offers the output as
    // the next step.
    cmdPrint->setEnabled(true);
    cmdPrint->setFocus();
}

void frmReverseComp::cmdCAN_Click() { ClearInputs(); }

void frmReverseComp::cmdPrint_Click()
{
    try {
        // Marked before the viewer opens it. The mark stays on the file afterwards, so the next
        // calculation finds a read-only report under this name when it calls writeReport.
        zv::text::setReadOnly(std::filesystem::path(zv::site::gs().GenbaFolder) / bas_ReverseComp::ReportFileName,
                              true);
    } catch (const zv::text::RuntimeError&) {
        // A report that cannot be marked is still shown.
    }
    zv::site::bas_GenbaKanri::OpenInViewer(bas_ReverseComp::ReportFileName);
}

void frmReverseComp::cmdEnd_Click() { unload(); }

}  // namespace zv::zorvatrine::geodesy
