/*
 * Shows the points of the point file in two lists that share one place, List1 in registration
 * order and List2 by name, and sends a clicked point to the calculation window. fillLists hands
 * both lists to TrvAllList together with ListDecimals, so switching the order only changes what is
 * visible. A click reads the point number back from the row's text, and HandPick stores it in
 * gs().TrvRecord before the window receives it. Loading fills the lists once to prove that the
 * point file can be read, then puts a prompt in List1 until the file list is asked for.
 */
#include "frmZ_ZahyoList.h"

#include "bas_Z_PrepcalcData.h"
#include "CalcFields.h"
#include "forms/bas_TrvAllList.h"
#include "PrepcalcState.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace zv::prepcalc {

// openWindow is kept as a function and asked at each pick, because the calculation window can be
// closed or replaced while this list stays open.
frmZ_ZahyoList::frmZ_ZahyoList(PrepcalcState& state, std::function<CalcFields*()> openWindow, QWidget* parent)
    : ui::Form(parent), state_(state), openWindow_(std::move(openWindow))
{
    setObjectName("frmZ_ZahyoList");
    setCaption("座標ファイル リスト");

    Frame1 = ui::makeFrame(this, "Frame1", "表示桁数", {120, 0, 1575, 495});
    Option3 = ui::makeOption(Frame1, "Option3", "３桁", {120, 225, 675, 210});
    Option6 = ui::makeOption(Frame1, "Option6", "６桁", {840, 225, 675, 210});
    // As wide as the room between the decimals frame and the buttons: the highest number
    // of the largest site reads whole.
    lblTrvmax = ui::makeLabel(this, "lblTrvmax", "", {1755, 195, 2400, 240});
    ui::setBackColor(lblTrvmax, 0x0080FFFF);
    cmdList = ui::makeButton(this, "cmdList", "ファイルリスト", {4215, 120, 1275, 375});
    cmdSort = ui::makeButton(this, "cmdSort", "ソート", {4215, 555, 1275, 315});

    // The two headings lie at the same spot, as do the two lists below, so each change of order
    // must show one of a pair and hide the other.
    lblTorokuZyun = ui::makeLabel(this, "lblTorokuZyun", "登録No 点名", {150, 900, 1695, 195});
    lblNamaeZyun = ui::makeLabel(this, "lblNamaeZyun", "点名                  登録No", {150, 900, 2295, 195});
    lblX = ui::makeLabel(this, "lblX", "Ｘ", {2970, 900, 255, 195});
    lblY = ui::makeLabel(this, "lblY", "Ｙ", {4320, 900, 255, 195});
    List1 = ui::makeList(this, "List1", {120, 1110, 5370, 2460});
    List2 = ui::makeList(this, "List2", {120, 1110, 5370, 2460});
    // A fixed-pitch font keeps the columns of the text rows in line with one another.
    for (QListWidget* list : {List1, List2})
        list->setFont(ui::designFont("ＭＳ ゴシック", 9));
    // The order options side by side beside the sort button, above the list's headings,
    // which they would otherwise cover.
    fraSort = ui::makeFrame(this, "fraSort", "", {1755, 480, 2400, 405});
    Option8 = ui::makeOption(fraSort, "Option8", "登録順", {120, 120, 1000, 240});
    Option9 = ui::makeOption(fraSort, "Option9", "点名順", {1200, 120, 1000, 240});
    fraSort->raise();

    txtMax = ui::makeTextBox(this, "txtMax", {120, 3675, 855, 285});
    txtMax->setAlignment(Qt::AlignRight);
    lblMax = ui::makeLabel(this, "lblMax", "番まで　　登録済み", {1035, 3720, 1695, 195});
    ProgressBar1 = ui::makeProgressBar(this, "ProgressBar1", {2835, 3690, 2655, 255});

    // clicked comes from the user's click and not from setChecked, so code that checks an option
    // itself must also do the work of its handler.
    connect(Option3, &QRadioButton::clicked, this, [this] { Option3_Click(); });
    connect(Option6, &QRadioButton::clicked, this, [this] { Option6_Click(); });
    connect(cmdList, &QPushButton::clicked, this, [this] { cmdList_Click(); });
    connect(cmdSort, &QPushButton::clicked, this, [this] { cmdSort_Click(); });
    connect(Option8, &QRadioButton::clicked, this, [this] { Option8_Click(); });
    connect(Option9, &QRadioButton::clicked, this, [this] { Option9_Click(); });
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(List2, &QListWidget::itemClicked, this, [this] { List2_Click(); });
}

frmZ_ZahyoList::~frmZ_ZahyoList() = default;

void frmZ_ZahyoList::Form_Load()
{
    Move(6740, 1100, 5655, 4740);
    List2->setVisible(false);
    // Choosing the option fills the lists, as its click does. A point file that cannot be
    // read refuses the opening: the list goes after its one box, rather than stay open
    // for the next click to show the box again.
    (state_.CalcDecimals == 6 ? Option6 : Option3)->setChecked(true);
    // Any number of decimals other than 6 counts as 3, for the option and for the rows alike.
    ListDecimals = state_.CalcDecimals == 6 ? 6 : 3;
    if (!fillLists()) {
        // The menu tests isLoaded() after load(), and an unload here makes it close the kind's
        // calculation window too.
        unload();
        return;
    }
    ProgressBar1->setVisible(false);
    // The highest usable number is one below Trvmax: a Trvmax of 1000 shows 999. The text is set
    // before the font is shrunk, as the fit depends on it.
    lblTrvmax->setText(ui::qs("登録可能点番 = " + std::to_string(site::gs().Trvmax - 1) + " 番まで"));
    ui::shrinkFontToFit(lblTrvmax);
    cmdSort->setVisible(false);
    fraSort->setVisible(false);
    lblNamaeZyun->setVisible(false);
    lblTorokuZyun->setVisible(true);
    // The rows just read give way to the prompt here; cmdList_Click reads the file again and
    // brings them back.
    List1->clear();
    for (int i = 0; i < 6; ++i)
        List1->addItem(" ");
    List1->addItem(ui::qs("        [ ファイルリスト ]をクリックして"));
    List1->addItem("");
    List1->addItem(ui::qs("              リストの中から、座標値を選んでください。"));
    List1->setVisible(true);
    txtMax->setEnabled(false);
}

bool frmZ_ZahyoList::fillLists()
{
    try {
        forms::bas_TrvAllList::TrvAllList(1, List1, List2, ProgressBar1, ListDecimals);
        return true;
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
        return false;
    }
}

void frmZ_ZahyoList::Option3_Click()
{
    // Only this list's decimals change; state_.CalcDecimals, which the calculation goes by, is
    // left alone. Unlike at loading, a failed read leaves the window open.
    ListDecimals = 3;
    fillLists();
}

void frmZ_ZahyoList::Option6_Click()
{
    ListDecimals = 6;
    fillLists();
}

void frmZ_ZahyoList::cmdList_Click()
{
    // The file is read again on each click, so points registered since the last fill appear.
    fillLists();
    ShowLastNo();
    cmdSort->setVisible(true);
    lblTorokuZyun->setVisible(true);
    lblNamaeZyun->setVisible(false);
    // Checking the option does not run Option8_Click, so the lines around it set the registration
    // order's heading and list themselves.
    Option8->setChecked(true);
    List1->setVisible(true);
    List2->setVisible(false);
}

void frmZ_ZahyoList::cmdSort_Click() { fraSort->setVisible(true); }

void frmZ_ZahyoList::Option8_Click()
{
    fraSort->setVisible(false);
    lblTorokuZyun->setVisible(true);
    List1->setVisible(true);
    lblNamaeZyun->setVisible(false);
    List2->setVisible(false);
}

void frmZ_ZahyoList::Option9_Click()
{
    fraSort->setVisible(false);
    lblNamaeZyun->setVisible(true);
    List2->setVisible(true);
    lblTorokuZyun->setVisible(false);
    List1->setVisible(false);
}

void frmZ_ZahyoList::List1_Click()
{
    if (const QListWidgetItem* item = List1->currentItem()) {
        // List1 rows begin with the number and List2 rows with the name, hence a parser for each.
        // A row that yields no number above 0, as a prompt or blank row may, is not a pick.
        const int32_t number = forms::bas_TrvAllList::List1Number(item->text().toStdString());
        if (number > 0)
            HandPick(number);
    }
}

void frmZ_ZahyoList::List2_Click()
{
    if (const QListWidgetItem* item = List2->currentItem()) {
        const int32_t number = forms::bas_TrvAllList::List2Number(item->text().toStdString());
        if (number > 0)
            HandPick(number);
    }
}

// Also called by the menu after a registration, so the box follows TrvLastNo without the lists
// being filled again.
void frmZ_ZahyoList::ShowLastNo() { txtMax->setText(ui::qs(std::to_string(site::gs().TrvLastNo))); }

void frmZ_ZahyoList::HandPick(int32_t number)
{
    // Both checks come before the shared record is touched, so a pick that is not taken leaves
    // TrvRecord.No as it was.
    if (!validKind(state_.CalcKind))
        return;
    // A window closed by hand receives nothing; the pick is simply not taken.
    CalcFields* window = openWindow_ ? openWindow_() : nullptr;
    if (!window)
        return;
    // RoutePick is not passed the number, so it has to stand in the shared record before the call;
    // kind 22 takes it as an argument as well.
    site::gs().TrvRecord.No = number;
    if (state_.CalcKind == 22)
        quickArea.pick(*window, state_, number);
    else
        bas_Z_PrepcalcData::RoutePick(*window, state_, {});
}

}  // namespace zv::prepcalc
