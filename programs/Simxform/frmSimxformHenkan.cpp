/*
 * Computes a Helmert transformation from reference pairs typed or picked into a grid, then applies
 * it to points entered by hand. cmdKeisuKeisan_Click turns the grid into a fit, shows it, starts
 * the report and leaves the coefficients in k_ and the report position in position_.
 * ShowTransformed uses k_ when the last input box loses focus, and cmdToroku_Click stores the
 * shown result in the point file and appends it to the report. Both therefore depend on a fit made
 * beforehand. The pick list and the batch conversion run in child windows opened from here.
 */
#include "frmSimxformHenkan.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Marume.h"
#include "frmIkkatuHenkan.h"
#include "frmZahyoList.h"
#include "SimxformBatch.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/KeptSlots.h"
#include "site/sub_Str_Scan.h"
#include "site/TrvFile.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"
#include "ui/Grid.h"
#include "ui/GridEnd.h"
#include "ui/MdiFrame.h"
#include "ui/sub_TextSentaku.h"
#include "ui/WaitCursor.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <optional>

namespace zv::simxform {

namespace {

constexpr const char* kSimaDialogTitle = "Simaデータの読み込みファイル名を指定してください。";
const std::vector<ui::FileFilter> kSimaFilter = {{"Text (*.sim)", "*.sim"}, {"全てのファイル (*.*)", "*.*"}};

std::string boxText(const QLineEdit* box) { return box->text().toStdString(); }
double boxValue(const QLineEdit* box) { return text::Val(boxText(box)); }

// Makes a box for computed values: it cannot be typed into, and right alignment with the
// fixed-pitch font keeps the digits in columns.
QLineEdit* resultBox(QWidget* parent, const char* name, const ui::Twips& at, const QFont& font)
{
    QLineEdit* box = ui::makeTextBox(parent, name, at);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setFont(font);
    return box;
}

}  // namespace

frmSimxformHenkan::frmSimxformHenkan(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    using namespace ui;
    setObjectName("frmSimxformHenkan");
    setCaption("ヘルマート座標変換");
    setFont(japaneseFont(9));
    const QFont fixed = designFont("ＭＳ ゴシック", 9);

    makeLabel(this, "Label1", "作業名", {120, 120, 700, 255});
    txtSagyou = makeTextBox(this, "txtSagyou", {840, 60, 4800, 315});
    txtSagyou->setReadOnly(true);
    QLabel* max = makeLabel(this, "Label2", "参照点 Max = 20点", {9600, 120, 2100, 255});
    setForeColor(max, 0xFF0000);

    makeLabel(this, "Label3", "変換対象データ", {1200, 450, 3000, 255})->setAlignment(Qt::AlignCenter);
    makeLabel(this, "Label4", "変換基準データ", {5600, 450, 3600, 255})->setAlignment(Qt::AlignCenter);

    // Columns 1 to 3 hold the source name, x and y, columns 4 to 6 the target name, X and Y, and
    // column 7 the weight. Columns 8 and 9 receive the residuals of the fit and are cleared
    // separately from the input.
    SS1 = makeGrid(this, "SS1", {120, 720, 11640, 2700}, 9, MaxPairs);
    const char* headers[] = {"測点名", "x", "y", "測点名", "X", "Y", "重量", "残差(X)", "残差(Y)"};
    const double widths[] = {12, 11, 11, 12, 11, 11, 5.5, 8, 8};
    // Grid columns count from 1 and the two arrays from 0, hence c - 1.
    for (int c = 1; c <= 9; ++c) {
        SS1->setColHeader(c, headers[c - 1]);
        SS1->setColWidth(c, widths[c - 1]);
    }
    SS1->setRowHeightUnits(-1, 12);
    SS1->setRowHeightUnits(0, 12.95);
    SS1->setTextCell(1, 15);
    SS1->setTextCell(4, 15);
    for (int c : {2, 3, 5, 6})
        SS1->setNumberCell(c, 3, -9999999.999, 9999999.999);
    // The weight has one decimal and may be negative, so weights that are not zero themselves can
    // still add up to 0. cmdKeisuKeisan_Click has a message for that case.
    SS1->setNumberCell(7, 1, -99.9, 99.9);
    SS1->setNumberCell(8, 3, -999.99, 999.99);
    SS1->setNumberCell(9, 3, -999.99, 999.99);

    cmdSimaSansyo = makeButton(this, "cmdSimaSansyo", "Simaファイルより入力", {120, 3480, 2300, 375});
    cmdTrvLis = makeButton(this, "cmdTrvLis", "座標ファイルより入力", {2520, 3480, 2300, 375});
    cmdAllClear = makeButton(this, "cmdAllClear", "全行削除", {4920, 3480, 1200, 375});
    cmdOneClear = makeButton(this, "cmdOneClear", "１行削除", {6220, 3480, 1200, 375});
    QLabel* hint = makeLabel(this, "Label5", "残差の大きいものは参照データから外してください。", {7560, 3540, 4200, 255});
    setForeColor(hint, 0x0000FF);
    QLabel* note1 = makeLabel(this, "Label6",
                              "表示データはサンプルデータです。「変換係数計算」で計算結果が表示されます。",
                              {120, 3930, 8400, 255});
    QLabel* note2 = makeLabel(this, "Label7", "「全行削除」してから新しいデータを入力してください。", {120, 4200, 8400, 255});
    for (QLabel* l : {note1, note2})
        setForeColor(l, 0x008000);

    SSCheck1 = makeCheck(this, "SSCheck1", "伸縮率＝1.000000 で", {120, 4620, 2700, 300});
    cmdKeisuKeisan = makeButton(this, "cmdKeisuKeisan", "変換係数の計算", {120, 4980, 2700, 450});
    makeLabel(this, "Label8", " 変換係数の結果", {2950, 4560, 2400, 255});
    makeLabel(this, "Label9", "回転角 ：", {2950, 4860, 1050, 255});
    txtAngle = resultBox(this, "txtAngle", {4000, 4815, 1500, 315}, fixed);
    makeLabel(this, "Label10", "伸縮率 ：", {5700, 4860, 1000, 255});
    txtSinsyuku = resultBox(this, "txtSinsyuku", {6700, 4815, 1700, 315}, fixed);
    makeLabel(this, "Label11", "mX ：", {8600, 4860, 600, 255});
    txtMx = resultBox(this, "txtMx", {9200, 4815, 1000, 315}, fixed);
    makeLabel(this, "Label12", "（重心）変換前 ：", {2950, 5210, 1750, 255});
    txtddgx = resultBox(this, "txtddgx", {4700, 5165, 1650, 315}, fixed);
    txtddgy = resultBox(this, "txtddgy", {6400, 5165, 1650, 315}, fixed);
    makeLabel(this, "Label13", "mY ：", {8600, 5210, 600, 255});
    txtMy = resultBox(this, "txtMy", {9200, 5165, 1000, 315}, fixed);
    makeLabel(this, "Label14", "変換後 ：", {3700, 5560, 1000, 255});
    txtdgx = resultBox(this, "txtdgx", {4700, 5515, 1650, 315}, fixed);
    txtdgy = resultBox(this, "txtdgy", {6400, 5515, 1650, 315}, fixed);
    makeLabel(this, "Label15", "無縮尺の場合、伸縮率(m) = 1.0", {8300, 5560, 3400, 255});

    lblComent = makeLabel(this, "lblComent", "", {120, 5900, 8100, 255});
    setForeColor(lblComent, 0xFF0000);

    makeLabel(this, "Label16", "変換前座標 ：", {120, 6250, 1350, 255});
    txtName = makeTextBox(this, "txtName", {1500, 6200, 1650, 315});
    txt_xn = makeTextBox(this, "txt_xn", {3200, 6200, 1500, 315});
    txt_yn = makeTextBox(this, "txt_yn", {4750, 6200, 1500, 315});
    lbl_hn = makeLabel(this, "lbl_hn", "h", {6300, 6250, 250, 255});
    txt_hn = makeTextBox(this, "txt_hn", {6600, 6200, 1200, 315});
    makeLabel(this, "Label17", "変換後座標 ：", {120, 6600, 1350, 255});
    txtXN = makeTextBox(this, "txtXN", {3200, 6550, 1500, 315});
    txtYN = makeTextBox(this, "txtYN", {4750, 6550, 1500, 315});
    txtHN = makeTextBox(this, "txtHN", {6600, 6550, 1200, 315});
    for (QLineEdit* box : {txt_xn, txt_yn, txt_hn, txtXN, txtYN, txtHN}) {
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setFont(fixed);
    }
    // These boxes are filled by ShowTransformed and read back by cmdToroku_Click. Being read-only,
    // they make the registered coordinates the displayed ones.
    for (QLineEdit* box : {txtXN, txtYN, txtHN})
        box->setReadOnly(true);
    ui::textEntry(txtName, "変換前の点名");
    ui::numberEntry(txt_xn, "変換前の x");
    ui::numberEntry(txt_yn, "変換前の y");
    ui::numberEntry(txt_hn, "変換前の h");
    Check2 = makeCheck(this, "Check2", "標高をそのまま変換する", {120, 6930, 2800, 300});
    makeLabel(this, "Label18", "登録No　　新点名", {3000, 6960, 1750, 255});
    txtPNo = makeTextBox(this, "txtPNo", {4750, 6900, 900, 315});
    txtPNo->setAlignment(Qt::AlignCenter);
    txtPName = makeTextBox(this, "txtPName", {5700, 6900, 1650, 315});
    {
        // The entry rule sets whole numbers from 0 upwards. The usable range, 1 to Trvmax - 1, is
        // checked in cmdToroku_Click.
        ui::NumberKind number;
        number.decimals = 0;
        number.min = 0;
        ui::numberEntry(txtPNo, "登録No", number);
        // Registered in the point file, whose name field holds 15 columns.
        ui::textEntry(txtPName, "新点名", {.refuseComma = true, .maxBytes = site::TrvNameBytes, .blanksDropped = true});
    }
    cmdToroku = makeButton(this, "cmdToroku", "登録", {7450, 6880, 900, 360});

    cmd_Ikkatu = makeButton(this, "cmd_Ikkatu", " Simaﾌｧｲﾙ       による    一括変換", {8400, 6150, 3350, 420});
    cmdTextOut = makeButton(this, "cmdTextOut", "計算書出力", {8400, 6700, 1600, 480});
    cmdEND = makeButton(this, "cmdEND", "終了", {10250, 6700, 1500, 480});

    connect(cmdSimaSansyo, &QPushButton::clicked, this, [this] { cmdSimaSansyo_Click(); });
    connect(cmdTrvLis, &QPushButton::clicked, this, [this] { cmdTrvLis_Click(); });
    connect(cmdAllClear, &QPushButton::clicked, this, [this] { cmdAllClear_Click(); });
    connect(cmdOneClear, &QPushButton::clicked, this, [this] { cmdOneClear_Click(); });
    connect(cmdKeisuKeisan, &QPushButton::clicked, this, [this] { cmdKeisuKeisan_Click(); });
    connect(Check2, &QCheckBox::clicked, this, [this] { Check2_Click(); });
    connect(cmdToroku, &QPushButton::clicked, this, [this] { cmdToroku_Click(); });
    connect(cmd_Ikkatu, &QPushButton::clicked, this, [this] { cmd_Ikkatu_Click(); });
    connect(cmdTextOut, &QPushButton::clicked, this, [this] { cmdTextOut_Click(); });
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEND_Click(); });

    for (QLineEdit* box : {txt_xn, txt_yn, txt_hn, txtPNo})
        onGotFocus(box, [box] { sub_TextSentaku::TextSentaku(box); });
    onGotFocus(txtName, [this] { txtName_GotFocus(); });
    onGotFocus(txtPName, [this] { txtPName_GotFocus(); });
    // Leaving y or h triggers the transformation, and there is no separate button for it. Which of
    // the two boxes does the work depends on Check2.
    onLostFocus(txt_yn, [this] { txt_yn_LostFocus(); });
    onLostFocus(txt_hn, [this] { txt_hn_LostFocus(); });
    enterMovesTo(txtName, txt_xn);
    enterMovesTo(txt_xn, txt_yn);
    // The target is worked out when Enter is pressed, not when the form is built, because txt_hn
    // is hidden while Check2 is off and could not take the focus.
    enterMovesTo(txt_yn, [this]() -> QWidget* { return Check2->isChecked() ? txt_hn : txtPName; });
    enterMovesTo(txt_hn, txtPName);
    enterMovesTo(txtPNo, txtPName);
    enterMovesTo(txtPName, cmdToroku);
}

frmSimxformHenkan::~frmSimxformHenkan() = default;

void frmSimxformHenkan::Form_Load()
{
    Move(50, 500, 11980, 7710);
    ClearGrid();
    const char* samples[4][7] = {
        {"▽W8", "1751.750", "3016.004", "W8", "-60382.477", "-72022.192", "1.0"},
        {"▽W9", "1841.468", "3308.378", "W9", "-60325.505", "-71721.738", "1.0"},
        {"▽W10", "1779.482", "3601.181", "W10", "-60419.361", "-71437.589", "1.0"},
        {"▽V2", "1375.603", "3277.879", "V2", "-60785.131", "-71803.365", "1.0"},
    };
    // Fills rows 1 to 4 in columns 1 to 7. The residual columns stay empty until a fit is
    // computed.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 7; ++c)
            SS1->SetText(c + 1, r + 1, samples[r][c]);
    auto& g = site::gs();
    // A point file that cannot be read is reported, but the window still opens and the pairs can
    // be worked on.
    try {
        g.TrvLastNo = site::TrvFile::openCurrent(false).lastNo();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    // A report left in the site folder by an earlier session can be opened before a new fit is
    // made.
    cmdTextOut->setEnabled(text::findFile(g.GenbaFolder, ReportFileName).has_value());
    SSCheck1->setChecked(true);
    txtSagyou->setText(ui::qs(text::trimmed(g.WorkName)));
    cmd_Ikkatu->setEnabled(false);
    cmdToroku->setEnabled(false);
    Check2->setChecked(true);
    // setChecked does not emit clicked, so the height boxes are brought into line with the tick by
    // a direct call.
    Check2_Click();
    lblComent->setText(ui::qs("参照点を入力して 「変換係数の計算」 ボタンを押してください。"));
}

void frmSimxformHenkan::ClearGrid()
{
    SS1->ClearRange(1, 1, 9, MaxPairs);
    SS1->SetActiveCell(1, 1);
}

void frmSimxformHenkan::ClearResults()
{
    for (QLineEdit* box : {txtAngle, txtSinsyuku, txtddgx, txtddgy, txtdgx, txtdgy, txtMx, txtMy})
        box->clear();
}

// The registration number and the new name are left alone, because cmdToroku_Click sets them for
// the next point after clearing the entry.
void frmSimxformHenkan::ClearEntry()
{
    for (QLineEdit* box : {txtName, txt_xn, txt_yn, txt_hn, txtXN, txtYN, txtHN})
        box->clear();
}

// Opens the pick list for a SIMA file (sourceKind 1) or for the point file (2). An open list is
// closed first, so a cancelled file dialog leaves no list on screen.
void frmSimxformHenkan::openPickList(int sourceKind, int column)
{
    ui::WaitCursor wait;
    if (list_)
        list_->unload();
    if (sourceKind == 1) {
        simaFileName_ = ui::DialogService::instance().openFile(kSimaDialogTitle, site::gs().GenbaFolder, kSimaFilter, this);
        if (simaFileName_.empty())
            return;
    }
    list_ = new frmZahyoList(sourceKind, simaFileName_, SS1);
    list_->setDeleteOnUnload(true);
    ui::showFixedChild(frame_, list_);
    // The active cell goes to the first row of the name column to be filled: column 1 (source) for
    // a SIMA file, column 4 (target) for the point file.
    SS1->SetActiveCell(column, 1);
}

void frmSimxformHenkan::cmdSimaSansyo_Click() { openPickList(1, 1); }

void frmSimxformHenkan::cmdTrvLis_Click() { openPickList(2, 4); }

void frmSimxformHenkan::cmdAllClear_Click()
{
    ClearGrid();
    ClearResults();
    ClearEntry();
    cmd_Ikkatu->setEnabled(false);
    site::gs().InputRow = 1;
}

// With no active row, ActiveRow may lie below 1, so the first row is the lowest that can be
// deleted. The residuals of all rows are cleared because they came from a fit that still contained
// the deleted pair. The batch button goes off for the same reason: its coefficient file describes
// that fit.
void frmSimxformHenkan::cmdOneClear_Click()
{
    SS1->DeleteRows(std::max(1, SS1->ActiveRow()), 1);
    SS1->ClearRange(8, 1, 9, MaxPairs);
    ClearResults();
    ClearEntry();
    cmd_Ikkatu->setEnabled(false);
}

// Works in a fixed order: check the entries, read the pairs, fit, show, write the files. Each
// check returns before k_, the result boxes or the residuals change, and the batch button is
// enabled only after the files are written.
void frmSimxformHenkan::cmdKeisuKeisan_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    // The pairs end at the first row with both names blank: a pair typed below it would be
    // left out of the fit.
    if (!ui::gridEndsAtItsLastFilledRow(SS1, MaxPairs, {1, 4}, 7, {}, ui::GridUse::Calculation))
        return;
    auto& g = site::gs();
    g.PageNo = 1;
    g.AbortFlag = 0;
    // A new report ends with the title of the point list and has no column heading yet. The
    // cleared flag makes the next registration print one.
    pointHeadingPrinted_ = false;

    std::vector<PairRow> rows;
    // All rows are copied as text, blank ones included, with grid column c + 1 going to index c.
    // readPairs decides which rows form pairs.
    for (int r = 1; r <= MaxPairs; ++r) {
        PairRow row;
        for (int c = 0; c < 7; ++c)
            row[static_cast<size_t>(c)] = SS1->GetText(c + 1, r);
        rows.push_back(std::move(row));
    }
    const PairList list = readPairs(rows);
    if (list.problem == PairProblem::UnequalNames) {
        ui::MsgBox("参照点の数は同じにしてください。", ui::Icon::Critical, ui::Buttons::OK, "エラー");
        return;
    }
    if (list.problem == PairProblem::TooFew) {
        ui::MsgBox("参照点は２点以上入力してください。", ui::Icon::Critical, ui::Buttons::OK, "エラー");
        return;
    }

    // The whole fit is computed before the window changes, so a set without a fit leaves
    // the coefficients, boxes and residuals of the last good one.
    Fit fit;
    try {
        // With the box ticked the scale is held at 1.000000 and is not estimated from the pairs.
        fit = fitPairs(list.pairs, SSCheck1->isChecked());
    } catch (const text::RuntimeError& e) {
        // A set of pairs without a fit names the columns that leave it without one.
        const ReferencePair& first = list.pairs.front();
        // The tests run from the source side to the target side to the weights, and the first that
        // applies is named. Two pairs that both have x = 100 and y = 200 give the source message,
        // whatever their targets are. Weights of 1.0 and -1.0 on distinct points give the weight
        // message. front() can be used because a list with too few pairs has already returned.
        bool sameSource = true, sameTarget = true;
        double weights = 0;
        for (const ReferencePair& p : list.pairs) {
            sameSource = sameSource && p.x == first.x && p.y == first.y;
            sameTarget = sameTarget && p.X == first.X && p.Y == first.Y;
            weights += p.w;
        }
        const char* named = sameSource ? "「x」「y」が全ての参照点で同じ点です。"
                            : sameTarget ? "「X」「Y」が全ての参照点で同じ点です。"
                            : weights == 0 ? "「重量」の合計が 0 です。"
                                           : nullptr;
        // The added line keeps the error number of the original error. When none of the three
        // causes applies, the error is shown unchanged.
        site::bas_GenbaKanri::ShowError(named ? text::RuntimeError(e.number(), e.description() + "\n" + named) : e);
        return;
    }

    using calc::fun_Dbl_Format::Dbl_Format;
    k_ = fit.k;
    txtSinsyuku->setText(ui::qs(Dbl_Format(fit.scale, 12, 9)));
    txtAngle->setText(ui::qs(fit.angleText));
    txtddgx->setText(ui::qs(Dbl_Format(fit.sourceX, 13, 3)));
    txtddgy->setText(ui::qs(Dbl_Format(fit.sourceY, 13, 3)));
    txtdgx->setText(ui::qs(Dbl_Format(fit.targetX, 13, 3)));
    txtdgy->setText(ui::qs(Dbl_Format(fit.targetY, 13, 3)));
    // All rows are cleared before the new residuals go in. After a fit of six pairs, a fit of four
    // would otherwise leave old values in rows 5 and 6.
    SS1->ClearRange(8, 1, 9, MaxPairs);
    for (size_t i = 0; i < list.pairs.size(); ++i) {
        // Pair i belongs to grid row i + 1, which holds because the pairs are listed from row 1
        // without gaps.
        const int row = static_cast<int>(i) + 1;
        SS1->SetText(8, row, residualText(fit.vx[i]));
        SS1->SetText(9, row, residualText(fit.vy[i]));
    }
    txtMx->setText(ui::qs(Dbl_Format(fit.mX, 7, 3)));
    txtMy->setText(ui::qs(Dbl_Format(fit.mY, 8, 3)));

    try {
        // The returned position stands just after the title of the point list. cmdToroku_Click
        // continues from it, so page breaks fall correctly when points are appended later.
        position_ = writeFitFiles(g.GenbaFolder, list.pairs, fit, Check2->isChecked());
        g.PageNo = static_cast<int16_t>(position_.page);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        // The batch reads the coefficient file: without this fit's file it must wait.
        cmd_Ikkatu->setEnabled(false);
        return;
    }

    lblComent->setText(ui::qs("上記、変換係数で良ければ変換計算を開始してください。"));
    lblComent->setVisible(true);
    cmd_Ikkatu->setEnabled(true);
    cmdTextOut->setEnabled(true);
    txtName->setFocus();
}

// Only the visibility changes. A hidden box keeps its text, and Check2 is read again when the fit
// files are written and when a point is registered.
void frmSimxformHenkan::Check2_Click()
{
    const bool on = Check2->isChecked();
    lbl_hn->setVisible(on);
    txt_hn->setVisible(on);
    txtHN->setVisible(on);
}

// Entering the source name starts a new point, so registration is switched off until
// ShowTransformed has run or the new-name box gets the focus. The number is proposed afresh from
// the point file.
void frmSimxformHenkan::txtName_GotFocus()
{
    ui::sub_TextSentaku::TextSentaku(txtName);
    cmdToroku->setEnabled(false);
    txtPNo->setText(QString::number(nextFreeNumber()));
}

void frmSimxformHenkan::txtPName_GotFocus()
{
    ui::sub_TextSentaku::TextSentaku(txtPName);
    cmdToroku->setEnabled(true);
}

// With heights on, the h box follows and its handler does the transformation. With heights off
// that box is hidden, so y is the last input.
void frmSimxformHenkan::txt_yn_LostFocus()
{
    if (Check2->isChecked())
        return;
    ShowTransformed();
}

void frmSimxformHenkan::txt_hn_LostFocus() { ShowTransformed(); }

// Transforms the typed x and y with k_ and rounds to three decimals before display, so 12.34567 is
// shown and later registered as 12.346. The height is not transformed, only rounded and carried
// over. Number and name are proposed again here, which replaces a number typed earlier. If the
// transformation throws, the result boxes keep their previous text.
void frmSimxformHenkan::ShowTransformed()
{
    using calc::sub_Marume::Marume;
    using calc::fun_Dbl_Format::Dbl_Format;
    try {
        const Transformed t = transform(k_, boxValue(txt_xn), boxValue(txt_yn));
        const double X = Marume(t.X, 3), Y = Marume(t.Y, 3), H = Marume(boxValue(txt_hn), 3);
        txtXN->setText(ui::qs(text::trimmed(Dbl_Format(X, 13, 3))));
        txtYN->setText(ui::qs(text::trimmed(Dbl_Format(Y, 13, 3))));
        txtHN->setText(ui::qs(text::trimmed(Dbl_Format(H, 13, 3))));
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    txtPNo->setText(QString::number(nextFreeNumber()));
    txtPName->setText(ui::qs(text::trimmed(nextPointName_)));
    cmdToroku->setEnabled(true);
}

// Returns the last registered number plus one, 121 after 120, and refreshes the shared TrvLastNo
// on the way. When the file cannot be read, the last value known is used.
int32_t frmSimxformHenkan::nextFreeNumber()
{
    auto& g = site::gs();
    // The last number as the point file holds it now: other programs of the site register
    // points too while this window is open. A file that cannot be read is reported by the
    // registration itself.
    try {
        g.TrvLastNo = site::TrvFile::openCurrent(false).lastNo();
    } catch (const text::RuntimeError&) {
    }
    return g.TrvLastNo + 1;
}

// Stores one point and takes the new last number from registerPoints. flush is inside the try
// block, so an error it raises is also shown and returned as false, before the caller writes a
// report line.
bool frmSimxformHenkan::RegisterPoint(int32_t number, const std::string& name, double X, double Y, double H)
{
    auto& g = site::gs();
    try {
        auto file = site::TrvFile::openCurrent();
        g.TrvLastNo = site::registerPoints(file, number, {handPointRecord(name, X, Y, H, Check2->isChecked())});
        file.flush();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return false;
    }
    return true;
}

void frmSimxformHenkan::cmdToroku_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    auto& g = site::gs();
    const double typed = boxValue(txtPNo);
    // The clamp keeps llround within its range for huge input, and the 64-bit value is compared
    // with the limits before it is narrowed to int32_t. A typed 5e15 becomes 1e12 and is still
    // refused as too large, instead of wrapping to a number that looks valid.
    const int64_t number = static_cast<int64_t>(std::llround(std::clamp(typed, -1e12, 1e12)));
    // The number is checked before the point file is touched: the last usable number is
    // Trvmax - 1, the record Trvmax holds the file's header.
    if (number > g.Trvmax - 1) {
        ui::MsgBox("登録点数をオーバーしました。 Max = " + std::to_string(g.Trvmax - 1), ui::Icon::Critical,
                   ui::Buttons::OK, "座標ファイル");
        return;
    }
    if (number < 1) {
        ui::MsgBox("登録No は 1 以上を入力してください。", ui::Icon::Critical, ui::Buttons::OK, "座標ファイル");
        return;
    }
    // A blank name is replaced by the number itself, so point 57 is registered as "57". The box is
    // updated to show the name used.
    std::string name = text::trimmed(boxText(txtPName));
    if (name.empty()) {
        name = std::to_string(number);
        txtPName->setText(ui::qs(name));
    }
    const double X = boxValue(txtXN), Y = boxValue(txtYN), H = boxValue(txtHN);
    // The point and its report entry reach the site together: an entry that cannot be
    // written (a full disk) puts the slot and the last number back as they were, and the
    // entry stays in its boxes for another try.
    std::optional<site::KeptSlots> before;
    // The slot has to be copied before RegisterPoint overwrites it, as the old content could not
    // be recovered afterwards. `before` stays empty if the copy fails, and the undo below then
    // leaves the point file alone.
    try {
        site::TrvFile file = site::TrvFile::openCurrent(false);
        before = site::keepSlots(file, {static_cast<int32_t>(number)});
    } catch (const text::RuntimeError&) {
        // A point file that cannot be read refuses the registration itself.
    }
    if (!RegisterPoint(static_cast<int32_t>(number), name, X, Y, H))
        return;

    const bool withHeights = Check2->isChecked();
    PointLine line{text::trimmed(boxText(txtName)), boxValue(txt_xn), boxValue(txt_yn), boxValue(txt_hn), name, X, Y, H};
    // ReportWriter holds position_ by reference and moves it on with the lines it writes. The
    // copies let a failed entry go back to the page and line count that match the report on disk.
    const ReportPosition positionBefore = position_;
    const bool headingBefore = pointHeadingPrinted_;
    // Declared outside the try block so that the handler can still discard what was written. It is
    // empty when opening the file itself failed, hence the test before discard.
    std::optional<text::TextWriter> out;
    try {
        out.emplace(std::filesystem::path(g.GenbaFolder) / ReportFileName, text::TextWriter::Mode::Append);
        ReportWriter w(*out, position_, withHeights);
        // The heading is printed once per fit, before the first registered point. Later
        // repetitions come from page breaks inside ReportWriter.
        if (!pointHeadingPrinted_) {
            w.pointHeading(withHeights);
            pointHeadingPrinted_ = true;
        }
        w.pointLine(line, withHeights);
        // Closed inside the try block so that an error raised on closing still leads to the undo
        // below, and the entry is not cleared as if it had been written.
        out->close();
        g.PageNo = static_cast<int16_t>(position_.page);
    } catch (const text::RuntimeError& e) {
        if (out)
            out->discard();
        position_ = positionBefore;
        pointHeadingPrinted_ = headingBefore;
        if (before) {
            try {
                site::TrvFile file = site::TrvFile::openCurrent();
                // Until this call the shared last number is the one RegisterPoint stored.
                // Afterwards it is read again from the file, so that both agree.
                site::putSlotsBack(file, *before, g.TrvLastNo);
                g.TrvLastNo = file.lastNo();
            } catch (const text::RuntimeError&) {
                // The box below names the fault of the entry; the slot could not go back.
            }
        }
        site::bas_GenbaKanri::ShowError(e);
        return;
    }

    ClearEntry();
    // This value is provisional: txtName_GotFocus, called at the end, replaces it with the next
    // free number of the point file.
    txtPNo->setText(QString::number(number + 1));
    try {
        site::sub_Str_Scan::Str_Scan(name, 1, nextPointName_);
    } catch (const text::RuntimeError&) {
        // A number too long to count on leaves the proposal as it was.
    }
    txtPName->setText(ui::qs(text::trimmed(nextPointName_)));
    txtName->setFocus();
    // Called directly as well, because setFocus raises no focus event when the box already has the
    // focus. The call refreshes the number and switches registration off for the next point.
    txtName_GotFocus();
}

// A batch window that is already loaded is brought to the front, so a second one is not opened and
// its chosen file and options are kept.
void frmSimxformHenkan::cmd_Ikkatu_Click()
{
    if (batch_ && batch_->isLoaded()) {
        if (QWidget* c = batch_->container())
            c->raise();
        return;
    }
    // Passing this form as the main window makes the batch window place itself relative to it.
    batch_ = new frmIkkatuHenkan(frame_, this);
    batch_->setDeleteOnUnload(true);
    ui::showFixedChild(frame_, batch_);
}

void frmSimxformHenkan::cmdTextOut_Click()
{
    ui::MsgBox("計算書「出力」上の注意\n\n(1).プリンタ設定で、印刷の向きを「A4横」にしてください。", ui::Icon::Exclamation,
               ui::Buttons::OK, "計算書の出力");
    site::bas_GenbaKanri::OpenInViewer(ReportFileName);
}

void frmSimxformHenkan::cmdEND_Click()
{
    // The batch window is closed through its own end handler and not by a plain unload, so that
    // the registration window it may have opened closes too. Child windows go first, then this
    // form, and the endProgram callback runs last if one is set.
    if (batch_)
        batch_->cmdEND_Click();
    if (list_)
        list_->unload();
    unload();
    if (endProgram)
        endProgram();
}

}  // namespace zv::simxform
