/*
 * Lets the user pick polygon corners from the current point file and shows the centroid, rectangle
 * and area that TrvKukei works out. LoadPoints fills two lists with the same points, in file order
 * and in name order, and a click in either passes the line to AddPoint. The polygon vector holds
 * the corners in the order they were clicked, and List2 mirrors it row for row. For a rectangle
 * along one side, List2_Click or typing names the two ends, and cmdKeisan_Click then calculates
 * from the polygon and those names.
 */
#include "frmTrvKukei.h"

#include "forms/bas_TrvAllList.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/ListRows.h"
#include "ui/ProgressPace.h"
#include "ui/ProgressWindow.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace zv::zorvatrine::plane {

using zv::ui::qs;

frmTrvKukei::frmTrvKukei(QWidget* parent) : zv::ui::Form(parent)
{
    using namespace zv::ui;
    setObjectName("frmTrvKukei");
    setCaption("多角形の矩形計算");
    setFont(japaneseFont(9));
    const QFont gothic = designFont("ＭＳ ゴシック", 9);

    auto* Frame1 = makeFrame(this, "Frame1", "座標データ", {120, 60, 3900, 3240});
    makeLabel(Frame1, "Label2", "点名", {150, 270, 900, 240});
    makeLabel(Frame1, "Label3", "Ｘ", {1650, 270, 300, 240});
    makeLabel(Frame1, "Label4", "Ｙ", {2900, 270, 300, 240});
    List1 = makeList(Frame1, "List1", {90, 540, 3720, 2100});
    // Covers List1 exactly. Both lists are filled at load, and the sort options only switch which
    // one is visible, so changing the order reads nothing again.
    List4 = makeList(Frame1, "List4", {90, 540, 3720, 2100});
    for (auto* list : {List1, List4})
        list->setFont(gothic);
    cmdSort = makeButton(Frame1, "cmdSort", "ソート", {90, 2760, 900, 360});
    fraSort = makeFrame(Frame1, "fraSort", "", {1080, 2640, 2640, 540});
    Option8 = makeOption(fraSort, "Option8", "登録順", {120, 180, 1100, 285});
    Option9 = makeOption(fraSort, "Option9", "点名順", {1320, 180, 1100, 285});

    auto* Frame2 = makeFrame(this, "Frame2", "入力データ", {4110, 60, 1500, 3240});
    makeLabel(Frame2, "Label1", "点名", {150, 270, 900, 240});
    List2 = makeList(Frame2, "List2", {90, 540, 1320, 2100});
    List2->setFont(gothic);
    cmdAllClear = makeButton(Frame2, "cmdAllClear", "ﾃﾞｰﾀ ｸﾘｱ", {90, 2760, 1320, 360});

    auto* Frame3 = makeFrame(this, "Frame3", "計算の種類", {5700, 60, 2880, 1560});
    Option1 = makeOption(Frame3, "Option1", "多角形の最小矩形を求める", {120, 270, 2700, 285});
    Option2 = makeOption(Frame3, "Option2", "多角形の１辺に対する矩形計算", {120, 585, 2700, 285});
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(Option1);
    kinds->addButton(Option2);
    lblSitei = makeLabel(Frame3, "lblSitei", "指定辺 ：", {120, 990, 780, 255});
    txtBP = makeTextBox(Frame3, "txtBP", {840, 945, 780, 315});
    lblKara = makeLabel(Frame3, "lblKara", "～", {1650, 990, 240, 255});
    txtEP = makeTextBox(Frame3, "txtEP", {1890, 945, 780, 315});
    cmdClear = makeButton(Frame3, "cmdClear", "ｸﾘｱ", {1890, 1260, 780, 255});

    Frame4 = makeFrame(this, "Frame4", "計算結果", {5700, 1680, 2880, 1980});
    makeLabel(Frame4, "lblResX", "Ｘ", {1050, 240, 300, 240});
    makeLabel(Frame4, "lblResY", "Ｙ", {2130, 240, 300, 240});
    List3 = makeList(Frame4, "List3", {480, 480, 2340, 1440});
    List3->setFont(gothic);
    makeLabel(Frame4, "lblZusin", "図心", {60, 510, 420, 240});
    makeLabel(Frame4, "lblKukei", "矩形", {60, 900, 420, 240});
    makeLabel(Frame4, "lblMenseki", "面積", {60, 1650, 420, 240});

    auto* Label11 = makeLabel(this, "Label11", "計算する多角点を座標データから選んでください。", {120, 3390, 5400, 255});
    auto* Label10 = makeLabel(this, "Label10", "Max = 100 点", {120, 3690, 2000, 255});
    for (auto* hint : {Label11, Label10})
        hint->setStyleSheet("color: blue");
    cmdKeisan = makeButton(this, "cmdKeisan", "計算開始", {5700, 3720, 1380, 420});
    cmdEnd = makeButton(this, "cmdEnd", "終了", {7200, 3720, 1380, 420});

    // The whole text of the row is passed on, and AddPoint gets the corner back out of it. The
    // format of listLine and the reading in vertexOf therefore have to fit together.
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        AddPoint(item->text().toStdString());
    });
    connect(List4, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        AddPoint(item->text().toStdString());
    });
    connect(List2, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List2_Click(List2->row(item)); });
    connect(cmdSort, &QPushButton::clicked, this, [this] { fraSort->setVisible(true); });
    connect(Option8, &QRadioButton::clicked, this, [this] {
        List1->setVisible(true);
        List4->setVisible(false);
    });
    connect(Option9, &QRadioButton::clicked, this, [this] {
        List4->setVisible(true);
        List1->setVisible(false);
    });
    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    // The side is named by two point names looked up among the polygon's points, which a
    // name that is none of them gets the window's own message for; neither is written.
    zv::ui::freeEntry(txtBP);
    zv::ui::freeEntry(txtEP);
    onKeyPress(txtBP, [this](int& key) {
        if (key == 13) {
            key = 0;
            txtEP->setFocus();
        }
    });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdAllClear, &QPushButton::clicked, this, [this] { cmdAllClear_Click(); });
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { unload(); });
}

// The decimals are set before LoadPoints, which formats the coordinates with them. Option1_Click
// is called by hand because setChecked does not emit clicked.
void frmTrvKukei::Form_Load()
{
    Move(2000, 1100, 8760, 4605);
    fraSort->setVisible(false);
    Option8->setChecked(true);
    List1->setVisible(true);
    List4->setVisible(false);
    Option1->setChecked(true);
    Option1_Click();
    Frame4->setVisible(false);
    zv::site::gs().CoordDecimals = 3;
    polygon.clear();
    SidePickCount = 0;
    LoadPoints();
}

void frmTrvKukei::LoadPoints()
{
    List1->clear();
    List4->clear();
    const int decimals = zv::site::gs().CoordDecimals;
    std::vector<std::string> lines;
    try {
        auto file = zv::site::TrvFile::openCurrent(false);
        const int32_t last = file.lastNo();
        zv::site::gs().TrvLastNo = last;
        if (last <= 0) {
            // This line has no '|', by which AddPoint tells it from a point. The return skips the
            // filling below, which would replace it.
            List1->addItem(qs("座標が登録されていません。"));
            return;
        }
        std::unique_ptr<zv::ui::ProgressWindow> progress;
        // With a single record the range would run from 1 to 1, so no progress window is opened.
        if (last > 1) {
            progress = std::make_unique<zv::ui::ProgressWindow>();
            progress->Move(2000, 1060);
            progress->setCaption("座標データ読み込み中");
            progress->setMin(1);
            progress->setMax(last);
            progress->showModeless();
        }
        // The callback uses progress without a check, so pace may only be run or finished while
        // the window exists; the tests of progress below see to that.
        zv::ui::ProgressPace pace([&](int no) { progress->setValue(no); });
        for (int32_t no = 1; no <= last; ++no) {
            if (progress)
                pace(no);
            const auto record = file.read(no);
            // Numbers without a point in the file give no row, so a row number in the list is not
            // the record number.
            if (!record.empty())
                lines.push_back(TrvKukei::listLine(record.Name, record.X, record.Y, decimals));
        }
        if (progress) {
            pace.finish();
            progress->unload();
        }
    } catch (const zv::text::RuntimeError& e) {
        // A read error does not leave the method: the points read before it still go into both
        // lists below. The progress window is released as the try block is left.
        zv::site::bas_GenbaKanri::ShowError(e);
        zv::site::gs().AbortFlag = 0;
    }
    zv::ui::setUniformLines(List1, lines);
    // The name order: the lines sorted by their bytes, as a sorted list box holds them.
    auto sorted = lines;
    zv::forms::bas_TrvAllList::sortList2(sorted);
    zv::ui::setUniformLines(List4, sorted);
}

// Appends the clicked point as the next corner. The order of the clicks is the order of the
// corners, and a point clicked twice is entered twice.
void frmTrvKukei::AddPoint(const std::string& line)
{
    // The single line of an empty point file stands for no point.
    if (line.find('|') == std::string::npos)
        return;
    // Tested before the append, so the polygon does not grow beyond MaxPoints.
    if (static_cast<int>(polygon.size()) >= TrvKukei::MaxPoints) {
        zv::ui::MsgBox("Data Over Flow Max=100点", zv::ui::Icon::Critical, zv::ui::Buttons::OK, "エラー");
        return;
    }
    polygon.push_back(TrvKukei::vertexOf(line));
    // Filled anew from the polygon, so that row i of List2 is polygon[i]; List2_Click depends on
    // that.
    List2->clear();
    for (const auto& v : polygon)
        List2->addItem(qs(v.name));
}

// Clicks name the start and the end of the side by turns. Clicking P1, P2 and P3 gives the side P1
// to P2 and then a new start P3 with an empty end. A new start also empties the results, which
// belonged to the earlier side.
void frmTrvKukei::List2_Click(int row)
{
    if (row < 0 || row >= static_cast<int>(polygon.size()))
        return;
    const QString name = qs(polygon[static_cast<size_t>(row)].name);
    if (SidePickCount == 0) {
        txtBP->setText(name);
        txtEP->clear();
        List3->clear();
        SidePickCount = 1;
    } else {
        txtEP->setText(name);
        SidePickCount = 0;
    }
}

void frmTrvKukei::HideSideEntry()
{
    // The list names its element type because the pointers are of different widget classes and no
    // common type could be deduced. Frame4 goes too, so that a result of the other kind does not
    // stay on show.
    for (QWidget* w : std::initializer_list<QWidget*>{lblSitei, lblKara, txtBP, txtEP, cmdClear, Frame4})
        w->setVisible(false);
}

void frmTrvKukei::Option1_Click() { HideSideEntry(); }

// Starts with no side named: the boxes may still hold names from before Option1_Click hid them.
void frmTrvKukei::Option2_Click()
{
    for (QWidget* w : std::initializer_list<QWidget*>{lblSitei, lblKara, txtBP, txtEP, cmdClear})
        w->setVisible(true);
    txtBP->clear();
    txtEP->clear();
    Frame4->setVisible(false);
    txtBP->setFocus();
}

void frmTrvKukei::cmdClear_Click()
{
    txtBP->clear();
    txtEP->clear();
    List3->clear();
    txtBP->setFocus();
}

// Drops the corners together with the list that mirrors them. The coordinate lists stay, so a new
// polygon can be picked without reading the file again.
void frmTrvKukei::cmdAllClear_Click()
{
    polygon.clear();
    List2->clear();
    List3->clear();
    txtBP->clear();
    txtEP->clear();
    Frame4->setVisible(false);
}

void frmTrvKukei::cmdKeisan_Click()
{
    // Fewer than three corners enclose no area. The test comes before the frame is touched, so a
    // result already shown stays.
    if (polygon.size() < 3) {
        zv::ui::MsgBox("座標データを３点以上指定してください。", zv::ui::Icon::Exclamation, zv::ui::Buttons::OK,
                       "矩形計算");
        return;
    }
    const int d = zv::site::gs().CoordDecimals;
    try {
        Frame4->setVisible(true);
        // The centroid and a rule are put up before the rectangle is worked out. If a side name is
        // not found, or the rectangle fails with an error, these two rows are what remains in the
        // list.
        List3->clear();
        List3->addItem(qs(TrvKukei::pointLine(TrvKukei::Centroid(polygon), d)));
        List3->addItem(qs(TrvKukei::Rule));
        TrvKukei::Result r;
        if (Option2->isChecked()) {
            // The ends are taken from the boxes as text, so a typed name serves as well as a
            // clicked one. When missing is set the result is not used.
            const auto side = TrvKukei::OfSide(polygon, txtBP->text().toStdString(), txtEP->text().toStdString());
            if (side.missing) {
                zv::ui::MsgBox(TrvKukei::SideNotFoundText(*side.missing), zv::ui::Icon::Critical, zv::ui::Buttons::OK,
                               "エラー");
                return;
            }
            r = side.result;
        } else {
            r = TrvKukei::Smallest(polygon);
        }
        // The complete result replaces the first two rows; without the clear they would stand
        // above it and push the lines away from the captions beside the list.
        List3->clear();
        for (const auto& line : TrvKukei::ResultLines(r, d))
            List3->addItem(qs(line));
    } catch (const zv::text::RuntimeError& e) {
        zv::site::bas_GenbaKanri::ShowError(e);
        zv::site::gs().AbortFlag = 0;
    }
}

}  // namespace zv::zorvatrine::plane
