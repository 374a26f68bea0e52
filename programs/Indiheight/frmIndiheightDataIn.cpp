#include "frmIndiheightDataIn.h"

#include "fieldbook/forms/HeaderBoxes.h"
#include "fieldbook/RecordText.h"
#include "IndiheightDataFile.h"
#include "route/ProfileFiles.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/Grid.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <utility>

namespace zv::indiheight {

namespace {

constexpr const char* kWriteTitle = "間接水準データ";
constexpr const char* kCloseTitle = "間接水準データ作成";

const char* const kGuide[] = {"・ 路線名は半角１０文字以内。",
                              "・ 路線は往路・復路の順に続けて入力してください。",
                              "・ 路線の起・終点は必ず既知点であること。",
                              "・ 器械点名は１度入力すれば以下、省略可",
                              "・ 器械点の変わり目は１行空けてください。",
                              "・ １視準点で望遠鏡正・反の順にデータを入力してください。（反の視準点名は省略可）",
                              "・ 角度入力例 （ 35°4′23″ → 35.0423 ）",
                              "・ 路線毎に 「書き込み」 してください。"};

std::string textOf(const QLineEdit* box) { return box->text().toStdString(); }

QLabel* label(QWidget* parent, const std::string& name, const std::string& caption, const ui::Twips& at)
{
    QLabel* l = ui::makeLabel(parent, name, caption, at);
    l->setStyleSheet("background-color: #C0FFFF;");
    return l;
}

std::filesystem::path dataPath() { return text::sitePath(site::gs().GenbaFolder, kDataFile); }

}  // namespace

frmIndiheightDataIn::frmIndiheightDataIn(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmIndiheightDataIn");
    setCaption(Caption);
    setFont(ui::designFont("ＭＳ Ｐゴシック", 9));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    ui::Panel* panel2 = ui::makePanel(this, "SSPanel2", {60, 60, 7680, 420});
    label(panel2, "Label1", "作業名", {60, 60, 700, 300});
    txtSagyou = ui::makeTextBox(panel2, "txtSagyou", {780, 60, 3500, 300});
    label(panel2, "Label2", "作成ファイル名", {4380, 60, 1300, 300});
    txtFileName = ui::makeTextBox(panel2, "txtFileName", {5700, 60, 1900, 300});

    ui::Panel* panel3 = ui::makePanel(this, "SSPanel3", {60, 540, 7680, 1590});
    // The route header: for each item the caption's left, the row's top, the caption's and the box's width.
    static_cast<fieldbook::forms::RouteHeaderBoxes&>(*this) = fieldbook::forms::makeRouteHeader(
        panel3, {{{60, 60, 800, 1300}, {2280, 60, 800, 1300}, {4500, 60, 800, 1300}, {60, 450, 1000, 1100},
                  {2280, 450, 800, 1300}, {4500, 450, 800, 1100}, {60, 840, 800, 1000}, {1960, 840, 700, 600},
                  {3600, 840, 700, 700}, {0, 0, 0, 1020}, {60, 1230, 1200, 600}}});

    SSTab1 = ui::makeTabs(this, "SSTab1", {60, 2190, 7680, 4170}, {"データ入力", "入力方法参照"});
    SS1 = ui::makeGrid(ui::tabPage(SSTab1, 0), "SS1", {60, 60, 7500, 3630}, 6, kRows);
    const char* heads[6] = {"器械点", "視準点", "水平角", "鉛直角", "視準高", "斜距離"};
    const double widths[6] = {10, 10, 9, 9, 8, 10};
    for (int c = 1; c <= 6; ++c) {
        SS1->setColHeader(c, heads[c - 1]);
        SS1->setColWidth(c, widths[c - 1]);
    }
    SS1->setColWidth(0, 4);
    SS1->setTextCell(1, 10);
    SS1->setTextCell(2, 10);
    SS1->setNumberCell(3, 4, -999, 999);
    SS1->setNumberCell(4, 4, -999, 999);
    // The point names go unquoted into the comma-separated rows; the angles are packed dd.mmss.
    for (int c = 1; c <= 4; ++c) {
        ui::Grid::CellFormat f = SS1->cellFormat(c);
        if (c <= 2)
            f.refuseComma = true;
        else
            f.shape = ui::NumberKind::Shape::PackedAngle;
        SS1->setCellFormat(c, f);
    }
    SS1->setNumberCell(5, 3, -99.999, 99.999);
    SS1->setNumberCell(6, 3, -9999.999, 9999.999);
    QWidget* guide = ui::tabPage(SSTab1, 1);
    int y = 120;
    int n = 0;
    for (const char* line : kGuide) {
        QLabel* l = ui::makeLabel(guide, "lblGuide" + std::to_string(n++), line, {120, y, 7300, 270});
        l->setStyleSheet("color: blue;");
        y += 360;
    }

    cmdWrite = ui::makeButton(this, "cmdWrite", "書き込み", {60, 6480, 1200, 420});
    cmdTuika = ui::makeButton(this, "cmdTuika", "１行追加", {1380, 6480, 1200, 420});
    cmdOneClear = ui::makeButton(this, "cmdOneClear", "１行削除", {2700, 6480, 1200, 420});
    cmdAllClear = ui::makeButton(this, "cmdAllClear", "全行削除", {4020, 6480, 1200, 420});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {6540, 6480, 1200, 420});

    connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
    connect(cmdTuika, &QPushButton::clicked, this, [this] { cmdTuika_Click(); });
    connect(cmdOneClear, &QPushButton::clicked, this, [this] { cmdOneClear_Click(); });
    connect(cmdAllClear, &QPushButton::clicked, this, [this] { ClearAllRows(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });

    ui::textEntry(txtSagyou, "作業名");
    ui::enterMovesTo(txtSagyou, txtRosen);
    fieldbook::forms::chainRouteHeader(*this, SS1);
}

void frmIndiheightDataIn::Form_Load()
{
    Move(3050, 2100, 7900, 7650);
    auto& g = site::gs();
    addsAfterDamagedFile_ = false;
    if (g.HeaderWritten != 0)
        readExistingFile();
    LineNo = 0;
    blocksWritten_ = false;
    txtSagyou->setText(ui::qs(g.WorkName));
    txtDate->setText(QDate::currentDate().toString("yyyy/MM/dd"));
    fieldbook::forms::fillConditionBoxes(Combo1, Combo2, Combo4);
    txtFileName->setText(kDataFile);
    txtFileName->setEnabled(false);
}

// An existing file gives the work name. It is not written here: each write replaces it
// whole, every line ended again.
void frmIndiheightDataIn::readExistingFile()
{
    auto& g = site::gs();
    if (!std::filesystem::exists(dataPath()))
        return;
    try {
        const auto lines = text::readTextLines(dataPath());
        // The banner and the work-name line come first.
        if (lines.size() < 2)
            throw text::badLine(kDataFile, std::max<std::size_t>(lines.size(), 1), "（見出しの途中でファイルが終わっています）");
        g.WorkName = fieldbook::columnsFrom(lines[1], 7);   // the text after "作業名 ： "
    } catch (const text::RuntimeError& e) {
        // The next write starts with the banner and the work-name line, after what the
        // file holds: nothing of it is lost. A line that is not text is refused by the same
        // read at the next write, which then leaves the file as it is.
        site::bas_GenbaKanri::ShowError(e);
        g.HeaderWritten = 0;
        addsAfterDamagedFile_ = true;
    }
}

// The lines of one write. Rows without a slope distance between observed rows give one
// blank row (the change of set-up); every row up to the last observed one is written, so
// nothing typed below a gap is lost, and the block always ends with its blank row.
std::vector<std::string> frmIndiheightDataIn::blockLines(int& next)
{
    auto& g = site::gs();
    std::vector<std::string> out;
    if (g.HeaderWritten == 0) {
        out.push_back(bannerLine());
        out.push_back(workNameLine(textOf(txtSagyou)));
    }
    out.push_back(routeStartLine(next++, 7));
    out.push_back(headerRow(next++, textOf(txtRosen), textOf(txtDate), textOf(txtKisyu), textOf(txtKikai),
                            textOf(txtName)));
    out.push_back(weatherRow(next++, Combo1->currentText().toStdString(), Combo2->currentText().toStdString(),
                             text::trimmed(textOf(txtOndo)) + "℃",
                             text::trimmed(textOf(txtKiatu)) + " " + Combo4->currentText().toStdString(),
                             textOf(txtPPM)));
    out.push_back(columnTitleRow(next++));
    auto observed = [this](int row) { return !text::trimmed(SS1->GetText(6, row)).empty(); };
    int last = 0;
    for (int row = 1; row <= kRows; ++row)
        if (observed(row))
            last = row;
    bool blankBefore = false;
    for (int row = 1; row <= last; ++row) {
        if (!observed(row)) {
            if (!blankBefore)
                out.push_back(blankRowLine(next++));
            blankBefore = true;
            continue;
        }
        out.push_back(observationRow(next++, text::trimmed(SS1->GetText(1, row)), text::trimmed(SS1->GetText(2, row)),
                                     SS1->GetText(3, row), SS1->GetText(4, row), SS1->GetText(5, row),
                                     SS1->GetText(6, row)));
        blankBefore = false;
    }
    out.push_back(blankRowLine(next++));
    return out;
}

void frmIndiheightDataIn::cmdWrite_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    if (text::trimmed(textOf(txtRosen)).empty()) {
        ui::MsgBox("路線名を入力してください。", ui::Icon::Exclamation, ui::Buttons::OK, kWriteTitle);
        txtRosen->setFocus();
        return;
    }
    auto& g = site::gs();
    int next = LineNo;
    const std::vector<std::string> block = blockLines(next);
    try {
        // Every write replaces the file whole, with the end line after the new route: a
        // write that fails (a full disk) leaves the file as it was, and a program stopped
        // between two writes leaves a file that ends as a closed entry's does. The first
        // route of a new file replaces the file before; the others follow the file's lines
        // up to its end line (the one before this window, or the last write's).
        std::vector<std::string> lines;
        if (g.HeaderWritten != 0 && std::filesystem::exists(dataPath()))
            lines = route::indiLinesBeforeEndLine(text::readTextLines(dataPath()));
        else if (addsAfterDamagedFile_ && std::filesystem::exists(dataPath()))
            lines = text::readTextLines(dataPath());
        lines.insert(lines.end(), block.begin(), block.end());
        lines.push_back(endLine(next));
        text::atomicWriteLines(dataPath(), lines);
    } catch (const text::RuntimeError& e) {
        // Nothing counts as written: the grid keeps the route for another try.
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    if (g.HeaderWritten == 0) {
        g.WorkName = textOf(txtSagyou);
        g.HeaderWritten = 1;
    }
    LineNo = next;
    blocksWritten_ = true;
    addsAfterDamagedFile_ = false;
    ClearAllRows();
    txtRosen->clear();
    txtRosen->setFocus();
}

void frmIndiheightDataIn::Form_Unload(bool& cancel)
{
    if (ui::MsgBox("間接水準データ作成 を終了しますか ？", ui::Icon::Question, ui::Buttons::YesNo, kCloseTitle) !=
        ui::Answer::Yes) {
        cancel = true;
        return;
    }
    try {
        // An addition closed before a write ends the file again with an end line of its own
        // numbering, in one replacement (none when the file ends so already); after a write
        // the file has its end line, and without a write a new file's entry leaves the file
        // before as it was.
        if (site::gs().HeaderWritten != 0 && !blocksWritten_ && std::filesystem::exists(dataPath())) {
            const auto lines = text::readTextLines(dataPath());
            auto ended = route::indiLinesBeforeEndLine(lines);
            ended.push_back(endLine(LineNo));
            if (ended != lines)
                text::atomicWriteLines(dataPath(), ended);
            // A file of nothing but its banner, work-name and end lines (or the end line
            // alone) goes.
            if (ended.size() < 5)
                text::removeFile(dataPath());
        }
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmIndiheightDataIn::cmdEnd_Click() { unload(); }

void frmIndiheightDataIn::cmdTuika_Click() { SS1->InsertRows(std::max(1, SS1->ActiveRow()), 1); }

void frmIndiheightDataIn::cmdOneClear_Click() { SS1->DeleteRows(std::max(1, SS1->ActiveRow()), 1); }

void frmIndiheightDataIn::ClearAllRows()
{
    SS1->ClearRange(1, 1, 6, kRows);
    SS1->SetFocus();
    GoToFirstCell();
}

void frmIndiheightDataIn::GoToFirstCell() { SS1->SetActiveCell(1, 1); }

}  // namespace zv::indiheight
