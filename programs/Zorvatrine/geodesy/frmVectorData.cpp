/*
 * Builds the entry window for baseline vectors and turns what is typed into the lines of its data
 * file. The constructor lays out the known point's boxes and two grids of the same shape, one on
 * each tab. The showing tab then decides through rowGrid() where the focus goes, and in
 * cmdWrite_Click which grid is written and with which direction number. Writing passes several
 * checks in turn; a failed one returns with the window still open, and the window closes itself
 * once the file has been replaced.
 */
#include "frmVectorData.h"

#include "bas_LineVector.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Grid.h"
#include "ui/GridEnd.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace zv::zorvatrine::geodesy {

namespace {

// Shared by the making of the grids, the check for rows below the end and the reading loop in
// cmdWrite_Click, so that the three cover the same rows.
constexpr int kVectorRows = 200;

// Both tabs get the same column layout, which lets cmdWrite_Click read either grid with the same
// column numbers; the three component headings are what differs.
zv::ui::Grid* componentGrid(QWidget* parent, const char* name, const char* h3, const char* h4, const char* h5)
{
    zv::ui::Grid* grid = zv::ui::makeGrid(parent, name, {45, 45, 5250, 3240}, 5, kVectorRows);
    const char* heads[] = {"自：測点名", "至：測点名", h3, h4, h5};
    grid->setColWidth(0, 4.12);
    for (int c = 1; c <= 5; ++c) {
        grid->setColHeader(c, heads[c - 1]);
        // Narrow enough for the five columns to be seen without scrolling.
        grid->setColWidth(c, c <= 2 ? 8.5 : 6.5);
        if (c <= 2) {
            // The station names go unquoted into the comma-separated rows.
            grid->setTextCell(c, 10);
            // Read back after setTextCell and changed in one flag, so that what that call set for
            // the column is kept.
            zv::ui::Grid::CellFormat f = grid->cellFormat(c);
            f.refuseComma = true;
            grid->setCellFormat(c, f);
        } else
            grid->setNumberCell(c, 3, -9.999, 9.999);
    }
    return grid;
}

}  // namespace

frmVectorData::frmVectorData(QWidget* parent) : EntryWindow(0, bas_LineVector::DataFileName, parent)
{
    setObjectName("frmVectorData");
    setCaption("基線ベクトル各成分変換 データ作成");
    const EntryPanel p =
        makeEntryPanel({120, 60, 5445, 1035}, {"Label5", "作業名", {180, 120, 3015, 195}, {180, 360, 3015, 555}},
                       {"lblArea", "", {3300, 120, 10, 195}, {3300, 480, 10, 270}},
                       {"lblFileName", "作成ファイル名", {3600, 120, 1575, 195}, {3600, 480, 1575, 270}});
    // The area label and box come with the shared panel. They are hidden, not removed, so txtArea
    // still points to a box.
    p.areaLabel->hide();
    txtArea->hide();

    QWidget* known = zv::ui::makeFrame(this, "Frame1", "基準とする既知点の値", {120, 1140, 5445, 1230});
    makeHintLabel(known, "lblNote", "測量地域内の任意の既知点", {2900, 0, 2400, 195});
    zv::ui::makeLabel(known, "lblName", "既知点名 ：", {120, 300, 1100, 195});
    txtName = zv::ui::makeTextBox(known, "txtName", {1260, 270, 1500, 270});
    txtName->setMaxLength(10);
    zv::ui::makeLabel(known, "lblB", "緯度（Ｂ）：", {120, 600, 1100, 195});
    txtB = zv::ui::makeTextBox(known, "txtB", {1260, 570, 1500, 270});
    zv::ui::makeLabel(known, "lblL", "経度（Ｌ）：", {120, 900, 1100, 195});
    txtL = zv::ui::makeTextBox(known, "txtL", {1260, 870, 1500, 270});
    for (QLineEdit* box : {txtB, txtL})
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    makeHintLabel(known, "lblExample", "角度入力例（ 35°4′23.″1846 ) ↓ （ 35.04231846 )", {2900, 600, 2450, 500});
    // Without the filter on these three boxes, eventFilter would not see their Return key and the
    // focus would stay where it is.
    for (QLineEdit* box : {txtName, txtB, txtL})
        box->installEventFilter(this);
    // The known point heads the comma-separated data file: its name padded or cut to 10
    // columns (a longer name would lose its end unseen), its latitude and longitude packed
    // dd.mmss with 8 decimals in 12 columns (more decimals would be rounded away, a wider
    // value cut).
    zv::ui::textEntry(txtName, "既知点名", {.refuseComma = true, .maxBytes = 10});
    // With sign and point, both limits are 12 characters long and so just fill the 12 columns:
    // -99.99999999 and 999.99999999. A further digit on either side would be cut.
    const zv::ui::NumberKind angle{.decimals = 8,
                                   .min = -99.99999999,
                                   .max = 999.99999999,
                                   .shape = zv::ui::NumberKind::Shape::PackedAngle};
    zv::ui::numberEntry(txtB, "緯度（Ｂ）", angle);
    zv::ui::numberEntry(txtL, "経度（Ｌ）", angle);

    SSTab = zv::ui::makeTabs(this, "SSTab", {120, 2430, 5445, 3840}, {"ΔX,Y,Z→ΔN,E,U変換ﾃﾞｰﾀ", "ΔN,E,U→ΔX,Y,Z変換ﾃﾞｰﾀ"});
    SS1 = componentGrid(zv::ui::tabPage(SSTab, 0), "SS1", "ΔX", "ΔY", "ΔZ");
    SS2 = componentGrid(zv::ui::tabPage(SSTab, 1), "SS2", "ΔN", "ΔE", "ΔU");
    // Connected after both grids are made, because the slot goes through rowGrid(), which returns
    // SS1 or SS2.
    connect(SSTab, &QTabWidget::currentChanged, this, [this](int) { rowGrid()->SetFocus(); });
    makeEntryButtons(6360, 1000, {120, 1200, 2280, 3360, 4440});
    cmdEnd->setObjectName("cmdCAN");
}

void frmVectorData::Form_Load()
{
    Move(3050, 2100, 5805, 7350);
    loadEntryFields();
    // Set after loadEntryFields, so the box shows the fixed name whatever that call put into it.
    txtFileName->setText(bas_LineVector::DataFileName);
    SSTab->setCurrentIndex(0);
}

// An index other than 1 gives SS1, also the -1 that Qt returns when no tab is current.
zv::ui::Grid* frmVectorData::rowGrid() { return SSTab->currentIndex() == 1 ? SS2 : SS1; }

// Return, or Enter on the keypad, walks from the name to the latitude, the longitude and then the
// grid of the showing tab. Returning true ends the event here, so the box itself does not receive
// the key; other events go on to the base class.
bool frmVectorData::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == txtName) {
                txtB->setFocus();
                return true;
            }
            if (watched == txtB) {
                txtL->setFocus();
                return true;
            }
            if (watched == txtL) {
                rowGrid()->SetFocus();
                return true;
            }
        }
    }
    return EntryWindow::eventFilter(watched, event);
}

void frmVectorData::cmdWrite_Click()
{
    const bas_LineVector::KnownPoint point{txtName->text().toStdString(), txtB->text().toStdString(),
                                           txtL->text().toStdString()};
    // The field number picks the box that gets the focus: 0 the name, 1 the latitude, any other
    // the longitude.
    if (const auto missing = bas_LineVector::checkKnownPoint(point)) {
        zv::ui::MsgBox(missing->text, zv::ui::Icon::Exclamation, zv::ui::Buttons::OK, "エラー");
        (missing->field == 0 ? txtName : missing->field == 1 ? txtB : txtL)->setFocus();
        return;
    }
    const bool neu = SSTab->currentIndex() == 1;
    zv::ui::Grid* grid = neu ? SS2 : SS1;
    // The vectors end at the first row without a from-name: a row typed below it would be lost.
    if (!zv::ui::gridEndsAtItsLastFilledRow(grid, kVectorRows, 1, 5))
        return;
    const std::string workName = takeWorkName();
    std::vector<bas_LineVector::Row> rows;
    // Blank rows are handed over too, so grid row r is always rows[r - 1]; where the vectors end
    // is left to dataLines.
    for (int r = 1; r <= kVectorRows; ++r) {
        bas_LineVector::Row row;
        for (int c = 1; c <= 5; ++c)
            row.push_back(cellText(grid, c, r));
        rows.push_back(std::move(row));
    }
    // On failure the window stays open and nothing typed is cleared here, so the user can write
    // again.
    if (!replaceDataFile(bas_LineVector::dataLines(neu ? 1 : 0, workName, point, rows)))
        return;
    closeWithPicker();
}

}  // namespace zv::zorvatrine::geodesy
