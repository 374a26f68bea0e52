/*
 * Collects a zone and a table of points for the UTM conversion and appends them to its data file.
 * The base class EntryWindow supplies the entry panel, the buttons and the file writing, while
 * rowGrid names the table of the showing tab. Enter in the zone box and a change of tab use it to
 * place the focus. Writing takes the points of the showing tab only, and bas_bl_Utm_keisan checks
 * the zone and forms the lines.
 */
#include "frmBL_UTM_Data.h"

#include "bas_bl_Utm_keisan.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Grid.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <cmath>

namespace zv::zorvatrine::geodesy {

namespace {

// Sets the height of both tables and the end of the reading loop in cmdWrite_Click, so the two
// stay equal.
constexpr int kUtmRows = 200;

}  // namespace

frmBL_UTM_Data::frmBL_UTM_Data(QWidget* parent) : EntryWindow(0, bas_bl_Utm_keisan::DataFileName, parent)
{
    setObjectName("frmBL_UTM_Data");
    setCaption("BL←→UTM変換 データ作成");
    makeEntryPanel({120, 60, 5685, 1035}, {"Label5", "作業名", {180, 120, 3015, 195}, {180, 360, 3015, 555}},
                   {"lblZone", "ゾーン", {3300, 120, 615, 195}, {3360, 480, 495, 270}},
                   {"lblFileName", "作成ファイル名", {4020, 120, 1575, 195}, {4020, 480, 1575, 270}});
    // The zone box is the base class's area box under another name, one widget with two pointers.
    // Whatever loadEntryFields does to txtArea happens to the zone, so Form_Load enables and
    // empties it only after that call.
    txtZone = txtArea;
    txtZone->setObjectName("txtZone");
    txtZone->setAlignment(Qt::AlignCenter);
    txtZone->installEventFilter(this);
    // The zone is read as a number (and rounded): 3,5 or 3a would be read as zone 3.
    zv::ui::numberEntry(txtZone, "ゾーン");
    makeHintLabel(this, "lblRange", "＊　適用範囲 ： 北緯　、東経", {3300, 1110, 2500, 195});

    SSTab = zv::ui::makeTabs(this, "SSTab", {120, 1350, 5685, 4020}, {"BL→UTM 変換データ", "ＵＴＭ→ＢＬ 変換データ"});
    QWidget* latLon = zv::ui::tabPage(SSTab, 0);
    makeHintLabel(latLon, "Label2", "入力例 （ 35°4′23.″1846 → 35.04231846 ）", {120, 90, 5000, 195});
    const zv::ui::Twips gridAt{60, 360, 5520, 3240};
    SS1 = makePointGrid(latLon, "SS1", gridAt, 3, kUtmRows, "緯  度", "経  度");
    // Eight decimals hold two digits of minutes, two of seconds and four of the second's fraction:
    // 35°4′23.1846″ is 35.04231846.
    SS1->setNumberCell(2, 8, -99.99999999, 99.99999999);
    SS1->setNumberCell(3, 8, -999.99999999, 999.99999999);
    // Latitude and longitude are packed dd.mmss: 35.6 is no angle.
    for (int c : {2, 3}) {
        // The format is read, changed in one field and set back, so the rest of what setNumberCell
        // gave the column is kept.
        zv::ui::Grid::CellFormat f = SS1->cellFormat(c);
        f.shape = zv::ui::NumberKind::Shape::PackedAngle;
        SS1->setCellFormat(c, f);
    }
    QWidget* utm = zv::ui::tabPage(SSTab, 1);
    SS2 = makePointGrid(utm, "SS2", gridAt, 3, kUtmRows, "Ｎ(m)", "Ｅ(m)");
    SS2->setNumberCell(2, 3, -99999999.999, 99999999.999);
    SS2->setNumberCell(3, 3, -99999999.999, 99999999.999);
    // Connected only now, when SS1 and SS2 exist, because SSTab_Click may reach for either of
    // them.
    connect(SSTab, &QTabWidget::currentChanged, this, [this](int) { SSTab_Click(); });
    makeEntryButtons(5490, 1035, {120, 1282, 2445, 3607, 4770});
}

void frmBL_UTM_Data::Form_Load()
{
    Move(3050, 2100, 6090, 6660);
    loadEntryFields();
    txtFileName->setText(bas_bl_Utm_keisan::DataFileName);
    // The zone is typed for this conversion: it is not the site's system.
    txtZone->setEnabled(true);
    txtZone->clear();
    // If this changes the tab, SSTab_Click finds the zone already emptied and puts the focus
    // there.
    SSTab->setCurrentIndex(0);
}

// An index other than 1, even the -1 of a tab widget without a current page, gives SS1.
zv::ui::Grid* frmBL_UTM_Data::rowGrid() { return SSTab->currentIndex() == 1 ? SS2 : SS1; }

bool frmBL_UTM_Data::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtZone && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            rowGrid()->SetFocus();
            return true;
        }
    }
    return EntryWindow::eventFilter(watched, event);
}

void frmBL_UTM_Data::SSTab_Click()
{
    if (zv::text::trimmed(txtZone->text().toStdString()).empty())
        txtZone->setFocus();
    else
        rowGrid()->SetFocus();
}

void frmBL_UTM_Data::cmdWrite_Click()
{
    const std::string workName = takeWorkName();
    const double typed = zv::text::Val(txtZone->text().toStdString());
    // A number too large to be a zone becomes 0 and meets the same refusal: 99999 gives 0, which
    // lies outside 31 to 60.
    const int zone = std::abs(typed) < 32768 ? zv::text::CInt(typed) : 0;
    if (!bas_bl_Utm_keisan::zoneAccepted(zone)) {
        const DataProblem box = bas_bl_Utm_keisan::zoneProblem();
        zv::ui::MsgBox(box.text, zv::ui::Icon::Critical, zv::ui::Buttons::OK, box.title);
        txtZone->setFocus();
        return;
    }
    const bool utm = SSTab->currentIndex() == 1;
    zv::ui::Grid* grid = utm ? SS2 : SS1;
    std::vector<bas_bl_Utm_keisan::Row> rows;
    for (int r = 1; r <= kUtmRows; ++r)
        rows.push_back({r, cellText(grid, 1, r), cellText(grid, 2, r), cellText(grid, 3, r)});
    // The rows are emptied only after the append succeeded; a failure leaves the window open with
    // everything typed.
    if (!appendToDataFile(bas_bl_Utm_keisan::dataLines(utm ? 2 : 1, workName, zone, rows)))
        return;
    ClearAllRows();
    closeWithPicker();
}

}  // namespace zv::zorvatrine::geodesy
