#include "frmIndiprofileDataIn.h"

#include "fieldbook/forms/HeaderBoxes.h"
#include "route/ProfileFiles.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/sub_FileNot_Kill.h"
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
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <vector>

namespace zv::indiprofile {

namespace {

constexpr const char* kWriteTitle = "間接縦断データ";
constexpr const char* kCloseTitle = "間接縦断データ作成";

// The entry guide: the rules the written data must follow for the computation.
const char* const kGuideLeft[] = {"・ 路線名は半角１０文字以内。",
                                  "・ 追加距離の小さい路線から入力してください。",
                                  "・ 路線は往路・復路の順に続けて入力してください。",
                                  "・ 往路は測点・変化点、復路は測点のみ入力してください。",
                                  "・ 路線の起・終点は必ず既知点であること。",
                                  "・ 路線毎に 「書き込み」 してください。",
                                  "・ 器械点名は１度入力すれば以下、省略可",
                                  "・ 視準点名（測点名）は半角１３文字以内。",
                                  "・ 変化点の視準点名は、適当な名称を入力してください。"};
const char* const kGuideRight[] = {"・ 測点の追加距離は中心線座標計算簿を参照して",
                                   "入力してください。",
                                   "・ 器械点の変わり目は１行空けてください。",
                                   "・ 角度入力例 （ 35°4′23″ → 35.0423 ）",
                                   "・ 測点に杭高がある場合、杭高を入力（往路のみ）。",
                                   "・ 変化点の記号は２ヶまで入力可。"};

std::string textOf(const QLineEdit* box) { return box->text().toStdString(); }

QLabel* label(QWidget* parent, const std::string& name, const std::string& caption, const ui::Twips& at)
{
    QLabel* l = ui::makeLabel(parent, name, caption, at);
    l->setStyleSheet("background-color: #C0FFFF;");
    return l;
}

}  // namespace

const std::vector<std::string>& frmIndiprofileDataIn::codeList()
{
    static const std::vector<std::string> codes = {
        "CO:ｺﾝｸﾘｰﾄ",  "AS:ｱｽﾌｧﾙﾄ",  "GA:岩",      "IS:石積",    "BR:ﾌﾞﾛｯｸ積",
        "JA:ｼﾞｬｶｺﾞ",  "FT:ﾌﾄﾝ篭",   "TO:床固め",  "IE:家",      "MU:家(無壁)",
        "TE:転石",    "SO:側溝",    "HO:崩土",    "MO:ﾓﾙﾀﾙ吹付", "NO:法枠",
        "NE:ﾛｯｸﾈｯﾄ",  "KO:工事中",  "WL:WL(水際)", "",          "GR0.8:ｶﾞｰﾄﾞﾚｰﾙ H=0.8",
        "GP1.8:ｶﾞｰﾄﾞﾊﾟｲﾌﾟH=1.8", "GL1.0:ｶﾞｰﾄﾞﾛｰﾌﾟ H=1.0", "FU2.0:ﾌｪﾝｽ H=2.0", "BB1.5:ﾌﾞﾛｯｸﾍﾞｲ H=1.5",
        "WL0.3:WL+0.3"};
    return codes;
}

frmIndiprofileDataIn::frmIndiprofileDataIn(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmIndiprofileDataIn");
    setCaption(Caption);
    setFont(ui::designFont("ＭＳ Ｐゴシック", 9));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // Work and file.
    ui::Panel* panel1 = ui::makePanel(this, "SSPanel1", {60, 60, 9960, 420});
    label(panel1, "Label1", "作業名 ：", {60, 60, 900, 300});
    txtSagyou = ui::makeTextBox(panel1, "txtSagyou", {1000, 60, 4200, 300});
    label(panel1, "Label2", "作成ファイル名 ：", {5400, 60, 1500, 300});
    txtFileName = ui::makeTextBox(panel1, "txtFileName", {6940, 60, 2900, 300});

    // Route header.
    ui::Panel* panel2 = ui::makePanel(this, "SSPanel2", {60, 540, 9960, 840});
    // The route header: for each item the caption's left, the row's top, the caption's and the box's width.
    static_cast<fieldbook::forms::RouteHeaderBoxes&>(*this) = fieldbook::forms::makeRouteHeader(
        panel2, {{{60, 60, 700, 1200}, {2040, 60, 700, 1200}, {4020, 60, 600, 1200}, {5900, 60, 900, 1000},
                  {7880, 60, 700, 1280}, {60, 450, 600, 1100}, {1840, 450, 600, 1000}, {3520, 450, 600, 600},
                  {5060, 450, 600, 700}, {0, 0, 0, 1020}, {7480, 450, 1120, 600}}});

    // Observations.
    Combo3 = ui::makeCombo(this, "Combo3", {7720, 1440, 2300, 300});
    SSTab1 = ui::makeTabs(this, "SSTab1", {60, 1440, 9960, 4920}, {"データ入力", "入力方法参照"});
    QWidget* page0 = ui::tabPage(SSTab1, 0);
    SS1 = ui::makeGrid(page0, "SS1", {60, 60, 9780, 4380}, 8, kRows);
    const char* heads[8] = {"器械点名", "視準点名", "追加距離", "水平角", "鉛直角", "視準高", "斜距離",
                            "杭高 Or 記号（ｺｰﾄﾞ）"};
    const double widths[8] = {9, 11, 9, 8, 8, 7, 8, 14};
    for (int c = 1; c <= 8; ++c) {
        SS1->setColHeader(c, heads[c - 1]);
        SS1->setColWidth(c, widths[c - 1]);
    }
    SS1->setColWidth(0, 4);
    SS1->setTextCell(1, 10);
    SS1->setTextCell(2, 13);
    SS1->setNumberCell(3, 3, -99999.999, 99999.999);
    SS1->setNumberCell(4, 4, -999, 999);
    SS1->setNumberCell(5, 4, -999, 999);
    SS1->setNumberCell(6, 3, -99.999, 99.999);
    SS1->setNumberCell(7, 3, -999, 999);
    SS1->setTextCell(8, 10);
    // Names and stake codes go unquoted into the comma-separated rows; the angles are
    // packed dd.mmss.
    for (int c : {1, 2, 4, 5, 8}) {
        ui::Grid::CellFormat f = SS1->cellFormat(c);
        if (c == 4 || c == 5)
            f.shape = ui::NumberKind::Shape::PackedAngle;
        else
            f.refuseComma = true;
        SS1->setCellFormat(c, f);
    }
    ui::textEntry(txtSagyou, "作業名");

    QWidget* page1 = ui::tabPage(SSTab1, 1);
    int y = 120;
    int n = 0;
    for (const char* line : kGuideLeft) {
        QLabel* l = ui::makeLabel(page1, "lblGuideL" + std::to_string(n++), line, {120, y, 5000, 270});
        l->setStyleSheet("color: blue;");
        y += 330;
    }
    QLabel* must = ui::makeLabel(page1, "lblMust", "省略不可", {120, y, 1200, 270});
    must->setStyleSheet("color: red;");
    y = 120;
    n = 0;
    for (const char* line : kGuideRight) {
        QLabel* l = ui::makeLabel(page1, "lblGuideR" + std::to_string(n++), line, {5300, y, 4400, 270});
        l->setStyleSheet("color: blue;");
        y += 330;
    }

    cmdWrite = ui::makeButton(this, "cmdWrite", "書き込み", {60, 6480, 1500, 420});
    cmdTuika = ui::makeButton(this, "cmdTuika", "１行追加", {1680, 6480, 1500, 420});
    cmdOneClear = ui::makeButton(this, "cmdOneClear", "１行削除", {3300, 6480, 1500, 420});
    cmdAllClear = ui::makeButton(this, "cmdAllClear", "全行削除", {4920, 6480, 1500, 420});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {8520, 6480, 1500, 420});

    connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
    connect(cmdTuika, &QPushButton::clicked, this, [this] { cmdTuika_Click(); });
    connect(cmdOneClear, &QPushButton::clicked, this, [this] { cmdOneClear_Click(); });
    connect(cmdAllClear, &QPushButton::clicked, this, [this] { ClearGrid(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    connect(Combo3, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { Combo3_Click(i); });

    fieldbook::forms::chainRouteHeader(*this, SS1);
}

void frmIndiprofileDataIn::Form_Load()
{
    Move(3050, 2100, 10125, 7650);
    auto& g = site::gs();
    // A new file takes the site's work name: the file it will replace is not read.
    if (g.HeaderWritten != 0)
        readExistingFile();
    EntryLineNo = 0;
    blocksWritten_ = false;
    txtSagyou->setText(ui::qs(g.WorkName));
    txtDate->setText(QDate::currentDate().toString("yyyy/MM/dd"));
    fieldbook::forms::fillConditionBoxes(Combo1, Combo2, Combo4);
    Combo3->clear();
    for (const auto& c : codeList())
        Combo3->addItem(ui::qs(c));
    Combo3->setCurrentIndex(-1);
    Combo3->setPlaceholderText("記号（ｺｰﾄﾞ）表");
    // The longest code name reads whole once chosen only a little below the window's font.
    ui::shrinkFontToFit(Combo3);
    txtFileName->setText(route::kIndiprofileDataFile);
    txtSagyou->setEnabled(false);
    txtFileName->setEnabled(false);
}

// An existing file gives the work name. It is not written here: each write replaces it
// whole, every line ended again.
void frmIndiprofileDataIn::readExistingFile()
{
    auto& g = site::gs();
    const auto found = text::findFile(g.GenbaFolder, route::kIndiprofileDataFile);
    if (!found)
        return;
    try {
        const auto lines = text::readTextLines(*found);
        // The banner and the work-name line come first.
        if (lines.size() < 2)
            throw text::badLine(found->filename().string(), std::max<std::size_t>(lines.size(), 1), "（見出しの途中でファイルが終わっています）");
        g.WorkName = route::characters(lines[1], 7, 1 << 20);
    } catch (const text::RuntimeError& e) {
        // The file is left as it is; the window still takes typed routes.
        site::bas_GenbaKanri::ShowError(e);
    }
}

// The lines of one write: the banner and work name when the file still needs them, the
// route header, and the grid rows. Rows without a target between sights give one blank
// row (the change of instrument station); every row up to the last sight is written, so
// nothing typed below a gap is lost, and the block always ends with its blank row.
std::vector<std::string> frmIndiprofileDataIn::blockLines()
{
    auto& g = site::gs();
    std::vector<std::string> out;
    if (g.HeaderWritten == 0) {
        out.emplace_back(route::kIndiprofileBanner);
        out.push_back("作業名 ： " + textOf(txtSagyou));
    }
    int n = EntryLineNo;
    route::IndiHeaderTexts h;
    h.route = textOf(txtRosen);
    h.date = textOf(txtDate);
    h.model = textOf(txtKisyu);
    h.number = textOf(txtKikai);
    h.observer = textOf(txtName);
    h.weather = Combo1->currentText().toStdString();
    h.wind = Combo2->currentText().toStdString();
    h.temperature = textOf(txtOndo);
    h.pressure = textOf(txtKiatu);
    h.pressureUnit = Combo4->currentText().toStdString();
    h.ppm = textOf(txtPPM);
    out.push_back(route::indiSeparatorLine(n++));
    out.push_back(route::indiRouteLine(n++, h, route::IndiLayout::HandEntry));
    out.push_back(route::indiWeatherLine(n++, h, route::IndiLayout::HandEntry));
    out.push_back(route::indiTitleLine(n++, route::IndiLayout::HandEntry));

    auto hasTarget = [this](int row) { return !text::trimmed(SS1->GetText(2, row)).empty(); };
    int last = 0;
    for (int row = 1; row <= kRows; ++row)
        if (hasTarget(row))
            last = row;
    bool blankBefore = false;
    for (int row = 1; row <= last; ++row) {
        if (!hasTarget(row)) {
            if (!blankBefore)
                out.push_back(route::indiBlankRow(n++));
            blankBefore = true;
            continue;
        }
        route::IndiRowTexts r;
        r.station = SS1->GetText(1, row);
        r.target = SS1->GetText(2, row);
        r.added = SS1->GetText(3, row);
        r.horizontal = SS1->GetText(4, row);
        r.vertical = SS1->GetText(5, row);
        r.targetHeight = SS1->GetText(6, row);
        r.slope = SS1->GetText(7, row);
        r.stake = SS1->GetText(8, row);
        out.push_back(route::indiObservationRow(n++, r, route::IndiLayout::HandEntry));
        blankBefore = false;
    }
    out.push_back(route::indiBlankRow(n++));
    return out;
}

void frmIndiprofileDataIn::cmdWrite_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    if (text::trimmed(textOf(txtRosen)).empty()) {
        ui::MsgBox("路線名を入力してください。", ui::Icon::Exclamation, ui::Buttons::OK, kWriteTitle);
        txtRosen->setFocus();
        return;
    }
    auto& g = site::gs();
    const std::vector<std::string> block = blockLines();
    const int numbered = static_cast<int>(block.size()) - (g.HeaderWritten == 0 ? 2 : 0);
    try {
        // Every write replaces the file whole, with the end line after the new block: a
        // write that fails (a full disk) leaves the file as it was, and a program stopped
        // between two writes leaves a file that ends as a closed entry's does. The first
        // block of a new file replaces the file before; the others follow the file's lines
        // up to its end line (the one before this window, or the last write's).
        const auto found = text::findFile(g.GenbaFolder, route::kIndiprofileDataFile);
        std::vector<std::string> lines;
        if (g.HeaderWritten != 0 && found)
            lines = route::indiLinesBeforeEndLine(text::readTextLines(*found));
        lines.insert(lines.end(), block.begin(), block.end());
        lines.push_back(route::indiEndLine(EntryLineNo + numbered));
        text::atomicWriteLines(found ? *found : text::sitePath(g.GenbaFolder, route::kIndiprofileDataFile), lines);
    } catch (const text::RuntimeError& e) {
        // Nothing counts as written: the grid keeps the route for another try.
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    if (g.HeaderWritten == 0) {
        g.WorkName = textOf(txtSagyou);
        g.HeaderWritten = 1;
    }
    EntryLineNo += numbered;
    blocksWritten_ = true;
    ClearGrid();
    txtRosen->clear();
    txtRosen->setFocus();
}

void frmIndiprofileDataIn::Form_Unload(bool& cancel)
{
    const auto answer = ui::MsgBox("間接縦断データ作成 を終了しますか ？", ui::Icon::Question, ui::Buttons::YesNo,
                                   kCloseTitle);
    auto& g = site::gs();
    try {
        if (answer != ui::Answer::Yes) {
            cancel = true;
        } else if (g.HeaderWritten != 0 && !blocksWritten_) {
            // An addition closed before a write ends the file again with an end line of its
            // own numbering, in one replacement (none when the file ends so already). After
            // a write the file has its end line.
            if (const auto found = text::findFile(g.GenbaFolder, route::kIndiprofileDataFile)) {
                const auto lines = text::readTextLines(*found);
                auto ended = route::indiLinesBeforeEndLine(lines);
                ended.push_back(route::indiEndLine(EntryLineNo));
                if (ended != lines)
                    text::atomicWriteLines(*found, ended);
            }
        }
        // Without a block written the file before, if any, stays as it was. A file of
        // nothing but its banner, work-name and end lines goes.
        if (g.HeaderWritten != 0 && text::findFile(g.GenbaFolder, route::kIndiprofileDataFile))
            site::sub_FileNot_Kill::FileNot_Kill(route::kIndiprofileDataFile);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmIndiprofileDataIn::cmdEnd_Click() { unload(); }

void frmIndiprofileDataIn::Combo3_Click(int index)
{
    if (index < 0)
        return;
    std::string code = route::characters(Combo3->itemText(index).toStdString(), 1, 2);
    code.resize(2, ' ');
    SS1->SetText(8, std::max(1, SS1->ActiveRow()), code);
}

void frmIndiprofileDataIn::cmdTuika_Click() { SS1->InsertRows(std::max(1, SS1->ActiveRow()), 1); }

void frmIndiprofileDataIn::cmdOneClear_Click() { SS1->DeleteRows(std::max(1, SS1->ActiveRow()), 1); }

void frmIndiprofileDataIn::ClearGrid()
{
    SS1->ClearRange(1, 1, 8, kRows);
    SS1->SetFocus();
    GoFirstCell();
}

void frmIndiprofileDataIn::GoFirstCell() { SS1->SetActiveCell(1, 1); }

}  // namespace zv::indiprofile
