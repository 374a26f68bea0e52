/*
 * Takes cross-section observations typed by hand and appends them, one tab page at a time, to the
 * data file of the route or river survey. Form_Load picks the kind, reads the names from an
 * existing file and must run before anything is written. cmdWrite_Click checks the entry, collects
 * the due file header, station header and rows in memory and writes them in one go; Form_Unload
 * asks before closing and adds the end lines. HeaderWritten, LastStation, BlockWritten and
 * ReplaceDamagedFile carry what the file already holds from one write to the next, so a failed
 * write has to put them back or leave them untouched.
 */
#include "route/forms/frmRoadsectionDataIn.h"

#include "corridor/bas_RD_RosenMei.h"
#include "fieldbook/forms/HeaderBoxes.h"
#include "route/bas_RoadsectionDataFile.h"
#include "route/ProfileFiles.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/sub_FileAppend.h"
#include "site/sub_FileNot_Kill.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/Grid.h"
#include "ui/GridEnd.h"
#include "ui/PictureBox.h"

#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>

#include <filesystem>
#include <initializer_list>
#include <tuple>
#include <vector>

namespace zv::route::forms {

namespace {

namespace file = route::bas_RoadsectionDataFile;
using route::fitCharacters;

constexpr const char* kWriteTitle = "横断データ";
// One row limit for the three grids: their creation, the check for rows below the end, the writing
// loops and ClearGrid all use it, so they stay in step.
constexpr int kRows = 400;


// Choices of the code table for a route. Combo3_Click takes the first two characters of an entry,
// so the code has to stand at the very front: "CO:ｺﾝｸﾘｰﾄ" puts CO into the grid.
const std::vector<std::string> kRouteCodes = {
    "CO:ｺﾝｸﾘｰﾄ", "AS:ｱｽﾌｧﾙﾄ", "GA:岩",       "IS:石積",      "BR:ﾌﾞﾛｯｸ積", "JA:ｼﾞｬｶｺﾞ",        "FT:ﾌﾄﾝ篭",
    "TO:床固め",  "IE:家",       "MU:家(無壁)", "BB:ﾌﾞﾛｯｸﾍﾞｲ", "SO:側溝",     "TE:転石",           "HO:崩土",
    "MO:ﾓﾙﾀﾙ吹付", "NO:法枠",     "NE:ﾛｯｸﾈｯﾄ",  "KO:工事中",    "WL:WL(水際)", "",                  "GR0.8:ｶﾞｰﾄﾞﾚｰﾙ H=0.8",
    "GP1.8:ｶﾞｰﾄﾞﾊﾟｲﾌﾟH=1.8", "GL1.0:ｶﾞｰﾄﾞﾛｰﾌﾟ H=1.0", "FU2.0:ﾌｪﾝｽ H=2.0", "WL0.3:WL+0.3"};

// Choices for a river. Here the two leading characters are read as a number, so "03:堤防法肩位置（始点、終点）"
// puts 3 into the grid, without the leading zero.
const std::vector<std::string> kRiverCodes = {
    "  :なし", "00:なし", "03:堤防法肩位置（始点、終点）", "04:道路（始点、終点）", "05:水路（始点、終点）",
    "06:河川管理境界", "07:官民界", "08:ｺﾝｸﾘｰﾄ張（始点、終点）", "09:石張（始点、終点）",
    "10:ｺﾝｸﾘｰﾄﾌﾞﾛｯｸ張（始点、終点）", "11:じゃかご張（始点、終点）", "13:低水路肩（左岸、右岸）",
    "14:ｱｽﾌｧﾙﾄ（始点、終点）", "15:水制（始点、終点）", "16:水面（始点、終点）", "17:根固ﾌﾞﾛｯｸ（始点、終点）",
    "19:鉄柵（地盤高、鉄柵の上端）", "20:生垣（地盤高、生垣の上端）", "21:ﾌﾞﾛｯｸ塀（始点、終点）",
    "22:ｶﾞｰﾄﾞﾚｰﾙ（地盤高、ｶﾞｰﾄﾞの上端）", "23:家屋（地盤高）", "24:左岸本堤防法尻（表・裏２点）",
    "25:右岸本堤防法尻（表・裏２点）", "26:その他の堤防法尻", "27:岩盤（始点、終点）", "28:左岸提内地盤（始点、終点）", "",
    "51:右岸提内地盤（始点、終点）", "53:見通杭", "54:工事中（始点、終点）", "55:左岸堤防高", "56:右岸堤防高",
    "57:石積（始点、終点）", "58:ﾌﾄﾝ篭（始点、終点）", "59:転石（始点、終点）", "60:崩土（始点、終点）",
    "61:ﾓﾙﾀﾙ吹付（始点、終点）", "62:ﾛｯｸﾈｯﾄ（始点、終点）", "63:河積範囲（始点、終点）"};

using Lines = std::initializer_list<const char*>;
// Help lines by tab page: index 0 theodolite, 1 level, 2 results table. The lists point to arrays
// that live as long as these constants; a list built inside a function and kept longer would point
// to nothing.
const Lines kRouteHelp[3] = {
    {"C　：中心杭", "**K ：方向杭", "地点", "P ：ﾎﾟｰﾙ横断"},
    {"C  　 ：中心杭頭", "**KG ：方向地盤", "**KT ：方向杭頭", "測り始めはT・Gの順", "取り付けはG・Ｔの順",
     "距離は地盤の位置へ入力", " S ：距離ＴＰ", " H ：高さＴＰ", "SH ：距離・高さＴＰ", "P ：ﾎﾟｰﾙ横断", "W ：水深横断"},
    {"C   ：中心杭", "**K ：方向杭", "地点", "中心杭から", "左側 ：（-）距離", "右側 ：（+）距離"}};
const Lines kRiverHelp[3] = {
    {"LP ：左岸杭", "RP ：右岸杭", "L*WP ：水際杭", "**K ：見通杭", "地点", "P ：ﾎﾟｰﾙ横断"},
    {"LPT ,RPT：左岸,右岸杭頭", "LPG ,RPG：左岸,右岸地盤", "LWPT ,RWPT：水際杭頭", "LWPG ,RWPG：水際地盤",
     "**KT ：見通杭頭", "**KG ：見通地盤", "測り始めはT・Gの順", "取り付けはG・Ｔの順", "T：（杭頭）の距離は無し",
     " S ：距離ＴＰ", " H ：高さＴＰ", "SH ：距離・高さＴＰ", "P ：ﾎﾟｰﾙ横断", "W ：水深横断"},
    {"LP ：左岸杭", "RP ：右岸杭", "L*WP ：水際杭", "**K ：見通杭", "地点", "左岸杭から", "左側 ：（-）距離",
     "右側 ：（+）距離"}};

std::string textOf(const QLineEdit* box) { return box->text().toStdString(); }
std::string trimmedOf(const QLineEdit* box) { return text::trimmed(textOf(box)); }

// The box carries the same title for routes and rivers; it shows the message and leaves the return
// to the caller.
void warn(const std::string& message) { ui::MsgBox(message, ui::Icon::Exclamation, ui::Buttons::OK, kWriteTitle); }

QLabel* blueLabel(QWidget* parent, const std::string& name, const std::string& caption, const ui::Twips& at)
{
    QLabel* l = ui::makeLabel(parent, name, caption, at);
    l->setStyleSheet("color: blue;");
    return l;
}

QLabel* tintedLabel(QWidget* parent, const std::string& name, const std::string& caption, const ui::Twips& at,
                    const char* colour)
{
    QLabel* l = ui::makeLabel(parent, name, caption, at);
    l->setStyleSheet(QString("background-color: %1;").arg(colour));
    return l;
}

// Makes one of the three entry grids with what they share: five columns, widths, the two text
// columns and the capitals in the code column. The caller adds the number limits of columns 2 to
// 4, which differ by page.
ui::Grid* makeEntryGrid(QWidget* page, const std::string& name, const ui::Twips& at,
                        const std::array<const char*, 5>& heads)
{
    ui::Grid* g = ui::makeGrid(page, name, at, 5, kRows);
    // All five columns are seen beside the point-name help at the window's size: the grid
    // is a point smaller than the window, and the long last heading takes two lines.
    g->setFont(ui::designFont("ＭＳ Ｐゴシック", 8));
    for (int c = 1; c <= 5; ++c) {
        std::string head = heads[static_cast<size_t>(c - 1)];
        // Only a heading with a blank before 記号 is broken: "杭高 Or 記号（ｺｰﾄﾞ）" becomes two lines at
        // that blank, while "記号（ｺｰﾄﾞ）" has no blank there and stays on one line.
        if (const size_t gap = head.find(" 記号"); gap != std::string::npos)
            head.replace(gap, 1, "\n");
        g->setColHeader(c, head);
    }
    g->setRowHeightUnits(0, 24);
    g->setColWidth(0, 3.5);
    g->setColWidth(1, 6);
    g->setColWidth(2, 6);
    g->setColWidth(3, 6.5);
    g->setColWidth(4, 6.5);
    g->setColWidth(5, 9.5);
    g->setTextCell(1, 10);
    g->setTextCell(5, 10);
    // Both are written unquoted into the comma-separated data rows.
    for (const int col : {1, 5}) {
        // The format is read, changed and stored again, so that the settings just made by
        // setTextCell stay and the ban on commas is added to them. A comma in a cell would shift
        // the fields behind it in the file.
        ui::Grid::CellFormat f = g->cellFormat(col);
        f.refuseComma = true;
        g->setCellFormat(col, f);
    }
    // Codes are typed in capitals.
    QObject::connect(g, &QTableWidget::itemChanged, g, [](QTableWidgetItem* item) {
        if (item->column() != 5)
            return;
        const QString upper = item->text().toUpper();
        // Setting the text raises itemChanged again. The comparison ends this at the second pass:
        // "co" becomes "CO", and "CO" is equal to its capitals and is left alone.
        if (upper != item->text())
            item->setText(upper);
    });
    return g;
}

}  // namespace

// Builds all controls for both kinds of survey and connects them. What depends on the kind
// (captions, code table, visible help, file name) is left to Form_Load, as kind_ is settled there.
frmRoadsectionDataIn::frmRoadsectionDataIn(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmRoadsectionDataIn");
    setFont(ui::designFont("ＭＳ Ｐゴシック", 9));
    const char* green = "#C0FFC0";
    const char* cyan = "#C0FFFF";

    // Names.
    tintedLabel(this, "Label1", "作業名 ：", {120, 60, 1000, 300}, green);
    txtSagyou = ui::makeTextBox(this, "txtSagyou", {1140, 60, 3800, 300});
    txtSagyou->setEnabled(false);
    lblRosen = tintedLabel(this, "lblRosen", "河川名 ：", {120, 420, 1000, 300}, green);
    txtRosenMei = ui::makeRichTextBox(this, "txtRosenMei", {1140, 420, 3800, 300}, false);
    txtRosenMei->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtRosenMei->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tintedLabel(this, "Label2", "作成ファイル名", {5100, 60, 1600, 300}, green);
    txtFileName = ui::makeTextBox(this, "txtFileName", {5100, 420, 2900, 300});
    txtFileName->setEnabled(false);

    // Station and side.
    tintedLabel(this, "Label3", "測点：", {120, 840, 700, 300}, cyan);
    txtSTA = ui::makeTextBox(this, "txtSTA", {840, 840, 2200, 300});
    QFont bold = txtSTA->font();
    bold.setBold(true);
    txtSTA->setFont(bold);
    tintedLabel(this, "Label4", "観測方向", {3240, 840, 1000, 300}, cyan);
    OptionL = ui::makeOption(this, "OptionL", "左側", {4320, 840, 900, 300});
    OptionR = ui::makeOption(this, "OptionR", "右側", {5280, 840, 900, 300});

    // Conditions.
    tintedLabel(this, "Label5", "観測年月日：", {120, 1260, 1200, 300}, cyan);
    txtDate = ui::makeTextBox(this, "txtDate", {1340, 1260, 1300, 300});
    tintedLabel(this, "Label6", "機 種：", {2760, 1260, 800, 300}, cyan);
    txtKisyu = ui::makeTextBox(this, "txtKisyu", {3580, 1260, 1300, 300});
    tintedLabel(this, "Label7", "器械番号：", {5000, 1260, 1000, 300}, cyan);
    txtKikai = ui::makeTextBox(this, "txtKikai", {6020, 1260, 1300, 300});
    tintedLabel(this, "Label8", "観測者：", {120, 1620, 1200, 300}, cyan);
    txtName = ui::makeTextBox(this, "txtName", {1340, 1620, 1300, 300});
    tintedLabel(this, "Label9", "天 候：", {2760, 1620, 800, 300}, cyan);
    Combo1 = ui::makeCombo(this, "Combo1", {3580, 1620, 1300, 300}, false);
    tintedLabel(this, "Label10", "風 力：", {5000, 1620, 1000, 300}, cyan);
    Combo2 = ui::makeCombo(this, "Combo2", {6020, 1620, 1300, 300}, false);
    tintedLabel(this, "Label11", "温 度：", {120, 1980, 1200, 300}, cyan);
    txtOndo = ui::makeTextBox(this, "txtOndo", {1340, 1980, 900, 300});
    ui::makeLabel(this, "Label12", "℃", {2280, 1980, 360, 300});
    tintedLabel(this, "Label13", "気 圧：", {2760, 1980, 800, 300}, cyan);
    txtKiatu = ui::makeTextBox(this, "txtKiatu", {3580, 1980, 900, 300});
    Combo4 = ui::makeCombo(this, "Combo4", {4520, 1980, 900, 300});
    tintedLabel(this, "Label14", "気象補正値：", {5500, 1980, 1300, 300}, cyan);
    txtPPM = ui::makeTextBox(this, "txtPPM", {6820, 1980, 700, 300});
    ui::makeLabel(this, "Label15", "ppm", {7560, 1980, 500, 300});

    // Observations.
    QGroupBox* frame = ui::makeFrame(this, "Frame1", "入力データ", {60, 2400, 8700, 5160});
    // The order of the pages is fixed by number elsewhere: pageGrid, cmdWrite_Click and the focus
    // change on switching pages all take 0 as theodolite, 1 as level, 2 as results table and 3 as
    // the notes.
    SSTab = ui::makeTabs(frame, "SSTab", {120, 300, 6840, 4740}, {"セオドライト横断", "レベル横断", "成果表", "入力方法参照"});
    QWidget* p0 = ui::tabPage(SSTab, 0);
    ui::makeLabel(p0, "Label16", "器械点 ：", {60, 60, 900, 300});
    txtKiten = ui::makeTextBox(p0, "txtKiten", {960, 60, 1300, 300});
    ui::makeLabel(p0, "Label17", "器械高 ：", {2340, 60, 900, 300});
    txtIH = ui::makeTextBox(p0, "txtIH", {3240, 60, 900, 300});
    ui::makeLabel(p0, "Label18", "杭高 ：", {4220, 60, 700, 300});
    txtKH = ui::makeTextBox(p0, "txtKH", {4920, 60, 900, 300});
    ui::makeLabel(p0, "Label19", "鉛直角例 （ 95°4′23″→ 95.0423 ）", {60, 420, 4400, 300});
    SS1 = makeEntryGrid(p0, "SS1", {60, 780, 4400, 3480}, {"地　点", "視準高", "鉛直角", "斜距離", "杭高 Or 記号（ｺｰﾄﾞ）"});
    SS1->setNumberCell(2, 3, -99, 99);
    SS1->setNumberCell(3, 4, -999, 999);
    {
        // The vertical angle is degrees.minutes seconds.
        ui::Grid::CellFormat angle = SS1->cellFormat(3);
        // Degrees stand before the point, then two digits of minutes and two of seconds: 95°4′23″
        // is typed 95.0423, as the label above the grid shows. The shape is put on the format that
        // setNumberCell has just given the column.
        angle.shape = ui::NumberKind::Shape::PackedAngle;
        SS1->setCellFormat(3, angle);
    }
    SS1->setNumberCell(4, 3, -999, 999);
    QWidget* p1 = ui::tabPage(SSTab, 1);
    SS2 = makeEntryGrid(p1, "SS2", {60, 60, 4400, 4200}, {"地  点", "距　離", "Ｂs", "Ｆs", "記号（ｺｰﾄﾞ）"});
    SS2->setNumberCell(2, 3, -999, 999);
    SS2->setNumberCell(3, 3, -99, 99);
    SS2->setNumberCell(4, 3, -999.99, 999.99);
    QWidget* p2 = ui::tabPage(SSTab, 2);
    SS3 = makeEntryGrid(p2, "SS3", {60, 60, 4400, 4200}, {"地  点", "距　離", "地盤高", "杭頭高", "記号（ｺｰﾄﾞ）"});
    SS3->setNumberCell(2, 3, -999, 999);
    SS3->setNumberCell(3, 3, -9999, 9999);
    SS3->setNumberCell(4, 3, -9999, 9999);

    // Point-name help beside each grid, one frame per kind.
    QWidget* pages[3] = {p0, p1, p2};
    // What each box's field of the block lines holds: the station, the instrument point,
    // the date, model and number and the two heights are cut at their width in characters,
    // the observer at 10 columns; a longer entry is refused rather than written cut.
    for (auto [box, field, kind] : {std::tuple{txtSTA, "測点名", ui::TextKind{.maxChars = 13}},
                                    std::tuple{txtDate, "観測年月日", ui::TextKind{.maxChars = 10}},
                                    std::tuple{txtKisyu, "機種", ui::TextKind{.maxChars = 10}},
                                    std::tuple{txtKikai, "器械番号", ui::TextKind{.maxChars = 10}},
                                    std::tuple{txtName, "観測者", ui::TextKind{.maxBytes = 10}},
                                    std::tuple{txtKiten, "器械点", ui::TextKind{.maxChars = 13}}})
        ui::textEntry(box, field, kind);
    fieldbook::forms::markConditionBoxes(Combo1, Combo2, txtOndo, txtKiatu, Combo4, txtPPM);
    ui::numberEntry(txtIH, "器械高", {.maxChars = 10});
    ui::numberEntry(txtKH, "杭高", {.maxChars = 9});
    // Makes six help frames, a route and a river one at the same place on each of the three grid
    // pages. Form_Load then shows the three that belong to the kind and hides the others.
    for (int p = 0; p < 3; ++p) {
        // Top and height repeat those of the grid beside the frame. On page 0 the grid starts at
        // 780 because the instrument boxes stand above it; the left edge 4520 is the grid's right
        // edge 60 + 4400 plus a gap of 60.
        const int top = p == 0 ? 780 : 60;
        const int height = p == 0 ? 3480 : 4200;
        for (int k = 0; k < 2; ++k) {
            const bool river = k == 1;
            auto* help = ui::makeFrame(pages[p], (river ? "fraRiverHelp" : "fraRouteHelp") + std::to_string(p), "地 点",
                                       {4520, top, 2250, height});
            // Lines stand 270 twips apart from 240 on. The longest list, the river help for
            // levelling, has 14 lines and ends at 240 + 13 × 270 + 255 = 4005, inside the frame
            // height of 4200; there is no room for another line below it.
            int y = 240;
            int i = 0;
            for (const char* line : river ? kRiverHelp[p] : kRouteHelp[p]) {
                blueLabel(help, help->objectName().toStdString() + "_" + std::to_string(i++), line, {60, y, 2130, 255});
                y += 270;
            }
            (river ? fraRiverHelp : fraRouteHelp)[static_cast<size_t>(p)] = help;
        }
    }

    // Notes on the way of entry, with the pole and the sounding sections.
    QWidget* p3 = ui::tabPage(SSTab, 3);
    // Five notes at steps of 300 end at 60 + 4 × 300 + 270 = 1530, above the sketch titles at
    // 1680. A sixth note would run into them.
    int y = 60;
    int n = 0;
    for (const char* note : {"＊ 測り始めの点から「左側」「右側」に分かれます。", "＊ 「左側」「右側」ごとに「書き込み」してください。",
                             "＊ 「ｾｵﾄﾞﾗｲﾄ横断」はＴＰするごとに「書き込み」してください。",
                             "＊ 「ｾｵﾄﾞﾗｲﾄ横断」「ﾚﾍﾞﾙ横断」「成果表」ごとに「書き込み」してください。",
                             "＊ 「ｾｵﾄﾞﾗｲﾄ横断」の水深横断は処理できません。"}) {
        blueLabel(p3, "lblNote" + std::to_string(n++), note, {60, y, 6600, 270});
        y += 300;
    }
    ui::makeLabel(p3, "lblPole", "ﾎﾟｰﾙ横断", {60, 1680, 1500, 270});
    ui::PictureBox* pole = ui::makePicture(p3, "picPole", {60, 1980, 3180, 2280});
    // Sets drawing units of 0 to 100 both ways, independent of the picture's size, with y growing
    // downwards. The ground line starts at (5, 20), runs 30 to the right and drops 30, twice, and
    // ends with a last run to (95, 80).
    pole->Scale(0, 0, 100, 100);
    pole->setCurrentX(5);
    pole->setCurrentY(20);
    // A stepped ground line: each step its rise H and its run S.
    for (auto [x, yy] : std::initializer_list<std::pair<double, double>>{{35, 20}, {35, 50}, {65, 50}, {65, 80}, {95, 80}})
        pole->LineTo(x, yy);
    for (auto [x, yy, t] : std::initializer_list<std::tuple<double, double, const char*>>{
             {37, 32, "H1"}, {67, 62, "H2"}, {15, 8, "S1"}, {45, 38, "S2"}}) {
        pole->setCurrentX(x);
        pole->setCurrentY(yy);
        pole->Print(t);
    }
    ui::makeLabel(p3, "lblSounding", "水深横断", {3420, 1680, 1500, 270});
    ui::PictureBox* sounding = ui::makePicture(p3, "picSounding", {3420, 1980, 3180, 2280});
    sounding->Scale(0, 0, 100, 100);
    sounding->Line(5, 25, 95, 25);   // water surface
    // The start point is set after the water surface is drawn, so the bed begins at the left end
    // of the surface wherever Line has left the pen. The two verticals below, at x 30 and 60, mark
    // the depths H1 and H2.
    sounding->setCurrentX(5);
    sounding->setCurrentY(25);
    for (auto [x, yy] : std::initializer_list<std::pair<double, double>>{{30, 60}, {60, 80}, {95, 25}})
        sounding->LineTo(x, yy);     // bed
    sounding->Line(30, 25, 30, 60);
    sounding->Line(60, 25, 60, 80);
    for (auto [x, yy, t] : std::initializer_list<std::tuple<double, double, const char*>>{
             {32, 40, "H1"}, {62, 50, "H2"}, {15, 12, "S1"}, {42, 12, "S2"}}) {
        sounding->setCurrentX(x);
        sounding->setCurrentY(yy);
        sounding->Print(t);
    }

    Combo3 = ui::makeCombo(frame, "Combo3", {7080, 360, 1500, 300});
    // The code table puts a code into the grid; its box is far narrower than its names.
    ui::keepTitleAfterChoice(Combo3);
    cmdWrite = ui::makeButton(frame, "cmdWrite", "書き込み", {7080, 1020, 1500, 450});
    cmdTuika = ui::makeButton(frame, "cmdTuika", "１行追加", {7080, 1620, 1500, 450});
    cmdOneClear = ui::makeButton(frame, "cmdOneClear", "１行削除", {7080, 2220, 1500, 450});
    cmdAllClear = ui::makeButton(frame, "cmdAllClear", "全行削除", {7080, 2820, 1500, 450});
    cmdEnd = ui::makeButton(frame, "cmdEnd", "終了", {7080, 4380, 1500, 450});

    connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    connect(cmdTuika, &QPushButton::clicked, this, [this] { cmdTuika_Click(); });
    connect(cmdOneClear, &QPushButton::clicked, this, [this] { cmdOneClear_Click(); });
    connect(cmdAllClear, &QPushButton::clicked, this, [this] { ClearGrid(); });
    connect(Combo3, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { Combo3_Click(i); });
    // Puts the cursor where the entry of the page begins: the instrument point on the theodolite
    // page, the grid on the next two. The page of notes has nothing to fill in, so the focus is
    // not moved there.
    connect(SSTab, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == 0)
            txtKiten->setFocus();
        else if (page == 1)
            SS2->setFocus();
        else if (page == 2)
            SS3->setFocus();
    });
    // The signal is clicked, not toggled, so the cursor jumps to the date when the user picks a
    // side and not when code changes the button.
    connect(OptionL, &QRadioButton::clicked, this, [this] { txtDate->setFocus(); });
    connect(OptionR, &QRadioButton::clicked, this, [this] { txtDate->setFocus(); });

    // Enter moves along the boxes; a few boxes first fit their text.
    ui::onKeyPress(txtRosenMei, [this](int& key) {
        if (key != 13)
            return;
        // Setting the key to 0 swallows the Enter, which would otherwise put a line break into
        // this multi-line box. The name is then fitted to 34 columns and the blanks around it are
        // taken off.
        key = 0;
        const std::string name = text::fun_Str_Format::Str_Format(txtRosenMei->toPlainText().toStdString(), 34, 0);
        txtRosenMei->setPlainText(QString::fromStdString(text::trimmed(name)));
        txtSTA->setFocus();
    });
    fieldbook::forms::fitTenColumnsOnEnter(
        {{txtDate, txtKisyu}, {txtKisyu, txtKikai}, {txtKikai, txtName}, {txtName, Combo1}});
    // Together with the date, model, number and observer boxes linked above, these steps lead from
    // the names through station, conditions and instrument boxes into SS1. A box added to the
    // window has to be put into this chain by hand.
    ui::enterMovesTo(txtSagyou, txtRosenMei);
    ui::enterMovesTo(txtSTA, txtDate);
    ui::enterMovesTo(Combo1, Combo2);
    ui::enterMovesTo(Combo2, txtOndo);
    ui::enterMovesTo(txtOndo, txtKiatu);
    ui::enterMovesTo(txtKiatu, txtPPM);
    ui::enterMovesTo(txtPPM, txtKiten);
    ui::enterMovesTo(txtKiten, txtIH);
    ui::enterMovesTo(txtIH, txtKH);
    ui::enterMovesTo(txtKH, SS1);
}

// Prepares the window for one survey. The order matters: the kind decides the file name, and
// loadExistingFile needs both before the captions and tables are filled.
void frmRoadsectionDataIn::Form_Load()
{
    Move(3050, 0, 8955, 8055);
    auto& g = site::gs();
    // Every survey kind other than 1 is treated as a river, so kind_ holds 1 or 2 and nothing
    // else.
    kind_ = g.SurveyKind == 1 ? 1 : 2;
    const bool route = kind_ == 1;
    txtSagyou->setText(QString::fromStdString(g.WorkName));
    DataFileName = file::handFileName(kind_);
    try {
        loadExistingFile();
    } catch (const text::RuntimeError& e) {
        // A file too short to hold its header lines is started afresh; it is replaced only
        // when the first block is written, so leaving the entry before keeps it as it was.
        site::bas_GenbaKanri::ShowError(e);
        // The flag must be set before the second call: loadExistingFile then skips the search for
        // the file and takes the path of a new one, so the header that could not be read is not
        // read again.
        ReplaceDamagedFile = true;
        g.HeaderWritten = 0;
        loadExistingFile();
    }
    BlockWritten = false;
    // This form takes exactly the 10 characters that the date field of the file holds.
    txtDate->setText(QDate::currentDate().toString("yyyy/MM/dd"));
    // 13 blanks equal no station that can be written, as cmdWrite_Click refuses an empty one. The
    // first block of the window therefore gets its station header.
    LastStation = std::string(13, ' ');
    fieldbook::forms::fillConditionBoxes(Combo1, Combo2, Combo4);
    Combo3->clear();
    for (const auto& c : route ? kRouteCodes : kRiverCodes)
        Combo3->addItem(QString::fromStdString(c));
    // No entry is chosen, so the placeholder set next is seen as the title of the table.
    Combo3->setCurrentIndex(-1);
    Combo3->setPlaceholderText("記号（ｺｰﾄﾞ）表");
    setCaption(route ? "横断測量 観測データ作成" : "河川横断測量 観測データ作成");
    lblRosen->setText(route ? "路線名 ：" : "河川名 ：");
    for (size_t p = 0; p < 3; ++p) {
        fraRouteHelp[p]->setVisible(route);
        fraRiverHelp[p]->setVisible(!route);
    }
    txtFileName->setText(QString::fromStdString(DataFileName));
}

// Decides between a new and an existing file. A new or damaged one takes the route name kept for
// this kind and leaves the box open for changes; an existing one supplies both names itself and
// locks the box, as its name line is already written.
void frmRoadsectionDataIn::loadExistingFile()
{
    auto& g = site::gs();
    const auto found = ReplaceDamagedFile ? std::nullopt : text::findFile(g.GenbaFolder, DataFileName);
    if (!found) {
        // A file that is not there needs its header lines, whatever the menu said.
        g.HeaderWritten = 0;
        RouteName = corridor::bas_RD_RosenMei::ReadRouteName(kind_);
        txtRosenMei->setPlainText(QString::fromStdString(text::trimmed(RouteName)));
        txtRosenMei->setEnabled(true);
        return;
    }
    // If the header cannot be read, the error leaves here before any name or box is changed, and
    // Form_Load catches it and starts afresh.
    const auto head = file::readHandHeader(*found);
    g.WorkName = head.workName;
    RouteName = head.routeName;
    txtSagyou->setText(QString::fromStdString(g.WorkName));
    txtRosenMei->setPlainText(QString::fromStdString(text::trimmed(RouteName)));
    txtRosenMei->setEnabled(false);
    site::sub_FileAppend::FileAppend(DataFileName);
}

// The grid of the page in front, or null on the page of notes, which has none. The row buttons,
// the code table and ClearGrid test for null and then do nothing.
ui::Grid* frmRoadsectionDataIn::pageGrid() const
{
    switch (SSTab->currentIndex()) {
    case 0: return SS1;
    case 1: return SS2;
    case 2: return SS3;
    default: return nullptr;
    }
}

// Writes the page in front as one block. All checks come first, then the lines are gathered in
// `out`, and the file is opened once at the end; the grid is emptied only after that write has
// succeeded, so after an error the rows are still there to be written again.
void frmRoadsectionDataIn::cmdWrite_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    // The name goes into the file's name line with the first block; Enter cuts it to the
    // 34 columns its titles hold, and one never cut there is refused.
    if (site::gs().HeaderWritten == 0 &&
        !ui::textAccepted(txtRosenMei, text::trimmed(txtRosenMei->toPlainText().toStdString()),
                          kind_ == 1 ? "路線名" : "河川名", {.maxBytes = 34}))
        return;
    if (trimmedOf(txtSTA).empty()) {
        warn("測点名を入力してください。");
        txtSTA->setFocus();
        return;
    }
    if (trimmedOf(txtDate).empty()) {
        warn("測量年月日を入力してください。");
        txtDate->setFocus();
        return;
    }
    if (!OptionL->isChecked() && !OptionR->isChecked()) {
        warn("横断方向を選択してください。");
        return;
    }
    // A page's rows end at the first row without a point, height or distance: a row typed
    // below it (or a code alone in it) would be lost.
    if (!ui::gridEndsAtItsLastFilledRow(pageGrid(), kRows, {1, 2, 3, 4}, 5))
        return;
    auto& g = site::gs();
    const bool left = OptionL->isChecked();
    std::vector<std::string> out;
    // Writes the gathered lines and closes the file. The damaged-file flag and the lines are
    // cleared after close(), so an error on the way leaves the flag set and the next write again
    // replaces the file instead of adding to it.
    auto append = [&] {
        text::TextWriter w(text::sitePath(g.GenbaFolder, DataFileName),
                           ReplaceDamagedFile ? text::TextWriter::Mode::Create : text::TextWriter::Mode::Append);
        for (const auto& l : out)
            w.line(l);
        w.close();
        ReplaceDamagedFile = false;
        out.clear();
    };
    // Both values are changed below before the file is written. The copies allow the error
    // branches to put them back, so that header lines which did not reach the file are produced
    // again.
    const int16_t headerBefore = g.HeaderWritten;
    const std::string stationBefore = LastStation;
    if (g.HeaderWritten == 0) {
        g.WorkName = textOf(txtSagyou);
        RouteName = text::trimmed(txtRosenMei->toPlainText().toStdString());
        out = file::handHeaderLines(kind_, g.WorkName, RouteName);
        g.HeaderWritten = 1;
    }
    file::HandConditions c;
    c.station = textOf(txtSTA);
    c.date = fitCharacters(textOf(txtDate), 10);
    c.model = textOf(txtKisyu);
    c.number = textOf(txtKikai);
    c.observer = textOf(txtName);
    c.weather = Combo1->currentText().toStdString();
    c.wind = Combo2->currentText().toStdString();
    c.temperature = textOf(txtOndo);
    c.pressure = textOf(txtKiatu);
    c.unit = Combo4->currentText().toStdString();
    c.ppm = textOf(txtPPM);

    // The page is read once, so that the lines written and the focus set at the end belong to the
    // same page.
    const int page = SSTab->currentIndex();
    // The block header goes before the first lines of a new station; a separator of the
    // page stands before it once this window has written something.
    auto stationHeader = [&](const char* separatorTag) {
        // The station is compared in the form cut to 13 characters, the width of its field.
        // Writing No.1 left and then No.1 right gives one station header and two sets of rows;
        // going on to No.2 gives a separator and a new header. The result tells the caller whether
        // to add the header lines of its page.
        const std::string station = fitCharacters(c.station, 13);
        if (station == LastStation)
            return false;
        LastStation = station;
        if (BlockWritten)
            out.push_back(file::separator(separatorTag, 59));
        return true;
    };
    // Fills the five cells, column 1 into cells[0], and tells whether the row counts. Column 5 is
    // copied but not tested: a code alone makes no row, the same rule as in the check of the
    // grid's end above.
    auto rowCells = [](ui::Grid* grid, int row, std::string (&cells)[5]) {
        bool blank = true;
        for (int col = 1; col <= 5; ++col) {
            cells[col - 1] = grid->GetText(col, row);
            if (col <= 4 && !text::trimmed(cells[col - 1]).empty())
                blank = false;
        }
        return !blank;
    };
    if (page == 0) {
        // This test stands before stationHeader, so a refused entry does not mark the station as
        // written. At this point `out` holds at most the header lines of the file.
        if (trimmedOf(txtKiten).empty()) {
            // The header lines that were due are written before the warning; a file too
            // short for them is replaced only by a block, so it stays as it was and they
            // stay owed. A write that fails adds nothing, shows its own box in place of
            // the warning and leaves the header lines owed for the next write.
            if (ReplaceDamagedFile) {
                g.HeaderWritten = headerBefore;
            } else {
                try {
                    append();
                } catch (const text::RuntimeError& e) {
                    g.HeaderWritten = headerBefore;
                    site::bas_GenbaKanri::ShowError(e);
                    return;
                }
            }
            warn("器械点を入力してください。");
            return;
        }
        if (stationHeader("TrE")) {
            out.push_back(file::handTr1("Tr1", c));
            out.push_back(file::handTr2(c));
        }
        // These two lines go out with every write of this page, also when the station is the same,
        // because each write stands for one set-up of the instrument with its own point and
        // heights.
        out.emplace_back("Tr3,");
        out.push_back(file::handTr4(textOf(txtKiten), textOf(txtIH), textOf(txtKH)));
        const char* tag = left ? "TrL" : "TrR";
        for (int row = 1; row <= kRows; ++row) {
            std::string cells[5];
            // The first row without an entry in columns 1 to 4 ends the block. The check before
            // the writing has made sure that nothing is typed below it.
            if (!rowCells(SS1, row, cells)) {
                txtKiten->clear();
                txtIH->clear();
                txtKH->clear();
                break;
            }
            out.push_back(file::handRow(tag, cells));
        }
    } else if (page == 1) {
        if (stationHeader("LeE")) {
            out.push_back(file::handTr1("Le1", c));
            out.push_back(file::handLe2(c));
        }
        for (int row = 1; row <= kRows; ++row) {
            std::string cells[5];
            if (!rowCells(SS2, row, cells))
                break;
            // Row 1 opens the observations: it gets the line "Le3," before it and the tag Le4
            // whatever the side. Three rows on the left thus give Le3, Le4, LeL, LeL, and an empty
            // grid gives none of them.
            if (row == 1)
                out.emplace_back("Le3,");
            out.push_back(file::handRow(row == 1 ? "Le4" : (left ? "LeL" : "LeR"), cells));
        }
    } else if (page == 2) {
        if (stationHeader("XyE")) {
            out.push_back(file::handXy1(c));
            out.emplace_back("Xy2,");
        }
        for (int row = 1; row <= kRows; ++row) {
            std::string cells[5];
            if (!rowCells(SS3, row, cells))
                break;
            // As on the level page the first row has a tag of its own, Xy3, and the side shows
            // from row 2 on. The line "Xy2," however belongs to the station header above, so a
            // second write for the same station does not repeat it.
            out.push_back(file::handRow(row == 1 ? "Xy3" : (left ? "XyL" : "XyR"), cells));
        }
    }
    try {
        append();
    } catch (const text::RuntimeError& e) {
        // Nothing of the block reached the file: the next write brings the header lines
        // and the station lines still owed.
        g.HeaderWritten = headerBefore;
        // Without this the station would count as written, and the repeated write would bring its
        // rows without the station header.
        LastStation = stationBefore;
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    ClearGrid();
    if (page == 0)
        txtKiten->setFocus();
    // Set after a successful write only, so that the separator before the next new station appears
    // when a block of this window stands in front of it.
    BlockWritten = true;
}

// Asks before closing. Yes appends the separator and the end line to the file; any other answer
// sets `cancel`, which keeps the window open with its entries and adds no end lines.
void frmRoadsectionDataIn::Form_Unload(bool& cancel)
{
    const bool route = kind_ == 1;
    const auto answer = ui::MsgBox(route ? "横断データ作成を終了しますか ？" : "河川横断データ作成を終了しますか ？",
                                   ui::Icon::Question, ui::Buttons::YesNo, route ? "横断データ作成" : "河川横断データ作成");
    const auto path = text::sitePath(site::gs().GenbaFolder, DataFileName);
    // The damaged file has not been replaced by a block yet, so no end lines may be appended to it
    // and it must not be tested for removal; just the answer counts.
    if (ReplaceDamagedFile) {
        // Nothing was written over the unreadable file: it stays as it was.
        if (answer != ui::Answer::Yes)
            cancel = true;
        return;
    }
    try {
        if (answer == ui::Answer::Yes) {
            text::TextWriter w(path, text::TextWriter::Mode::Append);
            w.line(file::separator("LeE", 59));
            w.line(file::kEndLine);
            w.close();
            BlockWritten = false;
        } else {
            cancel = true;
        }
        // A file that holds no more than its header lines goes.
        if (text::findFile(site::gs().GenbaFolder, DataFileName))
            site::sub_FileNot_Kill::FileNot_Kill(DataFileName);
    } catch (const text::RuntimeError& e) {
        // The error is shown and `cancel` is not changed here, so after a Yes the window still
        // closes even if the end lines could not be written.
        site::bas_GenbaKanri::ShowError(e);
    }
}

// The question and the end lines are in Form_Unload, so this button needs no check of its own.
void frmRoadsectionDataIn::cmdEnd_Click() { unload(); }

// Puts the chosen code into column 5 of the active row, replacing what is there. On the page of
// notes, or without a chosen entry, nothing happens.
void frmRoadsectionDataIn::Combo3_Click(int index)
{
    ui::Grid* grid = pageGrid();
    if (!grid || index < 0)
        return;
    const std::string entry = Combo3->itemText(index).toStdString();
    std::string code = route::characters(entry, 1, 2);
    // Fills a shorter code up with blanks to two characters, so the empty entry of the table gives
    // two blanks on a route.
    code.resize(2, ' ');
    // Row 0 holds the headings, so the row is at least 1, also when no cell is active. The two row
    // buttons below use the same limit.
    const int row = std::max(1, grid->ActiveRow());
    if (kind_ == 1)
        grid->SetText(5, row, code);
    else
        grid->SetText(5, row, std::to_string(text::CInt(text::Val(code))));
}

void frmRoadsectionDataIn::cmdTuika_Click()
{
    // The new row takes the place of the active one; rows already typed move down and keep their
    // order, which is the order in which they are written.
    if (ui::Grid* grid = pageGrid())
        grid->InsertRows(std::max(1, grid->ActiveRow()), 1);
}

void frmRoadsectionDataIn::cmdOneClear_Click()
{
    // The rows below move up, so no gap is left that would end the block too early when it is
    // written.
    if (ui::Grid* grid = pageGrid())
        grid->DeleteRows(std::max(1, grid->ActiveRow()), 1);
}

// Empties the page in front and leaves the rows of the other two grids alone. It serves the button
// for clearing all rows as well as the end of a successful write.
void frmRoadsectionDataIn::ClearGrid()
{
    ui::Grid* grid = pageGrid();
    if (!grid)
        return;
    // The grid calls take the column before the row: from column 1, row 1 to column 5, row 400.
    // The headings in row 0 are not touched.
    grid->ClearRange(1, 1, 5, kRows);
    grid->setFocus();
    GoToFirstCell();
}

void frmRoadsectionDataIn::GoToFirstCell()
{
    if (ui::Grid* grid = pageGrid())
        grid->SetActiveCell(1, 1);
}

}  // namespace zv::route::forms
