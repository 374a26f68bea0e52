/*
 * Lets the user pick registered points by clicking and puts each one into the window that asked
 * for it. showFor brings up the single open picker, and loading it fills two lists of the same
 * points, by number and by name. A click goes from the list text to a point number and on to
 * SendPoint, which finds the calling window through TrvLisCaller and its table entry, writes at
 * InputRow and advances it. Those two values in site::gs() must therefore be set for the caller
 * before the first pick. cmdEnd_Click hands control back to the caller and unloads.
 */
#include "forms/frmT_TrvLis.h"

#include "forms/bas_TrvAllList.h"
#include "forms/CallerWindows.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"
#include "ui/Grid.h"
#include "ui/MdiFrame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace zv::forms {

namespace {

// The picker that current(), showFor() and closeOpen() work on. A QPointer becomes null by itself
// when the window is destroyed, so no dangling pointer remains.
QPointer<frmT_TrvLis> openPicker;

using C = PickCell;

// The fourth value selects the target: 1 or 2 is the caller's grid, 0 stands for known-point boxes
// instead of a grid. The cells fill columns from 1 in the order listed, so code 14 gets X in
// column 1 and Y in column 2, with no name. The table is built once and never changed, which keeps
// pointers to its entries valid.
const std::vector<TrvLisCallerEntry>& callerTable() {
    static const std::vector<TrvLisCallerEntry> table = {
        {11, "frmT_KititenDataIn", 10300, 1, {C::Name, C::X, C::Y, C::H}},
        {12, "frmLatlonplane_Data", 9200, 2, {C::Name, C::X, C::Y}},
        {13, "frmST_Data", 8200, 1, {C::Name, C::X, C::Y}},
        {14, "frmAxialineData", 13450, 1, {C::X, C::Y}},
        {15, "frmGeoid_Data", 8680, 2, {C::Name, C::X, C::Y}},
        {16, "frmKyoukaiTenkanData", 9520, 1, {C::Name}},
        {17, "frmZoneswitch_Data", 9300, 1, {C::Name, C::X, C::Y}},
        {18, "frmFreewalk_Data", 9200, 0, {}},
        {20, "frmCrustdrift_Data", 9570, 2, {C::Name, C::X, C::Y, C::H}},
        {21, "frmPatch_Data", 9570, 2, {C::Name, C::X, C::Y, C::H}},
    };
    return table;
}

// The record of a point as the picker shows it: the name as its stored 15 bytes.
site::TrvRecord readPoint(int32_t number) {
    site::TrvFile file = site::TrvFile::openCurrent(false);
    return file.read(number);
}

// Climbs from the owner's MDI subwindow through the parents to the main frame. The result is null
// when the owner is null, is not a ui::Form or is not shown inside an MDI area; showFor then opens
// the picker as a window of its own.
ui::MdiFrame* frameOf(QWidget* owner) {
    auto* form = qobject_cast<ui::Form*>(owner);
    QMdiSubWindow* sub = form ? form->subWindow() : nullptr;
    for (QWidget* w = sub ? sub->mdiArea() : nullptr; w; w = w->parentWidget())
        if (auto* frame = qobject_cast<ui::MdiFrame*>(w)) return frame;
    return nullptr;
}

// setWindowFlags replaces the whole set of flags and hides a widget already on screen, so this
// belongs in the constructor, before the first show.
void setWindowFlagsOfPicker(QWidget* w) {
    w->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                      Qt::WindowCloseButtonHint);
}

}  // namespace

// Returns null for an unknown code, so callers must check. The pointer refers to the static table
// and is not to be deleted.
const TrvLisCallerEntry* trvLisCallerEntry(int code) {
    for (const auto& e : callerTable())
        if (e.code == code) return &e;
    return nullptr;
}

frmT_TrvLis::frmT_TrvLis(QWidget* parent) : ui::Form(parent) {
    setObjectName("frmT_TrvLis");
    setCaption("座標ファイルリスト");
    setWindowFlagsOfPicker(this);

    cmdSort = ui::makeButton(this, "cmdSort", "ソート", {1440, 180, 1035, 315});
    Frame1 = ui::makeFrame(this, "Frame1", "", {120, 480, 2385, 3285});
    // The two lists share one rectangle, as do the two heading labels; one list and its heading
    // are visible at a time.
    List1 = ui::makeList(Frame1, "List1", {60, 300, 2235, 2940});
    List2 = ui::makeList(Frame1, "List2", {60, 300, 2235, 2940});
    for (auto* list : {List1, List2}) list->setFont(ui::designFont("ＭＳ ゴシック", 9));
    lblTorokuZyun = ui::makeLabel(Frame1, "lblTorokuZyun", "登録No 点名", {60, 120, 1095, 195});
    lblNamaeZyun = ui::makeLabel(Frame1, "lblNamaeZyun", "点名                  登録No", {60, 120, 2055, 195});
    fraSort = ui::makeFrame(Frame1, "fraSort", "", {1350, 0, 1035, 855});
    Option8 = ui::makeOption(fraSort, "Option8", "登録順", {120, 240, 855, 195});
    Option9 = ui::makeOption(fraSort, "Option9", "点名順", {120, 540, 855, 195});
    // The sort frame covers part of the lists, from 1350 to 2295 across and from 300 to 855 down,
    // and must lie above them to be clickable.
    fraSort->raise();
    ProgressBar1 = ui::makeProgressBar(this, "ProgressBar1", {120, 4020, 2295, 255});
    Label3 = ui::makeLabel(this, "Label3", "点名をクリックしてください。", {180, 4020, 2115, 195});
    ui::setForeColor(Label3, 0x00FF0000);
    cmdEnd = ui::makeButton(this, "cmdEnd", "キャンセル", {480, 4320, 1575, 315});
    ProgressBar1->setVisible(false);

    connect(cmdSort, &QPushButton::clicked, this, [this] { cmdSort_Click(); });
    connect(Option8, &QRadioButton::clicked, this, [this] { Option8_Click(); });
    connect(Option9, &QRadioButton::clicked, this, [this] { Option9_Click(); });
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(List2, &QListWidget::itemClicked, this, [this] { List2_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });

    // Registers a picker that was created directly. A second one does not displace the first; only
    // showFor replaces the entry.
    if (!openPicker) openPicker = this;
}

frmT_TrvLis::~frmT_TrvLis() = default;

frmT_TrvLis* frmT_TrvLis::current() { return openPicker.data(); }

// Three cases: a loaded picker is moved and brought to the front with its lists as they are; an
// unloaded one that is not deleted on unload is loaded again; otherwise a new one is made. The
// returned picker belongs to its window parent or deletes itself on unload, not to the caller.
frmT_TrvLis* frmT_TrvLis::showFor(QWidget* owner, int left, int top) {
    frmT_TrvLis* picker = openPicker.data();
    // An unloaded picker of our own making is on its way out (deleted later): make anew.
    if (picker && !picker->isLoaded() && picker->deleteOnUnload()) picker = nullptr;
    if (picker && picker->isLoaded()) {
        picker->Move(left, top);
        picker->container()->raise();
        picker->container()->activateWindow();
        return picker;
    }
    ui::MdiFrame* frame = frameOf(owner);
    if (!picker) {
        // Outside an MDI frame the owner's top-level window becomes the parent. Qt's modality does
        // not block a modal window's own children, so the picker can be used while that window is
        // modal.
        QWidget* parent = frame ? nullptr : (owner ? owner->window() : nullptr);
        picker = new frmT_TrvLis(parent);
        picker->setDeleteOnUnload(true);
        // Needed although the constructor registers too: the constructor leaves the entry alone
        // while an older picker still awaits deletion.
        openPicker = picker;
    }
    // Loading sets the size; the caller's place follows, then the window shows.
    picker->load();
    picker->Move(left, top);
    if (frame) frame->showChild(picker);
    else picker->showModeless();
    return picker;
}

// Calls unload() directly, so the steps of cmdEnd_Click that enable the caller's add button and
// focus its grid are not run. Does nothing when no picker exists.
void frmT_TrvLis::closeOpen() {
    if (frmT_TrvLis* picker = openPicker.data()) picker->unload();
}

void frmT_TrvLis::Form_Load() {
    // Wider than the lists need: an entry window of its own shows the picker as a window of
    // its own too, and the window manager's title bar then needs this width for the caption
    // to read whole. The controls keep their places on the left.
    setWidth(3240);
    setHeight(5130);
    auto& g = site::gs();
    g.CoordDecimals = 3;
    // A read error is reported and loading goes on, so the window still opens in a defined state
    // and can be cancelled.
    try {
        bas_TrvAllList::TrvAllList(2, List1, List2, ProgressBar1, g.CoordDecimals);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    // Each load starts in registration order, whatever order was shown before. setChecked does not
    // send clicked, so the visibility is set here and not by Option8_Click.
    cmdSort->setVisible(true);
    fraSort->setVisible(false);
    lblTorokuZyun->setVisible(true);
    List1->setVisible(true);
    lblNamaeZyun->setVisible(false);
    List2->setVisible(false);
    Option8->setChecked(true);
}

void frmT_TrvLis::cmdSort_Click() { fraSort->setVisible(true); }

// Choosing an order also closes the sort frame. That works for the order already in use too,
// because clicked is sent even when the mark does not change.
void frmT_TrvLis::Option8_Click() {
    fraSort->setVisible(false);
    lblTorokuZyun->setVisible(true);
    List1->setVisible(true);
    lblNamaeZyun->setVisible(false);
    List2->setVisible(false);
}

void frmT_TrvLis::Option9_Click() {
    fraSort->setVisible(false);
    lblNamaeZyun->setVisible(true);
    List2->setVisible(true);
    lblTorokuZyun->setVisible(false);
    List1->setVisible(false);
}

void frmT_TrvLis::List1_Click() {
    const QListWidgetItem* item = List1->currentItem();
    if (!item) return;
    // The list row holds only text, so the point number is read back from it; a result below 1 is
    // not a point and the click is ignored.
    const int32_t number = bas_TrvAllList::List1Number(item->text().toStdString());
    if (number >= 1) SendPoint(number);
}

void frmT_TrvLis::List2_Click() {
    const QListWidgetItem* item = List2->currentItem();
    if (!item) return;
    // Here the name comes first and the number last, so this list needs its own reading of the
    // row.
    const int32_t number = bas_TrvAllList::List2Number(item->text().toStdString());
    if (number >= 1) SendPoint(number);
}

// Expects InputRow to be still the row just filled: after a point in row 3 the cursor goes to row
// 4, column 1, and SendPoint raises InputRow afterwards. A caller may have no such grid, hence the
// null check.
void frmT_TrvLis::SetNextRowSS1(ui::Grid* SS1) {
    if (!SS1) return;
    SS1->setRow(site::gs().InputRow + 1);
    SS1->setCol(1);
    SS1->setAction(ui::Grid::ActionActiveCell);
}

void frmT_TrvLis::SetNextRowSS2(ui::Grid* SS2) { SetNextRowSS1(SS2); }

void frmT_TrvLis::SendPoint(int32_t number) {
    site::TrvRecord point;
    try {
        point = readPoint(number);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    // An unregistered number ends here with a message, before InputRow changes, so the next pick
    // goes to the same row.
    if (point.empty()) {
        ui::MsgBox("登録されていません。", ui::Icon::Critical, ui::Buttons::OK, "エラー");
        return;
    }
    auto& g = site::gs();
    const TrvLisCallerEntry* entry = trvLisCallerEntry(g.TrvLisCaller);
    // Null when the code is not in the table or its window is not found; then nothing is written.
    TrvLisCallerWindow* caller = entry ? trvLisCallers().find(entry->code) : nullptr;
    if (caller && entry->grid != 0) {
        ui::Grid* grid = caller->trvLisGrid(entry->grid);
        // Row 0 is the column header: a row outside the data rows receives nothing.
        if (grid && g.InputRow >= 1 && g.InputRow <= grid->MaxRows()) {
            grid->setRow(g.InputRow);
            // The column counts the cells sent, not the kind of value, so the order in the table
            // entry decides where X lands.
            int col = 1;
            for (PickCell cell : entry->cells) {
                grid->setCol(col++);
                switch (cell) {
                case PickCell::Name: grid->setText(point.Name); break;
                case PickCell::X: grid->setValue(point.X); break;
                case PickCell::Y: grid->setValue(point.Y); break;
                case PickCell::H: grid->setValue(point.H); break;
                }
            }
        }
        if (entry->grid == 1) SetNextRowSS1(grid);
        else SetNextRowSS2(grid);
    } else if (caller && entry->grid == 0) {
        // The open-traverse window: the known points, backsight and start point.
        if (const KnownPointBoxes* boxes = caller->trvLisKnownPoints()) {
            // Boxes a caller does not offer are null and skipped. With a nameColumns above 0 the
            // blanks are trimmed before the cut; with 0 the name goes in as stored.
            const auto put = [&](QLineEdit* name, QLineEdit* x, QLineEdit* y) {
                // A window whose file keeps fewer columns than the record shows the name as the
                // file will hold it (the record's padding blanks are no part of the name).
                if (name)
                    name->setText(ui::qs(boxes->nameColumns > 0
                                             ? text::cutToWidth(text::trimmed(point.Name), boxes->nameColumns)
                                             : point.Name));
                if (x) x->setText(ui::qs(text::plainNumber(point.X)));
                if (y) y->setText(ui::qs(text::plainNumber(point.Y)));
            };
            // Ends the known points and moves on to the first cell of the observation grid.
            // InputRow is set to 0 because the common step at the end adds 1, which makes the next
            // pick a first one again.
            const auto toObservations = [&] {
                g.InputRow = 0;
                if (ui::Grid* SS1 = caller->trvLisGrid(1)) {
                    SS1->setRow(1);
                    SS1->setCol(1);
                    SS1->setAction(ui::Grid::ActionActiveCell);
                }
            };
            // By direction only the second set of boxes is filled, and each pick overwrites it.
            // Otherwise picks alternate: InputRow 1 fills the first set and becomes 2, then 2
            // fills the second set and returns to 1 by way of 0.
            const bool byDirection = boxes->Option1 && boxes->Option1->isChecked();
            if (byDirection) {
                put(boxes->txtName1, boxes->txtX1, boxes->txtY1);
                toObservations();
            } else if (g.InputRow == 1) {
                put(boxes->txtName0, boxes->txtX0, boxes->txtY0);
                // The old second point belonged to the previous first point, so it is cleared
                // until the next pick supplies a new one.
                for (QLineEdit* box : {boxes->txtName1, boxes->txtX1, boxes->txtY1})
                    if (box) box->clear();
            } else if (g.InputRow == 2) {
                put(boxes->txtName1, boxes->txtX1, boxes->txtY1);
                toObservations();
            }
        }
    }
    // The sum is an int, and the cast brings it back to 16 bits.
    g.InputRow = static_cast<int16_t>(g.InputRow + 1);
}

void frmT_TrvLis::cmdEnd_Click() {
    const TrvLisCallerEntry* entry = trvLisCallerEntry(site::gs().TrvLisCaller);
    if (TrvLisCallerWindow* caller = entry ? trvLisCallers().find(entry->code) : nullptr) {
        if (QWidget* add = caller->trvLisAddButton()) add->setEnabled(true);
        // An entry with grid 0 takes its picks in boxes, but its observations are in grid 1, so
        // the focus goes there. The action applies to the row and column last set on the grid,
        // normally the next free row left by SendPoint.
        if (ui::Grid* grid = caller->trvLisGrid(entry->grid == 0 ? 1 : entry->grid)) {
            grid->setAction(ui::Grid::ActionActiveCell);
            grid->SetFocus();
        }
    }
    unload();
}

}  // namespace zv::forms
