/*
 * Collects station names by clicks and writes them as the order data of the record book. Order
 * holds the picks and OrderNext the position the next one fills; List1 only mirrors the end of the
 * filled part. A pick or a range marker fills a position and moves OrderNext on, and deleting a
 * row moves it back. Nothing is written until cmdWrite_Click has expanded the picks into the full
 * list of names, and after a successful write the window closes.
 */
#include "frmT_KiboDataIn.h"

#include "control/files/CountLimits.h"
#include "control/files/RecordBookFiles.h"
#include "control/observations/bas_T_KansokuTen.h"
#include "KiboOrder.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace zv::cpsuite {

namespace {

// A picked name keeps at most its first 10 characters.
std::string first10(const std::string& name) {
    std::string out;
    int count = 0;
    for (size_t i = 0; i < name.size() && count < 10; ++count) {
        const auto lead = static_cast<unsigned char>(name[i]);
        // The lead byte of a UTF-8 character gives its length, so the limit counts characters and
        // does not cut one in half. Twelve kanji of 3 bytes each, 36 bytes, come out as ten kanji
        // in 30 bytes.
        const size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        out += name.substr(i, n);
        i += n;
    }
    return out;
}

}  // namespace

// One element more than there are positions, so that a position from 1 up serves directly as the
// index.
frmT_KiboDataIn::frmT_KiboDataIn(QWidget* parent) : ui::Form(parent), Order(kOrderPositions + 1) {
    setObjectName("frmT_KiboDataIn");
    setCaption("指定順　観測記簿データ作成");
    setFont(ui::japaneseFont(9));

    SSPanel1 = ui::makePanel(this, "SSPanel1", {60, 60, 4425, 720});
    ui::makeLabel(SSPanel1, "lblSagyou", "作業名", {120, 90, 1300, 240});
    txtSagyou = ui::makeTextBox(SSPanel1, "txtSagyou", {1440, 60, 2880, 285});
    // The order data are headed with the site's work name: the box shows it, it takes no typing.
    txtSagyou->setReadOnly(true);
    ui::makeLabel(SSPanel1, "lblFileMei", "作成ファイル名", {120, 390, 1300, 240});
    txtFileMei = ui::makeTextBox(SSPanel1, "txtFileMei", {1440, 360, 2880, 285});

    Label3 = ui::makeLabel(this, "Label3", "入力データ", {120, 900, 2000, 240});
    List1 = ui::makeList(this, "List1", {120, 1170, 2520, 2730});
    cmdSorted = ui::makeButton(this, "cmdSorted", "全観測点", {2760, 840, 1665, 300});
    List2 = ui::makeList(this, "List2", {2760, 1170, 1665, 2730});
    // Both lists take the same place and hold the same names; Option8_Click and Option9_Click show
    // one and hide the other.
    List3 = ui::makeList(this, "List3", {2760, 1170, 1665, 2730});
    for (auto* list : {List1, List2, List3}) list->setFont(ui::designFont("ＭＳ ゴシック", 9));
    // The order is that of text, not of numbers: T10 stands before T2.
    List3->setSortingEnabled(true);
    fraSort = ui::makeFrame(this, "fraSort", "ソート", {2760, 1170, 1665, 900});
    Option8 = ui::makeOption(fraSort, "Option8", "観測順", {120, 240, 1400, 285});
    Option9 = ui::makeOption(fraSort, "Option9", "名前順", {120, 540, 1400, 285});
    // The sort frame overlaps the top of both lists and must lie in front to be seen and clicked.
    fraSort->raise();

    Label1 = ui::makeLabel(this, "Label1", "点名が連続している場合、", {120, 4000, 4200, 240});
    cmdSpace = ui::makeButton(this, "cmdSpace", "連続ﾃﾞｰﾀ", {120, 4290, 1300, 330});
    Label2 = ui::makeLabel(this, "Label2", "で省略できます。", {1500, 4335, 2700, 240});

    cmdAllClear = ui::makeButton(this, "cmdAllClear", "全行削除", {120, 4860, 1020, 390});
    cmdOneClear = ui::makeButton(this, "cmdOneClear", "１行削除", {1200, 4860, 1020, 390});
    cmdWrite = ui::makeButton(this, "cmdWrite", "書き込み", {2280, 4860, 1020, 390});
    Command1 = ui::makeButton(this, "Command1", "ＣＡＮ", {3360, 4860, 1020, 390});

    connect(cmdSorted, &QPushButton::clicked, this, [this] { cmdSorted_Click(); });
    connect(Option8, &QRadioButton::clicked, this, [this] { Option8_Click(); });
    connect(Option9, &QRadioButton::clicked, this, [this] { Option9_Click(); });
    connect(List2, &QListWidget::itemClicked, this, [this] { List2_Click(); });
    connect(List3, &QListWidget::itemClicked, this, [this] { List3_Click(); });
    connect(cmdSpace, &QPushButton::clicked, this, [this] { cmdSpace_Click(); });
    connect(cmdOneClear, &QPushButton::clicked, this, [this] { cmdOneClear_Click(); });
    connect(cmdAllClear, &QPushButton::clicked, this, [this] { cmdAllClear_Click(); });
    connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void frmT_KiboDataIn::Form_Load() {
    // A little wider than designed: inside the frame's child border the work-name panel
    // would lose its right edge.
    Move(9830, 1100, 4620, 5685);
    txtSagyou->setText(ui::qs(text::trimmed(site::gs().WorkName)));
    txtFileMei->setText(ui::qs(control::kOrderDataFile));
    txtFileMei->setEnabled(false);
    ClearOrder();
    List2->clear();
    List3->clear();
    try {
        // If the stations cannot be read, the error is shown and the window still opens, with
        // empty lists.
        for (const auto& name : control::bas_T_KansokuTen::ListObservedStations(site::gs().GenbaFolder)) {
            List2->addItem(ui::qs(name));
            List3->addItem(ui::qs(name));
        }
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    fraSort->setVisible(false);
    Option8->setChecked(true);
    // setChecked() does not emit clicked(), so the handler is called by hand to bring the lists
    // into the matching state.
    Option8_Click();
    cmdSpace->setEnabled(true);
}

void frmT_KiboDataIn::cmdSorted_Click() { fraSort->setVisible(true); }

void frmT_KiboDataIn::Option8_Click() {
    fraSort->setVisible(false);
    List2->setVisible(true);
    List3->setVisible(false);
}

void frmT_KiboDataIn::Option9_Click() {
    fraSort->setVisible(false);
    List2->setVisible(false);
    List3->setVisible(true);
}

// itemClicked comes at every click, so clicking the same row again adds that station once more.
void frmT_KiboDataIn::List2_Click() {
    if (auto* item = List2->currentItem()) AddStation(item->text().toStdString());
}

void frmT_KiboDataIn::List3_Click() {
    if (auto* item = List3->currentItem()) AddStation(item->text().toStdString());
}

void frmT_KiboDataIn::AddStation(const std::string& name) {
    if (text::trimmed(name).empty()) return;
    // With 30000 positions, the pick that fills the last one moves OrderNext to 30001; the next
    // pick is refused here before it could index past the end.
    if (OrderNext > kOrderPositions) {
        site::bas_GenbaKanri::ShowError(control::countLimit("観測記簿の順序", kOrderPositions, "点"));
        return;
    }
    Order[static_cast<size_t>(OrderNext)] = first10(name);
    // Drawn before OrderNext moves on, so that the name just stored is the last row shown.
    ShowOrderTail();
    ++OrderNext;
    cmdSpace->setEnabled(true);
}

void frmT_KiboDataIn::cmdSpace_Click() {
    if (OrderNext > kOrderPositions) {
        site::bas_GenbaKanri::ShowError(control::countLimit("観測記簿の順序", kOrderPositions, "点"));
        return;
    }
    Order[static_cast<size_t>(OrderNext)] = kRangeMarker;
    ShowOrderTail();
    ++OrderNext;
    // Two clicks in a row cannot put two markers side by side; the next pick switches the button
    // on again.
    cmdSpace->setEnabled(false);
}

void frmT_KiboDataIn::cmdOneClear_Click() {
    if (OrderNext == 1) return;
    // After three picks OrderNext is 4. It steps back to 3, position 3 is emptied, and the list
    // ends with that blank row, the next to be filled.
    --OrderNext;
    Order[static_cast<size_t>(OrderNext)].clear();
    ShowOrderTail();
}

void frmT_KiboDataIn::cmdAllClear_Click() { ClearOrder(); }

void frmT_KiboDataIn::ShowOrderTail() {
    List1->clear();
    const int n = std::min(OrderNext, kOrderPositions);
    // At most 13 rows ending at n: for n = 20 rows 8 to 20, for n = 5 rows 1 to 5.
    for (int p = std::max(1, n - 12); p <= n; ++p) List1->addItem(ui::qs(Order[static_cast<size_t>(p)]));
}

void frmT_KiboDataIn::ClearOrder() {
    for (auto& p : Order) p.clear();
    OrderNext = 1;
    List1->clear();
    // The hint goes into the list alone, not into Order, and ShowOrderTail clears it with the
    // first pick.
    for (const char* row : {"", "", "", "右のリストから", "", " 出力順に", "", "  観測点を選んで", "", "              ください。"})
        List1->addItem(ui::qs(row));
}

void frmT_KiboDataIn::cmdWrite_Click() {
    OrderExpansion order;
    try {
        // The expansion gets a copy without the unused index 0, so the picks stay as entered even
        // if it throws. The blank positions after the last pick are passed along too.
        order = expandOrder(std::vector<std::string>(Order.begin() + 1, Order.end()));
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    if (order.rangeNeverEnds) {
        // Nothing is written: the picks stay in the window to be put right.
        ui::MsgBox("連続データ前・後の測点名がおかしい ？\n\n再度入力してください。", ui::Icon::Critical, ui::Buttons::OK,
                   "エラー");
        return;
    }
    try {
        control::writeOrderData(site::gs().GenbaFolder, site::gs().WorkName, order.names);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    // Reached only once the order is written; each failure above returns first and keeps the picks
    // in the window.
    unload();
}

void frmT_KiboDataIn::Command1_Click() { unload(); }

}  // namespace zv::cpsuite
