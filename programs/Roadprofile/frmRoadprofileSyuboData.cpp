/*
 * Collects levelling readings in a one-row entry strip, keeps them in memory and appends each
 * finished run to the data file as numbered lines. Enter carries the focus from box to box until
 * StoreRow puts the strip into rows_; it needs a row number in txtNo, which Enter in the arrival
 * height supplies. cmdWrite_Click turns rows 1 to next_ - 1 into one block, clears them and
 * switches to the return run or to the next route. Closing adds an empty return run if one is
 * still due, then the two end lines. lineNo_ carries the numbering from one write to the next.
 */
#include "frmRoadprofileSyuboData.h"

#include "bas_RD_Kigou_2.h"
#include "calc/fun_Dbl_Format2.h"
#include "corridor/bas_RD_RosenMei.h"
#include "route/ProfileFiles.h"
#include "RouteNameBox.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/ItemParsing.h"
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

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>

namespace zv::roadprofile {

namespace {

constexpr const char* kTitle = "縦断データ作成";
constexpr int kRouteKind = 1;
// Indexed by codeCycle_. Each code fills two columns, so behind a 13-column station name it ends
// exactly at column 15, the width of a stored point; the fourth entry is a pick without a code.
constexpr const char* kCodes[4] = {" G", " T", "TG", "  "};

std::string textOf(const QLineEdit* box) { return box->text().toStdString(); }

// Right-aligned in four columns, 3 giving "   3". List1_Click reads the first four characters of a
// listed line back as the row number, so width and position belong together; 5000, the last row,
// still fits.
std::string right4(int n)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%4d", n);
    return buf;
}

// A stored number as plain decimal text: no padding, no trailing zeros, "0" for zero.
std::string plainNumber(double v)
{
    char buf[48];
    // Ten decimals are always printed, so the zero stripping stops at the decimal point at the
    // latest: 12.5000000000 becomes 12.5, and 100.0000000000 becomes 100 without losing its own
    // zeros.
    std::snprintf(buf, sizeof buf, "%.10f", v);
    std::string s = buf;
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s == "-0" ? "0" : s;
}

// The route number as the computation reads it; 0 when it is not a whole number.
int routeNumber(const std::string& text)
{
    // itemToInt throws on text such as A1; answering 0 lets the caller's single test for a number
    // below 1 cover that case as well as a typed 0.
    try {
        return site::itemToInt(text);
    } catch (const text::RuntimeError&) {
        return 0;
    }
}

std::string listNumber(double v, int width)
{
    return route::present(v) ? calc::fun_Dbl_Format2::Dbl_Format2(v, width, 3) : text::Space(width);
}

QLabel* fieldLabel(QWidget* parent, const char* name, const char* text, const ui::Twips& at)
{
    return ui::makeLabel(parent, name, text, at);
}

// None of these lines may start with a number in its first four characters: List1_Click would take
// it for a row number.
const char* const kOpeningLines[] = {" ",
                                     "  既知点データを入力してください。",
                                     "",
                                     "  往路、復路の順に入力してください。",
                                     "",
                                     "  下のボックスで観測データを入力してください。",
                                     "",
                                     "  測点名は中心線データから選んでください。",
                                     "",
                                     "  往路、復路ごとに「書き込み」してください。"};

}  // namespace

// Places the controls and attaches their rules and handlers; starting values come from Form_Load.
// ui::enterMovesTo serves the boxes where Enter merely passes the focus on, the _KeyPress methods
// those where Enter also changes something or has a choice of target.
frmRoadprofileSyuboData::frmRoadprofileSyuboData(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmRoadprofileSyuboData");
    setCaption(Caption);
    setFont(ui::designFont("ＭＳ Ｐゴシック", 9));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    SSPanel1 = ui::makePanel(this, "SSPanel1", {60, 60, 9840, 780});
    fieldLabel(SSPanel1, "Label1", "作業名 ：", {120, 90, 900, 270});
    txtSagyou = ui::makeTextBox(SSPanel1, "txtSagyou", {1020, 60, 4200, 300});
    fieldLabel(SSPanel1, "Label2", "路線名 ：", {120, 420, 900, 270});
    txtRosenMei = ui::makeRichTextBox(SSPanel1, "txtRosenMei", {1020, 390, 4200, 300}, false);
    txtRosenMei->setAcceptRichText(false);
    txtRosenMei->setLineWrapMode(QTextEdit::NoWrap);
    txtRosenMei->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtRosenMei->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fieldLabel(SSPanel1, "Label3", "作成ファイル名", {6600, 90, 2400, 270});
    txtFileName = ui::makeTextBox(SSPanel1, "txtFileName", {6600, 390, 2700, 300});

    Frame5 = ui::makeFrame(this, "Frame5", "データの種類", {60, 900, 2460, 660});
    Check1 = ui::makeCheck(Frame5, "Check1", "中心線データと連結", {120, 270, 2220, 300});

    Frame3 = ui::makeFrame(this, "Frame3", "既知点データ", {2580, 900, 4560, 1680});
    fieldLabel(Frame3, "Label4", "路線番号", {120, 300, 900, 270});
    txtRoban = ui::makeTextBox(Frame3, "txtRoban", {1080, 270, 600, 300});
    txtRoban->setMaxLength(3);
    txtRoban->setAlignment(Qt::AlignCenter);
    fieldLabel(Frame3, "Label5", "点 名            標 高", {1080, 660, 3000, 240});
    fieldLabel(Frame3, "Label6", "往路出発 ：", {120, 930, 960, 270});
    txtBpTen = ui::makeTextBox(Frame3, "txtBpTen", {1080, 900, 1680, 300});
    txtBpH = ui::makeTextBox(Frame3, "txtBpH", {2820, 900, 1260, 300});
    fieldLabel(Frame3, "Label7", "往路到着 ：", {120, 1290, 960, 270});
    txtEpTen = ui::makeTextBox(Frame3, "txtEpTen", {1080, 1260, 1680, 300});
    txtEpH = ui::makeTextBox(Frame3, "txtEpH", {2820, 1260, 1260, 300});

    Frame2 = ui::makeFrame(this, "Frame2", "区   間", {7200, 900, 2700, 1680});
    Option1 = ui::makeOption(Frame2, "Option1", "往  路", {300, 450, 1500, 300});
    Option2 = ui::makeOption(Frame2, "Option2", "復  路 ", {300, 990, 1500, 300});

    FrameRDdata = ui::makeFrame(this, "FrameRDdata", "中心線データ", {60, 1620, 2460, 4980});
    fieldLabel(FrameRDdata, "Label8", "測点名", {120, 270, 2160, 240});
    List2 = ui::makeList(FrameRDdata, "List2", {120, 540, 2220, 4320});
    List2->setFont(ui::designFont("ＭＳ ゴシック", 9.75));

    Frame1 = ui::makeFrame(this, "Frame1", "入力データ", {2580, 2640, 7320, 3960});
    List1 = ui::makeList(Frame1, "List1", {120, 270, 7080, 2820});
    List1->setFont(ui::designFont("ＭＳ ゴシック", 9.75));
    fieldLabel(Frame1, "Label9", "No", {120, 3150, 600, 240});
    // The point and number boxes are narrower than the design's, still holding sixteen
    // characters and their numbers, so that the remark box reads its longest feature
    // name whole.
    fieldLabel(Frame1, "Label10", "地  点", {780, 3150, 1500, 240});
    fieldLabel(Frame1, "Label11", "距  離", {2340, 3150, 1080, 240});
    fieldLabel(Frame1, "Label12", "後 視", {3480, 3150, 900, 240});
    fieldLabel(Frame1, "Label13", "前 視", {4440, 3150, 900, 240});
    fieldLabel(Frame1, "Label14", "備 考", {5400, 3150, 1800, 240});
    txtNo = ui::makeTextBox(Frame1, "txtNo", {120, 3420, 600, 300});
    txtNo->setAlignment(Qt::AlignRight);
    txtSTA = ui::makeTextBox(Frame1, "txtSTA", {780, 3420, 1500, 300});
    // This limit counts characters, while the entry rule of the same box allows 15 bytes: eight
    // full-width characters pass here and are refused there at 16 bytes.
    txtSTA->setMaxLength(16);
    txtTD = ui::makeTextBox(Frame1, "txtTD", {2340, 3420, 1080, 300});
    txtBs = ui::makeTextBox(Frame1, "txtBs", {3480, 3420, 900, 300});
    txtFs = ui::makeTextBox(Frame1, "txtFs", {4440, 3420, 900, 300});
    Combo1 = ui::makeCombo(Frame1, "Combo1", {5400, 3420, 1800, 300}, false);

    cmdDataClear = ui::makeButton(this, "cmdDataClear", "データクリア", {2580, 6720, 1800, 420});
    cmdWrite = ui::makeButton(this, "cmdWrite", "書き込み", {5340, 6720, 1800, 420});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {8100, 6720, 1800, 420});

    // Every field goes unquoted into the comma-separated data file: the route number in
    // 3 columns, the known points' names in 10 and heights in 8 with 3 decimals, the
    // readings in 10 with 3 decimals.
    ui::textEntry(txtRoban, "路線番号", {.refuseComma = true, .maxBytes = 3});
    ui::textEntry(txtBpTen, "往路出発の点名", {.refuseComma = true, .maxBytes = 10});
    ui::textEntry(txtEpTen, "往路到着の点名", {.refuseComma = true, .maxBytes = 10});
    // Both ends take exactly the 8 columns of a height: -999.999 and 9999.999 are eight characters
    // each. The range for readings below fills its 10 columns in the same way.
    const ui::NumberKind height{.min = -999.999, .max = 9999.999};
    ui::numberEntry(txtBpH, "往路出発の標高", height);
    ui::numberEntry(txtEpH, "往路到着の標高", height);
    // A row's station and remark take 15 columns each; longer ones are refused rather
    // than stored cut (the remark is the text of its editable list).
    ui::textEntry(txtSTA, "地点", {.refuseComma = true, .maxBytes = 15});
    ui::textEntry(Combo1->lineEdit(), "備考", {.refuseComma = true, .maxBytes = 15});
    const ui::NumberKind reading{.min = -99999.999, .max = 999999.999};
    ui::numberEntry(txtTD, "距離", reading);
    ui::numberEntry(txtBs, "後視", reading);
    ui::numberEntry(txtFs, "前視", reading);

    ui::onKeyPress(txtRosenMei, [this](int& k) { txtRosenMei_KeyPress(k); });
    ui::onGotFocus(txtRosenMei, [this] { txtRosenMei_GotFocus(); });
    ui::enterMovesTo(txtRoban, txtBpTen);
    ui::onKeyPress(txtBpTen, [this](int& k) { txtBpTen_KeyPress(k); });
    ui::enterMovesTo(txtBpH, txtEpTen);
    ui::onKeyPress(txtEpTen, [this](int& k) { txtEpTen_KeyPress(k); });
    ui::onKeyPress(txtEpH, [this](int& k) { txtEpH_KeyPress(k); });
    ui::onKeyPress(txtSTA, [this](int& k) { txtSTA_KeyPress(k); });
    ui::enterMovesTo(txtTD, txtBs);
    ui::enterMovesTo(txtBs, txtFs);
    ui::onKeyPress(txtFs, [this](int& k) { txtFs_KeyPress(k); });
    ui::onKeyPress(Combo1, [this](int& k) { Combo1_KeyPress(k); });
    // clicked is not emitted by setChecked, so the handler can take the mark away again without
    // calling itself.
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    connect(List2, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List2_Click(List2->row(item)); });
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List1_Click(List1->row(item)); });
    connect(cmdDataClear, &QPushButton::clicked, this, [this] { cmdDataClear_Click(); });
    connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmRoadprofileSyuboData::Form_Load()
{
    Move(6070, 2100, 10080, 7800);
    auto& g = site::gs();
    txtSagyou->setText(ui::qs(text::trimmed(g.WorkName)));
    txtFileName->setText(route::kRoadprofileDataFile);
    try {
        routeName_ = corridor::bas_RD_RosenMei::ReadRouteName(kRouteKind);
    } catch (const text::RuntimeError&) {
        // A name file that cannot be read proposes no name; writing replaces it.
        routeName_.clear();
    }
    txtRosenMei->setPlainText(ui::qs(routeName_));
    txtSagyou->setEnabled(false);
    txtFileName->setEnabled(false);
    Frame2->setEnabled(false);
    txtNo->setEnabled(false);
    SyuboBannerWritten = 0;
    Check1->setChecked(false);
    FrameRDdata->setVisible(false);
    Option1->setChecked(true);
    List1->clear();
    for (const char* line : kOpeningLines)
        List1->addItem(ui::qs(line));
    bas_RD_Kigou_2::FillFeatureNames(*this);
    Combo1->setEditText({});
    List2->clear();
    next_ = 1;
    codeCycle_ = 0;
    editFlag_ = 0;
    lineNo_ = 0;
}

bool frmRoadprofileSyuboData::forward() const { return Option1->isChecked(); }

std::string frmRoadprofileSyuboData::routeNameText() const { return routeNameOf(*txtRosenMei); }

void frmRoadprofileSyuboData::txtRosenMei_GotFocus() { selectPaddingAfterCursor(*txtRosenMei); }

void frmRoadprofileSyuboData::txtRosenMei_KeyPress(int& key)
{
    if (key != 13)
        return;
    key = 0;
    fitRouteName(*txtRosenMei);
    txtRoban->setFocus();
}

void frmRoadprofileSyuboData::txtBpTen_KeyPress(int& key)
{
    if (key != 13)
        return;
    key = 0;
    txtBpTen->setText(ui::qs(text::trimmed(text::fun_Str_Format::Str_Format(textOf(txtBpTen), 10, 0))));
    txtBpH->setFocus();
}

void frmRoadprofileSyuboData::txtEpTen_KeyPress(int& key)
{
    if (key != 13)
        return;
    key = 0;
    txtEpTen->setText(ui::qs(text::trimmed(text::fun_Str_Format::Str_Format(textOf(txtEpTen), 10, 0))));
    txtEpH->setFocus();
}

void frmRoadprofileSyuboData::txtEpH_KeyPress(int& key)
{
    if (key != 13)
        return;
    key = 0;
    // Enter here confirms the known points: the run starts at its own known point, departure going
    // forward and arrival coming back, and txtNo receives the number without which StoreRow
    // refuses.
    txtSTA->setText(forward() ? txtBpTen->text() : txtEpTen->text());
    List1->clear();
    txtNo->setText(ui::qs(right4(next_)));
    txtBs->setFocus();
}

void frmRoadprofileSyuboData::txtSTA_KeyPress(int& key)
{
    if (key != 13)
        return;
    key = 0;
    // The distance is typed only in a forward run without the centreline link: a pick fills it in,
    // and a return run has none, its box being hidden.
    if (forward() && !Check1->isChecked())
        txtTD->setFocus();
    else
        txtBs->setFocus();
}

void frmRoadprofileSyuboData::txtFs_KeyPress(int& key)
{
    if (key != 13)
        return;
    key = 0;
    if (forward()) {
        // After a " T" or "TG" row the next pick starts again at " G"; after a " G" row
        // it gives " T", the pile head of the same station.
        if (codeCycle_ == 2 || codeCycle_ == 3)
            codeCycle_ = 0;
        Combo1->setFocus();
    } else {
        // The remark box is hidden in a return run, so the foresight is the last entry and stores
        // the row.
        StoreRow();
        txtSTA->setFocus();
    }
}

void frmRoadprofileSyuboData::Combo1_KeyPress(int& key)
{
    if (key != 13)
        return;
    key = 0;
    StoreRow();
    if (Check1->isChecked())
        txtTD->setFocus();
    else
        txtSTA->setFocus();
}

void frmRoadprofileSyuboData::Check1_Click()
{
    if (Check1->isChecked()) {
        try {
            stations_ = ReadCentreStations(site::gs().GenbaFolder);
        } catch (const text::RuntimeError& e) {
            // A centreline file that cannot be read offers no stations.
            stations_.clear();
            site::bas_GenbaKanri::ShowError(e);
            Check1->setChecked(false);
            txtRoban->setFocus();
            return;
        }
        if (!stations_.empty()) {
            FrameRDdata->setVisible(true);
            ListCentreStations();
        } else {
            ui::MsgBox("中心線が計算されていません。", ui::Icon::Critical, ui::Buttons::OK, kTitle);
            Check1->setChecked(false);
        }
    } else {
        FrameRDdata->setVisible(false);
    }
    txtRoban->setFocus();
}

void frmRoadprofileSyuboData::ListCentreStations()
{
    List2->clear();
    const int count = static_cast<int>(stations_.size());
    for (int k = 0; k < count; ++k) {
        // A return run walks the route backwards, so the list is turned round: with three stations
        // row 0 shows index 2, the end of the route. List2_Click mirrors its index in the same
        // way, and the two must change together.
        const auto& s = stations_[static_cast<size_t>(forward() ? k : count - 1 - k)];
        List2->addItem(ui::qs(text::fun_Str_Format::Str_Format(s.name, 13, 0)));
    }
}

void frmRoadprofileSyuboData::List2_Click(int index)
{
    const int count = static_cast<int>(stations_.size());
    if (index < 0 || index >= count)
        return;
    if (forward()) {
        const auto& s = stations_[static_cast<size_t>(index)];
        // The cycle moves on with each pick, so clicking the same station again offers " G", " T",
        // "TG", no code and then " G" once more; nothing is stored until Enter.
        txtSTA->setText(ui::qs(s.name + kCodes[codeCycle_]));
        codeCycle_ = (codeCycle_ + 1) % 4;
        txtTD->setText(ui::qs(calc::fun_Dbl_Format2::Dbl_Format2(s.distance, 10, 3)));
    } else {
        txtSTA->setText(ui::qs(text::trimmed(stations_[static_cast<size_t>(count - 1 - index)].name)));
    }
    txtBs->setFocus();
}

void frmRoadprofileSyuboData::StoreRow()
{
    if (!ui::entriesAccepted(Frame1))
        return;
    // txtNo holds either next_ or the number of a listed row being edited; an empty box reads as
    // 0.
    const int row = static_cast<int>(text::Val(textOf(txtNo)));
    if (row < 1 || row > kMaxRows) {
        // No row number yet: the known points are not confirmed (Enter in the arrival
        // height gives the first one). Nothing is stored and the typing stays.
        txtEpH->setFocus();
        return;
    }
    Row& r = rows_[static_cast<size_t>(row)];
    r.point = route::fitCharacters(textOf(txtSTA), 15);
    r.distance = text::Val(textOf(txtTD));
    r.back = text::Val(textOf(txtBs));
    r.fore = text::Val(textOf(txtFs));
    r.remark = route::fitCharacters(Combo1->currentText().toStdString(), 15);
    ListRows();
    // Only a new row moves next_. Rewriting row 1 while next_ is 3 leaves it at 3, and txtNo then
    // returns to 3.
    if (row >= next_)
        ++next_;
    // After row 5000 next_ rests at 5001, which marks the run as full and still lets the write
    // loop include row 5000. The return skips the clearing below: txtNo stays at 5000, so a
    // further Enter rewrites that row and brings the message again.
    if (next_ > kMaxRows) {
        next_ = kMaxRows + 1;
        ui::MsgBox("データ Over Flow  Max = 5000点", ui::Icon::Critical, ui::Buttons::OK, "エラー");
        return;
    }
    txtNo->setText(ui::qs(right4(next_)));
    txtSTA->clear();
    txtTD->clear();
    txtBs->clear();
    txtFs->clear();
    Combo1->setEditText({});
    editFlag_ = 0;
    QApplication::processEvents();
}

void frmRoadprofileSyuboData::ListRows()
{
    const int last = std::min(next_, kMaxRows);
    // While new rows are typed, up to eleven are listed: storing row 15 shows 5 to 15. After an
    // edit next_ is a row not yet filled, shown blank at the end, and editFlag_ widens the range
    // by one: with next_ at 15 it shows 4 to 15, still eleven stored rows.
    const int first = std::max(1, next_ - 10 - editFlag_);
    List1->clear();
    for (int k = first; k <= last; ++k) {
        Row& r = rows_[static_cast<size_t>(k)];
        // Listing also clears the distance in the stored row, so a return run holds none even if
        // the hidden box had text.
        if (!forward())
            r.distance = 0;
        // Zero normally means no distance and is listed blank, but at a name starting with NO.0 it
        // is a real value and appears as 0.000.
        const bool stationZero = r.point.rfind("NO.0", 0) == 0;
        const std::string distance = (route::present(r.distance) || stationZero)
                                         ? calc::fun_Dbl_Format2::Dbl_Format2(r.distance, 10, 3)
                                         : text::Space(10);
        List1->addItem(ui::qs(right4(k) + "|" + text::fun_Str_Format::Str_Format(r.point, 15, 0) + "|" + distance +
                              " |" + listNumber(r.back, 7) + " |" + listNumber(r.fore, 7) + " |" +
                              route::fitCharacters(r.remark, 15)));
    }
}

void frmRoadprofileSyuboData::List1_Click(int index)
{
    if (index < 0 || index >= List1->count())
        return;
    const std::string line = List1->item(index)->text().toStdString();
    const int row = static_cast<int>(text::Val(route::characters(line, 1, 4)));
    // The instruction lines carry no row number.
    if (row < 1 || row > kMaxRows)
        return;
    ShowRow(row);
    editFlag_ = 1;
    txtSTA->setFocus();
}

void frmRoadprofileSyuboData::ShowRow(int row)
{
    const Row& r = rows_[static_cast<size_t>(row)];
    // The padding from fitCharacters is trimmed so that the text can be edited, and plainNumber
    // writes a zero as 0 rather than leaving the box empty.
    txtNo->setText(ui::qs(right4(row)));
    txtSTA->setText(ui::qs(text::trimmed(r.point)));
    Combo1->setEditText(ui::qs(text::trimmed(r.remark)));
    txtTD->setText(ui::qs(plainNumber(r.distance)));
    txtBs->setText(ui::qs(plainNumber(r.back)));
    txtFs->setText(ui::qs(plainNumber(r.fore)));
}

// ListCentreStations asks forward(), so the caller has to check Option1 first; setChecked alone
// runs neither this method nor Option2_Click.
void frmRoadprofileSyuboData::Option1_Click()
{
    ListCentreStations();
    txtSTA->setText(txtBpTen->text());
    txtTD->setVisible(true);
    Combo1->setVisible(true);
    next_ = 1;
}

void frmRoadprofileSyuboData::Option2_Click()
{
    ListCentreStations();
    txtSTA->setText(txtEpTen->text());
    txtTD->setVisible(false);
    Combo1->setVisible(false);
    next_ = 1;
    txtBs->setFocus();
}

// Forgets the run but not the known points, the line numbering or the banner flag. rows_ is
// emptied so that no old row shows up when ListRows reaches an unfilled one, and the 1 in txtNo
// lets the next run be typed at once.
void frmRoadprofileSyuboData::ClearRows()
{
    List1->clear();
    txtSTA->clear();
    txtTD->clear();
    txtBs->clear();
    txtFs->clear();
    Combo1->setEditText({});
    rows_.fill(Row{});
    next_ = 1;
    txtNo->setText(ui::qs(right4(1)));
    codeCycle_ = 0;
}

void frmRoadprofileSyuboData::cmdDataClear_Click()
{
    ClearRows();
    txtSTA->setText(forward() ? txtBpTen->text() : txtEpTen->text());
    txtBs->setFocus();
}

bool frmRoadprofileSyuboData::refuse(const char* message, QWidget* field)
{
    ui::MsgBox(message, ui::Icon::Exclamation, ui::Buttons::OK, kTitle);
    field->setFocus();
    return false;
}

void frmRoadprofileSyuboData::cmdWrite_Click()
{
    // entriesAccepted covers the boxes with an entry rule, including typing not yet stored as a
    // row; the route name has no such rule attached and is checked on its own.
    if (!ui::entriesAccepted(this) || !ui::textAccepted(txtRosenMei, routeNameText(), "路線名"))
        return;
    // Kept before the remaining checks, so that closing saves the typed name even if no route gets
    // written.
    routeName_ = routeNameText();
    const auto blank = [](const QLineEdit* box) { return text::trimmed(textOf(box)).empty(); };
    if (routeName_.empty()) {
        refuse("路線名を入力してください。", txtRosenMei);
        return;
    }
    if (blank(txtRoban)) {
        refuse("路線番号を入力してください。", txtRoban);
        return;
    }
    // The computation reads a route number of 0 as the end of the data (such a route and
    // every one after it would be lost) and stops at one that is not a whole number.
    if (routeNumber(textOf(txtRoban)) < 1) {
        refuse("路線番号は１以上の数字で入力してください。", txtRoban);
        return;
    }
    if (blank(txtBpTen)) {
        refuse("出発点の点名を入力してください。", txtBpTen);
        return;
    }
    if (blank(txtBpH)) {
        refuse("出発点の標高を入力してください。", txtBpH);
        return;
    }
    if (blank(txtEpTen)) {
        refuse("到着点の点名を入力してください。", txtEpTen);
        return;
    }
    if (blank(txtEpH)) {
        refuse("到着点の標高を入力してください。", txtEpH);
        return;
    }

    auto& g = site::gs();
    const bool banner = SyuboBannerWritten == 0;
    // Line numbers run through the whole file. n is a working copy, and lineNo_ and the flag
    // change only after the append, so a failed write can be repeated with the same numbers and
    // banner.
    int n = banner ? 0 : lineNo_;
    std::vector<std::string> lines;
    if (banner) {
        lines.push_back(route::kRoadprofileBanner);
        lines.push_back(route::levelWorkNameLine(g.WorkName));
        lines.push_back(route::levelRouteNameLine(routeName_));
    }
    const bool isForward = forward();
    if (isForward) {
        lines.push_back(route::levelSeparatorLine(n++));
        lines.push_back(route::levelDepartureLine(n++, text::trimmed(textOf(txtRoban)), text::trimmed(textOf(txtBpTen)),
                                                    text::Val(textOf(txtBpH))));
        lines.push_back(
            route::levelArrivalLine(n++, text::trimmed(textOf(txtEpTen)), text::Val(textOf(txtEpH))));
        lines.push_back(route::levelEmptyLine(n++));
        lines.push_back(route::levelRunHeader(n++, 1));
    } else {
        lines.push_back(route::levelRunHeader(n++, 2));
    }
    // next_ is the row not yet stored and is left out; at next_ = 5001 the loop ends with row
    // 5000. A run without rows writes just its header and the blank row.
    for (int k = 1; k < next_ && k <= kMaxRows; ++k) {
        const Row& r = rows_[static_cast<size_t>(k)];
        route::LevelReading reading;
        reading.station = r.point;
        reading.distance = isForward ? r.distance : 0;
        reading.back = r.back;
        reading.fore = r.fore;
        reading.remark = r.remark;
        lines.push_back(route::levelRowLine(n++, reading));
    }
    lines.push_back(route::levelBlankRow(n++));
    try {
        route::appendRoadprofileData(g.GenbaFolder, lines);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    lineNo_ = n;
    SyuboBannerWritten = 1;

    // The order matters: ClearRows empties the point box that Option2_Click or Option1_Click then
    // fills, and the option must be checked before its method lists the stations.
    ClearRows();
    if (isForward) {
        Option2->setChecked(true);
        Option2_Click();
        for (const char* line : {" ", "  続いて、復路のデータを入力してください。", "",
                                 "  復路のデータが無い場合、「空書き込み」してください。"})
            List1->addItem(ui::qs(line));
        txtBs->setFocus();
    } else {
        Option1->setChecked(true);
        Option1_Click();
        // Runs after Option1_Click, which has just copied the old departure name into the point
        // box. Emptying txtNo stops StoreRow until the next route's known points are confirmed;
        // the route name stays.
        for (QLineEdit* box : {txtRoban, txtBpTen, txtBpH, txtEpTen, txtEpH, txtNo, txtSTA})
            box->clear();
        txtRoban->setFocus();
    }
}

void frmRoadprofileSyuboData::cmdEnd_Click() { unload(); }

void frmRoadprofileSyuboData::Form_Unload(bool& cancel)
{
    auto& g = site::gs();
    if (ui::MsgBox("縦断データ作成 を終了しますか ？", ui::Icon::Question, ui::Buttons::YesNo, kTitle) ==
        ui::Answer::Yes) {
        int n = lineNo_;
        std::vector<std::string> lines;
        // A route whose return run was not written is closed with an empty one.
        if (!forward()) {
            // forward() is false just between the writing of a forward run and that of its return;
            // return rows typed but not written do not reach the file.
            lines.push_back(route::levelRunHeader(n++, 2));
            lines.push_back(route::levelBlankRow(n++));
        }
        lines.push_back(route::levelSeparatorLine(n++));
        lines.push_back(route::levelEndLine(n++));
        try {
            route::appendRoadprofileData(g.GenbaFolder, lines);
            lineNo_ = n;
        } catch (const text::RuntimeError& e) {
            // The file lacks its closing lines: the window stays, so that closing again
            // can add them.
            site::bas_GenbaKanri::ShowError(e);
            cancel = true;
        }
    } else {
        cancel = true;
    }
    try {
        // Reached after either answer. A failure here is shown but leaves cancel as it is, so it
        // cannot hold the window open.
        corridor::bas_RD_RosenMei::WriteRouteName(kRouteKind, text::trimmed(routeName_));
        // Has to follow the append of the closing lines: LevellingEntryTest expects no file after
        // an opening that wrote no route, although those lines were appended.
        if (text::findFile(g.GenbaFolder, route::kRoadprofileDataFile))
            site::sub_FileNot_Kill::FileNot_Kill(route::kRoadprofileDataFile);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

}  // namespace zv::roadprofile
