/*
 * Runs a digitizing session over three tabs: ground coordinates of the frame, the frame corners
 * read twice on the tablet, and the measured points. Tablet events enter through receive, and the
 * visible tab decides what a reading means. Measuring opens once the flags cornersSet_,
 * scaleEntered_ and frameSet_ are all 1; a point then goes from the confirmed frame into the text
 * boxes, and from the boxes into store_. Registration writes the store to the hand-over file and
 * leaves the rest to a dialog, which calls back when the points are in.
 */
#include "frmTabletComm.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "frmDizi_toTrv.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/sub_Str_Scan.h"
#include "tablet/TabletWindowLink.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"
#include "ui/Grid.h"
#include "ui/Launcher.h"
#include "ui/MdiFrame.h"
#include "ui/PictureBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

namespace zv::digitizer {

namespace zu = zv::ui;
using zv::tablet::basComm::ReceiveEvent;

namespace {

// Positions of the tabs in the caption list given to makeTabs; HandleReading switches on them, so
// a reordered tab needs its constant changed too.
constexpr int kTabCorners = 0, kTabFrame = 1, kTabMeasure = 2;

double value(const QLineEdit* box) { return zv::text::Val(box->text().toStdString()); }

std::string trimmedText(const QLineEdit* box) { return zv::text::trimmed(box->text().toStdString()); }

// A box number as a whole number kept within reach of the store (the boxes only ever
// hold numbers the window put there).
int boxNumber(const QLineEdit* box) { return static_cast<int>(std::clamp(std::trunc(value(box)), -1.0, 99999.0)); }

// An extent on the drawing in centimetres: metres rounded to whole metres, over the
// scale, times 100, rounded again (halves to even both times).
// The sizes are shown whole, however large (a mistyped coordinate shows as a huge size
// rather than a wrapped one).
std::string drawingCentimetres(double metres, double scale)
{
    // 1200.4 m at 1:2500 becomes 1200 / 2500 * 100 = 48. The sign is kept, so a corner 3 below or
    // left of corner 1 shows as a negative size. The scale must not be 0, which the caller checks.
    const double whole = std::nearbyint(metres);
    return zv::text::plainNumber(std::nearbyint(whole / scale * 100));
}

// A hint laid out the way its text is written: each run of blanks that pads a line of
// the hint to the width of its box starts the next line.
QString hintLines(const char* text)
{
    QString t = zu::qs(text);
    // Matches two or more half-width or full-width blanks, mixed or not, so the single blank after
    // a leading mark stays in its line.
    static const QRegularExpression padding(QStringLiteral("[ \u3000]{2,}"));
    return t.replace(padding, QStringLiteral("\n"));
}

void enterMovesTo(QLineEdit* box, QWidget* next)
{
    zu::onKeyPress(box, [next](int& key) {
        if (key == 13) {
            // The key is cleared so that Enter is used up here and not also handled by the box.
            key = 0;
            next->setFocus();
        }
    });
}

}  // namespace

// Builds the controls tab by tab, then attaches focus moves, entry rules and click handlers. The
// port is not opened here: Form_Load does that once its settings are read, and by then onEvent is
// in place.
frmTabletComm::frmTabletComm(QWidget* parent) : zu::Form(parent)
{
    setObjectName("frmTabletComm");
    setFont(zu::designFont("ＭＳ ゴシック", 9));
    SSTab1 = zu::makeTabs(this, "SSTab1", {60, 60, 7740, 4140}, {"図郭の座標入力", "図郭の読み取り", "計　　測"});

    // Scale and the corner coordinates.
    QWidget* p0 = zu::tabPage(SSTab1, kTabCorners);
    zu::makeLabel(p0, "Label1", "図面縮尺", {120, 180, 900, 255});
    zu::makeLabel(p0, "Label2", "１：", {1080, 180, 420, 255});
    txtScale = zu::makeTextBox(p0, "txtScale", {1500, 120, 1320, 330});
    txtScale->setAlignment(Qt::AlignRight);
    auto* f1 = zu::makeFrame(p0, "Frame1", "１ 座標", {120, 600, 2700, 1020});
    zu::makeLabel(f1, "Label3", "X=", {120, 300, 360, 255});
    txtX1 = zu::makeTextBox(f1, "txtX1", {480, 240, 2100, 330});
    zu::makeLabel(f1, "Label4", "Y=", {120, 660, 360, 255});
    txtY1 = zu::makeTextBox(f1, "txtY1", {480, 600, 2100, 330});
    auto* f3 = zu::makeFrame(p0, "Frame2", "３ 座標", {120, 1740, 2700, 1020});
    zu::makeLabel(f3, "Label5", "X=", {120, 300, 360, 255});
    txtX3 = zu::makeTextBox(f3, "txtX3", {480, 240, 2100, 330});
    zu::makeLabel(f3, "Label6", "Y=", {120, 660, 360, 255});
    txtY3 = zu::makeTextBox(f3, "txtY3", {480, 600, 2100, 330});
    for (auto* box : {txtX1, txtY1, txtX3, txtY3})
        box->setAlignment(Qt::AlignRight);
    picFrame1 = zu::makePicture(p0, "picFrame1", {3000, 120, 2280, 1740});
    lblSS = zu::makeLabel(p0, "lblSS", "図面の大きさ", {3000, 1980, 2340, 255});
    lblXY = zu::makeLabel(p0, "lblXY", "", {3000, 2280, 2340, 255});
    LblComent = zu::makeLabel(p0, "LblComent", "", {5460, 120, 2040, 1080});
    LblComent->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cmdZahyouKakutei = zu::makeButton(p0, "cmdZahyouKakutei", "確　定", {5460, 1320, 2040, 420});
    FraCheck = zu::makeFrame(p0, "FraCheck", "", {3000, 2640, 2340, 900});
    zu::makeLabel(FraCheck, "Label7", "Ｘ", {120, 180, 700, 240});
    zu::makeLabel(FraCheck, "Label8", "Ｙ", {860, 180, 700, 240});
    zu::makeLabel(FraCheck, "Label9", "ﾎﾞﾀﾝNo", {1600, 180, 640, 240});
    lblXpos = zu::makeLabel(FraCheck, "lblXpos", "", {120, 480, 700, 255});
    lblYpos = zu::makeLabel(FraCheck, "lblYpos", "", {860, 480, 700, 255});
    lblNo = zu::makeLabel(FraCheck, "lblNo", "", {1600, 480, 640, 255});
    cmdSet = zu::makeButton(p0, "cmdSet", "設定", {5460, 3120, 960, 420});
    cmdCheck = zu::makeButton(p0, "cmdCheck", "チェック", {6540, 3120, 960, 420});

    // The frame read twice.
    QWidget* p1 = zu::tabPage(SSTab1, kTabFrame);
    picFrame2 = zu::makePicture(p1, "picFrame2", {120, 60, 1560, 1080});
    zu::makeLabel(p1, "Label10", "＊ １ ～ ４、１ ～ ４ の順に ２回計測してください。", {1800, 60, 5700, 255});
    zu::makeLabel(p1, "Label11", "＊ 確定は、２回の平均値を採用します。", {1800, 360, 5700, 255});
    LblComent2 = zu::makeLabel(p1, "LblComent2", "", {1800, 660, 5700, 480});
    LblComent2->setText(hintLines("＊ 較差が許容値以内を確認して　　「確定」を押してください。"));
    auto* fGrid = zu::makeFrame(p1, "Frame3", "ディジタイザ図郭座標", {60, 1200, 7620, 2040});
    // One row per corner: columns 1 and 2 take X and Y of the first pass, 3 and 4 those of the
    // second, and 5 the difference. readCorner and ClearFrameGrid rely on this layout.
    SS1 = zu::makeGrid(fGrid, "SS1", {30, 240, 7560, 1740}, 5, 4);
    SS1->setColWidth(0, 2);
    SS1->setRowHeightUnits(-1, 15);
    const char* headers[5] = {"１ 回目     Ｘ", "１ 回目      Ｙ", "２ 回目     Ｘ", "２ 回目     Ｙ", "較  　差 図上（㎜）"};
    for (int c = 1; c <= 5; ++c) {
        SS1->setColHeader(c, headers[c - 1]);
        SS1->setColWidth(c, c == 5 ? 20 : c == 2 ? 16 : 15);
    }
    SS1->setNumberCell(5, 2, -1e9, 1e9);
    cmdSaiSokutei = zu::makeButton(p1, "cmdSaiSokutei", "再測定", {4200, 3270, 1560, 390});
    cmdZukakuKakutei = zu::makeButton(p1, "cmdZukakuKakutei", "確　定", {5940, 3270, 1560, 390});

    // The readings.
    QWidget* p2 = zu::tabPage(SSTab1, kTabMeasure);
    // The heading offsets follow the rows built in RefreshList: number in 5 columns, a blank, name
    // in 15, X and Y in 13 each, H in 9, then the code. Changing a width there means moving the
    // headings here.
    const int col = 90;   // one half-width column of the list's font, in twips
    zu::makeLabel(p2, "Label12", "読取No", {120, 120, 600, 255});
    zu::makeLabel(p2, "Label13", "点名", {120 + 8 * col, 120, 600, 255});
    zu::makeLabel(p2, "Label14", "Ｘ", {120 + 30 * col, 120, 300, 255});
    zu::makeLabel(p2, "Label15", "Ｙ", {120 + 43 * col, 120, 300, 255});
    zu::makeLabel(p2, "Label16", "Ｈ", {120 + 53 * col, 120, 300, 255});
    zu::makeLabel(p2, "Label17", "ｺｰﾄﾞ", {120 + 57 * col, 120, 480, 255});
    List1 = zu::makeList(p2, "List1", {120, 420, 7380, 2220});
    List1->setFont(zu::japaneseFont(9, true));
    txtNo = zu::makeTextBox(p2, "txtNo", {120, 2730, 660, 330});
    txtName = zu::makeTextBox(p2, "txtName", {840, 2730, 1620, 330});
    txtX = zu::makeTextBox(p2, "txtX", {2520, 2730, 1500, 330});
    txtY = zu::makeTextBox(p2, "txtY", {4080, 2730, 1500, 330});
    txtH = zu::makeTextBox(p2, "txtH", {5640, 2730, 1200, 330});
    txtCode = zu::makeTextBox(p2, "txtCode", {6900, 2730, 600, 330});
    txtNo->setMaxLength(6);
    for (auto* box : {txtX, txtY, txtH})
        box->setMaxLength(14);
    for (auto* box : {txtNo, txtX, txtY, txtH, txtCode})
        box->setAlignment(Qt::AlignRight);
    cmdClear = zu::makeButton(p2, "cmdClear", "一行削除", {120, 3150, 1320, 420});
    cmdAllClear = zu::makeButton(p2, "cmdAllClear", "全行削除", {1560, 3150, 1320, 420});
    cmdTouroku = zu::makeButton(p2, "cmdTouroku", "登録", {6180, 3150, 1320, 420});

    cmdEND = zu::makeButton(this, "cmdEND", "終了", {6540, 4290, 1200, 375});

    drawFrameSketch(picFrame1);
    drawFrameSketch(picFrame2);

    // Enter walks through the boxes in entry order and ends on the confirm button. Leaving the
    // last box also runs txtY3_LostFocus, which shows the sheet size before the user confirms.
    enterMovesTo(txtScale, txtX1);
    enterMovesTo(txtX1, txtY1);
    enterMovesTo(txtY1, txtX3);
    enterMovesTo(txtX3, txtY3);
    enterMovesTo(txtY3, cmdZahyouKakutei);
    zu::onGotFocus(txtScale, [this] { txtScale_GotFocus(); });
    zu::onLostFocus(txtScale, [this] { txtScale_LostFocus(); });
    for (auto* box : {txtX1, txtY1, txtX3, txtY3})
        zu::onGotFocus(box, [this] { txtCorner_GotFocus(); });
    zu::onLostFocus(txtY3, [this] { txtY3_LostFocus(); });
    // The rules attached here are what entriesAccepted checks later; the captions identify the
    // boxes.
    zu::numberEntry(txtScale, "図面縮尺");
    zu::numberEntry(txtX1, "１ 座標 X");
    zu::numberEntry(txtY1, "１ 座標 Y");
    zu::numberEntry(txtX3, "３ 座標 X");
    zu::numberEntry(txtY3, "３ 座標 Y");
    // The readings' names are kept in 15 columns: a longer one would be stored cut.
    zu::textEntry(txtName, "点名", {.refuseComma = true, .maxBytes = 15});
    zu::numberEntry(txtX, "Ｘ");
    zu::numberEntry(txtY, "Ｙ");
    zu::numberEntry(txtH, "Ｈ");
    // Enter in the height box stores the point by hand. This is how an edited reading gets back
    // into the store without the tablet.
    zu::onKeyPress(txtH, [this](int& key) {
        if (key == 13) {
            key = 0;
            txtH_Enter();
        }
    });
    connect(cmdZahyouKakutei, &QPushButton::clicked, this, [this] { cmdZahyouKakutei_Click(); });
    connect(cmdSet, &QPushButton::clicked, this, [this] { cmdSet_Click(); });
    connect(cmdCheck, &QPushButton::clicked, this, [this] { cmdCheck_Click(); });
    connect(cmdSaiSokutei, &QPushButton::clicked, this, [this] { cmdSaiSokutei_Click(); });
    connect(cmdZukakuKakutei, &QPushButton::clicked, this, [this] { cmdZukakuKakutei_Click(); });
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdAllClear, &QPushButton::clicked, this, [this] { cmdAllClear_Click(); });
    connect(cmdTouroku, &QPushButton::clicked, this, [this] { cmdTouroku_Click(); });
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
    port_.onEvent = [this](const ReceiveEvent& e) { receive(e); };
}

frmTabletComm::~frmTabletComm() = default;

// The map frame as drawn, north up: corner 1 lower left, 2 upper left, 3 upper right, 4
// lower right, and the north mark.
void frmTabletComm::drawFrameSketch(zu::PictureBox* pic)
{
    pic->setBackColor(zu::RGB(255, 255, 255));
    // Sets a 0 to 100 grid with y growing downwards, so the upper corners 2 and 3 have the small y
    // values.
    pic->Scale(0, 0, 100, 100);
    pic->Line(18, 25, 72, 25);
    pic->LineTo(72, 80);
    pic->LineTo(18, 80);
    pic->LineTo(18, 25);
    const struct {
        const char* text;
        double x, y;
    } marks[] = {{"1", 6, 76}, {"2", 6, 12}, {"3", 76, 12}, {"4", 76, 76}, {"N", 86, 8}};
    for (const auto& m : marks) {
        pic->setCurrentX(m.x);
        pic->setCurrentY(m.y);
        pic->Print(m.text);
    }
    // The north arrow: a shaft running up to (90, 28) and two strokes from the tip.
    pic->Line(90, 60, 90, 28);
    pic->Line(90, 28, 86, 38);
    pic->Line(90, 28, 94, 38);
}

void frmTabletComm::Form_Load()
{
    Move(1500, 100, 7965, 5310);
    setCaption("ディジタイザ座標読み取り");
    // Fills portNo_ and format_, which the next call needs to open the port.
    zv::tablet::basComm::LoadTabletIni(zu::programFolder(), portNo_, format_);
    zv::tablet::openWindowPort(port_, portNo_, format_);
    FraCheck->hide();
    corners_.CornerCount = 0;
    LblComent2->hide();
    lblSS->hide();
    lblXY->hide();
    // The list doubles as a help text until the first point is stored; RefreshList then replaces
    // it with the readings.
    List1->clear();
    for (const char* line :
         {" ", "  ・計測しようとする点名と標高を入力してください。", "      点名を省略すると点番号と同じ点名になります。",
          "      数値を含む点名は自動カウントします。", "      標高を省略すると２次元データとなります。", "",
          "  ・任意点を計測してください。", "      表示されているデータは修正可能です。",
          "      １回の読み取りは、Max = 30000点 です。", "", "  ・計測を終了したら座標ファイルへ「登録」してください。"})
        List1->addItem(zu::qs(line));
    store_ = ReadingStore();
    txtNo->setText("1");
    // Display only: the code written to the point file comes from DigitizerPointCode. This text
    // and the one in RefreshList have to be changed along with that constant.
    txtCode->setText("18");
    // The number is set by the window alone. StorePoint and cmdClear_Click take it as the target
    // entry, so free typing here could redirect them.
    txtNo->setEnabled(false);
    txtCode->setEnabled(false);
    SSTab1->setCurrentIndex(kTabCorners);
}

void frmTabletComm::Form_Unload(bool&) { port_.ClosePort(); }

// ---- scale and corner coordinates ---------------------------------------------------

void frmTabletComm::txtScale_GotFocus()
{
    // The size shown belongs to the values entered before, so it is hidden while they may change.
    lblSS->hide();
    lblXY->hide();
    LblComent->setText(hintLines("＊ 縮尺を　　　　　       入力してください。"));
}

void frmTabletComm::txtCorner_GotFocus()
{
    lblSS->hide();
    lblXY->hide();
    LblComent->setText(hintLines("＊ １と３の座標値を       入力してください。"));
}

// Records whether the box holds any text; the value itself is tested in txtY3_LostFocus.
void frmTabletComm::txtScale_LostFocus() { scaleEntered_ = trimmedText(txtScale).empty() ? 0 : 1; }

void frmTabletComm::txtY3_LostFocus()
{
    frame_.Scale = value(txtScale);
    // Keeps a zero or negative scale out of the division in drawingCentimetres. An empty box is
    // sent back to the scale as well.
    if (frame_.Scale < 0.0001) {
        zu::MsgBox("図面縮尺を入力してください。", zu::Icon::Critical, zu::Buttons::OK, "エラー");
        txtScale->setFocus();
        return;
    }
    frame_.X1 = value(txtX1);
    frame_.Y1 = value(txtY1);
    frame_.X3 = value(txtX3);
    frame_.Y3 = value(txtY3);
    const std::string sx = drawingCentimetres(frame_.X3 - frame_.X1, frame_.Scale);
    const std::string sy = drawingCentimetres(frame_.Y3 - frame_.Y1, frame_.Scale);
    lblXY->setText(zu::qs(sx + "㎝×" + sy + "㎝"));
    lblSS->show();
    lblXY->show();
    LblComent->setText(hintLines("＊ 入力値に誤りが　　　なければ「確定」　　を押してください。"));
}

void frmTabletComm::cmdZahyouKakutei_Click()
{
    if (!zu::entriesAccepted(this))
        return;
    // Read again because the boxes can be edited after txtY3 lost the focus. Ku and Kv depend on
    // the tablet corners alone, so corrected ground coordinates do not require the frame to be
    // read again.
    frame_.Scale = value(txtScale);
    frame_.X1 = value(txtX1);
    frame_.Y1 = value(txtY1);
    frame_.X3 = value(txtX3);
    frame_.Y3 = value(txtY3);
    cornersSet_ = 1;
}

// ---- readings ------------------------------------------------------------------------

void frmTabletComm::receive(const ReceiveEvent& event)
{
    if (!zv::tablet::takeReading(event))
        return;
    try {
        // Errors thrown further down end up here, such as a zero scale in cornerDifferences or a
        // position toGround cannot reach. They become a message and the session goes on.
        HandleReading(event.reading.X, event.reading.Y, event.reading.Button);
    } catch (const zv::text::RuntimeError& e) {
        zu::MsgBox(e.what(), zu::Icon::Critical, zu::Buttons::OK, "");
        // The reading is dropped; the next record is read from its first byte.
        port_.resetReceive();
    }
}

void frmTabletComm::HandleReading(double x, double y, int16_t button)
{
    // The same tablet click shows raw counts on the first tab, fills a corner slot on the second
    // and measures a point on the third.
    switch (SSTab1->currentIndex()) {
    case kTabCorners:
        lblXpos->setText(zu::qs(zv::text::plainNumber(x)));
        lblYpos->setText(zu::qs(zv::text::plainNumber(y)));
        lblNo->setText(QString::number(button));
        return;
    case kTabFrame:
        readCorner(x, y);
        return;
    case kTabMeasure:
        measure(x, y);
        return;
    default:
        return;
    }
}

void frmTabletComm::readCorner(double x, double y)
{
    // The count runs on past 8, so further clicks are ignored until a new measurement sets it back
    // to 0.
    ++corners_.CornerCount;
    const int slot = corners_.CornerCount;
    if (slot > 8)
        return;
    corners_.cornerSlots[static_cast<size_t>(slot)] = {x, y};
    // Slot 6 is corner 2 of the second pass: row 2, columns 3 and 4.
    const int row = slot <= 4 ? slot : slot - 4;
    const int c = slot <= 4 ? 1 : 3;
    SS1->SetText(c, row, zv::text::plainNumber(x));
    SS1->SetText(c + 1, row, zv::text::plainNumber(y));
    if (slot < 8)
        return;
    // Reached on the eighth reading, when both passes are complete. It uses the scale and corners
    // 1 and 3 of frame_, so without a scale it throws and receive reports it.
    const auto d = cornerDifferences(frame_, corners_);
    for (int k = 1; k <= 4; ++k)
        SS1->SetValue(5, k, d[static_cast<size_t>(k - 1)]);
    LblComent2->show();
    cmdZukakuKakutei->setFocus();
}

void frmTabletComm::cmdSaiSokutei_Click()
{
    // The old slots are overwritten as corners are read again. confirmed_ is not touched, so
    // points can still be measured with the earlier frame.
    corners_.CornerCount = 0;
    ClearFrameGrid();
    LblComent2->hide();
}

void frmTabletComm::ClearFrameGrid()
{
    SS1->ClearRange(1, 1, 5, 4);
    SS1->SetActiveCell(1, 1);
}

void frmTabletComm::cmdZukakuKakutei_Click()
{
    if (cornersSet_ != 1) {
        zu::MsgBox("図郭の座標を入力してください。", zu::Icon::Critical, zu::Buttons::OK, "エラー");
        return;
    }
    // The averages go to their own slots: the two passes stay as read, so confirming
    // again gives the same frame, and readings taken while the frame is read again
    // keep the confirmed one until it is confirmed anew.
    confirmed_ = corners_;
    // Fixes Ku and Kv in frame_ and averages the copy. toGround needs these two together, which is
    // why measure passes confirmed_ and not corners_.
    confirmFrame(frame_, confirmed_);
    frameSet_ = 1;
}

void frmTabletComm::measure(double x, double y)
{
    // The conditions are tested in the order of the tabs, so the message names the earliest step
    // still to be done.
    if (cornersSet_ != 1 || scaleEntered_ != 1) {
        zu::MsgBox("「図郭の座標入力」を行ってください。", zu::Icon::Critical, zu::Buttons::OK, "エラー");
        return;
    }
    if (frameSet_ != 1) {
        zu::MsgBox("「図郭の読み取り」を行ってください。", zu::Icon::Critical, zu::Buttons::OK, "エラー");
        return;
    }
    // Tested before the conversion so that a full store leaves the boxes as they are.
    if (store_.NextReadNo() > MaxReadings) {
        zu::MsgBox("データ Over Flow  Max = 30000点", zu::Icon::Critical, zu::Buttons::OK, "エラー");
        return;
    }
    const GroundPoint g = toGround(frame_, confirmed_, x, y);
    // Rounded to 2 decimals as text, because StorePoint takes the coordinates back out of the
    // boxes: what the user sees is what gets stored.
    const std::string gx = zv::calc::fun_Dbl_Format2::Dbl_Format2(g.X, 12, 2);
    const std::string gy = zv::calc::fun_Dbl_Format2::Dbl_Format2(g.Y, 12, 2);
    // Always the next free number, even while an older reading is on show for editing. A tablet
    // click therefore adds a point and does not overwrite the one displayed.
    txtNo->setText(QString::number(store_.NextReadNo()));
    // Without a name the point is called after its number. The number box must already be updated
    // for that.
    if (trimmedText(txtName).empty())
        txtName->setText(zu::qs(trimmedText(txtNo)));
    txtX->setText(zu::qs(zv::text::trimmed(gx)));
    txtY->setText(zu::qs(zv::text::trimmed(gy)));
    StorePoint();
}

void frmTabletComm::StorePoint()
{
    // A name or height refused keeps the reading in its boxes until it is mended.
    if (!zu::entriesAccepted(this))
        return;
    // A number below the next one replaces that reading in place; the next number itself appends.
    const int n = boxNumber(txtNo);
    if (n > MaxReadings) {
        zu::MsgBox("データ Over Flow  Max = 30000点", zu::Icon::Critical, zu::Buttons::OK, "エラー");
        return;
    }
    if (!store_.store(n, txtName->text().toStdString(), value(txtX), value(txtY), value(txtH)))
        return;
    RefreshList();
    // True right after reading 30000 is stored. That reading is kept and listed, but no next
    // number or name is offered.
    if (store_.NextReadNo() > MaxReadings) {
        zu::MsgBox("データ Over Flow  Max = 30000点", zu::Icon::Critical, zu::Buttons::OK, "エラー");
        return;
    }
    // After an edit the box returns to the next free number too: with readings 1 to 9, storing an
    // edited 4 leads back to 10.
    txtNo->setText(zu::qs(zv::text::fun_Str_Format::Str_Format(std::to_string(store_.NextReadNo()), 5, 1)));
    // Runs after the reading is in the store, so an error while forming the next name does not
    // lose it.
    suggestNext();
    txtX->clear();
    txtY->clear();
}

// The name and height boxes for the next reading: the name after the last reading's
// (a name without digits keeps the last suggestion), its height carried over.
void frmTabletComm::suggestNext()
{
    const int last = store_.NextReadNo() - 1;
    // With no readings, last is 0 and the blank entry 0 supplies the height 0. The name suggestion
    // then stays as it was.
    const Reading& r = store_.entry(std::max(last, 0));
    if (last >= 1)
        zv::site::sub_Str_Scan::Str_Scan(zv::text::trimmed(r.Name), 1, nameSuggestion_);
    txtName->setText(zu::qs(zv::text::trimmed(nameSuggestion_)));
    txtH->setText(zu::qs(zv::text::plainNumber(r.H)));
}

void frmTabletComm::txtH_Enter()
{
    // A refused box keeps the focus: nothing is stored, and the name is not offered next.
    if (!zu::entriesAccepted(this))
        return;
    try {
        StorePoint();
    } catch (const zv::text::RuntimeError& e) {
        // txtH_Enter is not called through receive, so it has to catch errors from StorePoint
        // itself.
        zv::site::bas_GenbaKanri::ShowError(e);
    }
    txtName->setFocus();
}

void frmTabletComm::RefreshList()
{
    using zv::calc::fun_Dbl_Format::Dbl_Format;
    List1->clear();
    const int next = store_.NextReadNo();
    const int last = std::min(next, MaxReadings + 1) - 1;
    // Shows at most the last 11 readings: with 25 stored, rows 15 to 25. Earlier readings stay in
    // the store but cannot be picked from the list.
    for (int n = std::max(1, last - 10); n <= last; ++n) {
        const Reading& r = store_.entry(n);
        // The number fills the first 5 columns, enough for 30000. List1_Click reads exactly these
        // characters back.
        List1->addItem(zu::qs(zv::text::fun_Str_Format::Str_Format(std::to_string(n), 5, 1) + " " + zv::text::fun_Str_Format::Str_Format(r.Name, 15, 0) + Dbl_Format(r.X, 13, 2) +
                              Dbl_Format(r.Y, 13, 2) + Dbl_Format(r.H, 9, 2) + "  18"));
    }
    List1->scrollToBottom();
}

void frmTabletComm::ShowPoint(int n)
{
    // Copies the reading into the boxes for editing; the store changes when StorePoint runs. The
    // number box now holds n, which also makes this reading the target of the delete button.
    const Reading& r = store_.entry(n);
    txtNo->setText(zu::qs(zv::text::fun_Str_Format::Str_Format(std::to_string(n), 5, 1)));
    txtName->setText(zu::qs(r.Name));
    txtX->setText(zu::qs(zv::text::plainNumber(r.X)));
    txtY->setText(zu::qs(zv::text::plainNumber(r.Y)));
    txtH->setText(zu::qs(zv::text::plainNumber(r.H)));
    txtName->setFocus();
}

void frmTabletComm::List1_Click()
{
    auto* item = List1->currentItem();
    if (!item)
        return;
    const double n = zv::text::Val(item->text().left(5).toStdString());
    // The instruction lines carry no number.
    if (n < 1 || n > MaxReadings)
        return;
    // The range test above comes before this cast and keeps entry(), which throws on an index
    // outside the store, within bounds.
    ShowPoint(static_cast<int>(n));
}

void frmTabletComm::cmdClear_Click()
{
    const int n = boxNumber(txtNo);
    // A reading picked in the list is removed by its number: from 1 to 5, removing 3 turns 4 and 5
    // into 3 and 4. If the box shows the next number, 6, reading 5 is dropped. Reading 1 cannot be
    // picked for deletion, but it goes when it is the last one and the box shows 2.
    if (n <= 1 || !store_.remove(n)) {
        zu::MsgBox("削除する座標点がありません。", zu::Icon::Critical, zu::Buttons::OK, "エラー");
        return;
    }
    txtNo->setText(QString::number(store_.NextReadNo()));
    try {
        // The deletion has already taken place, so a failed suggestion is reported and the boxes
        // and list are still brought up to date.
        suggestNext();
    } catch (const zv::text::RuntimeError& e) {
        zv::site::bas_GenbaKanri::ShowError(e);
    }
    txtX->clear();
    txtY->clear();
    RefreshList();
}

void frmTabletComm::ClearAllPoints()
{
    List1->clear();
    // Blanks the stored entries as well, unlike clearAfterRegistration, which just resets the
    // numbering.
    store_.clear();
    txtNo->setText("1");
    for (auto* box : {txtName, txtX, txtY, txtH})
        box->clear();
}

void frmTabletComm::cmdAllClear_Click() { ClearAllPoints(); }

void frmTabletComm::clearAfterRegistration()
{
    // Called by the registration dialog once the points are written. The confirmed frame and its
    // flags stay, so measuring can go on at once from number 1.
    List1->clear();
    store_.restart();
    txtNo->setText("1");
    for (auto* box : {txtName, txtX, txtY, txtH})
        box->clear();
}

void frmTabletComm::cmdTouroku_Click()
{
    if (store_.NextReadNo() <= 1) {
        zu::MsgBox("登録する座標点がありません。", zu::Icon::Critical, zu::Buttons::OK, "エラー");
        return;
    }
    try {
        // Written before the dialog opens, because the dialog reads the points from this file. If
        // writing fails, no dialog appears and the readings are still in the store.
        writeDiziKekka(zv::text::sitePath(zv::site::gs().GenbaFolder, DiziKekkaFileName), store_.readings());
    } catch (const zv::text::RuntimeError& e) {
        zv::site::bas_GenbaKanri::ShowError(e);
        return;
    }
    // An earlier dialog still holds the count of its own hand-over. The file has just been
    // replaced, so that count may no longer match and the dialog is closed.
    if (registration_)
        registration_->unload();
    // Has to equal the number of lines just written; readDiziKekka refuses a file with more or
    // fewer readings.
    auto* dialog = new frmDizi_toTrv(store_.NextReadNo() - 1);
    dialog->setDeleteOnUnload(true);
    dialog->Registered = [this] { clearAfterRegistration(); };
    registration_ = dialog;
    zv::ui::showFixedChild(mdi_, dialog);
}

// ---- port, check and end ---------------------------------------------------------------

void frmTabletComm::cmdSet_Click()
{
    // The port is closed before its number or format can change. The counts shown came in under
    // the old settings and are cleared with it.
    port_.ClosePort();
    lblXpos->clear();
    lblYpos->clear();
    lblNo->clear();
    zv::tablet::changePortAndFormat(*this, port_, portNo_, format_);
}

void frmTabletComm::cmdCheck_Click()
{
    FraCheck->show();
    // A tablet unplugged and plugged back in is read again from here on.
    if (!zv::tablet::openForCheck(port_, portNo_, format_))
        return;
    zu::MsgBox("タブレットを動かしてください。", zu::Icon::Information, zu::Buttons::OK, "TabletCheck");
    // Runs after the message is closed, so the check starts from a fresh record and not from one
    // partly received while it was open.
    port_.resetReceive();
}

void frmTabletComm::cmdEND_Click()
{
    // The dialog goes first because its Registered callback points into this window.
    if (registration_)
        registration_->unload();
    port_.ClosePort();
    unload();
    // Read after unload(), so this object must survive that call; MDITablet does not set it to be
    // deleted on unload. The callback then closes the frame.
    if (endProgram)
        endProgram();
}

}  // namespace zv::digitizer
